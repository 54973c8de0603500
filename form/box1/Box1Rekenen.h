#pragma once

// Small helpers of the box 1 rules: amounts, the tax year and rounding.

#include "EVariant.h"
#include "EWaarde.h"
#include "ModelHost.h"
#include "RegelKit.h"

namespace box1 {

using kit::Jaar;
using kit::LeegBedrag;

// A whole amount in euro.
inline EVariant Bedrag(long euro) {
    return EVariant(euro);
}

// A yes/no value that holds (true) or the empty yes/no value (read as no).
inline EVariant JaOfLeeg(bool ja) {
    return ja ? EVariant(true) : EVariant(AD_BOOLEAN);
}

}  // namespace box1
