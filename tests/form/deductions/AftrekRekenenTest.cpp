// The computations of the personal deductions as tables, with the tax-year parameters.

#include <gtest/gtest.h>

#include "form/deductions/AftrekRekenen.h"
#include "runtime/values/Valuta.h"
#include "tests/form/deductions/Tekst.h"

namespace {

class AftrekRekenenTest : public ::testing::Test {
protected:
    ValutaClass valuta;
    aftrek::ZorgParameters zorg = aftrek::ZorgParameters::UitTabel();
    aftrek::GiftenParameters giften = aftrek::GiftenParameters::UitTabel();
};

const EVariant kLeeg(WS_BEDRAG);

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
    IsBedrag(aftrek::MinDrempel(EVariant(500), EVariant(400)), 100, "500 over 400");
    IsBedrag(aftrek::MinDrempel(EVariant(300), EVariant(400)), 0, "below the threshold");
    EXPECT_TRUE(aftrek::MinDrempel(kLeeg, EVariant(400)).IsNil());
}

TEST_F(AftrekRekenenTest, IncreaseAtItsIncomeLimitForBothRatesRoundedUp) {
    EXPECT_TRUE(aftrek::KrijgtVerhoging(EVariant(34055), zorg));
    EXPECT_FALSE(aftrek::KrijgtVerhoging(EVariant(34056), zorg));
    IsBedrag(aftrek::Verhoging(EVariant(1000), zorg.verhogingPerc), 400, "40 %");
    IsBedrag(aftrek::Verhoging(EVariant(1000), zorg.verhogingPerc65), 1130, "113 %");
    IsBedrag(aftrek::Verhoging(EVariant(333.33), zorg.verhogingPerc), 134, "133.332 up");
    // A fraction below a cent is dropped before rounding up: 175.0175 x 0.4 = 70.007.
    IsBedrag(aftrek::Verhoging(EVariant(175.0175), zorg.verhogingPerc), 70, "70.007");
    EXPECT_TRUE(aftrek::Verhoging(kLeeg, zorg.verhogingPerc).IsNil());
}

TEST_F(AftrekRekenenTest, GiftThresholdAndMaximumOfOrdinaryGifts) {
    IsBedrag(aftrek::DrempelGiften(EVariant(4000), giften), 60, "minimum");
    IsBedrag(aftrek::DrempelGiften(EVariant(7050.50), giften), 70, "70.505 down");
    IsBedrag(aftrek::DrempelGiften(EVariant(0), giften), 60, "no income");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(33333), kLeeg, giften), 3334, "3333.3 up");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(33333), EVariant(26), giften), 3360,
             "with the cultural extra");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(0), EVariant(26), giften), 26, "extra alone");
    IsBedrag(aftrek::MaximumGewoneGiften(EVariant(-100), kLeeg, giften), 0, "nothing");
}

TEST_F(AftrekRekenenTest, CulturalExtraIsCappedAndSharedPeriodicFirst) {
    IsBedrag(aftrek::ExtraCultureel(EVariant(101), EVariant(1250), giften), 26, "25.25 up");
    IsBedrag(aftrek::ExtraCultureel(EVariant(6000), EVariant(1250), giften), 1250, "capped");
    EXPECT_TRUE(aftrek::ExtraCultureel(kLeeg, EVariant(1250), giften).IsNil());
    // What the periodic gifts leave of the common maximum.
    IsBedrag(aftrek::RestMaximumCultureel(EVariant(1250), giften), 0, "all taken");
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
        EXPECT_EQ(Tekst(aftrek::TekstGewoneAftrek(EVariant(g.giften), EVariant(g.drempel), a)),
                  g.tekst)
            << g.giften;
    }
    EXPECT_TRUE(aftrek::GewoneAftrek(kLeeg, EVariant(60), EVariant(100)).IsNil());
}

}  // namespace
