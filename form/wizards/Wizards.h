#pragma once

// The real-estate wizard ("onrZakenWizard") and the debts wizard ("schuldWizard"), each one
// section for the household that the declarant's return makes through its slots
// (ZQCAangifte::maakOnrZakenWizard, maakSchuldWizard). Each applies only with imported
// pre-filled data that list a property or a debt, so without an import the return is complete
// without them. They hold what the return reads of them until the wizards' own screens and
// take-over come (marked: stand-ins of the wizards' own work).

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
