#pragma once

// Small helpers of the box 1 rules: amounts and yes/no values.

#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

namespace box1 {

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
