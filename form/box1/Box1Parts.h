#pragma once

// The income parts of one person's box 1 below the section root CBox1 (Box1.h): the per-person
// tick boxes, wages and benefits with their blocks of rows, the high annuity lump sums, the
// life-course leave credit, the public-transport travel deduction, the results from other work
// and from assets made available, alimony and periodic benefits, and the stand-ins of the
// own-home parts. Other income, the negative items, the income provisions and the exempt income
// of officials have their own headers in ib/.

#include "runtime/blocks/Balans.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Itemisation.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

// Other income, negative items, income provisions and exempt income of officials.
#include "form/box1/ib/InkVoorziening.h"
#include "form/box1/ib/Overig.h"
#include "form/box1/ib/Vrijfunc.h"

class CBox1;

// ---- Tick boxes per person: each applies while its box 1 applies, its household tick box is
// ticked and the declarant's return is joint ----

#define BOX1_PERSOONSVINKJE(Name) \
    class Name : public CBool {   \
    public:                       \
        bool Valid() override;    \
    }

BOX1_PERSOONSVINKJE(CLoonCheck);
BOX1_PERSOONSVINKJE(CPensioenCheck);
BOX1_PERSOONSVINKJE(CAfkoopsomLijfrenteCheck);
BOX1_PERSOONSVINKJE(CLoonBuitenlandCheck);
BOX1_PERSOONSVINKJE(CReisAftrekCheck);
BOX1_PERSOONSVINKJE(CResultaatArbeidCheck);
BOX1_PERSOONSVINKJE(CResultaatVermogenCheck);
BOX1_PERSOONSVINKJE(CPerAlimentCheck);
BOX1_PERSOONSVINKJE(CPerUitkeringCheck);
BOX1_PERSOONSVINKJE(COverigCheck);
BOX1_PERSOONSVINKJE(CInkVoorzieningCheck);
BOX1_PERSOONSVINKJE(CTerugInkCheck);
BOX1_PERSOONSVINKJE(CTerugPGACheck);
// The check of exempt income of officials.
BOX1_PERSOONSVINKJE(ZQCVrijfuncCheck);

#undef BOX1_PERSOONSVINKJE

// The household tick box of the travel deduction: applies while domestic or foreign wages occur.
class CReisaftrekVraag : public CBool {
public:
    bool Valid() override;
};

// Income-tax layer: exempt income of officials opens the travel deduction as well.
class ZQCReisaftrekVraag : public CReisaftrekVraag {
public:
    bool Valid() override;
};

// ---- Domestic wage rows (current and former employment) ----

class CRegelBinnenlandLoonTegenwoordig : public CRegel {
public:
    GOM_MEMBERS(CRegelBinnenlandLoonTegenwoordig, CRegel);
    GOM_SAVED(sWerkgever, Werkgever, TextKind(35));
    GOM_SAVED(wArbeidskorting, Arbeidskorting, AD_WAARDE);
    GOM_SAVED(wLoonheffing, Loonheffing, AD_WAARDE);
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_VRULE(WRNWelLoonGeenArbeidskorting);
    GOM_VRULE(WRNWelLoonGeenLoonheffing);
    GOM_VRULE(WRNLoonLagerArbeidskorting);
    GOM_VRULE(WRNLoonLagerLoonheffing);
    GOM_END_MEMBERS();

    bool IsVol() override;
    bool IsLeeg() override;
};

class CBlokBinnenlandLoonTegenwoordig : public CBlok {
public:
    CBlokBinnenlandLoonTegenwoordig(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokBinnenlandLoonTegenwoordig, CBlok);
    GOM_RULE(Arbeidskorting);
    GOM_RULE(Loonheffing);
    GOM_RULE(Loon);
    GOM_VRULE(Totaal);
    GOM_VRULE(WRNWelLoonGeenArbeidskorting);
    GOM_VRULE(WRNWelLoonGeenLoonheffing);
    GOM_VRULE(WRNLoonLagerArbeidskorting);
    GOM_VRULE(WRNLoonLagerLoonheffing);
    GOM_VRULE(WRNArbeidskortingTeHoog);
    GOM_END_MEMBERS();

    // Other income entered beside the employer rows.
    EVariant AndereInkomsten();

