// The computations of the personal deductions as tables, with the tax-year parameters.

#include <gtest/gtest.h>

#include "form/deductions/AftrekRekenen.h"
#include "runtime/values/Valuta.h"
#include "tests/form/deductions/Tekst.h"

namespace {

// GoogleTest builds a new fixture for each test, so the four parameter sets are read again from
// their tables and no test can see another's changes. Members are constructed in the order they
// are declared, so valuta exists before the first parameter set is read and outlives the last one.
class AftrekRekenenTest : public ::testing::Test {
protected:
    ValutaClass valuta;
    aftrek::ZorgParameters zorg = aftrek::ZorgParameters::UitTabel();
    aftrek::GiftenParameters giften = aftrek::GiftenParameters::UitTabel();
    aftrek::KinderParameters kinderen = aftrek::KinderParameters::UitTabel();
    aftrek::WeekendParameters weekend = aftrek::WeekendParameters::UitTabel();
};

// An amount-typed variant that holds no amount. The functions below must tell it apart from 0: no
// entry gives an empty result, while an entered 0 is calculated with.
const EVariant kLeeg(WS_BEDRAG);

// ASSERT_FALSE returns from this helper only. An empty result therefore skips the Double read, but
// the calling test goes on to its next case, and the label tells which case failed.
void IsBedrag(const EVariant& v, double verwacht, const char* wat) {
    ASSERT_FALSE(v.IsNil()) << wat;
    EXPECT_DOUBLE_EQ(Double(v), verwacht) << wat;
}

TEST_F(AftrekRekenenTest, HealthcareThresholdByBracketMinimumAndPartner) {
    struct Geval {
        double inkomen;
        bool partner;
        double drempel;
    };
    // The 50000 row also fixes where rounding happens. The first bracket is cut to 653 before the
    // second part of 596.965 is added, which gives 1249. Adding to the unrounded 653.697 would
    // give 1250.662, so 1250. Zero and negative incomes still get the minimum.
    const Geval gevallen[] = {
        {39618, false, 653},   // 653.697 at the bracket end, rounded down
        {39618, true, 653},    // above the doubled minimum
        {50000, false, 1249},  // 653 + 10382 x 0.0575 = 1249.965
        {5000, false, 125},    // 82.5 is below the minimum
        {5000, true, 250},     // twice the minimum with a whole-year partner
        {0, false, 125},      {-20000, true, 250},
    };
    for (const Geval& g : gevallen) {
        IsBedrag(aftrek::DrempelZorgkosten(EVariant(g.inkomen), g.partner, zorg), g.drempel,
                 std::to_string(g.inkomen).c_str());
    }
}

TEST_F(AftrekRekenenTest, FamilyHelpThresholdTakesTheWholeIncomeAtItsBracketRate) {
    // The rate of the bracket reached applies from the first euro, so the threshold jumps at a
    // bound: one euro more than 45890 takes it from 458 to 917. The pairs on both sides of each
    // bound pin the inclusive upper limits.
    const std::pair<double, double> gevallen[] = {
        {30593, 0},     // first bracket, bound inclusive: 0 %
        {30594, 305},   // 1 % of the whole income: 305.94
        {40000, 400},   // 1 %
        {45890, 458},   // 458.90 at the second bound
        {45891, 917},   // 2 %: 917.82
        {61181, 1223},  // 1223.62
        {61182, 1835},  // 3 %: 1835.46
        {-5000, 0},     // never below 0
    };
    for (const auto& [inkomen, drempel] : gevallen)
        IsBedrag(aftrek::DrempelGezinshulp(EVariant(inkomen), zorg), drempel,
                 std::to_string(inkomen).c_str());
    // The threshold comes off the costs with 0 as the floor: 500 - 400 = 100, and 300 - 400
    // becomes 0. Empty costs stay empty instead of turning into that 0.
    IsBedrag(aftrek::MinDrempel(EVariant(500), EVariant(400)), 100, "500 over 400");
    IsBedrag(aftrek::MinDrempel(EVariant(300), EVariant(400)), 0, "below the threshold");
    EXPECT_TRUE(aftrek::MinDrempel(kLeeg, EVariant(400)).IsNil());
}

TEST_F(AftrekRekenenTest, IncreaseAtItsIncomeLimitForBothRatesRoundedUp) {
    // The income limit is inclusive: 34055 still gets the increase and one euro more loses it.
    EXPECT_TRUE(aftrek::KrijgtVerhoging(EVariant(34055), zorg));
    EXPECT_FALSE(aftrek::KrijgtVerhoging(EVariant(34056), zorg));
    IsBedrag(aftrek::Verhoging(EVariant(1000), zorg.verhogingPerc), 400, "40 %");
    IsBedrag(aftrek::Verhoging(EVariant(1000), zorg.verhogingPerc65), 1130, "113 %");
    // 333.33 x 0.4 = 133.332 is first cut to 133.33. The cents that remain still push the result
    // up to 134.
    IsBedrag(aftrek::Verhoging(EVariant(333.33), zorg.verhogingPerc), 134, "133.332 up");
    // A fraction below a cent is dropped before rounding up: 175.0175 x 0.4 = 70.007.
    IsBedrag(aftrek::Verhoging(EVariant(175.0175), zorg.verhogingPerc), 70, "70.007");
    EXPECT_TRUE(aftrek::Verhoging(kLeeg, zorg.verhogingPerc).IsNil());
}

TEST_F(AftrekRekenenTest, GiftThresholdAndMaximumOfOrdinaryGifts) {
    // One percent of the income with 60 as the least: 4000 gives 40, so 60 applies, while 7050.50
    // gives 70.505, which is rounded down to 70.
    IsBedrag(aftrek::DrempelGiften(EVariant(4000), giften), 60, "minimum");
    IsBedrag(aftrek::DrempelGiften(EVariant(7050.50), giften), 70, "70.505 down");
    IsBedrag(aftrek::DrempelGiften(EVariant(0), giften), 60, "no income");
    // The maximum is ten percent of the income, rounded up, plus the cultural extra. An empty
    // extra counts as nothing, and a negative income gives 0 instead of lowering the maximum.
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(33333), kLeeg, giften), 3334, "3333.3 up");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(33333), EVariant(26), giften), 3360,
             "with the cultural extra");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(0), EVariant(26), giften), 26, "extra alone");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(-100), kLeeg, giften), 0, "nothing");
}

