#pragma once

// The vocabulary the rules of every section of the return share: rounding of computed amounts
// to whole euros.

#include "EVariant.h"
#include "EWaarde.h"

namespace kit {

// Rounded up to whole euros, as the runtime rounds up: a fraction below a cent is dropped. The
// amount is first taken to whole cents (toward zero, after the runtime's snap of a product to
// the nearest double that a cent amount can be), then rounded up: a product meant as k.01 whose
// double lies just below it (17.009999999999998) gives k + 1, 70.007 gives 70. A negative amount
// loses its fraction.
inline double NaarBoven(double waarde) {
    return etconvert::Round(etconvert::Round(waarde, AFR_NUL, 2), AFR_BOVEN, 0);
}
inline EVariant NaarBoven(EVariant bedrag) {
    EWaarde::Round(bedrag, AFR_NUL, 2);
    EWaarde::Round(bedrag, AFR_BOVEN, 0);
    return bedrag;
}

}  // namespace kit
