#include "engine/views/NumericFormat.h"

#include <cctype>

namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What one scan of a typed number found.
struct Scan {
    bool minus = false;      // a minus sign that is kept
    bool minusSeen = false;  // any minus sign, also one that stopped the scan
    bool zeroSeen = false;   // a leading zero was skipped
    bool commaSeen = false;  // the decimal comma was taken
    std::string digits;      // integer digits without leading zeros
    std::string decimals;    // decimal digits as typed
};

// The common scan. integerLimit < 0: no limit on the integer digits.
Scan ScanNumber(const std::string& text, bool negativeAllowed, int decimals, int integerLimit) {
    Scan scan;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsSpace(text[i]))
        ++i;
    if (i < n && text[i] == '-') {
        scan.minusSeen = true;
        if (!negativeAllowed) return scan;
        scan.minus = true;
        ++i;
    }
    while (i < n && (text[i] == '0' || IsSpace(text[i]))) {
        if (text[i] == '0') scan.zeroSeen = true;
        ++i;
    }
    while (i < n && (IsDigit(text[i]) || text[i] == '.' || IsSpace(text[i]))) {
        if (IsDigit(text[i])) {
            if (integerLimit >= 0 && static_cast<int>(scan.digits.size()) >= integerLimit)
                return scan;
            scan.digits += text[i];
        }
        ++i;
    }
    if (decimals > 0 && i < n && text[i] == ',') {
        scan.commaSeen = true;
        ++i;
        while (i < n && static_cast<int>(scan.decimals.size()) < decimals) {
            if (IsDigit(text[i]))
                scan.decimals += text[i];
            else if (!IsSpace(text[i]))
                break;
            ++i;
        }
    }
    return scan;
}

bool AllZero(const std::string& digits) {
    for (char c : digits)
        if (c != '0') return false;
    return true;
}

// "1234567" as "1.234.567".
std::string Grouped(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

bool HasAt(const std::string& text, std::initializer_list<size_t> positions, char c) {
    for (size_t p : positions)
        if (p >= text.size() || text[p] != c) return false;
    return true;
}

std::string Without(const std::string& text, char c) {
    std::string out;
    for (char x : text)
        if (x != c) out += x;
    return out;
}

}  // namespace

std::string FormatValueDisplay(const std::string& text, bool negativeAllowed, int decimals) {
    const Scan scan = ScanNumber(text, negativeAllowed, decimals, -1);
    const std::string digits = scan.digits.empty() ? "0" : scan.digits;
    std::string fraction = scan.decimals;
    if (decimals > 0) fraction.resize(static_cast<size_t>(decimals), '0');
    const bool zero = AllZero(digits) && AllZero(fraction);
    std::string out = scan.minus && !zero ? "-" : "";
    out += Grouped(digits);
    if (decimals > 0) out += ',' + fraction;
    return out;
}

std::string UnformatValueDisplay(const std::string& text, bool negativeAllowed, int decimals) {
    const Scan scan = ScanNumber(text, negativeAllowed, decimals, -1);
    std::string fraction = scan.decimals;
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string digits = scan.digits;
    if (digits.empty() && (scan.zeroSeen || scan.minusSeen || scan.commaSeen)) digits = "0";
    const bool zero = AllZero(digits) && fraction.empty();
    std::string out = scan.minus && !zero ? "-" : "";
    out += digits;
    if (!fraction.empty()) out += ',' + fraction;
    return out;
}

std::string FormatValueEdit(const std::string& text, bool negativeAllowed, int integerDigits,
                            int decimals) {
    const Scan scan = ScanNumber(text, negativeAllowed, decimals, integerDigits);
    std::string digits = scan.digits;
    if (digits.empty() && (scan.zeroSeen || scan.commaSeen)) digits = "0";
    std::string out = scan.minus ? "-" : "";
    out += Grouped(digits);
    if (scan.commaSeen) out += ',' + scan.decimals;
    return out;
}

bool MaxDigitsReachedAtPosition(const std::string& text, int position, int integerDigits,
                                int decimals) {
    if (text.empty()) return true;
    const size_t comma = text.find(',');
    int count = 0;
    if (comma == std::string::npos) {
        for (char c : text)
            count += IsDigit(c) ? 1 : 0;
        return count < integerDigits;
    }
    const bool afterComma = position > static_cast<int>(comma);
    const size_t from = afterComma ? comma + 1 : 0;
    const size_t to = afterComma ? text.size() : comma;
    for (size_t i = from; i < to; ++i)
        count += IsDigit(text[i]) ? 1 : 0;
    return count < (afterComma ? decimals : integerDigits);
}

std::string FormatSofiDisplay(const std::string& text) {
    if (text.size() != 9) return text;
    return text.substr(0, 4) + '.' + text.substr(4, 2) + '.' + text.substr(6, 3);
}

std::string UnformatSofiDisplay(const std::string& text) {
    if ((text.size() == 11 && HasAt(text, {4, 7}, '.')) ||
        (text.size() == 10 && HasAt(text, {3, 6}, '.')))
        return Without(text, '.');
    return text;
}

std::string FormatDateDisplay(const std::string& text) {
    if (text.size() != 8) return text;
    return text.substr(0, 2) + '-' + text.substr(2, 2) + '-' + text.substr(4, 4);
}

std::string UnformatDateDisplay(const std::string& text) {
    if (text.size() == 10 && HasAt(text, {2, 5}, '-')) return Without(text, '-');
    return text;
}

std::string FormatDayMonthDisplay(const std::string& text) {
    if (text.size() != 4) return text;
    return text.substr(0, 2) + '-' + text.substr(2, 2);
}

std::string UnformatDayMonthDisplay(const std::string& text) {
    if (text.size() == 5 && HasAt(text, {2}, '-')) return Without(text, '-');
    return text;
}
