// The days of Zvw obligation for every case of the count: insured all year or part of it, with
// military service before, inside, around or after the insured period, and a service that ends on
// 31 December. Dates are of tax year 2012; 30-day months, 360 days for the whole year.

#include <gtest/gtest.h>

#include "form/computation/zvw/ZvwDagen.h"
#include "tests/support/TestHost.h"

namespace {

EVariant D(int d, int m) {
    return EVariant(d, m, 2012);
}
EVariant Dm(int d, int m) {
    return EVariant(d, m);
}

struct Geval {
    const char* naam;
    EVariant p, a, av, at, mv, mt;
    EVariant verwacht;  // empty: the empty amount
};

class ZvwDagen : public ::testing::Test {
protected:
    ScopedTestHost host;
};

TEST_F(ZvwDagen, EachCaseOfTheCount) {
    const EVariant leeg(AD_DAGMND);
    const EVariant geen(WS_BEDRAG);
    const Geval gevallen[] = {
        // 1: insured the whole year, no service: 360 whatever the AWBZ days are.
        {"1 heel jaar", 360, 100, D(1, 1), D(31, 12), leeg, leeg, 360},
        // 2: insured part of the year, no service: the AWBZ days.
        {"2 deel jaar", 179, 179, D(1, 1), D(30, 6), leeg, leeg, 179},
        {"2 vrijgesteld", 179, 0, D(1, 1), D(30, 6), leeg, leeg, 0},
        // 3: insured the whole year, service 1 March - 31 May: 360 - 90.
        {"3 dienst", 360, 360, D(1, 1), D(31, 12), Dm(1, 3), Dm(31, 5), 270},
        // 3 with service to 31 December: counted to the end of the year, 360 - 90.
        {"3 tot 31 december", 360, 360, D(1, 1), D(31, 12), Dm(1, 10), Dm(31, 12), 270},
        {"3 heel jaar dienst", 360, 360, D(1, 1), D(31, 12), Dm(1, 1), Dm(31, 12), 0},
        // 4a: service covers the insured period 1 January - 30 June.
        {"4a", 179, 179, D(1, 1), D(30, 6), Dm(1, 1), Dm(30, 9), 0},
        // 4b: service after, or wholly before, the insured period.
        {"4b na", 179, 179, D(1, 1), D(30, 6), Dm(1, 7), Dm(30, 9), 179},
        {"4b voor", 180, 180, D(1, 7), D(31, 12), Dm(1, 2), Dm(31, 3), 180},
        // 4c: service 1 March - 30 April inside the insured period: 179 - 60.
        {"4c", 179, 179, D(1, 1), D(30, 6), Dm(1, 3), Dm(30, 4), 119},
        // 4d: service from before the insured period 1 March - 31 December to 31 May: 300 - 90.
        {"4d", 300, 300, D(1, 3), D(31, 12), Dm(1, 1), Dm(31, 5), 210},
        // 4e: service 1 March - 31 August from inside to past the end: 179 - 119.
        {"4e", 179, 179, D(1, 1), D(30, 6), Dm(1, 3), Dm(31, 8), 60},
        // No premium days, or more than a year, with service: no count.
        {"P leeg", geen, 179, D(1, 1), D(30, 6), Dm(1, 3), Dm(31, 8), geen},
        {"P boven 360", 361, 179, D(1, 1), D(30, 6), Dm(1, 3), Dm(31, 8), geen},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const EVariant dagen = zvw::PlichtDagen({g.p, g.a, g.av, g.at, g.mv, g.mt});
        if (g.verwacht.IsNil()) {
            EXPECT_TRUE(dagen.IsNil());
        } else {
            ASSERT_FALSE(dagen.IsNil());
            EXPECT_EQ(Double(dagen), Double(g.verwacht));
        }
    }
}

TEST_F(ZvwDagen, ServiceDaysCountTheLastDay) {
    EXPECT_EQ(Double(zvw::DagenDienstTotEnMet(Dm(1, 3), Dm(31, 5))), 90);
    EXPECT_EQ(Double(zvw::DagenDienstTotEnMet(Dm(15, 2), Dm(14, 3))), 30);
    EXPECT_EQ(Double(zvw::DagenDienstTotEnMet(Dm(1, 1), Dm(31, 12))), 360);
    EXPECT_EQ(Double(zvw::DagenDienstTotEnMet(Dm(16, 12), Dm(31, 12))), 15);
    // Reversed or incomplete periods count nothing.
    EXPECT_EQ(Double(zvw::DagenDienstTotEnMet(Dm(1, 6), Dm(31, 5))), 0);
    EXPECT_EQ(Double(zvw::DagenDienstTotEnMet(EVariant(AD_DAGMND), Dm(31, 5))), 0);
}

}  // namespace
