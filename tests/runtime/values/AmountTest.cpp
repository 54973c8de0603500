// Amounts and numbers: Dutch number text, range checks, rounding and the
// locale-independent conversions.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"
#include "tests/runtime/values/ValueTestUtil.h"

namespace {

TEST(AmountParse, DutchNumberText) {
    struct Case {
        const char* text;
        double expected;
    };
    const std::vector<Case> cases = {
        {"1.234.567,89", 1234567.89},
        {"1,234.5", 1.2345},  // the comma is the decimal point, the later full stop is skipped
        {"1.234,56", 1234.56},
        {"1 234", 1234},
        {"-7,5", -7.5},
        {"12,3,4", 12.3},
        {"abc", 0},
        {"5 x", 5},
        {"12-3", 12},
        {"", 0},
        {"-", 0},
        {"+5", 5},
        {"+-5", 0},
        {",5", 0.5},
        {"5,", 5},
        {"\t-\n1.0 0 0", -1000},
        {"7\xe9"
         "8",
         7},  // a byte with the high bit ends the number
        {"0,1", 0.1},
        {"9999999999999", 9999999999999.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(etconvert::atod(c.text, true), c.expected) << c.text;
    }
    EXPECT_EQ(etconvert::atod("12,5", false), 12);  // without decimal comma "," ends the text
    EXPECT_EQ(etconvert::atod(nullptr, true), 0);
}

TEST(AmountParse, HugeTextsStayFinite) {
    // More digits than a double holds: no infinity comes back, but the nil amount.
    const std::string huge(400, '9');
    EXPECT_EQ(etconvert::atod(huge.c_str(), true), DBL_MAX);
    EXPECT_EQ(etconvert::atod(("-" + huge).c_str(), true), DBL_MAX);
    EVariant a(AD_WAARDE);
    a = EVariant(huge.c_str());
    EXPECT_TRUE(a.IsNil());
    // Far too small reads as zero.
    const std::string tiny = "0," + std::string(400, '0') + "1";
    EXPECT_EQ(etconvert::atod(tiny.c_str(), true), 0.0);
}

// The reading of the longest number equals what strtod gives in the "C" locale for the same
// characters.
TEST(AmountParse, MatchesTheCLibraryOnRandomTexts) {
    std::mt19937 rng(20120101);
    const char alphabet[] = "0123456789012345678901234567890123456789.,,-+ x";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = static_cast<int>(rng() % 24);
        for (int k = 0; k < length; ++k)
            text += alphabet[rng() % (sizeof alphabet - 1)];
        // Reference: the characters kept, handed to strtod (the test runs in the "C" locale).
        std::string kept;
        for (char c : text) {
            if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
                kept += c;
            } else if (c == ',') {
                kept += '.';
            } else if (c != '.' && c != ' ') {
                break;
            }
        }
        const double expected = std::strtod(kept.c_str(), nullptr);
        EXPECT_EQ(etconvert::atod(text.c_str(), true), expected) << '"' << text << '"';
    }
}

TEST(AmountFormat, DefaultAndThousandsForms) {
    struct Case {
        double value;
        unsigned char decimals;
        const char* code;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {1234567, 2, "J", "1.234.567,00"},
        {1234567, 2, nullptr, "1234567,00"},
        {1234567, 2, "other", "1234567,00"},
        {-1234567.5, 1, "J", "-1.234.567,5"},
        {-123456.5, 1, "J", "-123.456,5"},
        {123, 0, "J", "123"},
        {1234, 0, "J", "1.234"},
        {-0.004, 2, nullptr, "0,00"},
        {-0.4, 0, nullptr, "0"},
        {0.5, 0, nullptr, "0"},  // "%.0f" rounds half to even
        {2.5, 0, nullptr, "2"},
        {1.005, 2, nullptr, "1,00"},  // 1.005 is 1.00499999999999989... in binary
        {0.125, 2, nullptr, "0,12"},
        {9999999999999.4, 0, nullptr, "9999999999999"},
        {9999999999999.4, 0, "J", "9.999.999.999.999"},
        {10000000000000.0, 0, nullptr, "!te veel"},
        {-999999999999.9, 1, nullptr, "-999999999999,9"},
        {-1000000000000.0, 0, "J", "!te weinig"},
        {1.5, 8, nullptr, "1,50000000"},
    };
    for (const Case& c : cases) {
        const EVariant a = Amount(c.value, WS_BEDRAG, c.decimals);
        EXPECT_EQ(a.Format(c.code), c.expected) << c.value << " " << int(c.decimals);
        char buf[EVariant::FORMAT_BUFSIZE];
        EXPECT_STREQ(a.Format(c.code, buf), c.expected);
    }
    EXPECT_EQ(EVariant(AD_WAARDE).Format("J"), "");
}