    ComponentArrayOf<CBedrag> andereInkomsten;
    CRegelBinnenlandLoonTegenwoordig* regels(unsigned short i) const {
        return static_cast<CRegelBinnenlandLoonTegenwoordig*>(CBlok::regels(i));
    }

    void Create() override;
    bool Valid() override;
};

class CRegelBinnenlandLoonVroeger : public CRegel {
public:
    GOM_MEMBERS(CRegelBinnenlandLoonVroeger, CRegel);
    GOM_SAVED(sWerkgever, Werkgever, TextKind(35));
    GOM_SAVED(wLoonheffing, Loonheffing, AD_WAARDE);
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_VRULE(WRNWelLoonGeenLoonheffing);
    GOM_VRULE(WRNLoonLagerLoonheffing);
    GOM_END_MEMBERS();

    bool IsVol() override;
    bool IsLeeg() override;
};

class CBlokBinnenlandLoonVroeger : public CBlok {
public:
    CBlokBinnenlandLoonVroeger(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokBinnenlandLoonVroeger, CBlok);
    GOM_RULE(Loonheffing);
    GOM_RULE(Loon);
    GOM_VRULE(WRNWelLoonGeenLoonheffing);
    GOM_VRULE(WRNLoonLagerLoonheffing);
    GOM_END_MEMBERS();

    CRegelBinnenlandLoonVroeger* regels(unsigned short i) const {
        return static_cast<CRegelBinnenlandLoonVroeger*>(CBlok::regels(i));
    }

    void Create() override;
    bool Valid() override;
};

// Income-tax layer: a benefit row of the old-age pension fund is no row without wage tax, and a
// row holding only that payer counts as empty. (The take-over of pre-filled former employment
// comes with the pre-filled data.)
class ZQCRegelBinnenlandLoonVroeger : public CRegelBinnenlandLoonVroeger {
public:
    static constexpr const char* kAOW = "Sociale Verzekeringsbank (AOW)";
    GOM_OVERRIDE(WRNWelLoonGeenLoonheffing);
    bool IsLeeg() override;
};

class ZQCBlokBinnenlandLoonVroeger : public CBlokBinnenlandLoonVroeger {
public:
    ZQCBlokBinnenlandLoonVroeger(int minimum, int maximum)
        : CBlokBinnenlandLoonVroeger(minimum, maximum) {
        bVroegerVooringevuld = EVariant(false);
    }

    GOM_MEMBERS(ZQCBlokBinnenlandLoonVroeger, CBlokBinnenlandLoonVroeger);
    GOM_SAVED(bVroegerVooringevuld, VroegerVooringevuld, AD_BOOLEAN);
    // Once per block: the first payer of a person of 65 without pre-filled data becomes the
    // old-age pension fund. True.
    GOM_RULE(ACTVoorinvullenVroegereDienstbetrekking);
    GOM_END_MEMBERS();

    ZQCRegelBinnenlandLoonVroeger* regels(unsigned short i) const {
        return static_cast<ZQCRegelBinnenlandLoonVroeger*>(CBlok::regels(i));
    }
    void Create() override;
};

// ---- High annuity lump sums ----

class CRegelAfkoopsom : public CRegel {
public:
    GOM_MEMBERS(CRegelAfkoopsom, CRegel);
    GOM_SAVED(sNaam, Naam, TextKind(35));
    GOM_SAVED(wLoonheffing, Loonheffing, AD_WAARDE);
    GOM_SAVED(wAfkoopsom, Afkoopsom, AD_WAARDE);
    GOM_END_MEMBERS();

    // A lump sum without wage tax / wage tax that differs from the fixed rate on the lump sum.
    EVariant HulpGeenLoonheffingWelAfkoopsom();
    EVariant HulpLoonheffingPercAfkoopsom();

    bool IsVol() override;
    bool IsLeeg() override;
};

class CRegelAfkoopsomLijfrenteHoog : public CRegelAfkoopsom {};

class CBlokAfkoopsommen : public CBlok {
public:
    CBlokAfkoopsommen(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokAfkoopsommen, CBlok);
    GOM_RULE(Loonheffing);
    GOM_RULE(Afkoopsom);
    GOM_RULE(WRNGeenLoonheffingWelAfkoopsom);
    GOM_RULE(WRNLoonheffingPercAfkoopsom);
    GOM_END_MEMBERS();

