#include "runtime/values/EWaarde.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/values/CValuta.h"
#include "runtime/values/EString.h"

namespace {

bool IsAsciiSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Copies text into out, at most size bytes with the terminator.
char* CopyBounded(const std::string& text, char* out, std::size_t size) {
    if (!out || size == 0) return out;
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return out;
}

// Reads the longest number at the front of a text of digits, signs and "." (what strtod reads
// there in the "C" locale: an optional sign, digits with at most one point, at least one digit).
// No number gives 0. Too large for a double gives DBL_MAX, which is the nil amount: an infinity
// is never handed out.
double ParseNumberPrefix(const std::string& buf) {
    std::size_t i = 0;
    bool negative = false;
    if (i < buf.size() && (buf[i] == '+' || buf[i] == '-')) {
        negative = buf[i] == '-';
        ++i;
    }
    const std::size_t intBegin = i;
    while (i < buf.size() && IsDigit(buf[i]))
        ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    if (i < buf.size() && buf[i] == '.') {
        fracBegin = fracEnd = i + 1;
        while (fracEnd < buf.size() && IsDigit(buf[fracEnd]))
            ++fracEnd;
    }
    if (intEnd == intBegin && fracEnd == fracBegin) return 0.0;

    std::string number;
    number.reserve(fracEnd - intBegin + 2);
    if (intEnd == intBegin) number += '0';
    number.append(buf, intBegin, intEnd - intBegin);
    if (fracEnd > fracBegin) {
        number += '.';
        number.append(buf, fracBegin, fracEnd - fracBegin);
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Overflow when a nonzero digit stands before the point; otherwise the value is too
        // small for a double and reads as zero.
        const bool large = std::any_of(buf.begin() + static_cast<std::ptrdiff_t>(intBegin),
                                       buf.begin() + static_cast<std::ptrdiff_t>(intEnd),
                                       [](char c) { return c != '0'; });
        if (large) return DBL_MAX;
        value = 0.0;
    } else if (ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

// "%.*f" in the "C" locale.
std::string FixedText(double value, int decimals) {
    if (decimals < 0) decimals = 6;  // printf: a negative precision counts as none
    // A double has at most 1074 significant decimals; more only adds zeros (and is cut below).
    decimals = std::min(decimals, 1100);
    // Room for the 309 integer digits of DBL_MAX, sign, point and the decimals.
    char buf[1100 + 320];
    const auto [ptr, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return std::string();
    return std::string(buf, ptr);
}

// True when format holds exactly one conversion, and that one takes a double.
bool IsDoubleFormat(const char* format) {
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0'", *p))
            ++p;
        while (IsDigit(*p))
            ++p;
        if (*p == '.') {
            ++p;
            while (IsDigit(*p))
                ++p;
        }
        if (*p == 'l') ++p;
        if (!*p || !std::strchr("fFeEgGaA", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

// A caller's printf format for one double, printed in the "C" locale of this thread only.
std::string FormattedText(double value, const char* format) {
    if (!IsDoubleFormat(format)) return std::string();
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    char buf[etconvert::DTOA_BUFSIZE];
    const locale_t previous = cLocale ? uselocale(cLocale) : static_cast<locale_t>(0);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::snprintf(buf, sizeof buf, format, value);
#pragma GCC diagnostic pop
    if (cLocale) uselocale(previous);
    return n < 0 ? std::string() : std::string(buf);
}

// 10 to the power n; exact up to 10^22.
double PowerOfTen(int n) {
    static const std::array<double, 23> table = [] {
        std::array<double, 23> t{};
        double f = 1.0;
        for (double& v : t) {
            v = f;
            f *= 10.0;
        }
        return t;
    }();
    return n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)]
                                              : std::pow(10.0, n);
}

// Inserts "." between groups of three digits of the integer part.
void InsertThousands(std::string& text) {
    const std::size_t begin = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t end = text.find(',');
    if (end == std::string::npos) end = text.size();
    if (end <= begin) return;
    for (std::size_t i = begin; i < end; ++i) {
        if (!IsDigit(text[i])) return;
    }
    std::string grouped = text.substr(0, begin);
    const std::size_t digits = end - begin;
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) grouped += '.';
        grouped += text[begin + i];
    }
    grouped.append(text, end, std::string::npos);
    text.swap(grouped);
}

// The euro values of a and b when their currencies differ, else their plain values.
void Operands(const EVariant& a, const EVariant& b, double& x, double& y) {
    if ((a.GetValuta() || b.GetValuta()) && a.GetValuta() != b.GetValuta()) {
        x = EWaarde::ToEuro(a);
        y = EWaarde::ToEuro(b);
    } else {
        x = a.Value();
        y = b.Value();
    }
}

// The rate times factor of a currency (1.0 for euro).
double Scale(const CValuta* valuta) {
    return valuta ? valuta->GetKoers() * valuta->GetFactor()
                  : CValuta::EURO_KOERS * CValuta::EURO_FACTOR;
}

// A new amount (subtype amount, 0 decimals) holding value in that currency; no infinity or NaN
// is stored. The value is already in the currency: it is stored as it is, not converted.
EVariant NewAmount(double value, const CValuta* valuta) {
    EVariant result(value);
    result.SetValuta(valuta);
    return result;
}

bool IsTrue(double value) {
    return std::fabs(value) >= DBL_EPSILON;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Handler operations

bool EWaarde::Validate(const EVariant& a, int& number) const {
    const bool ok = Validate(a);
    number = ok ? 0 : MELDING_BEREIK;
    return ok;
}

bool EWaarde::IsNil(const EVariant& a) const {
    return a.m_u.w.value == DBL_MAX;
}

void EWaarde::SetToNil(EVariant& a) const {
    a.m_u.w.value = DBL_MAX;
}

void EWaarde::Set(EVariant& a, const char* text) const {
    if (!text || !*text) {
        SetToNil(a);
        return;
    }
    a.m_u.w.value = etconvert::atod(text, true);
}

void EWaarde::Convert(EVariant& a, const EVariant& b) const {
    switch (b.Type()) {
        case AD_WAARDE: {
            const CValuta* av = a.m_u.w.valuta;
            const CValuta* bv = b.m_u.w.valuta;
            double value = b.m_u.w.value;
            if ((av || bv) && av != bv && !b.IsNil()) value = ToEuro(b) / Scale(av);
            a.m_u.w.value = std::isfinite(value) ? value : DBL_MAX;
            break;
        }
        case AD_STRING: {
            const char* text = b.Text();
            if (!text || EString::AllSpaces(text)) {
                SetToNil(a);
            } else {
                Set(a, text);
            }
            break;
        }
        case AD_BOOLEAN:
            a.m_u.w.value = b.m_u.c ? 1.0 : 0.0;
            break;
        default:
            break;  // dates, day-months, characters and times do not convert to numbers
    }
}

bool EWaarde::FormatText(const EVariant& a, const char* code, std::string& out) const {
    if (IsNil(a)) {
        out.clear();
        return true;
    }
    const double integral = real(a);
    if (integral > MAX_WAARDE) {
        out = "!te veel";
        return true;
    }
    if (integral < MIN_WAARDE) {
        out = "!te weinig";
        return true;
    }
    out = etconvert::EWaarde2String(a.m_u.w.value, a.m_u.w.decimals);
    if (code && code[0] == 'J') InsertThousands(out);
    return true;
}

bool EWaarde::EQ(const EVariant& a, const EVariant& b) const {
    double x, y;
    Operands(a, b, x, y);
    return std::fabs(x - y) < DBL_EPSILON;
}

bool EWaarde::LE(const EVariant& a, const EVariant& b) const {
    double x, y;
    Operands(a, b, x, y);
    return x < y || std::fabs(x - y) < DBL_EPSILON;
}

bool EWaarde::GE(const EVariant& a, const EVariant& b) const {
    double x, y;
    Operands(a, b, x, y);
    return x > y || std::fabs(x - y) < DBL_EPSILON;
}

bool EWaarde::LT(const EVariant& a, const EVariant& b) const {
    double x, y;
    Operands(a, b, x, y);
    return x < y;
}

bool EWaarde::GT(const EVariant& a, const EVariant& b) const {
    double x, y;
    Operands(a, b, x, y);
    return x > y;
}

bool EWaarde::LAND(const EVariant& a, const EVariant& b) const {
    return IsTrue(a.m_u.w.value) && IsTrue(b.Value());
}

bool EWaarde::LOR(const EVariant& a, const EVariant& b) const {
    return IsTrue(a.m_u.w.value) || IsTrue(b.Value());
}

bool EWaarde::LNOT(const EVariant& a) const {
    return !IsTrue(a.m_u.w.value);
}

EVariant EWaarde::PlusEq(EVariant& a, const EVariant& b) const {
    if ((a.GetValuta() || b.GetValuta()) && a.GetValuta() != b.GetValuta()) {
        a = a + b;  // a euro amount, converted into a's currency by the assignment
        return a;
    }
    const double value = a.m_u.w.value + b.Value();
    a.m_u.w.value = std::isfinite(value) ? value : DBL_MAX;
    return a;
}

EVariant EWaarde::MinEq(EVariant& a, const EVariant& b) const {
    if ((a.GetValuta() || b.GetValuta()) && a.GetValuta() != b.GetValuta()) {
        a = a - b;
        return a;
    }
    const double value = a.m_u.w.value - b.Value();
    a.m_u.w.value = std::isfinite(value) ? value : DBL_MAX;
    return a;
}

EVariant EWaarde::PlusPlus(EVariant& a) const {
    const double value = a.m_u.w.value + 1.0;
    a.m_u.w.value = std::isfinite(value) ? value : DBL_MAX;
    return a;
}

EVariant EWaarde::MinMin(EVariant& a) const {
    const double value = a.m_u.w.value - 1.0;
    a.m_u.w.value = std::isfinite(value) ? value : DBL_MAX;
    return a;
}

EVariant EWaarde::Minus(const EVariant& a) const {
    if (IsNil(a)) return EVariant(AD_WAARDE, a.m_u.w.valuta);
    return NewAmount(-a.m_u.w.value, a.m_u.w.valuta);
}

EVariant EWaarde::Plus(const EVariant& a, const EVariant& b) const {
    if (a.GetValuta() != b.GetValuta()) return NewAmount(ToEuro(a) + ToEuro(b), nullptr);
    return NewAmount(a.Value() + b.Value(), a.GetValuta());
}

EVariant EWaarde::Min(const EVariant& a, const EVariant& b) const {
    if (a.GetValuta() != b.GetValuta()) return NewAmount(ToEuro(a) - ToEuro(b), nullptr);
    return NewAmount(a.Value() - b.Value(), a.GetValuta());
}

EVariant EWaarde::Mul(const EVariant& a, const EVariant& b) const {
    // With different currencies the result is in euro, whose rate times factor is 1.0.
    if (a.GetValuta() != b.GetValuta()) {
        const double s = Scale(nullptr);
        return NewAmount((ToEuro(a) / s) * (ToEuro(b) / s), nullptr);
    }
    return NewAmount(a.Value() * b.Value(), a.GetValuta());
}

EVariant EWaarde::Div(const EVariant& a, const EVariant& b) const {
    double x, y;
    Operands(a, b, x, y);
    // A divisor that is zero (also one that became zero by conversion, such as the text "0")
    // gives the nil amount, never an infinity or NaN.
    if (std::fabs(y) < DBL_EPSILON) return EVariant(AD_WAARDE);
    if (a.GetValuta() != b.GetValuta()) {
        const double s = Scale(nullptr);
        return NewAmount((x / s) / (y / s), nullptr);
    }
    return NewAmount(x / y, a.GetValuta());
}

// ---------------------------------------------------------------------------------------------
// Static operations

bool EWaarde::Validate(const EVariant& a) {
    if (a.Type() != AD_WAARDE) return false;
    if (a.IsNil()) return true;
    const double v = a.Value();
    if (std::isnan(v)) return false;
    if (v > MAX_WAARDE && !(std::fabs(v - MAX_WAARDE) < DBL_EPSILON)) return false;
    if (v < MIN_WAARDE && !(std::fabs(v - MIN_WAARDE) < DBL_EPSILON)) return false;
    return a.Decimals() <= 8;
}

bool EWaarde::TeVeelTeWeinig(const EVariant& a) {
    if (a.Type() != AD_WAARDE || a.IsNil()) return false;
    return a.Value() > MAX_WAARDE || a.Value() < MIN_WAARDE;
}

int EWaarde::num(const EVariant& a) {
    return Int(a);
}

double EWaarde::real(const EVariant& a) {
    return std::trunc(Double(a));
}

bool EWaarde::IsBedrag(const EVariant& a) {
    return a.IsBedrag();
}

double EWaarde::ToEuro(const EVariant& a) {
    const CValuta* v = a.GetValuta();
    if (v && !a.IsNil()) return a.Value() * v->GetKoers() * v->GetFactor();
    return a.Value();
}

void EWaarde::Round(EVariant& a, afronding mode, unsigned char decimals) {
    if (a.Type() != AD_WAARDE || a.IsNil() || a.Subtype() == WS_GETAL || mode == AFR_GEEN) {
        return;
    }
    a.m_u.w.value = etconvert::Round(a.m_u.w.value, mode, decimals);
}

// ---------------------------------------------------------------------------------------------
// etconvert

double etconvert::atod(const char* text, bool commaIsDecimal) {
    std::string buf;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsDigit(static_cast<char>(c)) || c == '-' || c == '+') {
            buf += static_cast<char>(c);
        } else if (c == '.' || IsAsciiSpace(c)) {
            continue;  // "." groups thousands
        } else if (c == ',' && commaIsDecimal) {
            buf += '.';
        } else {
            break;
        }
    }
    return ParseNumberPrefix(buf);
}

std::string etconvert::dtoa_snprintf(double value, int decimals, bool comma, const char* format) {
    std::string text = format ? FormattedText(value, format) : FixedText(value, decimals);
    // The text as a print buffer of DTOA_BUFSIZE characters holds it.
    if (text.size() > DTOA_BUFSIZE - 1) text.resize(DTOA_BUFSIZE - 1);

    if (comma) {
        if (format) {
            const std::size_t dot = text.rfind('.');
            if (dot != std::string::npos) text[dot] = ',';
        } else if (!text.empty() && decimals >= 1 &&
                   static_cast<std::size_t>(decimals) < text.size()) {
            const std::size_t pos = text.size() - static_cast<std::size_t>(decimals) - 1;
            if (text[pos] == '.') text[pos] = ',';
        }
    }
    if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos) {
        text.erase(0, 1);  // no minus sign on a zero
    }
    return text;
}

char* etconvert::dtoa_snprintf(double value, int decimals, bool comma, char* out,
                               const char* format) {
    return CopyBounded(dtoa_snprintf(value, decimals, comma, format), out, DTOA_BUFSIZE);
}

char* etconvert::dtoa(double value, char* out, const char* format) {
    return dtoa(value, 0, out, format);
}

char* etconvert::dtoa(double value, int decimals, char* out, const char* format) {
    return dtoa_snprintf(value, decimals, true, out, format);
}

char* etconvert::EWaarde2String(double value, int decimals, char* out) {
    return dtoa_snprintf(value, decimals, true, out, nullptr);
}

std::string etconvert::EWaarde2String(double value, int decimals) {
    return dtoa_snprintf(value, decimals, true, nullptr);
}

namespace {

// fcvt on a string: the digits of |value| rounded to `digits` decimals (at most 17), leading
// zeros stripped, with the position of the decimal point and the sign.
std::string FcvtDigits(double value, int digits, int& point, int& sign) {
    constexpr int kMaxDigits = 17;
    int left = 0;
    sign = 0;
    if (std::isfinite(value)) {
        sign = std::signbit(value) ? 1 : 0;
        if (sign) value = -value;
        while (digits < 0) {  // rounding to the left of the point
            const double smaller = value * 0.1;
            if (smaller < 1.0) {
                digits = 0;
                break;
            }
            value = smaller;
            ++left;
            ++digits;
        }
    }
    std::string text = FixedText(value, std::min(digits, kMaxDigits));
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    point = static_cast<int>(i);
    if (i == 0) return std::string();  // infinity or NaN
    std::string result = text.substr(0, i);
    if (i < text.size()) {
        ++i;  // the point
        if (point == 1 && text[0] == '0' && value != 0.0) {
            result.clear();
            --point;
            while (i < text.size() && text[i] == '0') {
                --point;
                ++i;
            }
        }
        result.append(text, i, std::string::npos);
    }
    if (left > 0) {
        point += left;
        result.append(static_cast<std::size_t>(left), '0');
    }
    return result;
}

}  // namespace

char* etconvert::fcvt(double value, int digits, int* point, int* sign) {
    thread_local std::string result;
    int p = 0;
    int s = 0;
    result = FcvtDigits(value, digits, p, s);
    if (point) *point = p;
    if (sign) *sign = s;
    return result.data();
}

char* etconvert::dtoa_fcvt(double value, int digits, char* out) {
    int point = 0;
    int sign = 0;
    const std::string d = FcvtDigits(value, digits, point, sign);
    std::string text;
    if (d.empty()) {
        text = "0";
    } else if (point <= 0) {
        // The first significant digit lies after the point.
        if (sign) text += '-';
        text += "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        text += d;
    } else {
        const std::size_t p = std::min(static_cast<std::size_t>(point), d.size());
        if (sign && d != "0") text += '-';
        text.append(d, 0, p);
        if (p < d.size()) {
            text += '.';
            text.append(d, p, std::string::npos);
        }
    }
    return CopyBounded(text, out, FCVT_BUFSIZE);
}

double etconvert::Round(double value, afronding mode, unsigned char decimals) {
    if (decimals == 'x') decimals = 0;
    const double f = PowerOfTen(decimals);
    double x = f * value;
    if (!std::isfinite(x)) return value;  // no fraction left at this scale
    if (mode == AFR_BOVEN && x > 0) {
        x = x + 0.99;
    } else if (mode == AFR_BENEDEN && x < 0) {
        x = x - 0.99;
    } else if (mode == AFR_HALF && x > 0) {
        x = x + 0.5;
    } else if (mode == AFR_HALF && x < 0) {
        x = x - 0.5;
    } else {
        // Snap to the spacing of doubles near 2^23 so that a product such as 100 * 0.29
        // (28.999999999999996) truncates to 29.
        const bool negative = x < 0;
        double y = std::fabs(x);
        y = y + 8388608.0;
        y = y - 8388608.0;
        x = negative ? -y : y;
    }
    return std::trunc(x) / f;
}
