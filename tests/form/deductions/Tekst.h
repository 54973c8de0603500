#pragma once

// The text of a value as the deductions' tests compare it: empty for the none value.

#include <string>

#include "runtime/values/EVariant.h"

inline std::string Tekst(const EVariant& v) {
    return v.Text() ? v.Text() : "";
}
