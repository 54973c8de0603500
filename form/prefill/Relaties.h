#pragma once

// The relations of the pre-filled data: the partner and the children as the pre-fill service
// knows them, and the reference by citizen number to the child behind two credits.

#include "runtime/model/Component.h"

// One relation: citizen number, name, dates and the relation code.
class COVIXRelatieGegevens : public Component {
public:
    GOM_MEMBERS(COVIXRelatieGegevens, Component);
    GOM_SAVED(sBSN, BSN, TextKind(9));
    GOM_SAVED(sNaam, Naam, TextKind(72));
    GOM_SAVED(dGeboorteDatum, GeboorteDatum, DateKind(false, true));
    GOM_SAVED(dOverlijdensDatum, OverlijdensDatum, AD_DATUM);
    GOM_SAVED(wRelatieCode, RelatieCode, WS_GETAL);
    GOM_SAVED(dRelatieBegin, RelatieBegin, AD_DATUM);
    GOM_SAVED(dRelatieEind, RelatieEind, AD_DATUM);
    GOM_VRULE(IsHuwelijksPartner);
    GOM_VRULE(IsSamenwoonPartner);
    GOM_VRULE(IsPartner);
    GOM_VRULE(IsKind);
    GOM_END_MEMBERS();

    // Cohabiting partner on account of the previous year (code 3), of a child (code 4); not in
    // the member table.
    virtual EVariant IsSamenwoonpartnerVorigJaar();
    virtual EVariant IsSamenwoonPartnerKind();

    void Create() override {}
    // Takes the seven values of another relation over, in table order, through the accessors
    // (raw, not notified: into the undo log).
    void NeemOver(COVIXRelatieGegevens* van);
    // Name, birth date and the relation's begin and end are all given.
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;

private:
    bool HeeftCode(int code);
};

// A reference by citizen number to a relation of the same pre-filled record.
class COVIXRelatie : public Component {
public:
    GOM_MEMBERS(COVIXRelatie, Component);
    GOM_SAVED(sBSN, BSN, TextKind(9));
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override { return !sBSN.IsNil(); }
    bool QueryValidateValue(int member, const char* text) override;
    // The relation the number names, or the shared empty relation; never null.
    COVIXRelatieGegevens* GetDetails();
};