    CRegelAfkoopsom* regels(unsigned short i) const {
        return static_cast<CRegelAfkoopsom*>(CBlok::regels(i));
    }

    void Create() override;
    bool Valid() override;
};

class CBlokAfkoopsommenLijfrenteHoog : public CBlokAfkoopsommen {
public:
    using CBlokAfkoopsommen::CBlokAfkoopsommen;
    void Create() override;
};

// ---- Life-course leave credit ----

class CLevensloopVerlofKorting : public CBedrag {
public:
    GOM_MEMBERS(CLevensloopVerlofKorting, CBedrag);
    GOM_RULE(MaxBedrag);
    GOM_RULE(ERRMeerDanMax);
    GOM_RULE(WRNGeenLoon);
    GOM_RULE(ERRGeenUitkering);
    GOM_RULE(ERRHogerDanUitkeringen);
    GOM_END_MEMBERS();

    bool Valid() override;
};

// ---- Wages and benefits ----

class CRegelBuitenlandLoon : public CRegel {
public:
    GOM_MEMBERS(CRegelBuitenlandLoon, CRegel);
    GOM_SAVED(sWerkgever, Werkgever, TextKind(70));
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_END_MEMBERS();

    bool IsVol() override;
    bool IsLeeg() override;
};

class CBlokBuitenlandLoon : public CBlok {
public:
    CBlokBuitenlandLoon(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokBuitenlandLoon, CBlok);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    CRegelBuitenlandLoon* regels(unsigned short i) const {
        return static_cast<CRegelBuitenlandLoon*>(CBlok::regels(i));
    }

    void Create() override;
};

class CBinnenland : public Component {
public:
    GOM_MEMBERS(CBinnenland, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(Totaal);
    GOM_RULE(LoonheffingLoonVroeger);
    GOM_RULE(UitkeringenLoonVroeger);
    GOM_RULE(VISLevensloopVerlofkortingLoon);
    GOM_RULE(VISLevensloopVerlofkortingPensioen);
    GOM_RULE(VISUitkeringAfkoopsommen);
    GOM_RULE(VISPrint);
    GOM_RULE(TXTVanNaamAangVanNaamFiPa);
    GOM_RULE(TXTLoonUitkeringAfkoopsommen);
    GOM_RULE(TXTUitkeringenAfkoopsommen);
    GOM_RULE(TXTPercAfkoopsom);
    GOM_VRULE(TXTVermeldLoonheffingWinst);
    GOM_RULE(ERRGeenAOWWelLevensloopVerlofkorting);
    GOM_END_MEMBERS();

    // Low annuity lump sums: enough full rows of former employment for the person's age.
    bool HLPLageAfkoopsommenLijfrente();

    ComponentArrayOf<CBlokBinnenlandLoonTegenwoordig> loonTegenwoordig;
    ComponentArrayOf<CBlokBinnenlandLoonVroeger> loonVroeger;
    ComponentArrayOf<CBlokAfkoopsommenLijfrenteHoog> afkoopsommenLijfrenteHoog;
    ComponentArrayOf<CLevensloopVerlofKorting> levensloopVerlofKorting;

    // The owning box 1.
    CBox1* Box1() const;
    // The person's birth date (empty without one).
    EVariant Geboorte() const;

    void Create() override;
    bool Valid() override;
};

class ZQCBinnenland : public CBinnenland {
public:
    void Create() override;
};

class CBuitenland : public Component {
public:
    GOM_MEMBERS(CBuitenland, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokBuitenlandLoon> loonTegenwoordig;
    ComponentArrayOf<CBlokBuitenlandLoon> loonVroeger;

    void Create() override;
    bool Valid() override;
};

class CLoon : public Component {
public:
    GOM_MEMBERS(CLoon, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_END_MEMBERS();

    // The wages total of box 1 (not memoised).
    EVariant Totaal();

    ComponentArrayOf<CBinnenland> binnenland;
    ComponentArrayOf<CBuitenland> buitenland;

    CBox1* Box1() const;
    void Create() override;
    bool Valid() override;
};

class ZQCLoon : public CLoon {
public:
    void Create() override;
};

// ---- Public-transport travel deduction ----

class CAantalDagenGereisd : public Component {
public:
    GOM_MEMBERS(CAantalDagenGereisd, Component);
    GOM_SAVED(aDagen, Dagen, WS_GETAL);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
    // Refuses a number of days below 1 or above the days of the tax year (message 5508).
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

class CRegelAftrekOV : public CRegel {
public:
    GOM_MEMBERS(CRegelAftrekOV, CRegel);
    GOM_SAVED(sPlaats, Plaats, TextKind(35));
    GOM_SAVED(dmVan, Van, AD_DAGMND);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_SAVED(aKm, Km, WS_GETAL);
    GOM_SAVED(aWeekdagen, Weekdagen, WS_GETAL);
    GOM_RULE(AantalDagenInPeriode);
    GOM_RULE(ERRVanDatumVoorGeboortedatum);
    GOM_RULE(ERRTotDatumOpOfNaOverlijdensdatum);
    GOM_RULE(ERRDagenPWMeerDanPeriode);
    GOM_RULE(ERRDagenGereisdMeerDanPeriode);
    GOM_RULE(WRNDagenPerWeekMeerDanPerJaar);
    GOM_RULE(ERRAantalDagenKomtNietOvereenMetPeriodeEnDagen);
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAantalDagenGereisd> aantalDagenGereisd;

