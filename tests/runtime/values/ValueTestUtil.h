#pragma once

#include <string>

#include "runtime/values/CValuta.h"
#include "runtime/values/EVariant.h"

// A short description of a value for table-driven checks: "none", "<kind>:nil" or
// "<kind>:<default text form>".
inline std::string Describe(const EVariant& v) {
    if (v.IsNone()) return "none";
    const std::string kind = std::to_string(static_cast<int>(v.Type()));
    if (v.IsNil()) return kind + ":nil";
    return kind + ":" + v.Get();
}

// An amount of the given subtype and decimals.
inline EVariant Amount(double value, waardeSoort soort = WS_BEDRAG, unsigned char decimals = 0) {
    EVariant a(soort);
    a = EVariant(value);
    a.SetDecimals(decimals);
    return a;
}

// A text value with a maximum length.
inline EVariant Text(const char* text, int maxLength = 0) {
    EVariant t(AD_STRING);
    t.SetMaxLength(maxLength);
    t = EVariant(text);
    return t;
}

// A currency worth `rate` euro per unit.
class TestValuta : public CValuta {
public:
    explicit TestValuta(double rate) : rate_(rate) {}
    double GetFactor() const override { return 1.0; }
    double GetKoers() const override { return rate_; }
    const char* GetSoort() const override { return "TST"; }
    char GetPrintChar() const override { return 't'; }

private:
    double rate_;
};
