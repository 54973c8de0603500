#pragma once

#include <string>

#include "engine/views/NumericFormat.h"
#include "platform/controls/NumericEdit.h"

// The numeric view's editing rules as the screen engine itself answers them (NumericFormat.h,
// which INumericView uses): the typed number re-formatted and the room for another digit. The
// tests take the engine's rule, not a copy of it, so a change or a wrong answer shows here.
class EngineNumericRules : public NumericRules {
public:
    EngineNumericRules(int digits, int decimals, bool negative)
        : digits_(digits), decimals_(decimals), negative_(negative) {}

    std::string FormatEdit(const std::string& text) override {
        return FormatValueEdit(text, negative_, digits_, decimals_);
    }
    bool DigitFits(const std::string& text, int position) override {
        return MaxDigitsReachedAtPosition(text, position, digits_, decimals_);
    }
    int Decimals() override { return decimals_; }

    int digits_;
    int decimals_;
    bool negative_;
};