TEST(AmountFormat, DtoaFunctions) {
    char buf[etconvert::DTOA_BUFSIZE];
    EXPECT_STREQ(etconvert::EWaarde2String(1234.5, 2, buf), "1234,50");
    EXPECT_STREQ(etconvert::dtoa(1234.5, buf, nullptr), "1234");  // "%.0f": half to even
    EXPECT_STREQ(etconvert::dtoa(-0.0001, 3, buf, nullptr), "0,000");
    EXPECT_STREQ(etconvert::dtoa_snprintf(1234.5, 2, false, buf, nullptr), "1234.50");
    EXPECT_STREQ(etconvert::dtoa(1234.5, 0, buf, "%.2f"), "1234,50");
    EXPECT_STREQ(etconvert::dtoa(1234.5, 0, buf, "%10.1f"), "    1234,5");
    EXPECT_STREQ(etconvert::dtoa(-0.001, 0, buf, "%.1f"), "0,0");
    EXPECT_STREQ(etconvert::dtoa(1.5, 0, buf, "x %.1e"), "x 1,5e+00");
    // A format that does not print exactly one double gives an empty text.
    EXPECT_STREQ(etconvert::dtoa(1.5, 0, buf, "%s"), "");
    EXPECT_STREQ(etconvert::dtoa(1.5, 0, buf, "%d"), "");
    EXPECT_STREQ(etconvert::dtoa(1.5, 0, buf, "%f %f"), "");
    EXPECT_STREQ(etconvert::dtoa(1.5, 0, buf, "100%% %.0f"), "100% 2");
    // Longer texts are cut to the 24 characters of the print buffer.
    EXPECT_STREQ(etconvert::EWaarde2String(1e30, 2, buf), "100000000000000001988462");
    EXPECT_STREQ(etconvert::EWaarde2String(1.0, 200, buf), "1.0000000000000000000000");
    EXPECT_STREQ(etconvert::EWaarde2String(1.0, -1, buf), "1.000000");  // default precision
}

// The fixed form equals printf "%.*f" in the "C" locale for every decimals count 0-8.
TEST(AmountFormat, MatchesTheCLibraryOnRandomValues) {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> magnitude(-12.0, 13.0);
    for (int i = 0; i < 20000; ++i) {
        double value = std::pow(10.0, magnitude(rng));
        if (rng() % 2) value = -value;
        if (i % 7 == 0) value = std::round(value * 1000.0) / 1000.0 + 0.0005;  // near ties
        const int decimals = static_cast<int>(rng() % 9);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
        std::string e(expected);
        if (e.size() > 24) e.resize(24);
        if (decimals > 0 && static_cast<std::size_t>(decimals) < e.size() &&
            e[e.size() - decimals - 1] == '.') {
            e[e.size() - decimals - 1] = ',';
        }
        if (e[0] == '-' && e.find_first_of("123456789") == std::string::npos) e.erase(0, 1);
        EXPECT_EQ(etconvert::EWaarde2String(value, decimals), e) << value << " " << decimals;
    }
}

// Parsing and formatting give the same texts under a locale with a decimal comma and grouping,
// which the widget toolkit sets for the whole process.
TEST(AmountLocale, IndependentOfTheProcessLocale) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string saved = current ? current : "C";
    if (!std::setlocale(LC_ALL, "nl_NL.UTF-8")) GTEST_SKIP() << "locale nl_NL.UTF-8 missing";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string probeText = probe;

    char buf[etconvert::DTOA_BUFSIZE];
    const double parsed = etconvert::atod("1.234.567,89", true);
    const std::string fixed = etconvert::EWaarde2String(1234.5, 2, buf);
    const std::string formatted = etconvert::dtoa(1234.5, 0, buf, "%.2f");
    const std::string grouped = Amount(1234567.891, WS_BEDRAG, 2).Format("J");
    EVariant typed(AD_WAARDE);
    typed = EVariant("-12,5");
    char fcvtOut[etconvert::FCVT_BUFSIZE];
    const std::string fcvtText = etconvert::dtoa_fcvt(3.25, 2, fcvtOut);
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(probeText, "1,5");  // the locale really was in force
    EXPECT_EQ(parsed, 1234567.89);
    EXPECT_EQ(fixed, "1234,50");
    EXPECT_EQ(formatted, "1234,50");
    EXPECT_EQ(grouped, "1.234.567,89");
    EXPECT_EQ(typed.Value(), -12.5);
    EXPECT_EQ(fcvtText, "3.25");
}

