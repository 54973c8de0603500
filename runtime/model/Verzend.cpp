#include "Verzend.h"

#include "Aangifte.h"
#include "GOM.h"
#include "ModelHost.h"

// ---------------------------------------------------------------------------------------------
// CHandtekening

EVariant CHandtekening::ResetPin(const EVariant&, bool, bool) {
    Pin1(EVariant(AD_STRING), true);
    Pin2(EVariant(AD_STRING), true);
    return EVariant(true);
}

// ---------------------------------------------------------------------------------------------
// CVerzend

void CVerzend::Create() {
    handtekening.Create(this, "handtekening", 1);
}

bool CVerzend::Valid() {
    return Component::Valid();
}

EVariant CVerzend::Akkoord() {
    return EVariant(0);
}

EVariant CVerzend::ACTInitVerzenden(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CVerzend::ACTAangifteVerzonden(const EVariant&, bool, bool) {
    if (Valid()) ModelHost::get().HostAcceptValue(true, Bool(Done()));
    return EVariant(true);
}

EVariant CVerzend::ACTResetVerzendScherm(const EVariant&, bool, bool) {
    if (CGOM* gom = CGOM::getGOM()) {
        for (CAangifte* aangifte : {gom->aangever(0), gom->partner(0)}) {
            CVerzend* verzend = aangifte ? aangifte->verzend(0) : nullptr;
            CHandtekening* handtekening = verzend ? verzend->handtekening(0) : nullptr;
            if (handtekening) handtekening->ResetPin();
        }
    }
    return EVariant(true);
}
