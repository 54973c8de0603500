#pragma once

// The division of joint items between fiscal partners for the whole year: each person's return
// holds a section "verdeling" with that person's part of the personal deductions, the own-home
// income and its low-debt deduction, the box 2 income, the box 3 yield base with the exempt
// investments, and the dividend tax withheld. The sections being divided (deductions, own home,
// boxes 2 and 3, the dividend-tax block) are shared by both persons; their totals, the credits'
// income totals and the overviews' amounts are read by model path through the declarant's or
// the person's return, so that a section that is not there reads as empty.
//
// Where an item applies (a whole-year partner and a joint total above 0) each person's part is
// what that person entered. Otherwise each person's item reports the whole joint total. The
// low-debt deduction and the exempt investments are not entered: the declarant's part follows in
// proportion from the entered parts and the partner takes the rest.
//
// The two entered parts of an item must add up to its joint total: a part of the total that
// neither person takes would be taxed nowhere. Until every applicable item adds up the division
// is not complete (VISAlleVeldenGevuld, and so the return's VDone), the screen names the first
// item that does not add up and by how much (TXTNietVerdeeld) and refuses its OK (ERRTeltNietOp
// of each item).

#include <array>
#include <string>

#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Component.h"
#include "runtime/values/EVariant.h"

// Where the division reads other sections: model paths from the root (modelpad::LeesVanafRoot,
// RoepVanafRoot), the joint values through the declarant's return, a person's own values at the
// person followed by the rest of the path (Van). A test that answers for those sections names
// them by these paths; the items dividing a joint total give theirs (CVerdeeldTotaal::TotaalPad).
namespace verdeling::pad {
inline constexpr const char* kEigenWoningTotaal = "aangever.box1.eigenwoningen.Totaal()";
inline constexpr const char* kEigenWoningGrootte = "aangever.box1.eigenwoningen.TotaalDisplay()";
inline constexpr const char* kEigenWoningResultaat =
    "aangever.box1.eigenwoningen.eigenwoning.Totaal()";
inline constexpr const char* kAftrekGeringeEWS =
    "aangever.box1.eigenwoningen.aftrekGeringeEWS.Totaal()";
inline constexpr const char* kBox2Totaal = "aangever.box2.Totaal()";
inline constexpr const char* kBox2Grootte = "aangever.box2.TotaalDisplay()";
inline constexpr const char* kBox3Grondslag = "aangever.box3.GrondslagVoordeelSparenBeleggen()";
inline constexpr const char* kMaatschVrijgesteld =
    "aangever.box3.beleg.blkBelegMetVrijstelling.rekMaatschBelegging.TotaalVrijgest()";
inline constexpr const char* kDurfkapVrijgesteld =
    "aangever.box3.beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.TotaalVrijgestDirect()";
inline constexpr const char* kInkomenAangever = "aangever.korting.HulpInkomenTotaalAangever()";
inline constexpr const char* kInkomenPartner = "aangever.korting.HulpInkomenTotaalPartner()";
inline constexpr const char* kAftrekTotaal = "aangever.aftrek.Totaal()";

// The persons, and what is read at each.
inline constexpr const char* kAangever = "aangever";
inline constexpr const char* kPartner = "partner";
inline constexpr const char* kNaInhoudingen =
    ".overzicht.overzichtAanslag.AanslagVerschZQNaInhoudingen()";
inline constexpr const char* kNaVoorlopigeAanslag =
    ".overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()";
inline constexpr const char* kTSZBedrag = ".HulpTSZBedrag()";
inline constexpr const char* kTSZ = ".overzicht.TSZ()";
inline constexpr const char* kKrijgtTSZ = ".KrijgtTSZ()";
// The path of rest at persoon (kAangever or kPartner).
inline std::string Van(const char* persoon, const char* rest) {
    return std::string(persoon) + rest;
}
}  // namespace verdeling::pad

class CVerdeling;

