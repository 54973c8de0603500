// The study-cost computations as tables, with the tax-year parameters.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "form/deductions/ScholingRekenen.h"
#include "runtime/values/Valuta.h"

namespace {

class ScholingRekenenTest : public ::testing::Test {
protected:
    ValutaClass valuta;
};

// An amount, or empty for nullopt.
EVariant Studiebedrag(std::optional<double> v) {
    return v ? EVariant(*v) : EVariant(WS_BEDRAG);
}

void VerwachtStudiebedrag(const EVariant& v, std::optional<double> verwacht) {
    if (!verwacht) {
        EXPECT_TRUE(v.IsNil()) << Double(v);
        return;
    }
    ASSERT_FALSE(v.IsNil());
    EXPECT_NEAR(Double(v), *verwacht, 1e-9);
}

constexpr std::nullopt_t geen = std::nullopt;

TEST_F(ScholingRekenenTest, ThresholdAndCostsLessReimbursements) {
    struct Geval {
        std::optional<double> a, b, naDrempel, naVergoeding;
    };
    // a and b: the sum and the threshold (NaDrempel), the costs and the reimbursements
    // (KostenNaVergoeding).
    const Geval gevallen[] = {
        {400, 500, 0, 0},                                  // below the threshold: 0, not empty
        {20000, 500, 19500, 19500}, {geen, 500, geen, 0},  // reimbursements alone give 0
        {geen, geen, geen, geen},                          // nothing at all stays empty
        {500, geen, 500, 500},                             // no reimbursement subtracts nothing
        {500, 600, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << (g.a ? *g.a : -1) << " " << (g.b ? *g.b : -1));
        VerwachtStudiebedrag(scholing::NaDrempel(Studiebedrag(g.a), Studiebedrag(g.b)),
                             g.naDrempel);
        VerwachtStudiebedrag(scholing::KostenNaVergoeding(Studiebedrag(g.a), Studiebedrag(g.b)),
                             g.naVergoeding);
    }
    EXPECT_EQ(valuta.StudyCostThreshold(), 500);
    EXPECT_EQ(valuta.StudyCostWarning(), 15000);
}

TEST_F(ScholingRekenenTest, PeriodNormsRoundedUpAndOutOfRangeGivesNothing) {
    struct Geval {
        int jaar, soort, van, tot;
        std::optional<double> periode, totaal;
    };
    const Geval gevallen[] = {
        {2012, 1, 1, 12, 1664.12, 1665},  // 7 x 137.91 + 5 x 139.75
        {2012, 2, 1, 12, 2440.32, 2441},  // 8 x 201.75 + 4 x 206.58
        {2012, 1, 6, 10, 695.07, 696},
        {2007, 1, 7, 9, 383.01, 384},  // 126.88 + 127.88 (August) + 128.25
        {2001, 2, 9, 9, 156.56, 157},
        {2012, 1, 11, 3, geen, geen},  // last month before the first
        {2012, 1, 0, 3, geen, geen},   // months out of range
        {2012, 1, 3, 13, geen, geen},
        {2000, 1, 1, 2, geen, geen},  // years outside the tables
        {2013, 2, 1, 2, geen, geen},
        {2012, 3, 1, 2, geen, geen},  // no such kind
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message()
                     << g.jaar << "/" << g.soort << " " << g.van << "-" << g.tot);
        const EVariant periode =
            scholing::PeriodeNorm(scholing::NormTabel(g.jaar, g.soort), g.van, g.tot);
        VerwachtStudiebedrag(periode, g.periode);
        VerwachtStudiebedrag(scholing::NormTotaal(periode), g.totaal);
    }
    VerwachtStudiebedrag(scholing::NormTotaal(EVariant(-5.5)), 0);
}

TEST_F(ScholingRekenenTest, MonthAndYearCodesAreRangeChecked) {
    struct Geval {
        const char* code;
        int maand, jaar;
    };
    const Geval gevallen[] = {
        {"1", 1, 0},    {"12", 12, 0},     {"13", 0, 0},      {"0", 0, 0},
        {"-1", 0, 0},   {"2001", 0, 2001}, {"2011", 0, 2011}, {"2012", 0, 0},
        {"2000", 0, 0}, {"20x1", 0, 0},    {"99999", 0, 0},   {"", 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.code);
        EXPECT_EQ(scholing::Maand(EVariant(g.code)), g.maand);
        EXPECT_EQ(scholing::VorigJaar(EVariant(g.code)), g.jaar);
    }
    EXPECT_EQ(scholing::Maand(EVariant(AD_STRING)), 0);
}

