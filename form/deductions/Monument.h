#pragma once

// The deduction for the maintenance of listed buildings ("monumentenPanden" of the deductions
// section): a block of one to three buildings of the household, each with a description and a
// calculation aid. The aid takes 80 % of the maintenance costs after subsidy or, under an
// irrevocable maintenance agreement, the outcome of the transition rule when that is at least as
// high: the costs under the agreement above a threshold in full, the rest at 80 %. The block
// totals the buildings, splits off the part under the transition rule and divides both parts
// between the partners for the outgoing message. The income-tax classes (ZQC...) build every
// child with their own class, give the threshold (of the economic value, or of the WOZ value of a
// lived-in building, its owned share in shared ownership) and compare a lived-in building with
// the own home of box 1. The arithmetic is in MonumentRekenen.h.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CRekenhulpMonumentpand;
class CRegelMonumentenPand;
class COvergangsRegeling;

// Whether an irrevocable agreement covers maintenance of the building: asked once the costs
// exceed the subsidy.
class COnherroepelijkeOvereenkomst : public CVraag {
public:
    bool Valid() override;
};

// The outcome without the transition rule: 80 % of the costs after subsidy.
class COnderhoudskostenBlok : public Component {
public:
    GOM_MEMBERS(COnderhoudskostenBlok, Component);
    GOM_RULE(AftrekOnderhoudskostenZonderOvergangsregeling);
    GOM_RULE(PercentageAftrekbareOnderhoudskostenZonderOvergangsregeling);
    GOM_END_MEMBERS();

    ComponentArrayOf<COnherroepelijkeOvereenkomst> onherroepelijkeOvereenkomst;

    void Create() override;
    // The aid applies and both its costs and its subsidy are filled.
    bool Valid() override;
    CRekenhulpMonumentpand* Rekenhulp() const;
};

// The costs outside the agreement, with the rest of the subsidy, at 80 %.
class CAftrekOnderhoudskosten : public Component {
public:
    GOM_MEMBERS(CAftrekOnderhoudskosten, Component);
    GOM_RULE(OnderhoudskostenMinMetOvereenkomst);
    GOM_RULE(AftrekOnderhoudskostenOvergangsregeling);
    GOM_RULE(PercentageAftrekbareOnderhoudskostenMetOvergangsregeling);
    GOM_RULE(OnderhoudskostenNaAftrekSubsidie);
    GOM_RULE(SubsidieMinSubsidieOnderhoudskosten);
    GOM_END_MEMBERS();

    void Create() override {}
    // The transition rule applies, the agreement's costs are filled and some costs fall outside.
    bool Valid() override;

private:
    COvergangsRegeling* Regeling() const;
};

// The WOZ value of a lived-in building (full ownership of the own home, or no own home).
class CBewoontMonupand : public Component {
public:
    GOM_MEMBERS(CBewoontMonupand, Component);
    GOM_SAVED(wWOZWaarde, WOZWaarde, AD_WAARDE);
    // The first building takes the own home's WOZ value while it has none (raw, unannounced).
    GOM_VRULE(ACTVoorinvullen);
    GOM_RULE(TXTHetMaximaleAftrekbedragIs);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;

private:
    COvergangsRegeling* Regeling() const;
};

// The economic value of a building that is not lived in.
class CEconomischeWaarde : public CBedrag {
public:
    bool Valid() override;
};

