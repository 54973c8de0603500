#pragma once

// Wages and benefits of one person's box 1 (child "loon"): domestic wages of current and former
// employment with their blocks of rows, foreign wages, the high annuity lump sums and the
// life-course leave credit.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"

class CBox1;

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