// An item whose part the user enters: wBedrag is this person's part as entered.
class CVerdeelBedrag : public Component {
public:
    GOM_MEMBERS(CVerdeelBedrag, Component);
    GOM_SAVED(wBedrag, _Bedrag, AD_WAARDE);
    // The item applies, both persons' parts are entered and they do not add up to the joint
    // total.
    GOM_RULE(ERRTeltNietOp);
    // While ERRTeltNietOp holds: which item and by how much (the numbered message); else empty.
    GOM_RULE(TXTTeltNietOp);
    GOM_END_MEMBERS();

    // This person's effective part of the item.
    virtual EVariant Bedrag(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                            bool notify = false) = 0;
    void Create() override {}

    // The joint total that the two entered parts divide (the own home and box 2 without sign,
    // as the parts are entered).
    virtual EVariant DeTeVerdelen() const = 0;
    // The item in a sentence ("de giften").
    virtual const char* Omschrijving() const = 0;
    // The item is divided: it does not apply, or both parts are entered and add up to the joint
    // total.
    bool Verdeeld();
    // The joint total minus both entered parts while the item applies and both are entered
    // (below 0: more divided than there is); else empty.
    EVariant Onverdeeld();

protected:
    // The owning division section.
    CVerdeling* Sectie() const;
};

// An item dividing a joint total that is read by model path (the nine deductions and the
// dividend tax): it applies while the section applies and the total is above 0; its part is
// the entered wBedrag while it applies, else the whole total.
class CVerdeeldTotaal : public CVerdeelBedrag {
public:
    CVerdeeldTotaal(const char* totaalPad, const char* omschrijving)
        : mTotaalPad(totaalPad), mOmschrijving(omschrijving) {}
    bool Valid() override;
    EVariant Bedrag(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                    bool notify = false) override;
    EVariant DeTeVerdelen() const override { return Totaal(); }
    const char* Omschrijving() const override { return mOmschrijving; }
    // The joint total, and where it is read.
    EVariant Totaal() const { return modelpad::LeesVanafRoot(mTotaalPad); }
    const char* TotaalPad() const { return mTotaalPad; }

private:
    const char* mTotaalPad;
    const char* mOmschrijving;
};