TEST(AmountValidate, RangeAndDecimals) {
    struct Case {
        double value;
        unsigned char decimals;
        bool valid;
    };
    const std::vector<Case> cases = {
        {9999999999999.0, 0, true},
        {10000000000000.0, 0, false},
        {-999999999999.0, 0, true},
        {-1000000000000.0, 0, false},
        {9999999999999.4, 0, false},
        {0.0, 8, true},
        {1.0, 9, false},
        {DBL_MAX, 0, true},  // nil passes
    };
    for (const Case& c : cases) {
        const EVariant a = Amount(c.value, WS_BEDRAG, c.decimals);
        int number = -1;
        EXPECT_EQ(a.Validate(number), c.valid) << c.value;
        EXPECT_EQ(number, c.valid ? 0 : 1013) << c.value;
        EXPECT_EQ(EWaarde::Validate(a), c.valid);
    }
    EXPECT_FALSE(EWaarde::Validate(EVariant("5")));

    EXPECT_TRUE(EVariant(9999999999999.4).TeVeelTeWeinig());
    EXPECT_EQ(EVariant(9999999999999.4).Get(), "9999999999999");
    EXPECT_TRUE(EVariant(-999999999999.5).TeVeelTeWeinig());
    EXPECT_FALSE(EVariant(9999999999999.0).TeVeelTeWeinig());
    EXPECT_FALSE(EVariant(AD_WAARDE).TeVeelTeWeinig());
}

TEST(AmountRound, ModesAndBinaryEdges) {
    struct Case {
        afronding mode;
        unsigned char decimals;
        double value;
        double expected;
    };
    const std::vector<Case> cases = {
        // Up: a fraction below 0.01 of the unit is dropped; negative values go toward zero.
        {AFR_BOVEN, 0, 2.005, 2},
        {AFR_BOVEN, 0, 2.011, 3},
        {AFR_BOVEN, 0, 2.02, 3},
        {AFR_BOVEN, 0, 2.01, 3},  // 2.01 + 0.99 rounds to exactly 3
        {AFR_BOVEN, 0, 3.0, 3},
        {AFR_BOVEN, 0, -2.7, -2},
        {AFR_BOVEN, 2, 1.23001, 1.23},
        {AFR_BOVEN, 2, 1.2301, 1.23},  // 123.00999999999999 + 0.99 stays below 124
        {AFR_BOVEN, 2, 1.2311, 1.24},
        {AFR_BOVEN, 'x', 2.5, 3},  // 'x' stands for 0 decimals
        // Down: the mirror image.
        {AFR_BENEDEN, 0, 2.7, 2},
        {AFR_BENEDEN, 0, -2.005, -2},
        {AFR_BENEDEN, 0, -2.011, -3},
        {AFR_BENEDEN, 0, -3.0, -3},
        // Half away from zero.
        {AFR_HALF, 0, 2.5, 3},
        {AFR_HALF, 0, -2.5, -3},
        {AFR_HALF, 0, 2.4999, 2},
        {AFR_HALF, 2, 1.005, 1.0},  // 100.49999999999999 + 0.5 stays below 101
        {AFR_HALF, 2, 2.675, 2.68},
        {AFR_HALF, 0, 0.49999999999999994, 1},  // the sum rounds up to exactly 1
        // Toward zero, with the snap near 2^23 that absorbs binary products.
        {AFR_NUL, 2, 0.29, 0.29},  // 100 * 0.29 is 28.999999999999996
        {AFR_NUL, 2, 0.299, 0.29},
        {AFR_NUL, 2, 1.15, 1.15},
        {AFR_NUL, 2, -0.29, -0.29},
        {AFR_NUL, 0, 2.9999999999, 3},  // within the snap spacing of 3
        {AFR_NUL, 0, 2.999999, 2},
        {AFR_NUL, 0, -2.9999999999, -3},
        {AFR_NUL, 0, 1e15 + 0.5, 1e15},
        {AFR_NUL, 2, 1e307, 1e307},  // too large to scale: unchanged
    };
    for (const Case& c : cases) {
        EVariant a = Amount(c.value, WS_BEDRAG, 3);
        EWaarde::Round(a, c.mode, c.decimals);
        EXPECT_EQ(a.Value(), c.expected) << "mode " << c.mode << " value " << c.value;
        EXPECT_EQ(a.Decimals(), 3);  // the decimals field is not changed
        EXPECT_EQ(etconvert::Round(c.value, c.mode, c.decimals), c.expected);
    }
}

