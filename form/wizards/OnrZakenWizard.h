#pragma once

// The real-estate wizard ("onrZakenWizard"): one section for the household that the declarant's
// return makes through its slot (ZQCAangifte::maakOnrZakenWizard).

#include "form/return/OvixSectie.h"

// The real-estate wizard (stand-in of the wizard's own work).
class ZQCOnroerendeZaken : public CWizardSectie {
public:
    GOM_MEMBERS(ZQCOnroerendeZaken, CWizardSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // Shown once both returns are done and the wizards were filled from the pre-filled data.
    GOM_VRULE(VISOnrZakenWizardZichtbaar);
    GOM_END_MEMBERS();
    bool SchermWordtGebruikt() { return Valid(); }
    void Create() override {}
    // The declarant's return applies, pre-filled data were imported and they list a property
    // (the declarant's, or a whole-year partner's own).
    bool Valid() override;

    bool WizardDone(bool raw) override { return Bool(Done(EVariant::NULLVariant, raw)); }
    bool WizardZichtbaar() override { return Bool(VISOnrZakenWizardZichtbaar()); }
    bool WizardInGebruik() override { return SchermWordtGebruikt(); }
};
