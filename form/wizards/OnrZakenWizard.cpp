#include "form/wizards/OnrZakenWizard.h"

#include "form/wizards/WizardBasis.h"

bool ZQCOnroerendeZaken::Valid() {
    return Memo(
        [&] { return wizard::VanToepassing(Base(), "onroerendeZaken", wizard::VolleRegel); });
}

EVariant ZQCOnroerendeZaken::VISOnrZakenWizardZichtbaar(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && wizard::Gevuld(); });
}
