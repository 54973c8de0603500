#pragma once

// The personal deductions of declarant and fiscal partner together: one section "aftrek" that
// both returns share, with a tick box per deduction, the nine deductions, the two tick boxes that
// say for whom study costs are claimed and the threshold income. The section adds the nine
// deductions into one total and gives the joint threshold income against which the healthcare
// costs and the gifts are measured.

#include <span>

#include "form/deductions/Alimentatie.h"
#include "form/deductions/Giften.h"
#include "form/deductions/LevensOnderhoud.h"
#include "form/deductions/Monument.h"
#include "form/deductions/Scholing.h"
#include "form/deductions/WeekendBezoek.h"
#include "form/deductions/Zorgkosten.h"
#include "form/return/Secties.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class ZQCACAangifte;

// Venture capital: one amount, while its tick is set.
class CDurfKapitaal : public Component {
public:
    GOM_MEMBERS(CDurfKapitaal, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wDurfKapitaal, DurfKapitaal, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// The personal deductions of earlier years not yet set off: one amount, while its tick is set.
class CRestantPGA : public Component {
public:
    GOM_MEMBERS(CRestantPGA, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// For whom study costs are claimed: apply while study costs are ticked and there is a fiscal
// partner for the whole year.
class CScholingAangeverCheck : public CBool {
public:
    bool Valid() override;
};
class CScholingPartnerCheck : public CBool {
public:
    bool Valid() override;
};

// The threshold income: applies with a whole-year fiscal partner while gifts or healthcare costs
// are ticked. The shared class gives no value for the outgoing message.
class CDrempelInkomen : public Component {
public:
    GOM_MEMBERS(CDrempelInkomen, Component);
    GOM_VRULE(BERdrempelinkomenAnder);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class CAftrek : public CAftrekSectie {
public:
    GOM_MEMBERS(CAftrek, CAftrekSectie);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(ERRScholing);
    GOM_VRULE(ACTVooringevuldeVinkjesVAFTREKUitgevinkt);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBool> specZorgKostenCheck;
    ComponentArrayOf<CBool> giftenCheck;
    ComponentArrayOf<CBool> alimentatieCheck;
    ComponentArrayOf<CBool> levensOnderhoudCheck;
    ComponentArrayOf<CBool> weekendBezoekCheck;
    ComponentArrayOf<CBool> scholingCheck;
    ComponentArrayOf<CBool> monumentenPandenCheck;
    ComponentArrayOf<CBool> restantPGACheck;
    ComponentArrayOf<CBool> durfKapitaalCheck;
    ComponentArrayOf<CAlimentatie> alimentatie;
    ComponentArrayOf<CDurfKapitaal> durfKapitaal;
    ComponentArrayOf<CGiften> giften;
    ComponentArrayOf<CLevensOnderhoud> levensOnderhoud;
    ComponentArrayOf<CWeekendBezoek> weekendBezoek;
    ComponentArrayOf<CSpecZorgKstn> specZorgKosten;
    ComponentArrayOf<CMonumentenPanden> monumentenPanden;
    ComponentArrayOf<CRestantPGA> restantPGA;
    ComponentArrayOf<CScholing> scholing;
    ComponentArrayOf<CScholingAangeverCheck> scholingAangeverCheck;
    ComponentArrayOf<CScholingPartnerCheck> scholingPartnerCheck;
    ComponentArrayOf<CDrempelInkomen> drempelInkomen;

    // The sum of the nine deductions; empty when none has a value. Not in the member table.
    virtual EVariant Totaal(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
    // The joint threshold income (never empty). Not in the member table.
    virtual EVariant GezamenlijkDrempelInkomen();

    // What the return asks (CAftrekSectie): the total, the task's and the screens' done flags.
    EVariant AftrekTotaal() override { return Totaal(); }
    bool AftrekTaakDone() override { return Bool(TaskDone()); }
    bool AftrekSchermDone() override { return Bool(Done(EVariant::NULLVariant, true)); }

    void Create() override;
    // The return applies and the declarant (and a partner where there is one) is identified.
    bool Valid() override;

    // The section's tick of a deduction is set (and applies).
    static bool Aangevinkt(ComponentArrayOf<CBool>& vinkje);
    // The civil status has a fiscal partner, but not for the whole year.
    static bool DeelJaarFiscalePartner();
};

// The income-tax deductions: its threshold income gives the other person's figures for the
// outgoing message, and removing a study-cost tick with pre-filled study finance is confirmed.
class ZQCAftrek : public CAftrek {
public:
    GOM_OVERRIDE(ACTVooringevuldeVinkjesVAFTREKUitgevinkt);

    void Create() override;
    void InitData() override;

    // The person has pre-filled study finance (the pre-filled data's "studieFinanciering").
    static bool StudieFinancieringGevuld(ZQCACAangifte* aangifte);

    // The user confirmed removing a pre-filled study-cost tick: a plain field, neither saved nor
    // undone; a reset of the return clears it.
    bool bUitvinkenBevestigd = false;
};