    void Create() override;
    // Refuses days a week outside 1 to 7 (message 5504).
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    bool IsVol() override;
    bool IsLeeg() override;

private:
    EVariant DagenGereisd();
};

class CBlokAftrekOV : public CBlok {
public:
    CBlokAftrekOV(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CBlokAftrekOV, CBlok);
    GOM_SAVED(wVergoeding, Vergoeding, AD_WAARDE);
    GOM_SAVED(wMeerWerkzaanheden, MeerWerkzaanheden, AD_WAARDE);
    GOM_RULE(SomBedragen);
    GOM_RULE(SubTotaal);
    GOM_RULE(Totaal);
    GOM_RULE(VISMaximaleReisAftrek);
    GOM_RULE(VISMeerWerkzaanheden);
    GOM_RULE(VISTxtDagenGereisd);
    GOM_RULE(WRNMeerderePlaatsen);
    GOM_RULE(BERplaats);
    GOM_RULE(BERbedrag);
    GOM_RULE(BERvan);
    GOM_RULE(BERtot);
    GOM_RULE(BERkm);
    GOM_RULE(BERweekdagen);
    GOM_RULE(BERaantalDagenGereisd);
    GOM_END_MEMBERS();

    CRegelAftrekOV* regels(unsigned short i) const {
        return static_cast<CRegelAftrekOV*>(CBlok::regels(i));
    }

    // A new return starts with a first row covering the whole tax year.
    void InitData() override;
    void Create() override;
    bool Valid() override;

private:
    // Row n for a message line below 10; null for another line or a block that does not apply.
    CRegelAftrekOV* BerRegel(const EVariant& line);
};

class CReisAftrek : public Component {
public:
    GOM_MEMBERS(CReisAftrek, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(VISLetOpText);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokAftrekOV> aftrekOV;
    ComponentArrayOf<CVraag> meerderePlaatsenVraag;

    void Create() override;
    bool Valid() override;
};

// ---- Results from other work and from assets made available ----

class CPostenVraag : public CVraag {
public:
    bool Valid() override;
};
class CDoorgeschovenResArbVraag : public CVraag {
public:
    bool Valid() override;
};
class CDoorgeschovenResVermVraag : public CVraag {
public:
    bool Valid() override;
};

class CResultaatArbeidBalans : public Component {
public:
    GOM_MEMBERS(CResultaatArbeidBalans, Component);
    GOM_RULE(ERRMinimaalGevuldOK);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBalans> saldoOnrZaken;
    ComponentArrayOf<CBalans> saldoRoerZaken;
    ComponentArrayOf<CBalans> saldoSchulden;