TEST_F(AftrekRekenenTest, CulturalExtraIsCappedAndSharedPeriodicFirst) {
    // The second argument is the room still left under the cap. A quarter of 6000 is 1500, more
    // than the 1250 available, so 1250 comes out. A quarter of 101 stays below it and is only
    // rounded up.
    IsBedrag(aftrek::ExtraCultureel(EVariant(101), EVariant(1250), giften), 26, "25.25 up");
    IsBedrag(aftrek::ExtraCultureel(EVariant(6000), EVariant(1250), giften), 1250, "capped");
    EXPECT_TRUE(aftrek::ExtraCultureel(kLeeg, EVariant(1250), giften).IsNil());
    // What the periodic gifts leave of the common maximum.
    IsBedrag(aftrek::RestMaximumCultureel(EVariant(1250), giften), 0, "all taken");
    // The remainder found here is what the ordinary gifts receive as their cap: 1250 - 1000 = 250.
    // The last amount check in this test passes exactly that 250 back in.
    IsBedrag(aftrek::RestMaximumCultureel(EVariant(1000), giften), 250, "1000 taken");
    IsBedrag(aftrek::RestMaximumCultureel(kLeeg, giften), 1250, "no periodic extra");
    IsBedrag(aftrek::ExtraCultureel(EVariant(1000), EVariant(250), giften), 250, "at the rest");
    EXPECT_EQ(Tekst(aftrek::TekstPercentage(giften.cultureelPerc)), "25%");
}