// The transition rule under an irrevocable agreement; applies while the agreement question is
// answered yes. The threshold and the WOZ value used are hooks of the income-tax class.
class COvergangsRegeling : public Component {
public:
    GOM_MEMBERS(COvergangsRegeling, Component);
    GOM_RULE(AftrekbareKosten);
    GOM_RULE(ERROnderhoudskosten);
    GOM_RULE(ERRGeenSubsidieIngevuld);
    GOM_RULE(ERRSubsidieMetOvereenkomstHoger);
    GOM_RULE(ERRSubsidieMetOvereenkomstHogerDanOnderhoudskostenMetOvereenkomst);
    GOM_RULE(ERRSubsidieOnderhoudskostenHogerDanOnderhoudskosten);
    GOM_RULE(BEROnderhoudskostenVerplichting);
    GOM_RULE(HLPUitkomstMetOvergangsRegeling);
    GOM_RULE(HLPUitkomstZonderOvergangsRegeling);
    GOM_RULE(VISConclusieGelijk);
    GOM_RULE(VISConclusieGunstig);
    GOM_RULE(VISConclusieNietGunstig);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> bewoontUDitMonupand;
    ComponentArrayOf<CBewoontMonupand> bewoontMonupand;
    ComponentArrayOf<CEconomischeWaarde> economischeWaarde;
    ComponentArrayOf<CAftrekOnderhoudskosten> aftrekOnderhoudskosten;
    ComponentArrayOf<CBedrag> subsidieOnderhoudskosten;
    ComponentArrayOf<CBedrag> onderhoudskostenMetOvereenkomst;

    // The threshold and the WOZ value of a lived-in building: none here (no threshold).
    virtual EVariant Drempel(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
    virtual EVariant HLPWOZWaarde(const EVariant& = EVariant::NULLVariant, bool = false,
                                  bool = false);

    void Create() override;
    // The aid applies and its agreement question is answered yes.
    bool Valid() override;

    CRekenhulpMonumentpand* Rekenhulp() const;
    // The user lives in the building: the question is answered yes / no.
    bool Bewoond();
    bool NietBewoond();
    // The outcome of the aid equals the outcome with the transition rule (also both empty).
    bool UitkomstTelt();
};

// The calculation aid of one building.
class CRekenhulpMonumentpand : public Component {
public:
    GOM_MEMBERS(CRekenhulpMonumentpand, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wOnderhoudskosten, Onderhoudskosten, AD_WAARDE);
    GOM_SAVED(wSubsidie, Subsidie, AD_WAARDE);
    GOM_RULE(AftrekkostenRijksmonumentpand);
    GOM_RULE(TXTOmschrijving);
    GOM_RULE(PercentageAftrekbaar);
    GOM_RULE(CLKOpenRekenhulp);
    GOM_RULE(VISBlokAftrekkostenMonument);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(ERRJaNeeVerplicht);
    GOM_RULE(ERRSubsidieHogerDanOnderhoudskosten);
    GOM_RULE(BEREigenWoning);
    GOM_RULE(ERRNogNietAkkoord);
    GOM_RULE(BERWaardeMonumentenpandEconomischVerkeer);
    GOM_RULE(BERWozwaardeMonumentenpand);
    GOM_RULE(BERAftrekbareUitgaven);
    GOM_RULE(BERDrempelkostenMonumentenpand);
    GOM_RULE(HLPConclusie);
    GOM_RULE(ACTOkay);
    GOM_RULE(ACTVerwijder);
    // The warnings against the own home of box 1: never here, the income-tax class gives them.
    GOM_VRULE(WRNEigenWoningNietBox1);
    GOM_VRULE(WRNWozWaardeMonupand);
    GOM_RULE(WRNEigenWoningWOZWaardeKomtNietOvereen);
    GOM_END_MEMBERS();

    // The message before the aid of a building without description, and before a removal.
    static constexpr int kMeldingGeenOmschrijving = 5753;
    static constexpr int kMeldingVerwijderen = 5754;

    ComponentArrayOf<COnderhoudskostenBlok> onderhoudskostenBlok;
    ComponentArrayOf<COvergangsRegeling> overgangsRegeling;

    void Create() override;
    CRegelMonumentenPand* Regel() const;
    // The building is lived in / not lived in (the transition rule's question).
    bool Bewoond();
    bool NietBewoond();
};

// One building: its description and its calculation aid.
class CRegelMonumentenPand : public CRegel {
public:
    GOM_MEMBERS(CRegelMonumentenPand, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(72));
    GOM_END_MEMBERS();

    ComponentArrayOf<CRekenhulpMonumentpand> monumentenPand;