    void Create() override;
    bool Valid() override;
};

class CResultaatArbeid : public Component {
public:
    GOM_MEMBERS(CResultaatArbeid, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_SAVED(wLoonhArtiest, LoonhArtiest, AD_WAARDE);
    GOM_RULE(ResarbTot);
    GOM_RULE(Totaal);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_END_MEMBERS();

    ComponentArrayOf<CPostenVraag> postenVraag;
    ComponentArrayOf<CDoorgeschovenResArbVraag> doorgeschovenVraag;
    ComponentArrayOf<CResultaatArbeidBalans> resArbBalans;
    ComponentArrayOf<CRekenhulpSpec> opbrengsten;
    ComponentArrayOf<CRekenhulpSpec> kosten;

    void InitData() override;
    void Create() override;
    bool Valid() override;
};

class CResultaatVermogen : public Component {
public:
    GOM_MEMBERS(CResultaatVermogen, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_RULE(Vrijstelling);
    GOM_RULE(Totaal);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_RULE(ERRMinimaalGevuldOK);
    GOM_END_MEMBERS();

    ComponentArrayOf<CDoorgeschovenResVermVraag> doorgeschovenVraag;
    ComponentArrayOf<CBalans> saldoOnrZaken;
    ComponentArrayOf<CBalans> saldoRoerZaken;
    ComponentArrayOf<CBalans> saldoSchulden;
    ComponentArrayOf<CRekenhulpSpec> opbrengsten;
    ComponentArrayOf<CRekenhulpSpec> kosten;

    void InitData() override;
    void Create() override;
    bool Valid() override;

private:
    // Revenue minus costs; empty when neither is given.
    EVariant Netto();
};

// Income-tax layer of the result from other work: revenue taken over from the pre-filled data
// is specified or changed through its own screens, and movable assets entered beside pre-filled
// bank or securities accounts are warned about.
class ZQCResultaatArbeid : public CResultaatArbeid {
public:
    GOM_MEMBERS(ZQCResultaatArbeid, CResultaatArbeid);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_NONE);
    GOM_RULE(WRNBezitVooringevuld);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(VISRekenhulp);
    GOM_RULE(ACTOkay);
    GOM_END_MEMBERS();
};

class ZQCResultaatVermogen : public CResultaatVermogen {
public:
    GOM_MEMBERS(ZQCResultaatVermogen, CResultaatVermogen);
    GOM_RULE(WRNBezitVooringevuld);
    GOM_END_MEMBERS();
};

// ---- Alimony and periodic benefits received ----

class CPerAliment : public Component {
public:
    GOM_MEMBERS(CPerAliment, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wOntvangen, Ontvangen, AD_WAARDE);
    GOM_SAVED(wKosten, Kosten, AD_WAARDE);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_END_MEMBERS();

    void InitData() override;
    void Create() override {}
    bool Valid() override;
};

class CPerUitkering : public Component {
public:
    GOM_MEMBERS(CPerUitkering, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bWrnAlleenAftrekGetoond, WrnAlleenAftrekGetoond, AD_BOOLEAN);
    GOM_SAVED(wBijdrageWoning, BijdrageWoning, AD_WAARDE);
    GOM_SAVED(wOverige, Overige, AD_WAARDE);
    GOM_SAVED(wKosten, Kosten, AD_WAARDE);
    GOM_RULE(SubTotaal);
    GOM_RULE(Totaal);
    GOM_RULE(TXTUwEigenWoningDeWoningVanNaamFiPa);
    GOM_RULE(WRNGeenInkomstenMaarWelAftrekVanKosten);
    GOM_END_MEMBERS();

    void InitData() override;
    void Create() override {}
    bool Valid() override;
};

// ---- Stand-ins for the own-home parts, whose own classes come with their own work ----

// Stand-in for the deduction for little or no own-home debt: none yet.
class CAftrekGeringeEWS : public Component, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override { return {}; }
    GOM_MEMBERS(CAftrekGeringeEWS, Component);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();
    void Create() override {}
};

// Stand-in for the household's own-home list: no home result yet.
class CEigenWoningen : public Component, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override {
        static constexpr const char* kNamen[] = {"TotaalDisplay", "eigenwoning.Totaal"};
        return kNamen;
    }
    GOM_MEMBERS(CEigenWoningen, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAftrekGeringeEWS> aftrekGeringeEWS;
    void Create() override { aftrekGeringeEWS.Create(this, "aftrekGeringeEWS", 1); }
};
// Stand-in for the income-tax own-home list.
class ZQCEigenWoningen : public CEigenWoningen {};
