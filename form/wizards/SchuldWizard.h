#pragma once

// The debts wizard ("schuldWizard"): one section for the household that the declarant's return
// makes through its slot (ZQCAangifte::maakSchuldWizard).

#include "form/return/OvixSectie.h"

// The debts wizard (stand-in of the wizard's own work).
class ZQCSchulden : public CWizardSectie {
public:
    GOM_MEMBERS(ZQCSchulden, CWizardSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // Shown once both returns are done and the wizards were filled from the pre-filled data.
    GOM_VRULE(VISSchuldWizardZichtbaar);
    GOM_END_MEMBERS();
    bool SchermWordtGebruikt() { return Valid(); }
    void Create() override {}
    // As the real-estate wizard, with the pre-filled debts.
    bool Valid() override;

    bool WizardDone(bool raw) override { return Bool(Done(EVariant::NULLVariant, raw)); }
    bool WizardZichtbaar() override { return Bool(VISSchuldWizardZichtbaar()); }
    bool WizardInGebruik() override { return SchermWordtGebruikt(); }
};
