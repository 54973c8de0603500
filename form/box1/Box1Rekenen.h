#pragma once

// Small helpers of the box 1 rules: amounts, the tax year and rounding.

#include "EVariant.h"
#include "EWaarde.h"
#include "ModelHost.h"

namespace box1 {

// The tax year.
inline int Jaar() {
    return ModelHost::get().Jaar();
}

// An empty amount.
inline EVariant LeegBedrag() {
    return EVariant(WS_BEDRAG);
}

// A whole amount in euro.
inline EVariant Bedrag(long euro) {
    return EVariant(euro);
}

// Rounds a computed amount up to whole euros, ignoring a fraction below a cent (a negative amount
// loses its fraction). The amount is first rounded to cents, so that a product meant as k.01
// whose double lies just below it (17.009999...) still rounds up to k + 1.
inline void RondAfNaarBoven(EVariant& bedrag) {
    EWaarde::Round(bedrag, AFR_HALF, 2);
    EWaarde::Round(bedrag, AFR_BOVEN, 0);
}

// The smaller of two amounts; an empty side gives the other side (empty only when both are).
inline EVariant Kleinste(const EVariant& a, const EVariant& b) {
    if (a.IsNil()) return b;
    if (b.IsNil()) return a;
    return b < a ? b : a;
}

// A yes/no value that holds (true) or the empty yes/no value (read as no).
inline EVariant JaOfLeeg(bool ja) {
    return ja ? EVariant(true) : EVariant(AD_BOOLEAN);
}

}  // namespace box1
