#pragma once

// Weekend visits of disabled children of 21 and older ("weekendBezoek" of the deductions
// section): up to five children, each with the days at home and the kilometres travelled; a
// fixed amount per day and a rate per kilometre, halved when a part-year partner claims the same
// child, less the compensation received and never below 0.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

// The fiscal partner claims this child too (asked with a part-year partner).
class CPartnerVraag : public CVraag {
public:
    bool Valid() override;
};

// The visit figures of one child.
class CGegevensGK : public Component {
public:
    GOM_MEMBERS(CGegevensGK, Component);
    GOM_SAVED(aDagenThuis, DagenThuis, WS_GETAL);
    GOM_SAVED(aKm, Km, WS_GETAL);
    GOM_RULE(ERRMaxDagenBereikt);
    GOM_END_MEMBERS();

    ComponentArrayOf<CPartnerVraag> partnerVraag;

    void Create() override { partnerVraag.Create(this, "partnerVraag", 1); }
    // The child's row has initials and a birth date.
    bool Valid() override;
    // More than 260 days (or a negative number) is refused with 5531.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    bool IsLeeg();
    bool IsVol();
};

// One child.
class CRegelGehandicaptKind : public CRegel {
public:
    GOM_MEMBERS(CRegelGehandicaptKind, CRegel);
    GOM_SAVED(sVoorletters, Voorletters, TextKind(10));
    GOM_SAVED(dGeboorte, Geboorte, AD_DATUM);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CGegevensGK> gegevens;

    void Create() override { gegevens.Create(this, "gegevens", 1); }
    // A child under 21 by year is refused with 5530.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    bool IsVol() override;
    bool IsLeeg() override;
    // The child's costs before halving and rounding; empty unless days and kilometres are both
    // given.
    EVariant BerekenAftrek();
};

class CBlokGehandicaptKind : public CBlok {
public:
    CBlokGehandicaptKind() : CBlok(1, 5) {}

    GOM_MEMBERS(CBlokGehandicaptKind, CBlok);
    GOM_RULE(Totaal);
    GOM_RULE(VISAantalDagenEnKm);
    GOM_RULE(VISPartnerVraag);
    GOM_END_MEMBERS();

    CRegelGehandicaptKind* regels(unsigned short i) const {
        return static_cast<CRegelGehandicaptKind*>(CBlok::regels(i));
    }
    void Create() override {
        MaakRegels<CRegelGehandicaptKind>();
        CBlok::Create();
    }
};

class CWeekendBezoek : public Component {
public:
    GOM_MEMBERS(CWeekendBezoek, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wVergoeding, Vergoeding, AD_WAARDE);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokGehandicaptKind> gehandicaptKind;

    void Create() override { gehandicaptKind.Create(this, "gehandicaptKind", 1); }
    bool Valid() override;
};
