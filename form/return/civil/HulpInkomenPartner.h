#pragma once

// The income of a partner who does not file (section "hulpInkomenPartner", one for both persons,
// owned by the declarant's return). When the declarant's return cannot know the partner's income
// and gifts or specific healthcare costs are ticked, the declarant enters the partner's box 1
// items here; the joint threshold income of those deductions adds their total. "aftrekposten"
// says whether and why the figures are asked; "box1" holds them.

#include "runtime/model/Component.h"

// A done flag with the texts of the screen that asks it. A plain one never applies.
class CDoneComponent : public Component {
public:
    GOM_MEMBERS(CDoneComponent, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(ERRDoneOK);
    GOM_VRULE(VISAanroepMENU);
    GOM_VRULE(VISAanroepHKORTING);
    GOM_VRULE(TXTRedenUitvraag);
    GOM_VRULE(TXTNaamAangNaamFiPa);
    GOM_VRULE(ACTbDone);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Beantwoord() override;
    bool Valid() override { return false; }
};

// Whether the partner's income is asked: for the threshold of gifts and healthcare costs.
class CAftrekposten : public CDoneComponent {
public:
    GOM_OVERRIDE(VISAanroepMENU);
    GOM_OVERRIDE(TXTRedenUitvraag);
    bool Valid() override;
    // The partner's box 1 total while it is asked (memoised); else the empty amount.
    virtual EVariant Totaal(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
};

// The partner's box 1 income items, amounts in euro, empty until typed.
class CHulpInkomenPartnerBox1 : public Component {
public:
    GOM_MEMBERS(CHulpInkomenPartnerBox1, Component);
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_SAVED(wFooien, Fooien, AD_WAARDE);
    GOM_SAVED(wPensioen, Pensioen, AD_WAARDE);
    GOM_SAVED(wAfkoopLijfrente, AfkoopLijfrente, AD_WAARDE);
    GOM_SAVED(wWinstOnderneming, WinstOnderneming, AD_WAARDE);
    GOM_SAVED(wWinstMedegerechtigdheid, WinstMedegerechtigdheid, AD_WAARDE);
    GOM_SAVED(wResWerkzaamheden, ResWerkzaamheden, AD_WAARDE);
    GOM_SAVED(wInkVermogen, InkVermogen, AD_WAARDE);
    GOM_SAVED(wInkAlimentatie, InkAlimentatie, AD_WAARDE);
    GOM_SAVED(wPerUitk, PerUitk, AD_WAARDE);
    GOM_SAVED(wOverigInk, OverigInk, AD_WAARDE);
    GOM_SAVED(wNegPGA, NegPGA, AD_WAARDE);
    GOM_SAVED(wNegInk, NegInk, AD_WAARDE);
    GOM_SAVED(wReisaftrek, ReisAftrek, AD_WAARDE);
    GOM_SAVED(wInkVoorz, InkVoorz, AD_WAARDE);
    GOM_END_MEMBERS();

    // Earned income: wages, tips, results from other work and business profit.
    virtual EVariant InkomstenBox1(const EVariant& = EVariant::NULLVariant, bool = false,
                                   bool = false);
    // The box 1 total (memoised); may be negative, empty when nothing applies or was typed.
    virtual EVariant Totaal(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);

    void Create() override {}
};

class CHulpInkomenPartner : public Component {
public:
    ComponentArrayOf<CAftrekposten> aftrekposten;
    ComponentArrayOf<CHulpInkomenPartnerBox1> box1;

    void Create() override;
    // Applies exactly while the partner's income is asked (memoised).
    bool Valid() override;
};

// ---- Income-tax layer ----

// Adds the exempt income of an official and foreign income, now and earlier.
class ZQCHulpInkomenPartnerBox1 : public CHulpInkomenPartnerBox1 {
public:
    GOM_MEMBERS(ZQCHulpInkomenPartnerBox1, CHulpInkomenPartnerBox1);
    GOM_SAVED(wInkFunctionaris, InkFunctionaris, AD_WAARDE);
    GOM_SAVED(wInkFunctionarisVroeger, InkFunctionarisVroeger, AD_WAARDE);
    GOM_SAVED(wBuitenland, Buitenland, AD_WAARDE);
    GOM_SAVED(wBuitenlandVroeger, BuitenlandVroeger, AD_WAARDE);
    GOM_END_MEMBERS();

    EVariant InkomstenBox1(const EVariant& = EVariant::NULLVariant, bool = false,
                           bool = false) override;
    EVariant Totaal(const EVariant& = EVariant::NULLVariant, bool = false, bool = false) override;
};

class ZQCHulpInkomenPartner : public CHulpInkomenPartner {
public:
    void Create() override;
    ZQCHulpInkomenPartnerBox1* Box1() const {
        return static_cast<ZQCHulpInkomenPartnerBox1*>(box1(0));
    }
};
