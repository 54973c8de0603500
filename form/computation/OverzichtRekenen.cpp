/*
 * Rounds and floors amounts on a by-value copy, so the caller's amount stays unchanged.
 */
#include "OverzichtRekenen.h"

namespace overzicht {

EVariant RondAfNaarBeneden(EVariant bedrag) {
    EWaarde::Round(bedrag, AFR_BENEDEN, 0);
    return bedrag;
}

EVariant NietNegatief(EVariant bedrag) {
    if (bedrag < EVariant(0)) return EVariant(0);
    return bedrag;
}

}  // namespace overzicht
