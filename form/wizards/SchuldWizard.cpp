#include "form/wizards/SchuldWizard.h"

#include "form/wizards/WizardBasis.h"

bool ZQCSchulden::Valid() {
    return Memo([&] { return wizard::VanToepassing(Base(), "schulden", wizard::GeldendeRegel); });
}

EVariant ZQCSchulden::VISSchuldWizardZichtbaar(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && wizard::Gevuld(); });
}
