// The value variant: none and nil under every operator, conversion on assignment, copies and the
// conversions to plain types.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/values/EDatum.h"
#include "runtime/values/EString.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"
#include "tests/runtime/values/ValueTestUtil.h"
#include "tests/support/TestHost.h"

namespace {

// Checks what a value does when kinds are mixed: building, comparing, calculating, assigning, and
// converting to plain types. The four constants here are the empty operands used throughout: none
// has no kind, while a nil has a kind but no content, and the operators treat the two differently.
// Most results are turned into text by Describe, so one expected string covers both kind and
// content; decimals, subtype, flags and currency don't show fully in it and are checked
// separately. In most mixed cases the left operand or the target decides which conversion applies.
const EVariant kNone;
const EVariant kNilAmount(AD_WAARDE);
const EVariant kNilDate(AD_DATUM);
const EVariant kNilText(AD_STRING);

TEST(VariantConstruction, KindsAndNils) {
    struct Case {
        EVariant value;
        const char* expected;
    };
    // The digit before the colon is the number of the kind: 0 amount, 1 date, 2 day-month, 3 text,
    // 4 character, 5 yes/no, 6 time. DBL_MAX, the space and false are the nil contents of their
    // kinds, so a value built from them counts as nil. Two numbers make a day-month, three a date.
    const std::vector<Case> cases = {
        {EVariant(), "none"},
        {EVariant(5), "0:5"},
        {EVariant(5L), "0:5"},
        {EVariant(2.0), "0:2"},
        {EVariant(DBL_MAX), "0:nil"},
        {EVariant(WS_GETAL), "0:nil"},
        {EVariant('J'), "4:J"},
        {EVariant(' '), "4:nil"},
        {EVariant(true), "5:J"},
        {EVariant(false), "5:nil"},
        {EVariant("abc"), "3:abc"},
        {EVariant(""), "3:nil"},
        {EVariant(static_cast<const char*>(nullptr)), "3:nil"},
        {EVariant(AD_TIJD), "6:nil"},
        {EVariant(AD_NONE), "none"},
        {EVariant("0107", AD_DAGMND), "2:0107"},
        {EVariant("12-05-2012", AD_DATUM), "1:12052012"},
        {EVariant(1, 7), "2:0107"},
        {EVariant(1, 7, 2012), "1:01072012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.value), c.expected);

    // A plain number becomes an amount with 0 decimals; WS_GETAL is a subtype that IsBedrag
    // rejects.
    const EVariant amount(3);
    EXPECT_TRUE(amount.IsBedrag());
    EXPECT_EQ(amount.Decimals(), 0);
    EXPECT_FALSE(EVariant(WS_GETAL).IsBedrag());
    EXPECT_FALSE(kNone.IsBedrag());
    // Infinity and NaN never enter a value: they become the nil amount.
    EXPECT_TRUE(EVariant(HUGE_VAL).IsNil());
    EXPECT_TRUE(EVariant(std::nan("")).IsNil());
    EXPECT_TRUE(EVariant::NULLVariant.IsNone());
}

TEST(VariantComparison, NoneNilAndKinds) {
    ScopedTestHost host(2012);
    struct Case {
        const char* name;
        EVariant a, b;
        // The six operators are listed apart because they can't be derived from one another: with
        // none, both != and >= are false.
        bool eq, ne, le, ge, lt, gt;
    };
    // None equals anything, and nils of different kinds equal each other, but neither has an
    // order. For other pairs the left kind leads: against the amount 1000.5 the text "1.000,50" is
    // read as a number, while against a text the amount is written out, so "1000" matches and
    // "1000,00" doesn't. In the last row == allows for rounding but < compares exactly: 0.1 + 0.2
    // lies just above 0.3, so both hold at once.
    const std::vector<Case> cases = {
        {"none == 5", kNone, EVariant(5), true, false, false, false, false, false},
        {"5 == none", EVariant(5), kNone, true, false, false, false, false, false},
        {"nil amount == nil date", kNilAmount, kNilDate, true, false, false, false, false, false},
        {"nil amount vs 0", kNilAmount, EVariant(0), false, true, false, false, false, false},
        {"0 vs nil amount", EVariant(0), kNilAmount, false, true, false, false, false, false},
        {"5 vs 7", EVariant(5), EVariant(7), false, true, true, false, true, false},
        {"7 vs 5", EVariant(7), EVariant(5), false, true, false, true, false, true},
        {"amount vs text", EVariant(1000.5), EVariant("1.000,50"), true, false, true, true, false,
         false},
        {"text vs amount form", EVariant("1000"), EVariant(1000), true, false, false, false, false,
         false},
        {"text vs amount decimals", EVariant("1000,00"), EVariant(1000), false, true, false, false,
         false, false},
        {"texts have no order", EVariant("abc"), EVariant("abd"), false, true, false, false, false,
         false},
        {"dates", EVariant(1, 1, 2012), EVariant(2, 1, 2012), false, true, true, false, true,
         false},
        {"date vs date text", EVariant(2, 1, 2012), EVariant("02-01-2012"), true, false, true, true,
         false, false},
        {"day-month vs text", EVariant(1, 1), EVariant("0101"), true, false, true, true, false,
         false},
        {"day-months", EVariant(31, 1), EVariant(1, 2), false, true, true, false, true, false},
        {"times have no <= >=", EVariant("10:00", AD_TIJD), EVariant("11:00", AD_TIJD), false, true,
         false, false, true, false},
        {"equal times", EVariant("10:00", AD_TIJD), EVariant("100000", AD_TIJD), true, false, false,
         false, false, false},
        {"character vs yes", EVariant('J'), EVariant(true), true, false, false, false, false,
         false},
        {"yes vs character", EVariant(true), EVariant('X'), true, false, false, false, false,
         false},
        {"0.3 vs 0.1 + 0.2", EVariant(0.3), EVariant(0.1 + 0.2), true, false, true, true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.eq);
        EXPECT_EQ(c.a != c.b, c.ne);
        EXPECT_EQ(c.a <= c.b, c.le);
        EXPECT_EQ(c.a >= c.b, c.ge);
        EXPECT_EQ(c.a < c.b, c.lt);
        EXPECT_EQ(c.a > c.b, c.gt);
    }
    // !(a < b) does not imply a >= b.
    EXPECT_FALSE(kNilAmount < EVariant(5));
    EXPECT_FALSE(kNilAmount >= EVariant(5));
}

TEST(VariantComparison, LogicalNot) {
    // None is the exception: !none is false, yet Bool(none) is false as well. Code that tests a
    // value both ways finds neither branch true.
    EXPECT_FALSE(!kNone);
    EXPECT_TRUE(!kNilAmount);
    EXPECT_TRUE(!kNilText);
    EXPECT_FALSE(!EVariant(5));
    EXPECT_TRUE(!EVariant(0));
    EXPECT_TRUE(!EVariant('N'));
    // Case matters: "ja" counts as false and "Ja" as true.
    EXPECT_TRUE(!EVariant("ja"));
    EXPECT_FALSE(!EVariant("Ja"));
    EXPECT_FALSE(!EVariant(true));
    // A date has no truth value of its own and counts as false, even when it is filled.
    EXPECT_TRUE(!EVariant(1, 1, 2012));
}

// One calculation with its expected description. The result is computed while the table is being
// built, before CheckAll starts.
struct ArithCase {
    const char* name;
    EVariant result;
    const char* expected;
};

void CheckAll(const std::vector<ArithCase>& cases) {
    for (const ArithCase& c : cases)
        EXPECT_EQ(Describe(c.result), c.expected) << c.name;
}

TEST(VariantArithmetic, Addition) {
    // Next to an amount, none and nil act as zero, but two nils stay nil and two nones stay none.
    // Texts differ: joining with a nil text gives nil. Kinds without an addition, such as two
    // dates, give none.
    CheckAll({
        {"none + 5", kNone + EVariant(5), "0:5"},
        {"5 + none", EVariant(5) + kNone, "0:5"},
        {"none + none", kNone + kNone, "none"},
        {"nil + 5", kNilAmount + EVariant(5), "0:5"},
        {"5 + nil", EVariant(5) + kNilAmount, "0:5"},
        {"nil + nil", kNilAmount + kNilAmount, "0:nil"},
        {"nil date + 5", kNilDate + EVariant(5), "0:5"},
        {"5 + nil date", EVariant(5) + kNilDate, "0:5"},
        {"abc + nil text", EVariant("abc") + kNilText, "3:nil"},
        {"nil text + abc", kNilText + EVariant("abc"), "3:nil"},
        {"abc + d", EVariant("abc") + EVariant("d"), "3:abcd"},
        {"5 + text 3", EVariant(5) + EVariant("3"), "0:8"},
        {"text 3 + 5", EVariant("3") + EVariant(5), "0:8"},
        {"date + date", EVariant(1, 1, 2012) + EVariant(2, 1, 2012), "none"},
        {"yes + yes", EVariant(true) + EVariant(true), "none"},
        {"5 + yes", EVariant(5) + EVariant(true), "0:6"},
    });
    // The result of an operator is an amount with 0 decimals, whatever the operands were.
    const EVariant sum = Amount(1.25, WS_GETAL, 2) + Amount(2.5, WS_GETAL, 2);
    // The value itself isn't rounded to the 0 decimals; that happens when it is written as text.
    EXPECT_DOUBLE_EQ(sum.Value(), 3.75);
    EXPECT_TRUE(sum.IsBedrag());
    EXPECT_EQ(sum.Decimals(), 0);
}

TEST(VariantArithmetic, Subtraction) {
    ScopedTestHost host(2012);
    // With nothing on the left the result is the negated right side, so none - 5 is -5. Day-months
    // are the calendar kind that can be subtracted: the count follows the real calendar and
    // includes both ends, hence 366 for 2012. Texts and dates give none.
    CheckAll({
        {"none - 5", kNone - EVariant(5), "0:-5"},
        {"5 - none", EVariant(5) - kNone, "0:5"},
        {"nil - 5", kNilAmount - EVariant(5), "0:-5"},
        {"5 - nil", EVariant(5) - kNilAmount, "0:5"},
        {"abc - nil text", EVariant("abc") - kNilText, "3:nil"},
        {"nil text - abc", kNilText - EVariant("abc"), "3:nil"},
        {"texts do not subtract", EVariant("abc") - EVariant("a"), "none"},
        {"dates do not subtract", EVariant(2, 1, 2012) - EVariant(1, 1, 2012), "none"},
        {"day-months count days", EVariant(31, 12) - EVariant(1, 1), "0:366"},
        {"10 - text 4", EVariant(10) - EVariant("4"), "0:6"},
        {"-nil", -kNilAmount, "0:nil"},
        {"-none", -kNone, "none"},
        {"-5", -EVariant(5), "0:-5"},
        {"-text", -EVariant("abc"), "none"},
    });
}

TEST(VariantArithmetic, MultiplicationAndDivision) {
    // None isn't treated the same on both sides: on the left it makes the product none, on the
    // right it leaves the 5. A divisor close enough to zero counts as zero: 1e-17 gives nil, while
    // 1e-15 still divides. That quotient, 1e16, is stored but too large to print, hence "!te
    // veel". A product beyond the range of a double becomes nil, since an infinity may not enter a
    // value.
    CheckAll({
        {"none * 5", kNone * EVariant(5), "none"},
        {"5 * none", EVariant(5) * kNone, "0:5"},
        {"nil date * 5", kNilDate * EVariant(5), "1:nil"},
        {"3 * 4", EVariant(3) * EVariant(4), "0:12"},
        {"3 * text 4", EVariant(3) * EVariant("4"), "0:12"},
        {"text * text", EVariant("3") * EVariant("4"), "none"},
        {"10 / 4", EVariant(10) / EVariant(4), "0:2"},  // 2.5 shown with 0 decimals (half to even)
        {"10 / 0", EVariant(10) / EVariant(0), "0:nil"},
        {"10 / 1e-17", EVariant(10) / EVariant(1e-17), "0:nil"},
        {"10 / 1e-15", EVariant(10) / EVariant(1e-15), "0:!te veel"},
        // A divisor that only becomes zero by conversion must not store an infinity either.
        {"10 / text 0", EVariant(10) / EVariant("0"), "0:nil"},
        {"10 / text 0,00", EVariant(10) / EVariant("0,00"), "0:nil"},
        {"10 / text abc", EVariant(10) / EVariant("abc"), "0:nil"},
        {"10 / no", EVariant(10) / EVariant(false), "0:nil"},
        {"overflow", EVariant(1e300) * EVariant(1e300), "0:nil"},
        {"0 / 5", EVariant(0) / EVariant(5), "0:0"},
    });
    // The table shows 2 because of the 0 decimals; the stored quotient is still 2.5.
    EXPECT_DOUBLE_EQ((EVariant(10) / EVariant(4)).Value(), 2.5);
    EXPECT_DOUBLE_EQ((EVariant(10) / EVariant(1e-15)).Value(), 1e16);

    // Multiplying with nil gives the nil of the left kind, made fresh: subtype amount, 0 decimals.
    const EVariant product = Amount(3, WS_GETAL, 2) * kNilAmount;
    EXPECT_TRUE(product.IsNil());
    EXPECT_TRUE(product.IsBedrag());
    EXPECT_EQ(product.Decimals(), 0);
    // Nil on the left of a division stays nil and isn't read as 0.
    EXPECT_TRUE((kNilAmount / EVariant(5)).IsNil());
}

TEST(VariantArithmetic, CompoundAssignment) {
    EVariant a;
    // WS_GETAL and 2 decimals are used because they differ from the defaults, so the copy can be
    // seen.
    a += Amount(5, WS_GETAL, 2);  // none takes the kind, subtype and decimals
    EXPECT_EQ(Describe(a), "0:5,00");
    EXPECT_FALSE(a.IsBedrag());

    EVariant b(WS_GETAL);
    b.SetDecimals(2);
    b += EVariant(7);  // nil target keeps its subtype and decimals
    EXPECT_EQ(Describe(b), "0:7,00");
    EXPECT_FALSE(b.IsBedrag());
    // Adding nil leaves the target as it was.
    b += kNilAmount;
    EXPECT_EQ(Describe(b), "0:7,00");
    // The comma is the decimal sign, so 7 + 1.5 becomes 8,50.
    b += EVariant("1,5");
    EXPECT_EQ(Describe(b), "0:8,50");
    const EVariant copy = (b += EVariant(1));
    EXPECT_EQ(Describe(copy), "0:9,50");

    EVariant date(1, 1, 2012);
    // A kind without an addition keeps its content under +=, where the + of two dates yields none.
    date += EVariant(5);
    EXPECT_EQ(Describe(date), "1:01012012");

    EVariant text("abc");
    text += EVariant("d");
    EXPECT_EQ(Describe(text), "3:abcd");
    // This differs from abc + nil text, which gives nil: += leaves the target alone. Replacing a
    // += b by a = a + b would therefore lose the text.
    text += kNilText;
    EXPECT_EQ(Describe(text), "3:abcd");
    text -= EVariant("a");
    EXPECT_EQ(Describe(text), "3:abcd");
    // The maximum of the target still holds after appending: abc + d is cut back to abc.
    EVariant limited = Text("abc", 3);
    limited += EVariant("d");
    EXPECT_EQ(Describe(limited), "3:abc");
    EVariant nilText = Text(nullptr, 2);
    nilText += EVariant(123);  // converted to text and cut to the maximum
    EXPECT_EQ(Describe(nilText), "3:12");

    EVariant m;
    // None counts as zero here and takes the kind of the right side.
    m -= EVariant(5);
    EXPECT_EQ(Describe(m), "0:-5");
    EVariant n(AD_WAARDE);
    n -= EVariant("2");
    EXPECT_EQ(Describe(n), "0:-2");
    n -= kNilAmount;
    EXPECT_EQ(Describe(n), "0:-2");
    n -= EVariant(3);
    EXPECT_EQ(Describe(n), "0:-5");
}

TEST(VariantArithmetic, IncrementAndDecrement) {
    EVariant a(5);
    EXPECT_EQ(Describe(++a), "0:6");
    EXPECT_EQ(Describe(--a), "0:5");
    EXPECT_EQ(Describe(--a), "0:4");
    // Nil isn't counted from zero here: ++ leaves it nil, whereas adding 1 with += would give 1.
    EVariant nil(AD_WAARDE);
    ++nil;
    EXPECT_TRUE(nil.IsNil());
    EVariant none;
    --none;
    EXPECT_TRUE(none.IsNone());
    // On a date ++ does nothing; moving a date by days is the work of EDatum::PlusMin.
    EVariant date(1, 1, 2012);
    ++date;
    EXPECT_EQ(Describe(date), "1:01012012");
}

TEST(VariantAssignment, KeepsTheTargetKind) {
    ScopedTestHost host(2012);
    struct Case {
        const char* name;
        EVariant target;
        EVariant source;
        const char* expected;
    };
    // The kind of the target survives, also when the source can't be converted: a number leaves a
    // date unchanged and a date leaves an amount at 5. None does clear an amount to nil. A
    // day-month entering a date gets its year from the host. In "1.234.567,89" the dots separate
    // thousands, so the value is 1234567.89, shown as 1234568 without decimals.
    const std::vector<Case> cases = {
        {"number into date", EVariant(1, 1, 2012), EVariant(3.75), "1:01012012"},
        {"text into date", EVariant(1, 1, 2012), EVariant("12-05-2012"), "1:12052012"},
        {"day-month into date", EVariant(AD_DATUM), EVariant(15, 3), "1:15032012"},
        {"date into day-month", EVariant(AD_DAGMND), EVariant(15, 3, 2011), "2:1503"},
        {"long text into maximum 5", Text(nullptr, 5), EVariant("abcdefgh"), "3:abcde"},
        {"amount into text", EVariant(AD_STRING), Amount(1234.5, WS_BEDRAG, 2), "3:1234,50"},
        {"nil amount into text", EVariant("x"), kNilAmount, "3:nil"},
        {"date into text", EVariant(AD_STRING), EVariant(1, 7, 2012), "3:01072012"},
        {"no into text", EVariant(AD_STRING), EVariant(false), "3:N"},
        {"text into amount", EVariant(AD_WAARDE), EVariant("1.234.567,89"), "0:1234568"},
        {"blank text into amount", EVariant(5), EVariant("   "), "0:nil"},
        {"minus sign into amount", EVariant(AD_WAARDE), EVariant("-"), "0:0"},
        {"no into amount", EVariant(AD_WAARDE), EVariant(false), "0:0"},
        {"yes into amount", EVariant(AD_WAARDE), EVariant(true), "0:1"},
        {"date into amount", EVariant(5), EVariant(1, 1, 2012), "0:5"},
        {"text into character", EVariant(AD_CHAR), EVariant("ja"), "4:j"},
        {"yes into character", EVariant(AD_CHAR), EVariant(true), "4:J"},
        {"no into character", EVariant('Q'), EVariant(false), "4:N"},
        {"amount into character", EVariant('Q'), EVariant(5), "4:Q"},
        {"text 1 into yes/no", EVariant(AD_BOOLEAN), EVariant("1"), "5:J"},
        {"text Ja into yes/no", EVariant(AD_BOOLEAN), EVariant("Ja"), "5:J"},
        {"text ja into yes/no", EVariant(true), EVariant("ja"), "5:nil"},
        {"character X into yes/no", EVariant(AD_BOOLEAN), EVariant('X'), "5:J"},
        {"character N into yes/no", EVariant(true), EVariant('N'), "5:nil"},
        {"amount 0 into yes/no", EVariant(AD_BOOLEAN), EVariant(0), "5:J"},
        {"amount 5 into yes/no", EVariant(true), EVariant(5), "5:nil"},
        {"nil amount into yes/no", EVariant(true), kNilAmount, "5:nil"},
        {"date into yes/no", EVariant(true), EVariant(1, 1, 2012), "5:J"},
        {"text into time", EVariant(AD_TIJD), EVariant("12:30"), "6:123000"},
        {"none into amount", EVariant(5), kNone, "0:nil"},
        {"none into none", EVariant(), kNone, "none"},
        {"amount into none", EVariant(), EVariant(5), "0:5"},
    };
    // Copied per row, because the assignment under test changes the target.
    for (Case c : cases) {
        const ADType kind = c.target.Type();
        c.target = c.source;
        EXPECT_EQ(Describe(c.target), c.expected) << c.name;
        // A target without a kind takes over that of the source, so the check on the kind is
        // skipped there.
        if (kind != AD_NONE) {
            EXPECT_EQ(c.target.Type(), kind) << c.name;
        }
    }
}

TEST(VariantAssignment, KeepsSubtypeDecimalsFlagsAndCurrency) {
    // One unit is worth half a euro. The values keep a pointer to this object, so it has to
    // outlive them; it is declared first and thus destroyed last.
    const TestValuta dollar(0.5);

    EVariant plain = Amount(0, WS_GETAL, 2);
    // The source is a plain amount with 0 decimals; the target keeps its own subtype and 2
    // decimals.
    plain = EVariant(7);
    EXPECT_FALSE(plain.IsBedrag());
    EXPECT_EQ(plain.Decimals(), 2);

    EVariant date(AD_DATUM);
    date.SetFutureAllowed(true);
    date = EVariant(1, 1, 2030);
    EXPECT_TRUE(date.FutureAllowed());

    // A none target takes subtype, decimals and flags, but never the currency.
    EVariant withCurrency(AD_WAARDE, &dollar);
    withCurrency = EVariant(10);
    EXPECT_EQ(withCurrency.GetValuta(), &dollar);
    EXPECT_DOUBLE_EQ(withCurrency.Value(), 20.0);  // 10 euro is 20 units of 0.5 euro
    // Leaving the currency behind means converting: 20 units * 0.5 = 10 euro. Copying the bare 20
    // would double the amount.
    EVariant fresh;
    fresh = withCurrency;
    EXPECT_EQ(fresh.GetValuta(), nullptr);
    EXPECT_DOUBLE_EQ(fresh.Value(), 10.0);  // taken in euro

    // Here the target has no kind yet, so the flags come from the source; the date above kept its
    // own.
    EVariant future(AD_DATUM);
    future.SetFutureAllowed(true);
    future.SetPartialAllowed(true);
    EVariant target;
    target = future;
    EXPECT_TRUE(target.FutureAllowed());
    EXPECT_TRUE(target.PartialAllowed());

    // A copy takes everything.
    const EVariant copy(withCurrency);
    EXPECT_EQ(copy.GetValuta(), &dollar);
    EXPECT_DOUBLE_EQ(copy.Value(), 20.0);
    const EVariant textCopy(Text("abcdef", 4));
    EXPECT_EQ(textCopy.MaxLength(), 4);
    EXPECT_STREQ(textCopy.Text(), "abcd");

    // Self-assignment leaves the value alone.
    EVariant self = Text("abc", 2);
    const EVariant& alias = self;
    self = alias;
    EXPECT_STREQ(self.Text(), "ab");
}

TEST(VariantAssignment, InitSetTypeAndClear) {
    EVariant none;
    // On a value without a kind Init has no effect, unlike an assignment, which would have made it
    // an amount of 5.
    none.Init(EVariant(5));
    EXPECT_TRUE(none.IsNone());  // Init gives no kind
    none.SetType(AD_DATUM);
    EXPECT_EQ(Describe(none), "1:nil");
    none.SetType(AD_WAARDE);  // a value with a kind keeps it
    EXPECT_EQ(none.Type(), AD_DATUM);

    EVariant text("abc");
    // Clear removes the kind as well as the content.
    text.Clear();
    EXPECT_TRUE(text.IsNone());
    EXPECT_EQ(text.Text(), nullptr);

    EVariant n;
    // Without a kind there is nothing to store the text in, so neither Set nor SetToNil changes
    // it.
    n.Set("5");
    n.SetToNil();
    EXPECT_TRUE(n.IsNone());
    int number = 42;
    // None validates as correct and leaves the number as it was.
    EXPECT_TRUE(n.Validate(number));
    EXPECT_EQ(number, 42);
}

TEST(VariantCurrency, EuroDefaultsAndMixedCurrencies) {
    const TestValuta half(0.5);
    // An amount without a currency is in euro, with factor and rate 1.
    const EVariant euro(10);
    EXPECT_FALSE(euro.IsValuta());
    EXPECT_DOUBLE_EQ(euro.GetValutaFactor(), 1.0);
    EXPECT_DOUBLE_EQ(euro.GetValutaKoers(), 1.0);
    EXPECT_STREQ(euro.GetValutaSoort(), "EUR");
    EXPECT_EQ(euro.GetValutaPrintChar(), 'e');

    EVariant other(AD_WAARDE, &half);
    other = EVariant(10);  // 20 units
    EXPECT_STREQ(other.GetValutaSoort(), "TST");
    // 20 units at a rate of 0.5 are 10 euro, which is why == holds although the stored values are
    // 20 and 10.
    EXPECT_DOUBLE_EQ(EWaarde::ToEuro(other), 10.0);
    EXPECT_TRUE(other == euro);  // compared in euro
    // Different currencies meet in euro: 10 + 10 = 20, and the sum carries no currency.
    const EVariant sum = other + euro;
    EXPECT_EQ(sum.GetValuta(), nullptr);
    EXPECT_DOUBLE_EQ(sum.Value(), 20.0);
    other += euro;  // converted back into the target's currency
    EXPECT_EQ(other.GetValuta(), &half);
    // The total of 20 euro divided by the rate 0.5 gives 40 units; other keeps this value for the
    // table below.
    EXPECT_DOUBLE_EQ(other.Value(), 40.0);

    // Operands of one currency combine their plain values and the result stays in it.
    EVariant units(AD_WAARDE, &half);
    units = EVariant(3);  // 6 units
    struct Case {
        const char* name;
        EVariant result;
        double expected;
    };
    // The product shows the difference best: 40 * 6 = 240 on the plain values, where a detour
    // through euro would have started from 20 * 3.
    const std::vector<Case> sameCurrency = {
        {"40 + 6", other + units, 46.0},
        {"40 - 6", other - units, 34.0},
        {"40 * 6", other * units, 240.0},
        {"40 / 6", other / units, 40.0 / 6.0},
        {"-6", -units, -6.0},
    };
    for (const Case& c : sameCurrency) {
        EXPECT_EQ(c.result.GetValuta(), &half) << c.name;
        EXPECT_DOUBLE_EQ(c.result.Value(), c.expected) << c.name;
    }

    EVariant text("x");
    // A currency belongs to amounts; on a text the call has no effect.
    text.SetValuta(&half, true);
    EXPECT_EQ(text.GetValuta(), nullptr);
}

TEST(VariantConversion, ToPlainTypes) {
    ScopedTestHost host(2012);
    // Any character but N would be too broad a reading, but X counts as yes and N as no.
    EXPECT_TRUE(Bool(EVariant('X')));
    EXPECT_FALSE(Bool(EVariant('N')));
    EXPECT_FALSE(Bool(EVariant("ja")));
    EXPECT_TRUE(Bool(EVariant("Ja")));
    EXPECT_TRUE(Bool(EVariant("1")));
    // The same tolerance as for a divisor: 1e-17 counts as zero and so as false, 1e-15 does not.
    EXPECT_FALSE(Bool(EVariant(1e-17)));
    EXPECT_TRUE(Bool(EVariant(1e-15)));
    EXPECT_TRUE(Bool(EVariant(true)));
    EXPECT_FALSE(Bool(EVariant(1, 1, 2012)));
    EXPECT_FALSE(Bool(kNone));
    EXPECT_FALSE(Bool(kNilAmount));

    EXPECT_EQ(Char(kNone), ' ');
    // No gives a space here, while assigning it to a character value gives N. The two conversions
    // can't be swapped.
    EXPECT_EQ(Char(EVariant(false)), ' ');
    EXPECT_EQ(Char(EVariant(true)), 'J');
    EXPECT_EQ(Char(EVariant('q')), 'q');
    EXPECT_EQ(Char(EVariant("xyz")), 'x');
    EXPECT_EQ(Char(EVariant(5)), ' ');

    EXPECT_DOUBLE_EQ(Double(EVariant(2.5)), 2.5);
    EXPECT_DOUBLE_EQ(Double(EVariant("2,5")), 2.5);
    // What has no number comes back as DBL_MAX, the value that also makes a nil amount. Callers
    // must check for it before calculating.
    EXPECT_EQ(Double(EVariant(1, 1, 2012)), DBL_MAX);
    EXPECT_EQ(Double(kNone), DBL_MAX);
}

// Integer conversion of nil, none and out-of-range values is defined: nil and none give 0,
// anything beyond the integer range is clamped to it.
TEST(VariantConversion, IntegersAreClamped) {
    struct Case {
        const char* name;
        EVariant value;
        int asInt;
        long asLong;
    };
    // Fractions are cut toward zero: 3.9 gives 3 and -3.9 gives -3. Int and long are clamped
    // separately, so 3e9 is INT_MAX as an int but keeps its value as a long, which needs a 64-bit
    // long. -DBL_MAX is an ordinary, very low number and not nil, so it is clamped and doesn't
    // become 0.
    const std::vector<Case> cases = {
        {"3.9", EVariant(3.9), 3, 3L},
        {"-3.9", EVariant(-3.9), -3, -3L},
        {"nil", kNilAmount, 0, 0L},
        {"none", kNone, 0, 0L},
        {"date", EVariant(1, 1, 2012), 0, 0L},
        {"text", EVariant("12,7"), 12, 12L},
        {"yes", EVariant(true), 1, 1L},
        {"above int", EVariant(3e9), INT_MAX, 3000000000L},
        {"below int", EVariant(-3e9), INT_MIN, -3000000000L},
        {"int max", EVariant(2147483647.9), INT_MAX, 2147483647L},
        {"int min", EVariant(-2147483648.9), INT_MIN, -2147483648L},
        {"above long", EVariant(1e19), INT_MAX, LONG_MAX},
        {"below long", EVariant(-1e19), INT_MIN, LONG_MIN},
        {"most negative double", EVariant(-DBL_MAX), INT_MIN, LONG_MIN},
    };
    for (const Case& c : cases) {
        // The three routes to an int must agree, including on nil and out-of-range values.
        EXPECT_EQ(Int(c.value), c.asInt) << c.name;
        EXPECT_EQ(c.value.num(), c.asInt) << c.name;
        EXPECT_EQ(EWaarde::num(c.value), c.asInt) << c.name;
        EXPECT_EQ(Long(c.value), c.asLong) << c.name;
    }
    // Despite its return type real() drops the fraction: -3.9 gives -3.0, cut toward zero.
    EXPECT_DOUBLE_EQ(EVariant(-3.9).real(), -3.0);
}

}  // namespace
