// Dates, day-month values and times: parsing, validation against the tax year, formatting and
// calendar arithmetic.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "runtime/values/EDatum.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"
#include "tests/runtime/values/ValueTestUtil.h"
#include "tests/support/TestHost.h"

namespace {

// Checks dates, day-months and times through small tables: a text or value goes in, and the parsed
// parts, the validation number and the formatted text are compared with the row. Date builds a
// date from text and Dmy turns its parts back into day-month-year without going through Format, so
// a parsing fault and a formatting fault show up apart. Tests that depend on the tax year first
// open a ScopedTestHost with that year, because validation, day-months and age counts read it from
// there. The calendar functions of EDatum and EDagMnd are called directly, and next to the
// EVariant functions that must agree with them.
std::string Dmy(const EVariant& v) {
    return std::to_string(v.Day()) + "-" + std::to_string(v.Month()) + "-" +
           std::to_string(v.Year());
}

// Sets the flags before the text and leaves validation to the caller, so an impossible date such
// as 31-04-2012 comes back with its parts intact.
EVariant Date(const char* text, bool future = false, bool partial = false) {
    EVariant d(AD_DATUM);
    d.SetFutureAllowed(future);
    d.SetPartialAllowed(partial);
    d.Set(text);
    return d;
}

// Separates the three outcomes of parsing. A text in a known form keeps its numbers, even a day
// and month of 0; a text in no known form becomes the invalid marker, shown as -1 in the three
// parts; an empty text gives the nil date, shown as zeros.
TEST(DateParse, Forms) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The length decides as much as the signs do: 31122012 has the eight digits of the short form,
    // while 3122012 has seven and is refused. In "1 -1 -2012" the dashes stand in the right
    // places, so the padded parts read as 1, 1 and 2012.
    const std::vector<Case> cases = {
        {"31-12-2012", "31-12-2012"},
        {"2012-12-31", "31-12-2012"},
        {"31122012", "31-12-2012"},
        {"31-12-2012 and more", "31-12-2012"},  // only the first 10 characters count
        {"00002012", "0-0-2012"},
        {"31/12/2012", "-1--1--1"},
        {"31-12-12", "-1--1--1"},
        {"3122012", "-1--1--1"},
        {"00000000", "-1--1--1"},
        {"3112201x", "-1--1--1"},
        {"ab-cd-efgh", "0-0-0"},  // parts without digits read as 0: the nil date
        {"", "0-0-0"},
        {"1 -1 -2012", "1-1-2012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dmy(Date(c.text)), c.expected) << c.text;
    EXPECT_TRUE(Date(nullptr).IsNil());
    // Parsing keeps the flags of the value.
    EXPECT_TRUE(Date("01-01-2012", true).FutureAllowed());
}

TEST(DateValidate, TaxYearWindowAndMessages) {
    ScopedTestHost host(2012);
    struct Case {
        const char* text;
        bool future, partial;
        int number;  // 0: valid
    };
    // The order of the checks shows in the numbers: 00-13-2012 reports the missing day (1001) and
    // not the thirteenth month (16332). The partial flag admits a year alone, not a year with just
    // a month or just a day. The window runs 120 years either way: with tax year 2012 it starts at
    // 1892 and, when the future is allowed, ends with 2132. Without that flag, 01-01-2013 is
    // already refused with 1014.
    const std::vector<Case> cases = {
        // A date in the right form that is not on the calendar: 16331 names the month's days,
        // 16332 says that a year has 12 months.
        {"29-02-2012", false, false, 0},     {"29-02-2013", true, false, 16331},
        {"31-04-2012", false, false, 16331}, {"32-01-2012", false, false, 16331},
        {"01-13-2012", false, false, 16332}, {"00-13-2012", false, false, 1001},
        {"00-00-2000", false, false, 1001},  {"00-02-2012", false, false, 1001},
        {"00-00-2000", false, true, 0},      {"00-05-2000", false, true, 1001},
        {"15-00-2000", false, true, 1001},   {"00-00-1899", false, true, 1001},
        {"31/12/2012", false, true, 1001},  // the invalid marker
        {"31-12-2012", false, false, 0},    // any day of the tax year passes
        {"01-01-2013", false, false, 1014},  {"01-01-2013", true, false, 0},
        {"01-01-1891", false, false, 1012},  {"01-01-1892", false, false, 0},
        {"01-01-2132", true, false, 0},      {"01-01-2133", true, false, 1011},
    };
    for (const Case& c : cases) {
        const EVariant d = Date(c.text, c.future, c.partial);
        // Starts at -1 so that a valid row proves Validate writes 0 itself.
        int number = -1;
        EXPECT_EQ(d.Validate(number), c.number == 0) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
    // A nil date passes without touching the number, so a caller that reads the number afterwards
    // must have set it beforehand.
    int untouched = 77;
    EXPECT_TRUE(EVariant(AD_DATUM).Validate(untouched));
    EXPECT_EQ(untouched, 77);
}

// The refusal of a date that is not on the calendar names its month and that month's days; a
// day-month value is a day of the tax year.
TEST(DateValidate, TheMessageNamesTheMonthAndItsDays) {
    ScopedTestHost host(2012);
    // The message with its places still open: %s takes month and year, %d the length of that
    // month.
    const std::string text = "Deze datum bestaat niet: %s heeft %d dagen.";
    struct Case {
        EVariant value;
        const char* told;
    };
    // The number of days follows the year of the value: February gets 29 days in 2012 and 28 in
    // 2013. EVariant(31, 4) has no year of its own, so its message shows the 2012 of the host.
    const std::vector<Case> cases = {
        {Date("31-02-2012"), "Deze datum bestaat niet: februari 2012 heeft 29 dagen."},
        {Date("29-02-2013", true), "Deze datum bestaat niet: februari 2013 heeft 28 dagen."},
        {Date("31-11-1970"), "Deze datum bestaat niet: november 1970 heeft 30 dagen."},
        {EVariant(31, 4), "Deze datum bestaat niet: april 2012 heeft 30 dagen."},
        // Without a month there is nothing to fill in; other kinds are left alone.
        {Date("15-13-2012"), "Deze datum bestaat niet: %s heeft %d dagen."},
        {EVariant(12), "Deze datum bestaat niet: %s heeft %d dagen."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EDatum::MeldingTekst(c.value, text), c.told);
}

// The same limits with another tax year, to show that they move along: 2000 - 120 = 1880 is the
// first year accepted, and 2001 counts as future.
TEST(DateValidate, WindowFollowsTheHostYear) {
    ScopedTestHost host(2000);
    int number = 0;
    EXPECT_TRUE(Date("01-01-1880").Validate(number));
    EXPECT_FALSE(Date("01-01-1879").Validate(number));
    EXPECT_EQ(number, 1012);
    EXPECT_FALSE(Date("01-01-2001").Validate(number));
    EXPECT_EQ(number, 1014);
    // Someone born on 1 July 1935 turns 65 on 1 July 2000. The birthday itself counts, so July to
    // December give 31 + 31 + 30 + 31 + 30 + 31 = 184 days.
    EXPECT_EQ(EDatum::AantalDagenLeeftijd(1, 7, 1935, 65), 184);
}

TEST(DateFormat, Codes) {
    const EVariant date(5, 7, 2012);
    // A date with just a year: its day and month stay 0 and are printed as zeros.
    const EVariant yearOnly = Date("00002012");
    const EVariant invalid = Date("x");
    struct Case {
        const char* code;
        const char* date;
        const char* yearOnly;
        const char* invalid;
    };
    // Without a code the date is written as DDMMJJJJ. A month of 0 has no name and leaves a single
    // space, which between the two spaces of the code gives the three spaces in "00   2012". The
    // invalid marker and the nil date both give an empty text, so the output can't tell them
    // apart.
    const std::vector<Case> cases = {
        {nullptr, "05072012", "00002012", ""},
        {"JJJJMMDD", "20120705", "20120000", ""},
        {"DDMMJJJJ", "05072012", "00002012", ""},
        {"DDMMEEJJ", "05072012", "00002012", ""},
        {"JJJJ", "2012", "2012", ""},
        {"JJJJ-MM", "2012-07", "2012-00", ""},
        {"DD-MM-JJJJ", "05-07-2012", "00-00-2012", ""},
        {"JJJJ-MM-DD", "2012-07-05", "2012-00-00", ""},
        {"DD MMMM JJJJ", "05 juli 2012", "00   2012", ""},
    };
    for (const Case& c : cases) {
        const char* code = c.code ? c.code : "(none)";
        EXPECT_EQ(date.Format(c.code), c.date) << code;
        EXPECT_EQ(yearOnly.Format(c.code), c.yearOnly) << code;
        EXPECT_EQ(invalid.Format(c.code), c.invalid) << code;
        EXPECT_EQ(EVariant(AD_DATUM).Format(c.code), "") << code;
    }
    // An unknown code writes nothing.
    char buf[EVariant::FORMAT_BUFSIZE] = "keep";
    // The buffer comes back with its old content, so a caller has to fill it before trying a code
    // that may be unknown.
    EXPECT_STREQ(date.Format("XX", buf), "keep");
    // The stored form reads back.
    EXPECT_EQ(Dmy(Date(date.Get().c_str())), "5-7-2012");
}

TEST(DateArithmetic, MonthEndsAndYearTurns) {
    struct Case {
        EVariant date;
        int years, months, days;
        const char* expected;
    };
    // Years and months go first, then the day is cut to the length of the new month, and the days
    // are counted last. For 10-3-2012 with -1 year and -40 days the steps are 10-3-2011, ten days
    // back to 28-2-2011, and thirty more to 29-1-2011. Counting the days first would give other
    // results around month ends, as the row for 31 May shows.
    const std::vector<Case> cases = {
        {EVariant(31, 1, 2012), 0, 1, 0, "29-2-2012"},
        {EVariant(31, 1, 2011), 0, 1, 0, "28-2-2011"},
        {EVariant(31, 3, 2012), 0, -1, 0, "29-2-2012"},
        {EVariant(1, 3, 2012), 0, 0, -1, "29-2-2012"},
        {EVariant(1, 3, 2013), 0, 0, -1, "28-2-2013"},
        {EVariant(31, 12, 2012), 0, 0, 1, "1-1-2013"},
        {EVariant(1, 1, 2012), 0, 0, -1, "31-12-2011"},
        {EVariant(29, 2, 2012), 1, 0, 0, "28-2-2013"},
        {EVariant(15, 1, 2012), 0, -13, 0, "15-12-2010"},
        {EVariant(15, 11, 2012), 0, 14, 0, "15-1-2014"},
        {EVariant(1, 1, 2012), 0, 0, 400, "4-2-2013"},
        {EVariant(31, 5, 2012), 0, 1, 1, "1-7-2012"},  // cut to 30 June, then one day
        {EVariant(10, 3, 2012), -1, 0, -40, "29-1-2011"},
    };
    for (const Case& c : cases) {
        const EVariant r = EDatum::PlusMin(c.date, c.years, c.months, c.days);
        EXPECT_EQ(Dmy(r), c.expected) << Dmy(c.date);
        // The EVariant function must give the same date as the one in EDatum.
        EXPECT_EQ(Dmy(EVariant::DatumPlusMin(c.date, c.years, c.months, c.days)), c.expected);
    }
    // The assignment keeps the flag of its target, so the argument does allow the future; the
    // result of PlusMin is a new value without that flag.
    EVariant flagged(AD_DATUM);
    flagged.SetFutureAllowed(true);
    flagged = EVariant(1, 1, 2012);
    EXPECT_FALSE(EDatum::PlusMin(flagged, 0, 0, 1).FutureAllowed());

    // A day-month has no year to move into: the day after 31-12 is 0101 again. The year argument
    // just settles the length of February, which is why 28-2 plus one day gives 2902 for 2012 and
    // 0103 for 2013.
    const EVariant dm = EVariant::DagMndPlusMin(2012, EVariant(31, 12), 0, 1);
    EXPECT_EQ(dm.Type(), AD_DAGMND);
    EXPECT_EQ(dm.Get(), "0101");
    EXPECT_EQ(EVariant::DagMndPlusMin(2012, EVariant(28, 2), 0, 1).Get(), "2902");
    EXPECT_EQ(EVariant::DagMndPlusMin(2013, EVariant(28, 2), 0, 1).Get(), "0103");
    // Here the months come before the days in the arguments; 31-1 plus one month is cut to 29
    // February.
    EXPECT_EQ(EDagMnd::PlusMin(2012, EVariant(31, 1), 1, 0).Get(), "2902");
}

TEST(DateArithmetic, DayCountsAndCalendar) {
    ScopedTestHost host(2012);
    // The leap day lies between these two dates of 2012: day 61 minus day 59 is 2.
    EXPECT_EQ(EDatum::Dagen(EVariant(1, 3, 2012), EVariant(28, 2, 2012)), 2);
    // Leap days of earlier years are not counted.
    EXPECT_EQ(EDatum::Dagen(EVariant(1, 1, 2013), EVariant(1, 1, 2012)), 365);
    // A nil operand gives 0, the same answer as two equal dates.
    EXPECT_EQ(EDatum::Dagen(EVariant(AD_DATUM), EVariant(1, 1, 2012)), 0);
    // The count is year * 365 plus the day within the year, here 31 + 29 + 1 = 61. It suits
    // differences, but it is no true count of days since a start.
    EXPECT_EQ(EVariant(1, 3, 2012).Dagen(), 2012 * 365 + 61);
    EXPECT_EQ(EVariant(1, 3).Dagen(2012), 61);
    EXPECT_EQ(EVariant(1, 3).Dagen(2013), 60);

    struct Birth {
        int day, month, year, age, days;
    };
    // Days of tax year 2012 on which the person has the given age or more, birthday included. Born
    // 15-6-1991, the 21st birthday leaves 16 days of June and 184 after it, so 200. A birthday in
    // an earlier year gives the full 366, one in a later year 0, and so does a month that doesn't
    // exist.
    const std::vector<Birth> births = {
        {15, 6, 1991, 21, 200}, {1, 1, 1990, 21, 366}, {1, 1, 1992, 21, 0},
        {1, 1, 1991, 21, 366},  {31, 12, 1991, 21, 1}, {1, 13, 1991, 21, 0},
    };
    for (const Birth& b : births) {
        EXPECT_EQ(EDatum::AantalDagenLeeftijd(b.day, b.month, b.year, b.age), b.days)
            << b.day << "-" << b.month << "-" << b.year;
    }

    EXPECT_TRUE(EDatum::IsSchrikkeljaar(2000));
    EXPECT_FALSE(EDatum::IsSchrikkeljaar(1900));
    EXPECT_TRUE(EDatum::IsSchrikkeljaar(2012));
    EXPECT_EQ(EDatum::JaarDagen(2013), 365);
    // Indexed by month number; 0 and 13 stand for months outside the calendar and have 0 days.
    const int lengths2013[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};
    for (int m = 0; m <= 13; ++m)
        EXPECT_EQ(EDatum::MaxDagenMaand(m, 2013, true), lengths2013[m]);
    EXPECT_EQ(EDatum::MaxDagenMaand(2, 2012), 29);
    EXPECT_STREQ(EDatum::TXTMaand(1), "januari");
    EXPECT_STREQ(EDatum::TXTMaand(12), "december");
    EXPECT_STREQ(EDatum::TXTMaand(13), " ");
}

TEST(DateClock, TodayAndNow) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Just the kind and the year are compared with the system clock, so the day may change between
    // the two readings within a year.
    const EVariant today = EDatum::Vandaag();
    EXPECT_EQ(today.Type(), AD_DATUM);
    EXPECT_EQ(today.Year(), local.tm_year + 1900);
    // The shared m_vandaag must hold the same date as the one returned.
    EXPECT_TRUE(EDatum::m_vandaag == today);
    const EVariant time = ETijd::Nu();
    int number = 0;
    EXPECT_TRUE(time.Validate(number));
    EXPECT_FALSE(time.IsNil());
    EXPECT_EQ(ETijd::m_nu.Type(), AD_TIJD);
}

TEST(DayMonth, ParseValidateFormat) {
    ScopedTestHost host(2012);
    struct Case {
        const char* text;
        const char* expected;  // day-month
        int number;            // 0: valid
    };
    // A day of 0 with a month stays readable as 0-5 but is refused, whereas 0000 becomes the
    // invalid marker and letters between the right signs give nil. A year behind the day-month is
    // ignored.
    const std::vector<Case> cases = {
        {"31-12", "31-12", 0},     {"3112", "31-12", 0},     {"31-12-2012", "31-12", 0},
        {"29-02", "29-2", 0},      {"31-04", "31-4", 16331}, {"00-05", "0-5", 1005},
        {"15-13", "15-13", 16332}, {"ab-cd", "0-0", 0},      {"0000", "-1--1", 1005},
        {"311", "-1--1", 1005},    {"31.12", "-1--1", 1005}, {"", "0-0", 0},
    };
    for (const Case& c : cases) {
        EVariant dm(AD_DAGMND);
        dm.Set(c.text);
        EXPECT_EQ(std::to_string(dm.Day()) + "-" + std::to_string(dm.Month()), c.expected)
            << c.text;
        int number = 0;
        EXPECT_EQ(dm.Validate(number), c.number == 0) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
    {
        // The inner host changes the tax year for this block alone; the JJJJ row further down
        // needs 2012 to be back. In 2013 the same 29-2 no longer exists.
        ScopedTestHost other(2013);
        int number = 0;
        EXPECT_FALSE(EVariant(29, 2).Validate(number));
        EXPECT_EQ(number, 16331);
    }

    const EVariant dm(5, 7);
    const EVariant invalid("x", AD_DAGMND);
    struct Code {
        const char* code;
        const char* text;
        const char* invalid;
    };
    // Unlike a full date, an invalid day-month is printed with its -1 parts when a code is given:
    // "--MM-DD" becomes "--", "-1", "-", "-1". JJJJ is filled with the tax year.
    const std::vector<Code> codes = {
        {nullptr, "0507", "0000"},         {"DDMM", "0507", "-1-1"},
        {"MMDD", "0705", "-1-1"},          {"MM-DD", "07-05", "-1--1"},
        {"--MM-DD", "--07-05", "---1--1"}, {"JJJJ-MM-DD", "2012-07-05", "2012--1--1"},
    };
    for (const Code& c : codes) {
        EXPECT_EQ(dm.Format(c.code), c.text);
        EXPECT_EQ(invalid.Format(c.code), c.invalid);
        EXPECT_EQ(EVariant(AD_DAGMND).Format(c.code), "");
    }
    char buf[EVariant::FORMAT_BUFSIZE] = "keep";
    EXPECT_STREQ(dm.Format("DD-MM", buf), "keep");
}

TEST(DayMonth, DaysBetween) {
    ScopedTestHost host(2012);
    struct Case {
        EVariant a, b;
        const char* exact;
        const char* thirty;
    };
    // Both ends count, so equal days give 1. In the 30-day count 31-12 is taken as day 30: 11 * 30
    // + 30 - 1 + 1 = 360. When the first value lies before the second, or an operand is nil or not
    // on the calendar, the result is nil and not a zero or negative number.
    const std::vector<Case> cases = {
        {EVariant(31, 12), EVariant(1, 1), "0:366", "0:360"},
        {EVariant(15, 3), EVariant(15, 3), "0:1", "0:1"},
        {EVariant(14, 4), EVariant(15, 4), "0:nil", "0:nil"},
        {EVariant(20, 3), EVariant(10, 3), "0:11", "0:11"},
        {EVariant(29, 2), EVariant(1, 2), "0:29", "0:30"},  // last day of the month counts 30
        {EVariant(1, 3), EVariant(31, 1), "0:31", "0:31"},
        {EVariant(31, 4), EVariant(1, 1), "0:nil", "0:nil"},
        {EVariant(AD_DAGMND), EVariant(1, 1), "0:nil", "0:nil"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(EDagMnd::Min(c.a, c.b, true)), c.exact) << c.a.Get();
        EXPECT_EQ(Describe(EDagMnd::Min(c.a, c.b, false)), c.thirty) << c.a.Get();
    }
    EXPECT_EQ(Describe(EVariant(1, 3) - EVariant(31, 1)), "0:31");
    // Comparisons of day-months and dates.
    EXPECT_TRUE(EVariant(1, 2) > EVariant(31, 1));
    EXPECT_TRUE(EVariant(1, 2) >= EVariant(1, 2));
    // The year outweighs day and month, as the month outweighs the day in a day-month.
    EXPECT_FALSE(EVariant(1, 1, 2012) <= EVariant(31, 12, 2011));
    EXPECT_TRUE(EVariant(1, 1, 2012) >= EVariant(31, 12, 2011));
}

TEST(Time, ParseValidateFormat) {
    struct Case {
        const char* text;
        const char* hms;  // HH:MM:SS, "" for nil and the invalid marker
        int number;       // 0: valid
    };
    // The upper limits are inclusive: hour 24 and minute or second 60 pass, 61 does not. Seconds
    // may be left out, but a minute of one digit is refused. Characters after the first eight are
    // ignored.
    const std::vector<Case> cases = {
        {"24:00:00", "24:00:00", 0},
        {"23:60:60", "23:60:60", 0},
        {"123456", "12:34:56", 0},
        {"12:30", "12:30:00", 0},
        {"12:5", "", 1010},
        {"25:00:00", "", 1010},
        {"12:61:00", "", 1010},
        {"12:-1:00", "", 1010},
        {"12345x", "", 1010},
        {"", "", 0},
        {"12:30:00 extra", "12:30:00", 0},
    };
    for (const Case& c : cases) {
        EVariant t(AD_TIJD);
        t.Set(c.text);
        int number = 0;
        EXPECT_EQ(t.Validate(number), c.number == 0) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        // The text is compared for valid rows; the empty output of the invalid marker is checked
        // separately below.
        if (c.number == 0) {
            EXPECT_EQ(t.Format("HH:MM:SS"), c.hms) << c.text;
        }
    }
    const EVariant t("09:05:03", AD_TIJD);
    EXPECT_EQ(t.Format("HH:MM:SS"), "09:05:03");
    EXPECT_EQ(t.Format("HHMM"), "0905");
    EXPECT_EQ(t.Format("HH:MM"), "09:05");
    EXPECT_EQ(t.Format("HHMMSS"), "090503");
    EXPECT_EQ(t.Get(), "090503");
    EXPECT_EQ(EVariant("x", AD_TIJD).Format("HH:MM"), "");
    EXPECT_EQ(EVariant(AD_TIJD).Get(), "");
    char buf[EVariant::FORMAT_BUFSIZE] = "keep";
    // MM:SS is no known code for a time, so the buffer keeps its content.
    EXPECT_STREQ(t.Format("MM:SS", buf), "keep");
}

}  // namespace
