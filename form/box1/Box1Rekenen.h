#pragma once

// Small helpers of the box 1 rules: amounts, the tax year and rounding.

#include "EVariant.h"
#include "EWaarde.h"
#include "ModelHost.h"
#include "RegelKit.h"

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
