#pragma once

// EWaarde: the handler of numbers and amounts (kind AD_WAARDE), the rounding modes, the
// locale-independent conversion between doubles and Dutch number text (etconvert).

#include <cstddef>
#include <string>

#include "runtime/values/EType.h"
#include "runtime/values/EVariant.h"

// Rounding mode of EWaarde::Round.
enum afronding : int {
    AFR_NUL = 0,      // toward zero
    AFR_BOVEN = 1,    // up (a fraction below 0.01 of the unit is dropped)
    AFR_BENEDEN = 2,  // down (a fraction below 0.01 of the unit is dropped)
    AFR_HALF = 3,     // half away from zero
    AFR_GEEN = 4,     // none
};

class EWaarde final : public EType {
public:
    constexpr EWaarde() : EType(AD_WAARDE) {}

    // Valid range of a value, both bounds inclusive within DBL_EPSILON.
    static constexpr double MIN_WAARDE = -999999999999.0;
    static constexpr double MAX_WAARDE = 9999999999999.0;
    // Message number of a value outside the range or with more than 8 decimals.
    static constexpr int MELDING_BEREIK = 1013;

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;

    bool EQ(const EVariant& a, const EVariant& b) const override;
    bool LE(const EVariant& a, const EVariant& b) const override;
    bool GE(const EVariant& a, const EVariant& b) const override;
    bool LT(const EVariant& a, const EVariant& b) const override;
    bool GT(const EVariant& a, const EVariant& b) const override;
    bool LAND(const EVariant& a, const EVariant& b) const override;
    bool LOR(const EVariant& a, const EVariant& b) const override;
    bool LNOT(const EVariant& a) const override;
    EVariant PlusEq(EVariant& a, const EVariant& b) const override;
    EVariant MinEq(EVariant& a, const EVariant& b) const override;
    EVariant PlusPlus(EVariant& a) const override;
    EVariant MinMin(EVariant& a) const override;
    EVariant Minus(const EVariant& a) const override;
    EVariant Plus(const EVariant& a, const EVariant& b) const override;
    EVariant Min(const EVariant& a, const EVariant& b) const override;
    EVariant Mul(const EVariant& a, const EVariant& b) const override;
    EVariant Div(const EVariant& a, const EVariant& b) const override;

    // False when a is not an amount, lies outside the range or has more than 8 decimals; a nil
    // value passes.
    static bool Validate(const EVariant& a);
    // True when a is not nil and lies above MAX_WAARDE or below MIN_WAARDE.
    static bool TeVeelTeWeinig(const EVariant& a);
    // The value truncated toward zero to an int: 0 for nil, for a value of another kind and for
    // NaN; clamped to INT_MIN..INT_MAX outside that range.
    static int num(const EVariant& a);
    // The integer part of the value (truncated toward zero).
    static double real(const EVariant& a);
    static bool IsBedrag(const EVariant& a);
    // The value in euro (value * rate * factor for a non-nil amount with a currency).
    static double ToEuro(const EVariant& a);
    // Rounds an amount in place to the given decimals ('x' stands for 0). Plain numbers, nil
    // values and mode AFR_GEEN are left as they are.
    static void Round(EVariant& a, afronding mode, unsigned char decimals);
};

// Conversion between doubles and number text with a decimal comma, the same whatever the
// process locale is (nothing here touches the locale of the process or of the thread).
class etconvert {
public:
    // Size of the output buffer of the dtoa functions (the text is cut to 24 characters).
    static constexpr std::size_t DTOA_BUFSIZE = 25;
    // Size of the output buffer of dtoa_fcvt (sign, 309 integer digits, point, 17 decimals).
    static constexpr std::size_t FCVT_BUFSIZE = 330;

    // Text to double: digits, "+" and "-" are kept, white space and "." skipped, "," is the
    // decimal point (commaIsDecimal) or ends the text; any other character ends it. The longest
    // valid number at the front is read ("12-3" gives 12, nothing gives 0). A number too large
    // for a double gives DBL_MAX (the nil amount), never an infinity.
    static double atod(const char* text, bool commaIsDecimal);
    // Double to text with "%.*f" (format null) or the printf format given (one floating
    // conversion), then with comma the decimal point becomes ","; a minus sign before a zero is
    // dropped. out must hold DTOA_BUFSIZE bytes. Returns out.
    static char* dtoa_snprintf(double value, int decimals, bool comma, char* out,
                               const char* format);
    static std::string dtoa_snprintf(double value, int decimals, bool comma, const char* format);
    static char* dtoa(double value, char* out, const char* format);
    static char* dtoa(double value, int decimals, char* out, const char* format);
    // Fixed-point text with that many decimals and a decimal comma. out: DTOA_BUFSIZE bytes.
    static char* EWaarde2String(double value, int decimals, char* out);
    static std::string EWaarde2String(double value, int decimals);
    // The digits of value rounded to that many decimals, the position of the decimal point and
    // the sign (as the C library's fcvt). The result lives until the next call on this thread.
    static char* fcvt(double value, int digits, int* point, int* sign);
    // Fixed-point text with "." built from fcvt's digits. out must hold FCVT_BUFSIZE bytes.
    static char* dtoa_fcvt(double value, int digits, char* out);
    // The rounding of EWaarde::Round on a plain double; modes other than 1, 2 and 3 truncate.
    static double Round(double value, afronding mode, unsigned char decimals);
};
