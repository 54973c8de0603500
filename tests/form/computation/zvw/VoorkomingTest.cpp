// The reliefs for foreign income and tax levied elsewhere, from the figures they read: the
// pro-rata box 1 tax and its rounding up, the exemption and credit methods of box 1 with the rest
// of the tax, the box 2 relief as the smallest of three figures, the box 3 factor and the cap of
// the source tax. Amounts are worked out by hand in the comments.

#include <gtest/gtest.h>

#include "form/computation/assessment/Voorkoming.h"

namespace {

using namespace voorkoming;

EVariant B(long euro) {
    return EVariant(euro);
}
EVariant E() {
    return EVariant(WS_BEDRAG);
}

::testing::AssertionResult Gelijk(const EVariant& a, const EVariant& b) {
    if (a.IsNil() && b.IsNil()) return ::testing::AssertionSuccess();
    if (a.IsNil() != b.IsNil() || Double(a) != Double(b))
        return ::testing::AssertionFailure()
               << (a.IsNil() ? std::string("<leeg>") : a.Get())
               << " != " << (b.IsNil() ? std::string("<leeg>") : b.Get());
    return ::testing::AssertionSuccess();
}

TEST(Voorkoming, ProRataBoxOneTax) {
    struct Geval {
        EVariant v, s1, i, verwacht;
    };
    const Geval gevallen[] = {
        {B(12345), B(10000), B(50000), B(2469)},   // 10,000 x 0.2469 is exact
        {B(1), B(100), B(3), B(34)},               // 33.33 rounded up
        {B(50000), B(10000), B(50000), B(10000)},  // the whole income abroad: all of S1
        {B(60000), B(10000), B(50000), B(10000)},
        {B(0), B(10000), B(50000), B(0)},
        {B(-5), B(10000), B(50000), B(0)},
        {B(100), B(0), B(50000), B(0)},  // no box 1 tax
        {B(100), B(10000), B(0), B(0)},  // no income to divide by
        {B(100), B(10000), E(), B(0)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(Double(g.v));
        EXPECT_TRUE(Gelijk(CorrectieBox1(g.v, g.s1, g.i), g.verwacht));
    }
}

TEST(Voorkoming, ExemptionMethodOfBoxOne) {
    EXPECT_TRUE(Gelijk(VrijstellingBox1(B(12345), B(40000), B(2469)), B(2469)));
    EXPECT_TRUE(VrijstellingBox1(E(), B(40000), B(0)).IsNil());
    EXPECT_TRUE(Gelijk(VrijstellingBox1(B(12345), B(0), B(2469)), B(0)));
}

TEST(Voorkoming, CreditMethodOfBoxOne) {
    // Wages abroad 10,000 of an income of 50,000 with a box 1 tax of 10,000: pro rata 2,000.
    const EVariant correctie = CorrectieBox1(B(10000), B(10000), B(50000));
    ASSERT_TRUE(Gelijk(correctie, B(2000)));
    EXPECT_TRUE(Gelijk(VerrekeningBox1(B(10000), B(1500), B(10000), B(40000), correctie), B(1500)));
    EXPECT_TRUE(Gelijk(VerrekeningBox1(B(10000), B(2500), B(10000), B(40000), correctie), B(2000)));
    // Only 800 of the box 1 tax left after the reliefs before it.
    EXPECT_TRUE(Gelijk(VerrekeningBox1(B(10000), B(2500), B(800), B(40000), correctie), B(800)));
    EXPECT_TRUE(Gelijk(VerrekeningBox1(B(10000), B(2500), B(0), B(40000), correctie), B(0)));
    // No taxable box 1 income; no foreign tax withheld; no income under the credit method.
    EXPECT_TRUE(Gelijk(VerrekeningBox1(B(10000), B(2500), B(10000), B(0), correctie), B(0)));
    EXPECT_TRUE(VerrekeningBox1(B(10000), E(), B(10000), B(40000), correctie).IsNil());
    EXPECT_TRUE(VerrekeningBox1(E(), B(2500), B(10000), B(40000), correctie).IsNil());
}

TEST(Voorkoming, BoxTwoReliefIsTheSmallestOfThree) {
    // Foreign income 10,000 of 40,000 with a box 2 tax of 10,000: pro rata 2,500; at 25 % also
    // 2,500; withheld 1,500.
    const EVariant elders = EldersBox2(B(10000), B(40000), B(10000));
    EXPECT_TRUE(Gelijk(elders, B(2500)));
    EXPECT_TRUE(
        Gelijk(VerrekeningBox2(B(40000), B(1500), B(10000), 0.25, elders, B(10000)), B(1500)));
    EXPECT_TRUE(Gelijk(VerrekeningBox2(B(40000), E(), B(10000), 0.25, elders, B(10000)), B(2500)));
    EXPECT_TRUE(Gelijk(VerrekeningBox2(B(0), B(1500), B(10000), 0.25, elders, B(10000)), B(0)));
    // Capped at the box 2 tax.
    EXPECT_TRUE(Gelijk(VerrekeningBox2(B(40000), B(3000), B(20000), 0.25, E(), B(2000)), B(2000)));
    // 1,001 at 25 % is 250.25, rounded up.
    EXPECT_TRUE(Gelijk(VerrekeningBox2(B(40000), E(), B(1001), 0.25, E(), B(10000)), B(251)));
    EXPECT_TRUE(Gelijk(EldersBox2(B(10000), B(0), B(10000)), B(0)));
    EXPECT_TRUE(EldersBox2(E(), B(40000), B(10000)).IsNil());
    EXPECT_TRUE(Gelijk(EldersBox2(B(50000), B(40000), B(10000)), B(10000)));
}

TEST(Voorkoming, BoxThreeFactorAndSourceTax) {
    // Foreign assets 100,000 of a base of 300,000: a third of the box 3 tax of 1,200, exactly 400.
    const EVariant factor = FactorBuitenland(B(100000), B(300000));
    EXPECT_TRUE(Gelijk(EldersBox3(B(1200), factor), B(400)));
    EXPECT_TRUE(Gelijk(EldersBox3(B(1200), FactorBuitenland(B(500000), B(300000))), B(1200)));
    EXPECT_TRUE(FactorBuitenland(E(), B(300000)).IsNil());
    EXPECT_TRUE(EldersBox3(B(1200), FactorBuitenland(E(), B(300000))).IsNil());
    EXPECT_TRUE(Gelijk(FactorBuitenland(B(0), B(300000)), B(0)));
    EXPECT_TRUE(Gelijk(FactorBuitenland(B(100000), B(0)), B(0)));
    EXPECT_TRUE(Gelijk(EldersBox3(B(1200), FactorBuitenland(B(0), B(300000))), B(0)));
    // The source tax takes at most what the exemption relief left: 1,200 - 400 = 800.
    EXPECT_TRUE(Gelijk(BronbelastingBox3(B(300), B(1200), B(400)), B(300)));
    EXPECT_TRUE(Gelijk(BronbelastingBox3(B(900), B(1200), B(400)), B(800)));
    EXPECT_TRUE(BronbelastingBox3(E(), B(1200), B(400)).IsNil());
}

}  // namespace
