#pragma once

// The relief for double taxation of one person ("vrijstVerm.dubbelBel"): which boxes it is
// claimed for, the foreign income of box 1 (other income, dividend, wages, artists and
// sportspeople, income of earlier years), the dividend of box 2, the foreign shares and assets of
// box 3 with withholding tax of earlier years, and the question on income from abroad that is put
// once per return. The computation reads the totals through the exemption section's typed calls.

#include "form/foreign/BuitenlandRegels.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class ZQCVrijstVerm;
class ZQCDubbelBel;

// Foreign box-1 income of earlier years; applies while its tick is on.
class ZQCBuitenlInkUitVorigeJaren : public CBedrag {
public:
    bool Valid() override;
};

// Foreign withholding tax of earlier years in box 3; applies while its tick is on.
class ZQCBuitenlBronBelUitVorigeJaren : public CBedrag {
public:
    bool Valid() override;
};

class ZQCDubbelBelBox1 : public Component {
public:
    GOM_MEMBERS(ZQCDubbelBelBox1, Component);
    GOM_SAVED(bSportGeselecteerd, SportGeselecteerd, AD_BOOLEAN);
    GOM_SAVED(bDividendGeselecteerd, DividendGeselecteerd, AD_BOOLEAN);
    GOM_SAVED(bOverigGeselecteerd, OverigGeselecteerd, AD_BOOLEAN);
    GOM_SAVED(bBuitenlInkUitVorigeJarenGeselecteerd, BuitenlInkUitVorigeJarenGeselecteerd,
              AD_BOOLEAN);
    GOM_RULE(BelgieIngevuld);
    GOM_RULE(WRNGeenVrijstVerm);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBool> loonCheck;
    ComponentArrayOf<ZQCBlokSpecBuitenlandBox1> overigeInk;
    ComponentArrayOf<ZQCBlokBronBuitenlandBox1> dividend;
    ComponentArrayOf<ZQCBlokLoonBronBuitenland> loon;
    ComponentArrayOf<ZQCBlokSportBronBuitenland> sport;
    ComponentArrayOf<ZQCBuitenlInkUitVorigeJaren> buitenlInkUitVorigeJaren;

    // The foreign box-1 income to exempt: other income, the exempt wages and sport income, and
    // the income of earlier years; dividend never counts.
    EVariant TotaalVrijstelling();
    // A block holds something (the earlier-year amount does not count).
    bool IetsIngevuld();

    ZQCDubbelBel* Sectie() const;
    void Create() override;
    bool Valid() override;
};

class ZQCDubbelBelBox2 : public Component {
public:
    GOM_MEMBERS(ZQCDubbelBelBox2, Component);
    GOM_RULE(WRNGeenVrijstVerm);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBlokBronBuitenland> dividend;

    bool IetsIngevuld();

    void Create() override;
    bool Valid() override;
};

class ZQCDubbelBelBox3 : public Component {
public:
    GOM_MEMBERS(ZQCDubbelBelBox3, Component);
    GOM_SAVED(bOnroerendGeselecteerd, OnroerendGeselecteerd, AD_BOOLEAN);
    GOM_SAVED(bAandelenGeselecteerd, AandelenGeselecteerd, AD_BOOLEAN);
    GOM_SAVED(bBuitenlBronBelUitVorigeJarenGeselecteerd, BuitenlBronBelUitVorigeJarenGeselecteerd,
              AD_BOOLEAN);
    GOM_RULE(WRNGeenVrijstVerm);
    GOM_RULE(WRNBlokkenIngevuld);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBlokBuitenland> vrijstelling;
    ComponentArrayOf<ZQCBlokBronBuitenlandBox3> verrekenen;
    ComponentArrayOf<ZQCBuitenlBronBelUitVorigeJaren> buitenlBronBelUitVorigeJaren;

    // The foreign tax to credit: the shares' withholding tax and that of earlier years.
    EVariant TotaalBronBelasting();
    // Something entered; here the earlier-year amount counts.
    bool IetsIngevuld();

    void Create() override;
    bool Valid() override;
};

// Whether there was income from abroad: put once per return, to the declarant first.
class ZQCInkomenUitBuitenlandVraag : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};

// The follow-up after a No to the question on income from abroad.
class ZQCInkVoorzPGABuitenlandVraag : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};

class ZQCDubbelBel : public Component {
public:
    GOM_MEMBERS(ZQCDubbelBel, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bDubbelBelBox2, DubbelBelBox2, AD_BOOLEAN);
    GOM_SAVED(bDubbelBelBox3, DubbelBelBox3, AD_BOOLEAN);
    GOM_SAVED(bInfoBox1Belgie, InfoBox1Belgie, AD_BOOLEAN);
    GOM_RULE(ACTVooringevuldeVinkjesDUBBELUitgevinkt);
    GOM_RULE(ERRBuitenlInkBox1IsLeeg);
    GOM_RULE(ERRBuitenlBronBelBox3IsLeeg);
    GOM_RULE(TXTVanNaamAangVanNaamFiPa);
    GOM_RULE(VISAftrekBox);
    GOM_END_MEMBERS();

    static constexpr int kMeldingVinkjeUit = 5752;
    static constexpr int kMeldingDoorgaan = 2404;

    ComponentArrayOf<CBool> box1Check;
    ComponentArrayOf<ZQCDubbelBelBox1> dubbelBelBox1;
    ComponentArrayOf<ZQCDubbelBelBox2> dubbelBelBox2;
    ComponentArrayOf<ZQCDubbelBelBox3> dubbelBelBox3;
    ComponentArrayOf<ZQCInkomenUitBuitenlandVraag> inkomenUitBuitenlandVraag;
    ComponentArrayOf<ZQCInkVoorzPGABuitenlandVraag> inkVoorzPGABuitenlandVraag;

    // Something entered for any box (what makes the question on income from abroad apply).
    bool IetsIngevuld();
    ZQCVrijstVerm* VrijstVerm() const;
    ZQCACAangifte* Aangifte() const;

    // The user confirmed removing pre-filled ticks; not saved, cleared by a reset.
    bool Bevestigd() const { return m_bevestigd; }

    void InitData() override;
    void Create() override;
    bool Valid() override;

private:
    bool m_bevestigd = false;
};