TEST_F(ScholingRekenenTest, OverlappingPeriodsAndYearsChosenTwice) {
    using P = scholing::Periode;
    struct Geval {
        std::vector<P> perioden;
        bool overlap;
    };
    const Geval gevallen[] = {
        {{{1, 6}, {5, 8}}, true},  {{{1, 6}, {7, 12}}, false},
        {{{3, 3}, {3, 3}}, true},  {{{11, 3}, {1, 2}}, false},  // an invalid period marks nothing
        {{{0, 4}, {1, 2}}, false},                              // nor one with a month out of range
        {{{1, 12}}, false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(scholing::Overlapt(g.perioden), g.overlap);

    struct JaarGeval {
        std::vector<int> jaren;
        bool dubbel;
    };
    const JaarGeval jaren[] = {
        {{2005, 2005}, true},  {{2005, 2006}, false},   {{2001, 2011, 2001}, true},
        {{2012, 2012}, false},  // outside the earlier years: no mark, never an index
        {{0, 0}, false},       {{-7, 99999, 1}, false},
    };
    for (const JaarGeval& g : jaren)
        EXPECT_EQ(scholing::DubbelJaar(g.jaren), g.dubbel);
}

TEST_F(ScholingRekenenTest, GrantOfTheTaxYear) {
    struct Geval {
        char vraag;
        std::optional<double> w, n, b;
        std::optional<double> subtotaal, totaal;
    };
    const Geval gevallen[] = {
        {'J', 1500, 1000, 0, 1000, 1000},  // W - N below N: at least N
        {'J', 3000, 1000, 0, 2000, 2000},
        {'J', 3000, 1000, 500, 2000, 1500},
        {'N', 3000, 1665, 2000, 1665, 0},  // never negative; W - N below N
        {'N', geen, 1665, 1000, geen, 665},
        {'J', geen, 1000, 400, geen, 0},  // no costs: minus the grant, floored
        {'J', geen, 1000, geen, geen, geen},
        {'\0', 3000, 1000, 0, 2000, geen},  // unanswered
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.vraag << " " << (g.w ? *g.w : -1));
        const EVariant sub = scholing::BeursSubtotaal(Studiebedrag(g.w), Studiebedrag(g.n));
        VerwachtStudiebedrag(sub, g.subtotaal);
        VerwachtStudiebedrag(
            scholing::BeursTotaal(g.vraag, sub, Studiebedrag(g.n), Studiebedrag(g.b)), g.totaal);
    }
}

TEST_F(ScholingRekenenTest, EarlierYearAmountInEveryBranch) {
    struct Geval {
        double n, l, b;
        std::optional<double> w;
        char antwoord;
        double bedrag;
    };
    const Geval gevallen[] = {
        {1200, 1000, 800, geen, '\0', 1000},  // N > L and B <= L: the loan
        {1200, 1000, 1500, geen, 'N', 700},   // N < B: min(L, N - (B - L))
        {1200, 1000, 2500, geen, 'N', 0},     // min(1000, -300), floored
        {900, 1000, 800, geen, 'N', 1000},    // N >= B: the loan
        {900, 1000, 800, 2500, 'J', 1000},    // X = 800 > 0
        {900, 1000, 800, 1500, 'J', 800},     // X = -200
        {900, 1000, 800, 500, 'J', 0},        // X = -1200, never negative
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.n << " " << g.l << " " << g.b << " " << g.antwoord);
        VerwachtStudiebedrag(scholing::VorigJaarBedrag(EVariant(g.n), EVariant(g.l), EVariant(g.b),
                                                       Studiebedrag(g.w), g.antwoord),
                             g.bedrag);
    }
}

TEST_F(ScholingRekenenTest, WhichQuestionAppliesToAnEarlierYear) {
    using V = scholing::Vraag;
    struct Geval {
        int jaar;
        double n, l, b;
        bool naJuni;
        V vraag;
    };
    const Geval gevallen[] = {
        {2008, 900, 1000, 800, false, V::werkelijk},  // March to June
        {2008, 900, 1000, 800, true, V::herrekend},   // ending in July
        {2009, 900, 1000, 800, false, V::herrekend},   {2007, 900, 1000, 800, true, V::werkelijk},
        {2007, 1200, 1000, 1500, false, V::werkelijk},  // B > L
        {2009, 1200, 1000, 800, false, V::geen},        // N > L and B <= L: none
        {0, 900, 1000, 800, false, V::geen},            // no year
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.jaar);
        const bool gesteld =
            scholing::VraagGesteld(g.jaar, EVariant(g.n), EVariant(g.l), EVariant(g.b));
        EXPECT_EQ(scholing::WelkeVraag(gesteld, g.jaar, g.naJuni), g.vraag);
    }
    EXPECT_FALSE(scholing::VraagGesteld(2009, EVariant(WS_BEDRAG), EVariant(1000), EVariant(800)));
    EXPECT_FALSE(scholing::VraagGesteld(2009, EVariant(900), EVariant(1000), EVariant(WS_BEDRAG)));
}

}  // namespace
