#pragma once

// The smallest building blocks of the return: components that hold one value of one kind (a
// done mark, a period, a count, an amount, a percentage) or, for the file-management screen, one
// choice letter. Sections own them as named children and derive their own classes to add a
// Valid() and further rules. (The check box CBool is in Vraag.h.)

#include "runtime/model/Component.h"

class CDone : public Component {
public:
    GOM_MEMBERS(CDone, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void Create() override {}
};

class CPeriod : public Component {
public:
    GOM_MEMBERS(CPeriod, Component);
    GOM_SAVED(dmVan, Van, AD_DAGMND);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_END_MEMBERS();

    void Create() override {}
};

class CAantal : public Component {
public:
    GOM_MEMBERS(CAantal, Component);
    GOM_SAVED(iAantal, Aantal, WS_GETAL);
    GOM_END_MEMBERS();

    void Create() override {}
};

class CBedrag : public Component {
public:
    GOM_MEMBERS(CBedrag, Component);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    // The stored amount, also when the component does not apply.
    EVariant BedragNoCheck() const { return wBedrag; }

    void Create() override {}
};

// A percentage of 1 to 100 (its integer part). Only derived classes are made: each supplies its
// own Create().
class CPercentage : public Component {
public:
    static constexpr const char* MELDING = "U kunt minimaal 1% en maximaal 100% invullen.";

    GOM_MEMBERS(CPercentage, Component);
    GOM_SAVED(pcWaarde, Waarde, WS_GETAL);
    GOM_END_MEMBERS();

    // Refuses a typed percentage outside the range with an error message.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

// A percentage of 0 to 100 (its integer part).
class CPercentage0_100 : public Component {
public:
    static constexpr const char* MELDING = "U kunt minimaal 0% en maximaal 100% invullen.";

    GOM_MEMBERS(CPercentage0_100, Component);
    GOM_SAVED(pcWaarde, Waarde, WS_GETAL);
    GOM_END_MEMBERS();

    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;

    void Create() override {}
};

// The choice of the file-management screen; not saved with the return.
class CBeheer : public Component {
public:
    GOM_MEMBERS(CBeheer, Component);
    GOM_TRANSIENT(keuze, Keuze, AD_CHAR);
    // Whether the program supports pre-filled data.
    GOM_RULE(VISOvix);
    // The stored choice is 'M'.
    GOM_RULE(VISOvergenomen);
    GOM_END_MEMBERS();

    void Create() override {}
};