    void Create() override;
    // Applies and the description, the deductible amount, the costs and the subsidy are all
    // filled / all empty.
    bool IsVol() override;
    bool IsLeeg() override;
};

// The block of one to three buildings.
class CMonumentenPanden : public CBlok {
public:
    CMonumentenPanden(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(CMonumentenPanden, CBlok);
    GOM_RULE(Totaal);
    GOM_RULE(BEROnderhoudskostenMonumentpandAangever);
    GOM_RULE(BERAftrekOnderhoudskostenMonumentenpanden);
    GOM_RULE(BEROnderhoudskostenMonumentepandenOvergangsregeling);
    GOM_RULE(VISTotaal);
    GOM_RULE(WRNEigenWoningNietBox1);
    GOM_RULE(WRNWozWaardeMonupand);
    GOM_RULE(WRNEigenWoningWOZWaardeKomtNietOvereen);
    GOM_END_MEMBERS();

    static constexpr int kRegels = 3;

    CRegelMonumentenPand* regels(unsigned short i) const {
        return static_cast<CRegelMonumentenPand*>(CBlok::regels(i));
    }
    void Create() override {
        MaakRegels<CRegelMonumentenPand>();
        CBlok::Create();
    }
    // The deductions section applies and its tick for listed buildings is set.
    bool Valid() override;

    // The part of Totaal that falls under the transition rule (visible rows only).
    EVariant HLPTotaalDeelOvergangsregeling();

private:
    // The part of value v for the selected person.
    EVariant DeelGeselecteerde(const EVariant& v);
    // Some row's aid has the warning (read through the member function w).
    bool RegelWaarschuwt(EVariant (CRekenhulpMonumentpand::*w)(const EVariant&, bool, bool));
};

// ---- The income-tax classes ----

// The user's share in a lived-in listed building owned together with others.
class ZQCGedeeldEigendom : public CPercentage {
public:
    GOM_MEMBERS(ZQCGedeeldEigendom, CPercentage);
    GOM_SAVED(wWOZWaardeInBlok, WOZWaardeInBlok, AD_WAARDE);
    GOM_RULE(WOZDeelEigendom);
    GOM_END_MEMBERS();

    void Create() override {}
    // The transition rule applies, the building is lived in and the own home is shared.
    bool Valid() override;
};

class ZQCOvergangsRegeling : public COvergangsRegeling {
public:
    GOM_MEMBERS(ZQCOvergangsRegeling, COvergangsRegeling);
    // The threshold: of the economic value, or of the (owned share of the) WOZ value.
    GOM_RULE(Drempel);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCGedeeldEigendom> gedeeldEigendom;

    EVariant HLPWOZWaarde(const EVariant& = EVariant::NULLVariant, bool = false,
                          bool = false) override;
    void Create() override;
};

class ZQCRekenhulpMonumentpand : public CRekenhulpMonumentpand {
public:
    GOM_MEMBERS(ZQCRekenhulpMonumentpand, CRekenhulpMonumentpand);
    GOM_RULE(BERPercentageGerechtigheidMonumentenpand);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(WRNEigenWoningNietBox1);
    GOM_OVERRIDE(WRNWozWaardeMonupand);
    void Create() override;
    ZQCOvergangsRegeling* Regeling() const;
};

class ZQCRegelMonumentenPand : public CRegelMonumentenPand {
public:
    void Create() override;
};

class ZQCMonumentenPanden : public CMonumentenPanden {
public:
    using CMonumentenPanden::CMonumentenPanden;
    void Create() override {
        MaakRegels<ZQCRegelMonumentenPand>();
        CMonumentenPanden::Create();
    }
};

// What the listed buildings read of the own home of box 1 (the first home of the shared list),
// by model path where it is a member or rule, through the list's typed view where it is not.
namespace monument {
// The own home's ownership answer ('J' full, 'N' shared; empty when it does not apply).
EVariant VolEigendom();
// The own home applies.
bool EigenWoningGeldt();
}  // namespace monument