TEST_F(AftrekRekenenTest, OrdinaryDeductionWithItsMaximumAndFloorTexts) {
    struct Geval {
        double giften, drempel, maximum, aftrek;
        const char* tekst;
    };
    // Gifts equal to the threshold also give 0 but carry no text, so the floor text needs gifts
    // strictly below it. In the capped row 5000 - 60 = 4940 exceeds 3334, and the maximum comes
    // out.
    const Geval gevallen[] = {
        {50, 60, 3334, 0, " (minimaal)"},
        {5000, 60, 3334, 3334, " (maximaal)"},
        {1000, 60, 3334, 940, ""},
        {60, 60, 3334, 0, ""},
    };
    for (const Geval& g : gevallen) {
        const EVariant a =
            aftrek::GewoneAftrek(EVariant(g.giften), EVariant(g.drempel), EVariant(g.maximum));
        IsBedrag(a, g.aftrek, std::to_string(g.giften).c_str());
        // The text function is not given the maximum. It has to work from the computed deduction,
        // so it must receive the result of GewoneAftrek for the same gifts and threshold.
        EXPECT_EQ(Tekst(aftrek::TekstGewoneAftrek(EVariant(g.giften), EVariant(g.drempel), a)),
                  g.tekst)
            << g.giften;
    }
    EXPECT_TRUE(aftrek::GewoneAftrek(kLeeg, EVariant(60), EVariant(100)).IsNil());
}

// ---- Maintenance of children ----

TEST_F(AftrekRekenenTest, AgeAtTheStartOfEachQuarterGoesByTheMonthOfBirth) {
    struct Geval {
        int jaar, maand;    // of birth
        int leeftijden[4];  // in the quarters starting in January, April, July and October
    };
    // The age is the difference in years, less one unless the birth month lies before the
    // quarter's first month. For June 1994 the difference is 18: April gives 17 and July gives 18.
    // A result of -1 means not yet born, and q = 0 to 3 stands for months 1, 4, 7 and 10.
    const Geval gevallen[] = {
        {2012, 3, {-1, 0, 0, 0}},   // born in the year: nothing before the birth month
        {2012, 4, {-1, -1, 0, 0}},  // born in April: the April quarter counts as not yet born
        {2012, 12, {-1, -1, -1, -1}}, {1994, 6, {17, 17, 18, 18}},  // turns 18 in June
        {1991, 6, {20, 20, 21, 21}},                                // turns 21 in June
        {1991, 1, {20, 21, 21, 21}},  // born in January: 21 from April
        {2006, 10, {5, 5, 5, 5}},     // turns 6 in October: the October quarter still 5
    };
    for (const Geval& g : gevallen)
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(aftrek::LeeftijdInKwartaal(2012, g.jaar, g.maand, 1 + 3 * q), g.leeftijden[q])
                << g.jaar << "-" << g.maand << " quarter " << q + 1;
}

