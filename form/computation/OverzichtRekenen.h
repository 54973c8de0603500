#pragma once

// Small helpers of the assessment overview's rules: empty amounts, whole-euro rounding of a tax or
// premium, and floors.

#include "EVariant.h"
#include "EWaarde.h"

namespace overzicht {

// An empty amount.
inline EVariant LeegBedrag() {
    return EVariant(WS_BEDRAG);
}

// Tax and premium amounts are rounded down to whole euros where a rate is applied.
EVariant RondAfNaarBeneden(EVariant bedrag);

// The amount, or 0 when it is below 0 (an empty amount stays empty).
EVariant NietNegatief(EVariant bedrag);

}  // namespace overzicht
