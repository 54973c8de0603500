// The rule kit's rounding of computed amounts to whole euros, at the edges where a decimal
// product lies just below or above its binary double; the smaller and larger of two values.

#include <gtest/gtest.h>

#include "runtime/blocks/RegelKit.h"
#include "tests/runtime/values/ValueTestUtil.h"

namespace {

struct Rij {
    double invoer;
    double verwacht;
};

TEST(RegelKitRounding, UpTakesWholeCentsFirstThenRoundsUp) {
    const Rij rijen[] = {
        {17.009999999999998, 18},  // 17.01 as a product gives it: a whole cent, so up
        {17.01, 18},
        {17.0, 17},
        {17.004, 17},  // a fraction below a cent is dropped
        {17.0099, 17},
        {10001 * 0.007, 70},  // 70.007
        {10150 * 0.007, 72},  // 71.05
        {1701 * 0.01, 18},    // 17.01 as a product
        {17.99, 18},
        {16.999999999999996, 17},  // meant as 17.00
        {0.1 + 0.2, 1},
        {100 * 0.29, 29},  // 28.999999999999996
        {103.98, 104},
        {0.0, 0},
        {0.004, 0},
        {-2.7, -2},  // a negative amount loses its fraction
        {-0.004, 0},
        {9999999999.01, 10000000000},
    };
    for (const Rij& r : rijen) {
        EXPECT_EQ(Double(kit::NaarBoven(EVariant(r.invoer))), r.verwacht) << r.invoer;
        EXPECT_EQ(kit::NaarBoven(r.invoer), r.verwacht) << r.invoer;
    }
}

TEST(RegelKitRounding, UpLeavesEmptyAmountsAndPlainNumbersAlone) {
    EXPECT_TRUE(kit::NaarBoven(EVariant(WS_BEDRAG)).IsNil());
    EVariant getal(17.25);
    getal.SetSubtype(WS_GETAL);
    EXPECT_EQ(Double(kit::NaarBoven(getal)), 17.25);
}

TEST(RegelKitKleinsteGrootste, EmptySideGivesTheOtherAndTiesTheSecond) {
    const EVariant nil(AD_WAARDE);
    EXPECT_EQ(Describe(kit::KleinsteNietLeeg(nil, EVariant(7))), "0:7");
    EXPECT_EQ(Describe(kit::KleinsteNietLeeg(EVariant(7), nil)), "0:7");
    EXPECT_EQ(Describe(kit::KleinsteNietLeeg(nil, nil)), "0:nil");
    EXPECT_EQ(Describe(kit::GrootsteNietLeeg(EVariant(), EVariant(7))), "0:7");
    EXPECT_EQ(Describe(kit::KleinsteNietLeeg(EVariant(3), EVariant(7))), "0:3");
    EXPECT_EQ(Describe(kit::GrootsteNietLeeg(EVariant(3), EVariant(7))), "0:7");
    // Equal values give the second, with its subtype and decimals.
    const EVariant second = kit::KleinsteNietLeeg(Amount(5), Amount(5, WS_GETAL, 2));
    EXPECT_FALSE(second.IsBedrag());
    EXPECT_EQ(second.Decimals(), 2);
    EXPECT_EQ(kit::GrootsteNietLeeg(Amount(5), Amount(5, WS_GETAL, 2)).Decimals(), 2);
    // Texts have no order: the second.
    EXPECT_EQ(Describe(kit::KleinsteNietLeeg(EVariant("a"), EVariant("b"))), "3:b");
}

}  // namespace
