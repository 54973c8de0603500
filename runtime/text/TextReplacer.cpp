/*
 * Replaces the "@@" references in a text by values, and formats numbers, amounts and dates for
 * display. ReplaceDynamicText picks an instance, which copies the caller's buffer into m_text,
 * expands the references from left to right and copies the result back, cut to the buffer. A model
 * reference gets its value, kind and currency from ModelHost, then passes through FormatResult and
 * the host's width adjustment. The shared instance supplies the money style and a busy flag, which
 * sends nested replacements to an instance of their own.
 */
#include "runtime/text/TextReplacer.h"

#include <algorithm>
#include <cstring>

#include "runtime/model/ModelHost.h"
#include "runtime/values/CValuta.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

// Null until Create. During a nested replacement it points for a while to a local instance of
// ReplaceDynamicText.
CTextReplacer* CTextReplacer::_spTextReplacer = nullptr;
const char* const CTextReplacer::_mstrReferenceIndicator = "@@";

namespace {

// Stands between currency sign and amount, so that a line break can't part them.
constexpr char kNonBreakingSpace = '\xA0';
// Four significant digits and a literal percent sign: 12.3456 prints as "12,35%".
constexpr const char* kDefaultPercentageFormat = "%.4g%%";
constexpr const char* kDefaultMoneyFormat = "%.0f";
// The longest value text a model reference hands over.
constexpr std::size_t kMaxReferenceValue = 255;

// A plain comparison also works for bytes from 128 up, which may be negative as char and can't be
// passed to std::isdigit without a cast.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Copies text into a buffer of size bytes, cut to size - 1 characters.
void CopyInto(char* buffer, std::size_t size, const std::string& text) {
    // size must be at least 1, since size - 1 would wrap round at 0. One byte is kept for the
    // terminator.
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The number of digits after the last "," of a number text.
int DecimalsOf(const std::string& text) {
    const std::size_t comma = text.rfind(',');
    if (comma == std::string::npos) return 0;
    int count = 0;
    // Counting stops at the first character that isn't a digit: "12,50" gives 2, and a text
    // without a comma gives 0.
    for (std::size_t i = comma + 1; i < text.size() && IsDigit(text[i]); ++i)
        ++count;
    return count;
}

// A number printed with a printf format for one double, with a decimal comma.
std::string PrintNumber(double value, const char* format) {
    return etconvert::dtoa_snprintf(value, 0, true, format);
}

// The number of cells a text reference may fill: the two width digits.
int TwoDigits(const std::string& text, std::size_t at) {
    // Also reads the two-digit number of a numbered reference. Both characters must already have
    // been checked to be digits: "07" gives 7.
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

// ---- Instance ----

void CTextReplacer::Create() {
    if (!_spTextReplacer) _spTextReplacer = new CTextReplacer();
}

void CTextReplacer::Delete() {
    delete _spTextReplacer;
    _spTextReplacer = nullptr;
}

bool CTextReplacer::TextContainsDynamicText(const char* text) {
    return text && *text && std::strstr(text, _mstrReferenceIndicator) != nullptr;
}

void CTextReplacer::SetText(const char* text) {
    m_text = text ? text : "";
}

// ---- Replacement ----

bool CTextReplacer::ReplaceDynamicText(char* text, int maxLength) {
    // maxLength is the size of the caller's buffer including the terminator. A text without a
    // marker is left untouched and gives false.
    if (maxLength <= 0 || !TextContainsDynamicText(text)) return false;
    CTextReplacer* current = _spTextReplacer;
    if (current && !current->m_busy) return current->Replace(text, maxLength);

    // A rule evaluated during a replacement replaces a text of its own (or there is no
    // instance): a fresh instance does it, with the default style.
    CTextReplacer fresh;
    // While fresh is current, nested FormatEuro calls take their style from it, and a deeper
    // replacement finds it busy and makes another. The former pointer must be back before fresh
    // goes out of scope.
    _spTextReplacer = &fresh;
    const bool result = fresh.Replace(text, maxLength);
    _spTextReplacer = current;
    return result;
}

bool CTextReplacer::Replace(char* text, int maxLength) {
    m_busy = true;
    // The work is done on a copy because the text may outgrow the buffer while references are
    // expanded.
    SetText(text);
    bool result = ReplaceText(maxLength);
    const std::size_t size = static_cast<std::size_t>(maxLength);
    if (m_text.size() >= size) result = false;  // cut to the caller's buffer below
    // The copy back also happens when the result is false, so references replaced before a
    // malformed one still reach the caller.
    CopyInto(text, size, m_text);
    DeleteText();
    m_busy = false;
    return result;
}

bool CTextReplacer::ReplaceText(int maxLength) {
    const std::string marker = _mstrReferenceIndicator;
    std::size_t at = m_text.find(marker);
    while (at != std::string::npos) {
        const std::size_t after = at + marker.size();
        std::size_t end = std::string::npos;   // one past the reference
        std::size_t open = std::string::npos;  // its "<" for a model reference
        int width = kDefaultWidth;
        int number = -1;

        // Four forms are accepted: "@@<path>", "@@ww<path>", "@@nn" and "@@wwnn", with ww the
        // width and nn the number. The digits are counted greedily, so a digit right after "@@nn"
        // belongs to the count, and "@@123" is malformed.
        std::size_t digits = 0;
        while (after + digits < m_text.size() && IsDigit(m_text[after + digits]))
            ++digits;
        const char next = after + digits < m_text.size() ? m_text[after + digits] : '\0';
        if (digits == 0 && next == '<') {
            open = after;
        } else if (digits == 2 && next == '<') {
            width = TwoDigits(m_text, after);
            open = after + 2;
        } else if (digits == 2) {
            number = TwoDigits(m_text, after);
            end = after + 2;
        } else if (digits == 4) {
            // Four digits are split in two: "@@1205" is number 5 with width 12. A "<" after them
            // is ordinary text.
            width = TwoDigits(m_text, after);
            number = TwoDigits(m_text, after + 2);
            end = after + 4;
        } else {
            return false;  // malformed: this marker and the rest stay as they are
        }

        std::string value;
        if (open != std::string::npos) {
            const std::size_t close = m_text.find('>', open);
            if (close == std::string::npos) return false;
            end = close + 1;
            // The angle brackets are passed along; GetDynamicGomRefText strips them.
            value = GetDynamicGomRefText(m_text.substr(open, end - open), width);
        } else {
            char numbered[kMaxValueText + 1] = "";
            GetDynamicText(number, numbered, width);
            value = numbered;
        }

        const std::size_t length = end - at;
        // A value as long as its reference leaves the total length unchanged, so it needs no check
        // against maxLength.
        if (value.size() == length) {
            m_text.replace(at, length, value);
        } else {
            // With maxLength 20, at 5, rest 3 and a value of 15, the text would need 24 bytes.
            // Room is then 10, so the value keeps 7 characters plus "..." and the text ends at 18.
            // Room is signed because the text around the reference may already exceed the limit.
            const std::size_t rest = m_text.size() - end;
            if (maxLength > 0 &&
                at + value.size() + rest + 1 > static_cast<std::size_t>(maxLength)) {
                // Cut the value so that the whole text has maxLength - 2 characters, the value
                // ending in "..."; with less room than that only dots (or nothing) remain.
                const long room = static_cast<long>(maxLength) - 2 - static_cast<long>(at + rest);
                if (room >= 3) {
                    value.resize(static_cast<std::size_t>(room) - 3);
                    value += "...";
                } else if (room > 0) {
                    value.assign(static_cast<std::size_t>(room), '.');
                } else {
                    value.clear();
                }
            }
            m_text = m_text.substr(0, at) + value + m_text.substr(end);
        }
        // The search goes on behind the inserted value, so a marker inside a value isn't expanded
        // and can't keep the loop going.
        at = m_text.find(marker, at + value.size());
    }
    return maxLength > 0 && m_text.size() < static_cast<std::size_t>(maxLength);
}

// This implementation yields an empty text for any number, so the numbered reference disappears
// from the text.
bool CTextReplacer::GetDynamicText(int /*number*/, char* result, int /*width*/) {
    if (result) result[0] = '\0';
    return true;
}

bool CTextReplacer::GetDynamicGomRefText(const char* reference, char* result, int width) {
    if (!reference || !result) return false;
    // result must have space for kMaxValueText + 1 bytes. The explicit std::string selects the
    // overload that does the work.
    CopyInto(result, kMaxValueText + 1, GetDynamicGomRefText(std::string(reference), width));
    return true;
}

std::string CTextReplacer::GetDynamicGomRefText(const std::string& reference, int width) const {
    // Either bracket may be absent, so a bare path is accepted as well.
    std::string path = reference;
    if (!path.empty() && path.back() == '>') path.pop_back();
    if (!path.empty() && path.front() == '<') path.erase(0, 1);

    char letter = 0;
    std::string format;
    // An optional prefix holds a format letter and, if a second tilde follows, a printf format.
    // "~X%.2f~a.b" gives letter X, format "%.2f" and path "a.b"; "~Xa.b" gives letter X and path
    // "a.b".
    if (!path.empty() && path[0] == '~') {
        if (path.size() < 2) {
            path.clear();
        } else {
            letter = path[1];
            const std::size_t tilde = path.find('~', 2);
            if (tilde == std::string::npos) {
                path.erase(0, 2);  // no format: the rest is the path
            } else {
                format = path.substr(2, tilde - 2);
                path.erase(0, tilde + 1);
            }
        }
    }

    ModelHost& host = ModelHost::get();
    // These defaults hold for whatever the host doesn't fill in.
    char kind = eFormatNone;
    std::string currency;
    char sign = CValuta::EURO_PRINT_CHAR;
    std::string value = host.GetReferenceText(path.c_str(), &kind, &currency, &sign);
    if (value.size() > kMaxReferenceValue) value.resize(kMaxReferenceValue);
    if (value.size() > kMaxValueText) value.resize(kMaxValueText);
    // A letter written in the reference takes precedence over the kind reported by the host.
    if (letter) kind = letter;
    // Width 0, as in "@@00<path>", skips the formatting and keeps the host's text.
    if (width != 0) {
        value = FormatResult(value, static_cast<eFormat>(kind),
                             format.empty() ? nullptr : format.c_str(), currency.c_str(), sign);
        // Formatting can lengthen the value with dots, a sign or separators, so the limit is
        // applied again.
        if (value.size() > kMaxValueText) value.resize(kMaxValueText);
    }
    host.AdjustTextWidth(value, width);
    if (value.size() > kMaxValueText) value.resize(kMaxValueText);
    return value;
}

// ---- Formatting ----

bool CTextReplacer::FormatResult(char* text, int size, eFormat letter, const char* format,
                                 const char* currencyCode, char currencySign) const {
    if (!text || size <= 0) return false;
    // The input is copied into a string first, so text can serve as both source and destination.
    CopyInto(text, static_cast<std::size_t>(size),
             FormatResult(std::string(text), letter, format, currencyCode, currencySign));
    return true;
}

std::string CTextReplacer::FormatResult(const std::string& text, eFormat letter, const char* format,
                                        const char* currencyCode, char currencySign) const {
    // The format may come from the text itself and is handed to a printf-style function with one
    // double. One that doesn't fit that argument is ignored and the default for the letter is
    // used.
    const bool plain = IsPlainNumberFormat(format);
    switch (letter) {
        case eFormatSofi:
            // Nine characters are grouped as 4, 2 and 3: "123456789" becomes "1234.56.789". Any
            // other length is returned as it is.
            if (text.size() == 9) {
                return text.substr(0, 4) + "." + text.substr(4, 2) + "." + text.substr(6, 3);
            }
            return text;
        case eFormatGetal:
            // The text keeps as many decimals as it came with: "1234,50" becomes "1.234,50".
            return text.empty() ? text : FormatValueDisplay(text, true, DecimalsOf(text));
        case eFormatDatum:
            // Splits by position without checking for digits: "abcdefgh" becomes "ab-cd-efgh".
            if (text.size() == 8) {
                return text.substr(0, 2) + "-" + text.substr(2, 2) + "-" + text.substr(4, 4);
            }
            return text;
        case eFormatDagMnd:
            if (text.size() == 4) return text.substr(0, 2) + "-" + text.substr(2, 2);
            return text;
        case eFormatFloat: {
            if (text.empty()) return text;
            std::string number = text;
            // Without a usable format the number isn't reprinted, so its own decimals stay and
            // only the dots are added.
            if (plain) number = PrintNumber(etconvert::atod(text.c_str(), true), format);
            return AddThousandSeps(number);
        }
        case eFormatPercentage:
            if (text.empty()) return text;
            // The value is a fraction: 0.125 prints as "12,5%". A format from the reference
            // replaces the default whole, so it must bring its own "%%".
            return PrintNumber(etconvert::atod(text.c_str(), true) * 100.0,
                               plain ? format : kDefaultPercentageFormat);
        case eFormatBedrag: {
            const std::string code = std::string(currencyCode ? currencyCode : "").substr(0, 3);
            const bool euro = code == CValuta::EURO_SOORT;
            std::string sign;
            // The style decides what precedes the amount. Two styles use the host's symbol for the
            // euro and differ for other currencies: one shows the code, the other the given
            // character.
            switch (m_style) {
                case eFormatStyleScherm:
                    sign =
                        euro ? std::string(ModelHost::get().GetCurrencySymbolString()).substr(0, 3)
                             : code;
                    break;
                case eFormatStyleSymbool:
                    sign =
                        euro ? std::string(ModelHost::get().GetCurrencySymbolString()).substr(0, 3)
                             : std::string(1, currencySign);
                    break;
                case eFormatStyleTeken:
                    sign.assign(1, currencySign);
                    break;
                case eFormatStyleCode:
                default:
                    sign = code;
                    break;
            }
            std::string amount;
            if (!text.empty()) {
                // The default format rounds to whole units: 1234.56 becomes "1.235". For an empty
                // text the amount stays empty, but the sign and the space are still returned.
                amount = AddThousandSeps(PrintNumber(etconvert::atod(text.c_str(), true),
                                                     plain ? format : kDefaultMoneyFormat));
            }
            return sign + kNonBreakingSpace + amount;
        }
        default:
            return text;
    }
}

bool CTextReplacer::FormatEuro(char* text, int size, eFormat letter, const char* format) {
    // The current instance is used for its style; without one, a local instance supplies the
    // default style.
    if (_spTextReplacer) {
        return _spTextReplacer->FormatResult(text, size, letter, format, CValuta::EURO_SOORT,
                                             CValuta::EURO_PRINT_CHAR);
    }
    const CTextReplacer standard;
    return standard.FormatResult(text, size, letter, format, CValuta::EURO_SOORT,
                                 CValuta::EURO_PRINT_CHAR);
}

std::string CTextReplacer::FormatEuro(const std::string& text, eFormat letter, const char* format) {
    const CTextReplacer standard;
    const CTextReplacer& replacer = _spTextReplacer ? *_spTextReplacer : standard;
    return replacer.FormatResult(text, letter, format, CValuta::EURO_SOORT,
                                 CValuta::EURO_PRINT_CHAR);
}

std::string CTextReplacer::AddThousandSeps(const std::string& text) {
    // Only the part before the last comma is regrouped; the rest is put back as it was.
    // "1234567,5" becomes "1.234.567,5".
    const std::size_t comma = text.rfind(',');
    if (comma == std::string::npos) return FormatValueDisplay(text, true, 0);
    return FormatValueDisplay(text.substr(0, comma), true, 0) + text.substr(comma);
}

// Rebuilds a number from its digits instead of converting it, so long numbers lose no precision.
// Extra decimals are cut, not rounded, and lacking ones become zeros: " -0012.345,678" with two
// decimals gives "-12.345,67".
std::string CTextReplacer::FormatValueDisplay(const std::string& text, bool negativeAllowed,
                                              int decimals) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsSpace(text[i]))
        ++i;
    bool minus = false;
    if (i < n && text[i] == '-') {
        // The minus is skipped in either case, but remembered only where negatives are allowed.
        minus = negativeAllowed;
        ++i;
    }
    // Leading zeros must go before the grouping, which counts digits. If nothing remains, a single
    // "0" is put back below.
    while (i < n && (text[i] == '0' || text[i] == ' '))
        ++i;
    std::string integer;
    // Existing dots and spaces are dropped, so text that already has separators isn't given them
    // twice.
    while (i < n && (IsDigit(text[i]) || text[i] == '.' || IsSpace(text[i]))) {
        if (IsDigit(text[i])) integer += text[i];
        ++i;
    }
    std::string fraction;
    if (decimals > 0) {
        if (i < n && text[i] == ',') ++i;
        while (i < n && fraction.size() < static_cast<std::size_t>(decimals)) {
            if (IsDigit(text[i])) {
                fraction += text[i];
            } else if (!IsSpace(text[i])) {
                break;
            }
            ++i;
        }
        fraction.resize(static_cast<std::size_t>(decimals), '0');
    }
    if (integer.empty()) integer = "0";
    const auto allZero = [](const std::string& digits) {
        return digits.find_first_not_of('0') == std::string::npos;
    };
    // Zero carries no minus, also when cutting made it zero: "-0,004" with two decimals gives
    // "0,00". An empty fraction counts as zero.
    if (allZero(integer) && allZero(fraction)) minus = false;

    std::string result = minus ? "-" : "";
    for (std::size_t k = 0; k < integer.size(); ++k) {
        // A dot comes before a digit when the number of digits left is a multiple of three: in
        // "12345" that is at k = 2, giving "12.345".
        if (k > 0 && (integer.size() - k) % 3 == 0) result += '.';
        result += integer[k];
    }
    if (decimals > 0) result += "," + fraction;
    return result;
}

// Accepts exactly one floating-point conversion, with flags and a width and precision of at most
// two digits each; "%%" and other text may surround it. "%5.1f" passes, while "%s", "%100f" and
// "%f %f" don't.
bool CTextReplacer::IsPlainNumberFormat(const char* format) {
    if (!format || !*format) return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        for (int k = 0; k < 3 && IsDigit(*p); ++k, ++p) {
            if (k == 2) return false;  // a width of three digits or more
        }
        if (*p == '.') {
            ++p;
            for (int k = 0; k < 3 && IsDigit(*p); ++k, ++p) {
                if (k == 2) return false;
            }
        }
        // The end must be tested first, because strchr also finds the terminating zero. Returning
        // here also keeps the outer loop from stepping past the end. A "*" or a length modifier is
        // refused at this point too.
        if (!*p || !std::strchr("fFeEgG", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string CTextReplacer::ReferenceValueText(const EVariant& value, char* letter,
                                              std::string* currency, char* printChar) {
    // Each output pointer may be null. They are filled before the early return, so a value that is
    // none still reports its currency and a letter.
    if (currency) *currency = std::string(value.GetValutaSoort()).substr(0, 3);
    if (printChar) *printChar = value.GetValutaPrintChar();
    if (letter) *letter = eFormatNone;
    if (value.IsNone()) return std::string();

    std::string text = value.Get();
    char kind = eFormatNone;
    switch (value.Type()) {
        case AD_WAARDE:
            kind = value.IsBedrag() ? eFormatBedrag : eFormatGetal;
            if (value.IsBedrag() && !value.IsNil()) {
                text = etconvert::EWaarde2String(value.Value(), 4);
            }
            break;
        case AD_DATUM:
            kind = eFormatDatum;
            break;
        case AD_DAGMND:
            kind = eFormatDagMnd;
            break;
        case AD_STRING:
            // FormatResult has no case for this letter or for the char, boolean and time ones
            // below, so it returns those texts unchanged.
            kind = eFormatTekst;
            break;
        case AD_CHAR:
            kind = eFormatChar;
            break;
        case AD_BOOLEAN:
            kind = eFormatBoolean;
            break;
        case AD_TIJD:
            kind = eFormatTijd;
            break;
        default:
            break;
    }
    if (letter) *letter = kind;
    return text;
}