TEST_F(AftrekRekenenTest, QuarterTableRowByRow) {
    struct Geval {
        int leeftijd;
        double kosten;
        char thuis, aandeel;
        double aftrek;  // -1: empty
    };
    // In the two answer columns a plain 0 means unanswered, whereas '0' is an answer character. At
    // 18 to 20 the outcome depends on costs and answers: 900 without a share gives nothing, with
    // '5' it gives 710, and '9' needs costs of 1065 together with 'N'.
    const Geval gevallen[] = {
        {0, 408, 0, 0, 295},        {5, 408, 0, 0, 295},       {6, 408, 0, 0, 355},
        {11, 5000, 0, 0, 355},      {12, 408, 0, 0, 415},      {17, 408, 0, 0, 415},
        {10, 407, 0, 0, -1},        {-1, 500, 0, 0, -1},       {21, 5000, 'N', '9', -1},
        {18, 408, 0, 0, 355},       {20, 709, 0, 0, 355},                              // row 4
        {19, 900, 0, '0', 355},     {19, 900, 0, '5', 710},    {19, 900, 0, '9', -1},  // rows 5, 6
        {19, 1065, 'J', '0', 355},  {19, 1065, 'J', '5', 710}, {19, 1065, 'J', '9', -1},   // 7, 8
        {19, 1065, 'N', '9', 1065}, {19, 1065, 'N', '5', 710}, {19, 1065, 'N', '0', 355},  // 9-11
        {19, 1065, 0, '9', -1},     {19, 900, 0, 0, -1},
    };
    for (const Geval& g : gevallen) {
        const EVariant a = aftrek::KwartaalAftrek(EVariant(g.leeftijd), EVariant(g.kosten), g.thuis,
                                                  g.aandeel, kinderen);
        // No deduction in the table is negative, so -1 can mark the rows whose result must be
        // empty. An expected 0 would be a different outcome.
        if (g.aftrek < 0) {
            EXPECT_TRUE(a.IsNil()) << g.leeftijd << " " << g.kosten << " " << g.aandeel;
        } else {
            IsBedrag(a, g.aftrek,
                     (std::to_string(g.leeftijd) + " " + std::to_string(g.kosten)).c_str());
        }
    }
    EXPECT_TRUE(aftrek::KwartaalAftrek(EVariant(AD_WAARDE), EVariant(500), 0, 0, kinderen).IsNil());
    EXPECT_TRUE(aftrek::KwartaalAftrek(EVariant(3), kLeeg, 0, 0, kinderen).IsNil());
}

TEST_F(AftrekRekenenTest, HalvesAreRoundedUp) {
    // 295 / 2 = 147.5 becomes 148 and 1065 / 2 = 532.5 becomes 533, while 710 divides evenly and
    // stays 355.
    const double tabel[][2] = {{295, 148}, {355, 178}, {415, 208}, {710, 355}, {1065, 533}};
    for (const auto& t : tabel)
        IsBedrag(aftrek::Helft(EVariant(t[0])), t[1], std::to_string(t[0]).c_str());
    EXPECT_TRUE(aftrek::Helft(kLeeg).IsNil());
}

// ---- Weekend visits ----

TEST_F(AftrekRekenenTest, WeekendVisitCostsAndCompensationFloor) {
    IsBedrag(aftrek::WeekendKosten(EVariant(100), EVariant(2), weekend), 39, "100 km, 2 days");
    // One extra kilometre adds 0.19 and the cents are kept. Rounding is not part of this function.
    IsBedrag(aftrek::WeekendKosten(EVariant(101), EVariant(2), weekend), 39.19, "101 km");
    EXPECT_TRUE(aftrek::WeekendKosten(kLeeg, EVariant(2), weekend).IsNil()) << "days only";
    EXPECT_TRUE(aftrek::WeekendKosten(EVariant(100), kLeeg, weekend).IsNil()) << "km only";

    struct Geval {
        double totaal, vergoeding, rest;  // -1: empty
    };
    // Compensation without costs gives 0, and only two empty inputs give an empty result.
    // Compensation above the costs stops at 0 as well.
    const Geval gevallen[] = {
        {300, 500, 0}, {300, -1, 300}, {-1, 500, 0}, {-1, -1, -1}, {800, 500, 300},
    };
    // Turns the table's -1 into an empty amount, so that an absent value and a real 0 remain
    // separate inputs.
    auto bedrag = [](double b) { return b < 0 ? kLeeg : EVariant(b); };
    for (const Geval& g : gevallen) {
        const EVariant r = aftrek::MinVergoeding(bedrag(g.totaal), bedrag(g.vergoeding));
        if (g.rest < 0)
            EXPECT_TRUE(r.IsNil()) << "both empty";
        else
            IsBedrag(r, g.rest,
                     (std::to_string(g.totaal) + " " + std::to_string(g.vergoeding)).c_str());
    }
}

}  // namespace