TEST(AmountRound, LeavesNumbersNilAndModeNoneAlone) {
    EVariant plain = Amount(2.7, WS_GETAL);
    EWaarde::Round(plain, AFR_HALF, 0);
    EXPECT_EQ(plain.Value(), 2.7);
    EVariant nil(AD_WAARDE);
    EWaarde::Round(nil, AFR_BOVEN, 0);
    EXPECT_TRUE(nil.IsNil());
    EVariant none4 = Amount(2.7);
    EWaarde::Round(none4, AFR_GEEN, 0);
    EXPECT_EQ(none4.Value(), 2.7);
    EXPECT_EQ(etconvert::Round(2.7, AFR_GEEN, 0), 2);  // the plain function truncates
    EVariant text("2,7");
    EWaarde::Round(text, AFR_HALF, 0);
    EXPECT_STREQ(text.Text(), "2,7");
}

TEST(AmountFcvt, DigitsAndFixedText) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1234.5678, 2, "1234.57"}, {-12.5, 1, "-12.5"}, {-0.4, 0, "0"},
        {0.05, 2, "0.05"},         {0.001, 2, "0"},     {0.0, 2, "0.00"},
        {123.456, -1, "120"},      {7.0, 0, "7"},       {-0.05, 2, "-0.05"},
    };
    char out[etconvert::FCVT_BUFSIZE];
    for (const Case& c : cases) {
        EXPECT_STREQ(etconvert::dtoa_fcvt(c.value, c.digits, out), c.text) << c.value;
    }
    EXPECT_EQ(std::strlen(etconvert::dtoa_fcvt(-DBL_MAX, 17, out)), 1 + 309 + 1 + 17u);
}

// etconvert::fcvt gives the digits, point and sign of the C library's fcvt.
TEST(AmountFcvt, MatchesTheCLibrary) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> magnitude(-6.0, 22.0);
    for (int i = 0; i < 5000; ++i) {
        double value = std::pow(10.0, magnitude(rng));
        if (rng() % 2) value = -value;
        const int digits = static_cast<int>(rng() % 20) - 2;
        int point = 0, sign = 0, refPoint = 0, refSign = 0;
        const std::string ours = etconvert::fcvt(value, digits, &point, &sign);
        const std::string ref = ::fcvt(value, digits, &refPoint, &refSign);
        EXPECT_EQ(ours, ref) << value << " " << digits;
        EXPECT_EQ(point, refPoint) << value << " " << digits;
        EXPECT_EQ(sign, refSign) << value << " " << digits;
    }
}

TEST(AmountLogic, HandlerSlots) {
    const EWaarde& h = static_cast<const EWaarde&>(*EVariant(1).thisTypeHandler());
    EXPECT_TRUE(h.LAND(EVariant(1), EVariant(-2)));
    EXPECT_FALSE(h.LAND(EVariant(1), EVariant(1e-17)));
    EXPECT_TRUE(h.LOR(EVariant(0), EVariant(3)));
    EXPECT_TRUE(h.LNOT(EVariant(0)));
    EXPECT_FALSE(h.LNOT(EVariant(0.5)));
    // Two values within DBL_EPSILON: EQ, LE, GE and one of LT/GT hold together.
    const EVariant x(0.3), y(0.1 + 0.2);
    EXPECT_TRUE(h.EQ(x, y) && h.LE(x, y) && h.GE(x, y) && h.LT(x, y) && !h.GT(x, y));
}

}  // namespace
