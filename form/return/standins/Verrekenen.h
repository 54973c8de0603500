#pragma once

// Stand-ins for the special situations and the amounts to set off of one person, whose own
// classes are still to come. The return makes them through its slots
// (ZQCACAangifte::maakBijzondereSituaties, maakTeVerrekenenBedragen) under their real names and
// at their real places, and asks them through their views (Secties.h); a section's own class
// replaces a stand-in by registering in its slot.

#include <span>

#include "form/return/Secties.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Component.h"

// Stand-in for the special situations of one person.
class CBijzondereSituaties : public CBijzondereSituatiesSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    GOM_MEMBERS(CBijzondereSituaties, CBijzondereSituatiesSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
    // Applies while its owner applies and the declarant (and a partner where there is one) are
    // identified (ZQCAGOM::AangeverPartnerAanwezig).
    bool Valid() override;
    bool SituatiesTaakDone() override { return Bool(TaskDone()); }
};

// Stand-in for the amounts to be set off of one person.
class CTeVerrekenenBedragen : public CTeVerrekenenSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    // Stand-in: the dividend and gaming tax to set off; empty until the section is built.
    EVariant HLPTeVerrekenenDividendEnKansspelbelasting() override { return EVariant(WS_BEDRAG); }
    GOM_MEMBERS(CTeVerrekenenBedragen, CTeVerrekenenSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
    // As the special situations.
    bool Valid() override;
    bool VerrekenTaakDone() override { return Bool(TaskDone()); }
};
// Stand-in for the income-tax amounts to be set off.
class ZQCTeVerrekenenBedragen : public CTeVerrekenenBedragen {};