// The items with a joint total of their own (the member list of each is its rule Bedrag).
class CVerdeeldRestantPGA : public CVerdeeldTotaal {
public:
    CVerdeeldRestantPGA()
        : CVerdeeldTotaal("aangever.aftrek.restantPGA.Totaal()",
                          "het restant aftrek van vorige jaren") {}
    GOM_MEMBERS(CVerdeeldRestantPGA, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldDurfKapitaal : public CVerdeeldTotaal {
public:
    CVerdeeldDurfKapitaal()
        : CVerdeeldTotaal("aangever.aftrek.durfKapitaal.Totaal()", "het durfkapitaal") {}
    GOM_MEMBERS(CVerdeeldDurfKapitaal, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldAlimentatie : public CVerdeeldTotaal {
public:
    CVerdeeldAlimentatie()
        : CVerdeeldTotaal("aangever.aftrek.alimentatie.Totaal()",
                          "de betaalde partneralimentatie") {}
    GOM_MEMBERS(CVerdeeldAlimentatie, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldMonumentenPanden : public CVerdeeldTotaal {
public:
    CVerdeeldMonumentenPanden()
        : CVerdeeldTotaal("aangever.aftrek.monumentenPanden.Totaal()",
                          "de uitgaven voor monumentenpanden") {}
    GOM_MEMBERS(CVerdeeldMonumentenPanden, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldGiften : public CVerdeeldTotaal {
public:
    CVerdeeldGiften() : CVerdeeldTotaal("aangever.aftrek.giften.Totaal()", "de giften") {}
    GOM_MEMBERS(CVerdeeldGiften, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldScholing : public CVerdeeldTotaal {
public:
    CVerdeeldScholing()
        : CVerdeeldTotaal("aangever.aftrek.scholing.Totaal()", "de scholingsuitgaven") {}
    GOM_MEMBERS(CVerdeeldScholing, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldSpecZorgKosten : public CVerdeeldTotaal {
public:
    CVerdeeldSpecZorgKosten()
        : CVerdeeldTotaal("aangever.aftrek.specZorgKosten.Totaal()", "de specifieke zorgkosten") {}
    GOM_MEMBERS(CVerdeeldSpecZorgKosten, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldWeekendBezoek : public CVerdeeldTotaal {
public:
    CVerdeeldWeekendBezoek()
        : CVerdeeldTotaal("aangever.aftrek.weekendBezoek.Totaal()",
                          "de weekenduitgaven voor gehandicapten") {}
    GOM_MEMBERS(CVerdeeldWeekendBezoek, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldLevensOnderhoud : public CVerdeeldTotaal {
public:
    CVerdeeldLevensOnderhoud()
        : CVerdeeldTotaal("aangever.aftrek.levensOnderhoud.Totaal()",
                          "het levensonderhoud van kinderen") {}
    GOM_MEMBERS(CVerdeeldLevensOnderhoud, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};
class CVerdeeldDividendBelasting : public CVerdeeldTotaal {
public:
    CVerdeeldDividendBelasting()
        : CVerdeeldTotaal(
              "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting."
              "dividendbelasting.Bedrag()",
              "de ingehouden dividendbelasting") {}
    GOM_MEMBERS(CVerdeeldDividendBelasting, CVerdeeldTotaal);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};

// The own-home income (entered without sign) and this person's part of the low-debt deduction.
class CVerdeeldEigenwoning : public CVerdeelBedrag {
public:
    GOM_MEMBERS(CVerdeeldEigenwoning, CVerdeelBedrag);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_RULE(BedragRekenkundig);
    GOM_VRULE(EDIwEigenwoning);
    GOM_VRULE(EDIaftrekGeringeEWS);
    GOM_RULE(AftrekbaarVerdeel);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(Bedrag);
    bool Valid() override;
    EVariant DeTeVerdelen() const override;
    const char* Omschrijving() const override { return "de inkomsten uit eigen woning"; }
};

// The box 2 income, entered without sign.
class CVerdeeldBox2 : public CVerdeelBedrag {
public:
    GOM_MEMBERS(CVerdeeldBox2, CVerdeelBedrag);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_VRULE(EDIwBox2);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(Bedrag);
    bool Valid() override;
    EVariant DeTeVerdelen() const override;
    const char* Omschrijving() const override {
        return "het inkomen uit aanmerkelijk belang (box 2)";
    }
};

class CVerdeelBox3;

// This person's part of the box 3 yield base, and its deemed yield.
class CVerdeelGrondslagBox3 : public CVerdeelBedrag {
public:
    GOM_MEMBERS(CVerdeelGrondslagBox3, CVerdeelBedrag);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(Bedrag);
    bool Valid() override;
    EVariant DeTeVerdelen() const override;
    const char* Omschrijving() const override { return "de grondslag sparen en beleggen (box 3)"; }
    // The deemed yield of Bedrag, rounded down to whole euros.
    EVariant Voordeel();

private:
    CVerdeelBox3* Box3() const;
};

// This person's part of the exempt social or venture-capital investments of box 3.
class CVerdeelVrijgesteld : public Component {
public:
    // Which exempt amount: social (true) or venture capital (false).
    explicit CVerdeelVrijgesteld(bool maatschappelijk) : mMaatschappelijk(maatschappelijk) {}
    bool Valid() override;
    EVariant Bedrag(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                    bool notify = false);
    void Create() override {}

private:
    CVerdeelBox3* Box3() const;
    bool mMaatschappelijk;
};

class CVerdeelMaatschBel : public CVerdeelVrijgesteld {
public:
    CVerdeelMaatschBel() : CVerdeelVrijgesteld(true) {}
    GOM_MEMBERS(CVerdeelMaatschBel, CVerdeelVrijgesteld);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};

class CVerdeelDurfkapBel : public CVerdeelVrijgesteld {
public:
    CVerdeelDurfkapBel() : CVerdeelVrijgesteld(false) {}
    GOM_MEMBERS(CVerdeelDurfkapBel, CVerdeelVrijgesteld);
    GOM_RULE_ALIAS(Bedrag, Bedrag);
    GOM_END_MEMBERS();
};

// Box 3: the yield base and the two exempt investments.
class CVerdeelBox3 : public Component {
public:
    ComponentArrayOf<CVerdeelGrondslagBox3> grondslagBox3;
    ComponentArrayOf<CVerdeelMaatschBel> maatschBel;
    ComponentArrayOf<CVerdeelDurfkapBel> durfkapBel;

    void Create() override;
    bool Valid() override;
    // The section applies and the yield base, the exempt social respectively venture-capital
    // investments of box 3 are above 0.
    bool GrondslagBox3();
    bool MaatschBel();
    bool DurfkapBel();
    // Without a yield base to divide by, the exempt investments go to the partner (true) or
    // to the declarant (false): to the partner when the declarant's income total is below the
    // partner's or, with equal totals, when the declarant is the younger.
    bool HulpBeleggingenVoorVerdeelBijGeenBox3();
    CVerdeling* Sectie() const;
};

// The division section of one person. Its done flag is one value for both persons.
class CVerdeling : public Component {
public:
    GOM_MEMBERS(CVerdeling, Component);
    GOM_CLASS_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(VISAftrekPosten);
    GOM_RULE(VISGeringeEWS);
    GOM_RULE(VISTeVerrekenenBedragen);
    GOM_RULE(VISAlleVeldenGevuld);
    GOM_VRULE(VISMogelijkeAangifte);
    GOM_RULE(VISUwHetDeel);
    GOM_VRULE(VISTSZtext);
    GOM_RULE(TXTMoetEnEwFiscalePartnerMoeten);
    GOM_RULE(TXTUNaamFiPaTSZ);
    GOM_RULE(TXTGrensAanslag);
    GOM_VRULE(VerschuldigdeZQnaVoorlopigeAanslag);
    GOM_RULE(SomAanslagen);
    GOM_VRULE(SomTotaalSamen);
    // Some applicable item's two parts are entered and do not add up to its joint total.
    GOM_RULE(VISNietVerdeeld);
    // The message of the first such item, in the order of VISAlleVeldenGevuld; else empty.
    GOM_RULE(TXTNietVerdeeld);
    // The division task's mark (the menu's and the completeness's): read, the done flag while
    // every item is divided (VISAlleVeldenGevuld), so a joint total changed afterwards takes the
    // mark away; written (the screen's OK, a kept change), the done flag.
    GOM_RULE(TaakDone);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVerdeeldRestantPGA> restantPGA;
    ComponentArrayOf<CVerdeeldDurfKapitaal> durfKapitaal;
    ComponentArrayOf<CVerdeeldAlimentatie> alimentatie;
    ComponentArrayOf<CVerdeeldMonumentenPanden> monumentenPanden;
    ComponentArrayOf<CVerdeeldGiften> giften;
    ComponentArrayOf<CVerdeeldScholing> scholing;
    ComponentArrayOf<CVerdeeldSpecZorgKosten> specZorgKosten;
    ComponentArrayOf<CVerdeeldWeekendBezoek> weekendBezoek;
    ComponentArrayOf<CVerdeeldLevensOnderhoud> levensOnderhoud;
    ComponentArrayOf<CVerdeeldEigenwoning> eigenwoning;
    ComponentArrayOf<CVerdeeldBox2> box2;
    ComponentArrayOf<CVerdeelBox3> box3;
    ComponentArrayOf<CVerdeeldDividendBelasting> dividendBelasting;

    // The section applies: its return applies and there is a fiscal partner for the whole year.
    bool Valid() override;
    void Create() override;

    // The return this section belongs to is the declarant's.
    bool IsAangever() const;
    // "aangever" or "partner": the model path of this section's return.
    const char* Persoon() const;

private:
    // This person's items whose parts the user enters, in the order the completeness test
    // examines them.
    std::array<CVerdeelBedrag*, 13> Items();
};
