#pragma once

// Stand-ins for the own-home parts of box 1, whose own classes come with their own work.

#include "runtime/blocks/ModelPad.h"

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
