/*
 * Stands in for the numeric view when number editing is tested. FormatEdit turns typed text into
 * its grouped form and DigitFits tells whether one more digit has room. Both read the limits given
 * to the constructor and keep no state between calls.
 */
#pragma once

#include <cctype>
#include <string>

#include "NumericEdit.h"

// The numeric view's editing rules as the screen engine gives them: the typed number
// re-formatted (sign, digits before the comma, decimals as typed, thousands grouped with ".")
// and the room for another digit.
class FakeNumericView : public NumericRules {
public:
    FakeNumericView(int digits, int decimals, bool negative)
        : digits_(digits), decimals_(decimals), negative_(negative) {}

    // Parses left to right: spaces, sign, leading zeros, whole digits, decimals. With 9 digits, 2
    // decimals and negatives allowed, "-0012345,678" becomes "-12.345,67".
    std::string FormatEdit(const std::string& text) override {
        size_t i = 0;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        bool minus = false;
        if (i < text.size() && text[i] == '-') {
            minus = negative_;
            ++i;
        }
        bool zero = false;
        while (i < text.size() && (text[i] == '0' || text[i] == ' '))
            zero |= text[i++] == '0';
        std::string digits;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                // Stopping on the surplus digit also ends the parse: with room for 3, "1234,5"
                // gives "123" because the comma is not reached.
                if (static_cast<int>(digits.size()) >= digits_) break;
                digits += c;
            } else if (c != '.' && !std::isspace(static_cast<unsigned char>(c))) {
                break;
            }
        }
        bool comma = false;
        std::string decimals;
        if (decimals_ > 0 && i < text.size() && text[i] == ',') {
            comma = true;
            for (++i; i < text.size() && static_cast<int>(decimals.size()) < decimals_; ++i)
                if (std::isdigit(static_cast<unsigned char>(text[i]))) decimals += text[i];
        }
        // Keeps a lone zero and completes a bare comma: "00" gives "0", ",5" gives "0,5", and
        // empty text stays empty.
        if (digits.empty() && (zero || comma)) digits = "0";
        std::string grouped;
        for (size_t k = 0; k < digits.size(); ++k) {
            if (k > 0 && (digits.size() - k) % 3 == 0) grouped += '.';
            grouped += digits[k];
        }
        return (minus ? "-" : "") + grouped + (comma ? "," + decimals : "");
    }

    // Counts only the side of the comma where position lies; a position on the comma belongs to
    // the whole part. With 4 digits and 2 decimals, "1.234,5" has room at position 6 but not at 5.
    bool DigitFits(const std::string& text, int position) override {
        if (text.empty()) return true;
        const size_t comma = text.find(',');
        auto count = [&](size_t from, size_t to) {
            int n = 0;
            for (size_t k = from; k < to && k < text.size(); ++k)
                n += std::isdigit(static_cast<unsigned char>(text[k])) ? 1 : 0;
            return n;
        };
        if (comma == std::string::npos) return count(0, text.size()) < digits_;
        if (position > static_cast<int>(comma)) return count(comma + 1, text.size()) < decimals_;
        return count(0, comma) < digits_;
    }

    int Decimals() override { return decimals_; }

    int digits_;
    int decimals_;
    bool negative_;
};
