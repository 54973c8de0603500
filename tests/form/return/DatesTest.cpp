// Dates, ages and month counts of a person's return, the personal data's age tests and the
// calendar helpers of the model root, as tables of cases.

#include <cmath>

#include "runtime/values/EDatum.h"
#include "tests/support/ReturnFixture.h"

namespace {

using Dates = ReturnModelTest<>;

// A day and month without a year. The cases count on the tax year 2012, a leap year, so 29
// February is the month's end.
EVariant Dm(int d, int m) {
    return EVariant(d, m);
}

// Month counts are hundredths: equal when within far less than one hundredth.
void ExpectMaanden(const EVariant& v, double expected, const char* what) {
    // The assertion leaves this helper only and the caller's loop goes on. It keeps a nil result
    // from being read as a number.
    ASSERT_FALSE(v.IsNil()) << what;
    EXPECT_NEAR(Double(v), expected, 1e-9) << what;
}

TEST_F(Dates, UnroundedMonthCounts) {
    // Whole months stand before the point and loose days in the hundredths, with both end days
    // counted and thirty days to a month. From 15-1 to 10-2 is 16 + 10 = 26 days, so 0.26; from
    // 16-3 to 15-4 is 15 + 15 = 30 days, so 1. A calendar month covered from its first to its last
    // day counts as 1 whatever its length: 1-2 to 29-2 gives 1, but 1-2 to 28-2 gives 0.28.
    struct Case {
        EVariant van, tot;
        double maanden;
    } cases[] = {
        {Dm(1, 1), Dm(31, 12), 12},     {Dm(1, 3), Dm(15, 3), 0.15},  {Dm(16, 3), Dm(15, 4), 1},
        {Dm(31, 1), Dm(29, 2), 1.01},   {Dm(2, 1), Dm(31, 1), 0.29},  {Dm(15, 1), Dm(10, 2), 0.26},
        {Dm(1, 2), Dm(29, 2), 1},       {Dm(1, 2), Dm(28, 2), 0.28},  {Dm(31, 3), Dm(30, 4), 1.01},
        {Dm(30, 11), Dm(31, 12), 1.01}, {Dm(15, 4), Dm(15, 4), 0.01},
    };
    for (const Case& c : cases) {
        const std::string what = c.van.Get() + " - " + c.tot.Get();
        ExpectMaanden(ZQCACAangifte::AantalMaandenOnafgerond(c.van, c.tot), c.maanden,
                      what.c_str());
    }
    // An empty start date gives a count of zero and not nil, which the helper would refuse.
    ExpectMaanden(ZQCACAangifte::AantalMaandenOnafgerond(EVariant(AD_DAGMND), Dm(1, 1)), 0,
                  "empty");
}

TEST_F(Dates, MonthCountsAddWithDaysCarriedAtThirty) {
    // Days are added apart from the months and thirty of them become one month: 1.20 + 2.15 is 3
    // months and 35 days, so 4.05. Exactly thirty carries as well, as in 3.12 + 4.18 = 8.00.
    struct Case {
        double x, y, som;
    } cases[] = {
        {1.20, 2.15, 4.05}, {0, 2.15, 2.15},    {2.15, 0, 2.15},   {0.29, 0.01, 1.00},
        {0.29, 0.29, 1.28}, {0.07, 0.13, 0.20}, {11.29, 0.01, 12}, {3.12, 4.18, 8.00},
    };
    for (const Case& c : cases) {
        const EVariant som =
            ZQCACAangifte::Sommeer_AantalMaandenOnafgerond(EVariant(c.x), EVariant(c.y));
        ExpectMaanden(som, c.som, (std::to_string(c.x) + " + " + std::to_string(c.y)).c_str());
    }
    // Hundredths that binary fractions miss by a hair still count their days: 1.15 - 1 is
    // 0.1499999999999999, fifteen days.
    const EVariant som =
        ZQCACAangifte::Sommeer_AantalMaandenOnafgerond(EVariant(1.15 - 1.0), EVariant(0.01));
    // Cutting off the fraction instead of rounding it would count fourteen days and give 0.15.
    ExpectMaanden(som, 0.16, "0.1499999999999999 + 0.01");
}

TEST_F(Dates, AdjoiningPeriods) {
    // Periods adjoin when the second starts on the calendar day after the first ends, with real
    // month lengths: 30-3 and 1-4 leave a gap at 31-3. The dates carry no year, so 31-12 does not
    // run on into 1-1. An empty date adjoins nothing.
    struct Case {
        EVariant a, b;
        bool aansluitend;
    } cases[] = {
        {Dm(28, 2), Dm(1, 3), false},  {Dm(29, 2), Dm(1, 3), true},
        {Dm(31, 12), Dm(1, 1), false}, {Dm(10, 5), Dm(11, 5), true},
        {Dm(10, 5), Dm(12, 5), false}, {Dm(31, 1), Dm(1, 2), true},
        {Dm(30, 4), Dm(1, 5), true},   {Dm(30, 3), Dm(1, 4), false},
        {Dm(31, 3), Dm(1, 5), false},  {EVariant(AD_DAGMND), Dm(1, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQCACAangifte::IsPeriodeAansluitend(c.a, c.b), c.aansluitend)
            << c.a.Get() << " " << c.b.Get();
}

TEST_F(Dates, AgesAndTheSixtyFifthBirthday) {
    // The age goes up on the birthday itself. A birth date with only a year counts as 1 July: for
    // 1947 the age is 64 on 30-6 and 65 on 1-7.
    struct Case {
        EVariant geboren;
        int dag, maand;
        int leeftijd;
    } cases[] = {
        {EVariant(1, 1, 1947), 31, 12, 65}, {EVariant(2, 1, 1947), 1, 1, 64},
        {EVariant(15, 3, 1947), 14, 3, 64}, {EVariant(15, 3, 1947), 15, 3, 65},
        {EVariant(0, 0, 1947), 30, 6, 64},  {EVariant(0, 0, 1947), 1, 7, 65},
        {EVariant(29, 2, 1948), 28, 2, 63}, {EVariant(29, 2, 1948), 29, 2, 64},
    };
    for (const Case& c : cases) {
        Zet(A()->geboorte(0), "dGeboorte", c.geboren);
        const EVariant age = A()->LeeftijdOp(c.dag, c.maand);
        ASSERT_FALSE(age.IsNil());
        EXPECT_EQ(Int(age), c.leeftijd) << c.geboren.Get() << " op " << c.dag << "-" << c.maand;
    }
    Zet(A()->geboorte(0), "dGeboorte", EVariant(29, 2, 1948));
    // Only the year moves, 1948 + 65 = 2013; day and month are carried over as they are.
    const EVariant verjaardag = A()->Datum65eVerjaardag();
    EXPECT_EQ(verjaardag.Day(), 29);
    EXPECT_EQ(verjaardag.Month(), 2);
    EXPECT_EQ(verjaardag.Year(), 2013);
}

TEST_F(Dates, WithoutABirthDateThereIsNoAgeNotTheTaxYear) {
    // Nil has to stay apart from a number here: a missing birth year taken as 0 would make the age
    // 2012.
    EXPECT_TRUE(A()->LeeftijdOp(31, 12).IsNil());
    EXPECT_TRUE(A()->Datum65eVerjaardag().IsNil());
    // Comparisons with a missing birth date answer false, so callers get a plain bool.
    EXPECT_FALSE(A()->DatumVoorGeboortedatum(Dm(1, 1)));
    EXPECT_FALSE(A()->DatumOpOfNa65eVerjaardag(Dm(31, 12)));
    // Not taken for a person over 65.
    EXPECT_EQ(Int(A()->LeeftijdGrens65(EVariant(100), EVariant(200))), 100);
    // The partner's return does not apply without a fiscal partner: no age either.
    Zet(P()->geboorte(0), "dGeboorte", EVariant(1, 1, 1950));
    EXPECT_TRUE(P()->LeeftijdOp(31, 12).IsNil());
}

TEST_F(Dates, AgeLimitSixtyFiveSplitsTheYearAtTheBirthMonth) {
    // The birth month already counts in full for the second amount. Born on 10-4-1947, three
    // months go at 1200 and nine at 2400: 300 + 1800 = 2100. Born on 31-12-1947, only December
    // goes at 2400: 1100 + 200 = 1300. Whoever is 65 on 1 January gets the second amount for the
    // whole year.
    struct Case {
        EVariant geboren;
        double waarde;
    } cases[] = {
        {EVariant(10, 4, 1947), 1200 * 3 / 12.0 + 2400 * 9 / 12.0},
        {EVariant(1, 1, 1947), 2400},
        {EVariant(31, 12, 1947), 1200 * 11 / 12.0 + 2400 * 1 / 12.0},
        {EVariant(31, 12, 1948), 1200},
        {EVariant(1, 1, 1946), 2400},
    };
    for (const Case& c : cases) {
        Zet(A()->geboorte(0), "dGeboorte", c.geboren);
        EXPECT_NEAR(Double(A()->LeeftijdGrens65(EVariant(1200), EVariant(2400))), c.waarde, 1e-6)
            << c.geboren.Get();
    }
}

TEST_F(Dates, DayMonthsAgainstBirthAndDeath) {
    // The birth date lies inside the tax year so that a day and month can fall on either side of
    // it. The day of birth itself is not before it.
    Zet(A()->geboorte(0), "dGeboorte", EVariant(15, 6, 2012));
    EXPECT_TRUE(A()->DatumVoorGeboortedatum(Dm(14, 6)));
    EXPECT_FALSE(A()->DatumVoorGeboortedatum(Dm(15, 6)));
    EXPECT_FALSE(A()->DatumVoorGeboortedatum(EVariant(AD_DAGMND)));
    // The 65th birthday is now 15-6-2012, and that day itself counts as reached.
    Zet(A()->geboorte(0), "dGeboorte", EVariant(15, 6, 1947));
    EXPECT_FALSE(A()->DatumOpOfNa65eVerjaardag(Dm(14, 6)));
    EXPECT_TRUE(A()->DatumOpOfNa65eVerjaardag(Dm(15, 6)));
    // A living person (and the declarant always) has no date of death.
    for (const EVariant& dm : {Dm(1, 1), Dm(31, 12)}) {
        EXPECT_FALSE(A()->DatumNaOverlijdensdatum(dm));
        EXPECT_FALSE(A()->DatumOpOfNaOverlijdensdatum(dm));
    }
}

TEST_F(Dates, AgeTestsOfThePersonalData) {
    // The three flags exclude each other, and wordt covers a 65th birthday anywhere in the tax
    // year. maanden65 includes the birth month: March to December is 10, December alone is 1. A
    // year without day and month counts from July, which gives 6. With no birth date all three
    // flags are false and the count is 0.
    struct Case {
        EVariant geboren;
        bool jonger, wordt, ouder;
        int maanden65;
    } cases[] = {
        {EVariant(15, 3, 1947), false, true, false, 10},
        {EVariant(31, 12, 1947), false, true, false, 1},
        {EVariant(1, 1, 1946), false, false, true, 12},
        {EVariant(1, 1, 1948), true, false, false, 0},
        {EVariant(0, 0, 1947), false, true, false, 6},
        {EVariant(AD_DATUM), false, false, false, 0},
    };
    CPersoon* p = A()->persoon(0);
    for (const Case& c : cases) {
        Zet(A()->geboorte(0), "dGeboorte", c.geboren);
        const std::string what = c.geboren.IsNil() ? "geen" : c.geboren.Get();
        EXPECT_EQ(Bool(p->Jonger65()), c.jonger) << what;
        EXPECT_EQ(Bool(p->Wordt65()), c.wordt) << what;
        EXPECT_EQ(Bool(p->Ouder65()), c.ouder) << what;
        EXPECT_EQ(p->AantalMaanden65(), c.maanden65) << what;
        // The two counts always fill the year together, so a missing birth date yields twelve
        // months under 65.
        EXPECT_EQ(Int(p->AantalMaandenJongerDan65()), 12 - c.maanden65) << what;
        EXPECT_EQ(Bool(p->Is65Geworden()), c.wordt || c.ouder) << what;
    }
    Zet(A()->geboorte(0), "dGeboorte", EVariant(15, 3, 1947));
    // The 65th birthday is 15-3-2012, before 1-4 but not before 1-3.
    EXPECT_TRUE(p->Is65Voor(Dm(1, 4)));
    EXPECT_FALSE(p->Is65Voor(Dm(1, 3)));
    // Is65Na does not ask whether the birthday falls after the date: it holds for 30-12 with a
    // birthday in March, and fails only when the date is the last day of the year.
    EXPECT_FALSE(p->Is65Na(Dm(31, 12)));
    EXPECT_TRUE(p->Is65Na(Dm(30, 12)));
    // The birth date tested is the argument and not the person's own. Someone born on 1-1-1957
    // turns 55 on the first day of 2012 and still falls outside.
    EXPECT_TRUE(Bool(p->Tussen55En65(EVariant(1, 1, 1950))));
    EXPECT_FALSE(Bool(p->Tussen55En65(EVariant(1, 1, 1957))));
    EXPECT_FALSE(Bool(p->Tussen55En65(EVariant(AD_DATUM))));
    EXPECT_TRUE(p->DatumOverlijden().IsNil());
    EXPECT_FALSE(p->NetGeen65Geworden());
}

TEST(CalendarHelpers, DayCountsAtThirtyDaysAMonth) {
    ScopedTestHost host;
    // The count is thirty times the difference in months plus the difference in days, with day 31
    // taken as 30. From 16-1 to 15-2 is 30 - 1 = 29, and 1-1 to 31-12 is 330 + 30 = 360. The first
    // day is not counted, unlike in the month counts above. A reversed period, one across two
    // years or an empty date gives 0, never nil.
    struct Case {
        EVariant b, e;
        int dagen;
    } cases[] = {
        {EVariant(1, 1, 2012), EVariant(1, 1, 2012), 0},
        {EVariant(1, 1, 2012), EVariant(31, 12, 2012), 360},
        {EVariant(16, 1, 2012), EVariant(15, 2, 2012), 29},
        {EVariant(31, 1, 2012), EVariant(1, 2, 2012), 0},
        {EVariant(1, 3, 2012), EVariant(31, 3, 2012), 30},
        {EVariant(1, 2, 2012), EVariant(29, 2, 2012), 28},
        {EVariant(1, 1, 2012), EVariant(1, 2, 2012), 30},
        {EVariant(2, 3, 2012), EVariant(1, 3, 2012), 0},
        {EVariant(1, 12, 2011), EVariant(31, 1, 2012), 0},
        {EVariant(1, 1, 2011), EVariant(1, 1, 2012), 0},
        {EVariant(AD_DATUM), EVariant(1, 1, 2012), 0},
        {EVariant::NULLVariant, EVariant(1, 1, 2012), 0},
    };
    for (const Case& c : cases) {
        const EVariant d = ZQCAGOM::AantalDagenPeriode(c.b, c.e);
        ASSERT_FALSE(d.IsNil());
        EXPECT_EQ(Int(d), c.dagen) << c.b.Format(nullptr) << " " << c.e.Format(nullptr);
    }
}

TEST(CalendarHelpers, NextAndPreviousDaysAndMonthEnds) {
    ScopedTestHost host;
    const auto same = [](const EVariant& v, int d, int m, int y) {
        return v.Day() == d && v.Month() == m && v.Year() == y;
    };
    EXPECT_TRUE(same(ZQCAGOM::DatumMin1Dag(EVariant(1, 3, 2012)), 29, 2, 2012));
    EXPECT_TRUE(same(ZQCAGOM::DatumMin1Dag(EVariant(1, 1, 2012)), 31, 12, 2011));
    EXPECT_TRUE(same(ZQCAGOM::DatumPlus1Dag(EVariant(28, 2, 2012)), 29, 2, 2012));
    EXPECT_TRUE(same(ZQCAGOM::DatumPlus1Dag(EVariant(29, 2, 2012)), 1, 3, 2012));
    EXPECT_TRUE(same(ZQCAGOM::DatumPlus1Dag(EVariant(31, 12, 2012)), 1, 1, 2013));
    // A century year is a leap year only when 400 divides it, so 1900 and 2000 differ.
    EXPECT_TRUE(same(ZQCAGOM::EindeMaand(2, 1900), 28, 2, 1900));
    EXPECT_TRUE(same(ZQCAGOM::EindeMaand(2, 2000), 29, 2, 2000));
    EXPECT_TRUE(same(ZQCAGOM::BeginBelastingjaar(), 1, 1, 2012));
    EXPECT_TRUE(same(ZQCAGOM::EindeBelastingjaar(), 31, 12, 2012));
    EXPECT_TRUE(same(ZQCAGOM::EindeJaar(EVariant(5, 5, 2010)), 31, 12, 2010));
    EXPECT_TRUE(Bool(ZQCAGOM::HeleMaand(EVariant(1, 4, 2012), EVariant(30, 4, 2012))));
    EXPECT_FALSE(Bool(ZQCAGOM::HeleMaand(EVariant(2, 4, 2012), EVariant(30, 4, 2012))));
    EXPECT_FALSE(Bool(ZQCAGOM::HeleMaand(EVariant(1, 4, 2012), EVariant(29, 4, 2012))));
    // The period may span several months, as long as it starts on a first day and ends on a last
    // one.
    EXPECT_TRUE(Bool(ZQCAGOM::HeleMaand(EVariant(1, 3, 2012), EVariant(30, 6, 2012))));
    // An empty date and the null variant must act alike: the date helpers pass the emptiness on as
    // nil, while HeleMaand answers false.
    for (const EVariant& leeg : {EVariant(AD_DATUM), EVariant::NULLVariant}) {
        EXPECT_TRUE(ZQCAGOM::DatumMin1Dag(leeg).IsNil());
        EXPECT_TRUE(ZQCAGOM::DatumPlus1Dag(leeg).IsNil());
        EXPECT_TRUE(ZQCAGOM::BeginMaand(leeg).IsNil());
        EXPECT_TRUE(ZQCAGOM::EindeMaand(leeg).IsNil());
        EXPECT_TRUE(ZQCAGOM::BeginJaar(leeg).IsNil());
        EXPECT_TRUE(ZQCAGOM::EindeJaar(leeg).IsNil());
        EXPECT_FALSE(Bool(ZQCAGOM::HeleMaand(leeg, EVariant(30, 4, 2012))));
    }
}

}  // namespace
