// Income and tax per bracket, the national-insurance premiums with their single rounding, the days
// of liability and the old-age pension rate around the 65th birthday. Every figure is worked out
// by hand from the tax-year parameters: bracket ends 18,945 / 33,863 (34,055 for persons born in
// 1945 or earlier, and without a birth date) / 56,491; rates 1.95 %, 10.8 %, 42 %, 52 %; premium
// rates AOW 17.9 %, Anw 1.1 %, AWBZ 12.15 %.

#include "tests/support/AssessmentFixture.h"

namespace {

// In the ink and bel columns L means a bracket without a figure, which is not the same as 0: one
// euro into bracket 2 is taxed 0.108, so bel is 0 there, while bracket 3 has L.
struct Schijven {
    const char* naam;
    int geboortejaar;  // 0: no birth date
    long inkomen;      // L: no box 1 income at all
    long ink[4];
    long bel[4];
    long subtotaal;
};

TEST_F(AssessmentTest, BracketSplitsAndTaxesByBirthYear) {
    const Schijven gevallen[] = {
        {"born 1950", 1950, 40000, {18945, 14918, 6137, L}, {369, 1611, 2577, L}, 4557},
        {"born 1946, the younger group",
         1946,
         40000,
         {18945, 14918, 6137, L},
         {369, 1611, 2577, L},
         4557},
        {"born 1945, longer bracket 2",
         1945,
         40000,
         {18945, 15110, 5945, L},
         {369, 1631, 2496, L},
         4496},
        {"no birth date, longer bracket 2",
         0,
         40000,
         {18945, 15110, 5945, L},
         {369, 1631, 2496, L},
         4496},
        {"all four brackets",
         1950,
         60000,
         {18945, 14918, 22628, 3509},
         {369, 1611, 9503, 1824},
         13307},
        {"end of bracket 1", 1950, 18945, {18945, L, L, L}, {369, L, L, L}, 369},
        {"one euro into bracket 2", 1950, 18946, {18945, 1, L, L}, {369, 0, L, L}, 369},
        {"income 0", 1950, 0, {0, L, L, L}, {0, L, L, L}, 0},
        {"no income", 1950, L, {L, L, L, L}, {L, L, L, L}, L},
    };
    for (const Schijven& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Has to come first: the "no income" case enters no wage, so its empty figures depend on
        // the wage of the case before it being gone.
        Opnieuw();
        Alleen();
        if (g.geboortejaar) {
            Geboren(A(), 10, 10, g.geboortejaar);
        } else {
            GeenGeboortedatum(A());
        }
        // An income of 0 is entered and gives 0 in bracket 1 and in the subtotal; for L nothing is
        // entered and the figures stay empty.
        if (g.inkomen != L) Loon(A(), B(g.inkomen));
        ZQCOverzichtAanslag* a = Aanslag(A());
        const EVariant ink[] = {a->InkSchijf1(), a->InkSchijf2(), a->InkSchijf3(), a->InkSchijf4()};
        const EVariant bel[] = {a->BelSchijf1(), a->BelSchijf2(), a->BelSchijf3(), a->BelSchijf4()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Gelijk(ink[i], A_(g.ink[i]))) << "bracket " << i + 1;
            EXPECT_TRUE(Gelijk(bel[i], A_(g.bel[i]))) << "bracket " << i + 1;
        }
        EXPECT_TRUE(Gelijk(a->BelBox1SubTotaal(), A_(g.subtotaal)));
        EXPECT_EQ(Bool(a->VISInkBelBox1()), g.inkomen != L);
        // The test against L is needed besides the comparison, because L is itself a number of
        // type long. An income of 0 counts as bracket 1 only; 18,946 no longer does.
        EXPECT_EQ(Bool(a->VISAlleenSchijf1Gevuld()), g.inkomen != L && g.inkomen <= 18945);
        // The screens read the same figures through paths.
        EXPECT_TRUE(Gelijk(Pad("aangever.overzicht.overzichtAanslag.BelSchijf1()"), A_(g.bel[0])));
    }
}

// No wage is entered here: the amount comes in as an argument. The birth year still matters, since
// it puts the end of bracket 2 at 33,863 and not at 34,055.
TEST_F(AssessmentTest, ABracketIncomeCanBeSplitForAnyAmount) {
    Alleen();
    Geboren(A(), 1, 1, 1950);
    ZQCOverzichtAanslag* a = Aanslag(A());
    EXPECT_TRUE(Gelijk(a->InkSchijf3(B(50000)), B(50000 - 33863)));
    EXPECT_TRUE(Gelijk(a->InkSchijf1(B(-5)), B(0)));
    // An empty amount is treated as 0, but the NULLVariant below stays nil.
    EXPECT_TRUE(Gelijk(a->PremieInkomenGemaximaliseerd(EVariant(WS_BEDRAG)), B(0)));
    EXPECT_TRUE(Gelijk(a->PremieInkomenGemaximaliseerd(B(50000)), B(33863)));
    EXPECT_TRUE(a->PremieInkomenGemaximaliseerd(EVariant::NULLVariant).IsNil());
}

// waarschuwing is expected when the three rounded premiums do not add up to totaal: 1,790 + 110 +
// 1,215 = 3,115 against 3,116. At 10,000 they add up exactly, so there is no warning.
struct Premies {
    const char* naam;
    int geboortejaar;
    long inkomen;
    long aow, anw, awbz, totaal;
    bool waarschuwing;
};

TEST_F(AssessmentTest, PremiumsAreRoundedOnceOverTheirSum) {
    const Premies gevallen[] = {
        // 1,790.895 + 110.055 + 1,215.6075 = 3,116.5575
        {"premium income 10,005", 1960, 10005, 1790, 110, 1215, 3116, true},
        // 33,863: 6,061.477 + 372.493 + 4,114.3545 = 10,548.3245
        {"capped at 33,863", 1960, 40000, 6061, 372, 4114, 10548, true},
        // 34,055, no AOW: 374.605 + 4,137.6825 = 4,512.2875
        {"born 1945: 65 or older all year", 1945, 40000, 0, 374, 4137, 4512, true},
        {"premium income 10,000", 1960, 10000, 1790, 110, 1215, 3115, false},
        {"no premium income", 1960, 0, 0, 0, 0, 0, false},
    };
    for (const Premies& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opnieuw();
        Alleen();
        Geboren(A(), 1, 6, g.geboortejaar);
        Loon(A(), B(g.inkomen));
        ZQCOverzichtAanslag* a = Aanslag(A());
        EXPECT_TRUE(Gelijk(a->premieAOW(0)->PVBelasting(), B(g.aow)));
        EXPECT_TRUE(Gelijk(a->premieANW(0)->PVBelasting(), B(g.anw)));
        EXPECT_TRUE(Gelijk(a->premieAWBZ(0)->PVBelasting(), B(g.awbz)));
        // The total is rounded down from the unrounded sum, so it can be a euro higher than the
        // three parts above together.
        EXPECT_TRUE(Gelijk(a->PVBelasting(), B(g.totaal)));
        EXPECT_EQ(Bool(a->VISWaarschuwingAfronding()), g.waarschuwing);
    }
}

// The wage of 40,000 exceeds the cap and there are no missing days, so the four premium-income
// figures coincide at 33,863. The partial-year test below is where they part.
TEST_F(AssessmentTest, PremiumIncomeOfAWholeYear) {
    Alleen();
    Geboren(A(), 1, 6, 1960);
    Loon(A(), B(40000));
    CPremieVerz* anw = Aanslag(A())->premieANW(0);
    EXPECT_TRUE(Gelijk(anw->ZQPlichtDagen(), B(360)));
    EXPECT_TRUE(Gelijk(anw->PremiePlichtDagen(), B(360)));
    EXPECT_TRUE(Gelijk(anw->AantalPremie_ZQDagen(), B(1)));
    for (const EVariant& v :
         {anw->PremieInkomenGemaximaliseerd(), anw->PremieInkomenTijdsevenredig(),
          anw->PremieInkomenGemaximaliseerdTijdsevenredig(), anw->PremieInkomenVV()}) {
        EXPECT_TRUE(Gelijk(v, B(33863)));
    }
    EXPECT_EQ(anw->BepaalRekenMethode(), 3);  // the first equality decides
    EXPECT_EQ(anw->TXTMaximumPremieInkomen().Get(), "Premie-inkomen");
    EXPECT_TRUE(anw->TXTAfgeleid().IsNil());
    EXPECT_TRUE(Gelijk(Aanslag(A())->GemaximaliseerdPremieInkomen(), B(33863)));
    // The assessment as a whole does show the cap, although the heading of the single premium
    // above does not mention it.
    EXPECT_EQ(Aanslag(A())->TXTmaximum().Get(), " (maximum)");
}

TEST_F(AssessmentTest, DaysOfLiabilityForAPartialYear) {
    Alleen();
    Loon(A(), B(40000));
    // Without a birth date set by the test, a full year counts as twelve months of 30 days.
    EXPECT_TRUE(Gelijk(Aanslag(A())->ZQPlichtDagen(), B(360)));

    // Born on 15 March of the tax year: 30 x 9 + 16 = 286 days.
    Geboren(A(), 15, 3, 2012);
    ZQCOverzichtAanslag* a = Aanslag(A());
    EXPECT_TRUE(Gelijk(a->ZQPlichtDagen(), B(286)));
    CPremieVerz* aow = a->premieAOW(0);
    EXPECT_TRUE(Gelijk(aow->PremiePlichtDagen(), B(286)));
    // Still the full cap, because the days of premium and of liability are both 286; the reduction
    // by 286 / 360 appears in the next figure.
    EXPECT_TRUE(Gelijk(aow->PremieInkomenTijdsevenredig(), B(33863)));
    // 33,863 x 286 / 360 = 26,902.19, rounded down.
    EXPECT_TRUE(Gelijk(aow->PremieInkomenGemaximaliseerdTijdsevenredig(), B(26902)));
    // The lower of the two figures above becomes the premium income.
    EXPECT_TRUE(Gelijk(aow->PremieInkomenVV(), B(26902)));
    // Method 2 goes with the reduced maximum; the whole-year case above, where the figures are
    // equal, gives 3.
    EXPECT_EQ(aow->BepaalRekenMethode(), 2);
    EXPECT_TRUE(Bool(aow->VISGemaximaliseerdTE()));
    // The same days of liability and of premium: not shown as a maximum, but derived.
    EXPECT_EQ(aow->TXTMaximumPremieInkomen().Get(), "Premie-inkomen");
    EXPECT_TRUE(Bool(aow->VISAfgeleidPremieInkomen()));
    EXPECT_TRUE(Gelijk(aow->PVBelasting(), B(4815)));  // 26,902 x 0.179 = 4,815.458
}

TEST_F(AssessmentTest, DaysOfLiabilityEndAtThePartnersDeath) {
    Huishouden(true);
    CBurgerlijkeStaat* staat = A()->burgerlijkeStaat(0);
    CGetrouwd* getrouwd = staat->getrouwd(0);
    Zet(getrouwd->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    // AD_DAGMND texts put the day first and carry no year: "1006" is 10 June, the same day as the
    // full date of death below.
    Zet(getrouwd->getrouwdPeriode(0), "dmVan", EVariant("0101", AD_DAGMND));
    Zet(getrouwd->getrouwdPeriode(0), "dmTot", EVariant("1006", AD_DAGMND));
    Zet(getrouwd->heleJaarAdresVraag(0), "cAntwoord", EVariant('N'));
    Zet(getrouwd->deelJaarAdresVraag(0), "cAntwoord", EVariant('N'));
    Zet(getrouwd->scheidingsVerzoek(0), "cAntwoord", EVariant('N'));
    Zet(getrouwd->overlijdensVraag(0), "cAntwoord", EVariant('J'));
    Zet(getrouwd->overlijdensDatum(0), "dDatum", EVariant(10, 6, 2012));
    Zet(getrouwd->keuzeFiscalePartnerVraag(0), "cAntwoord", EVariant('N'));
    // The answers above must together amount to a deceased partner. ASSERT stops the test here if
    // they do not, since the day counts below would then say nothing about a death.
    ASSERT_TRUE(staat->IsPartnerOverleden());
    // 1 January to 10 June: 30 x 5 + 9 = 159 days; the declarant is liable all year.
    EXPECT_TRUE(Gelijk(Aanslag(P())->ZQPlichtDagen(), B(159)));
    EXPECT_TRUE(Gelijk(Aanslag(A())->ZQPlichtDagen(), B(360)));
    // The end date is the day of death itself, yet that day is not in the 159 counted; the day of
    // birth in the test above is counted.
    EXPECT_TRUE(Gelijk(Aanslag(P())->EindeZQPlicht(), EVariant(10, 6, 2012)));
}

struct Aow65 {
    int d, m, y;
    double percentage;
    long premie;  // on a premium income of 33,863
    bool afgeleid;
};

// The month of the 65th birthday no longer counts, whatever the day: 15 May 1947 leaves January to
// April, 31 December leaves eleven months and 1 January leaves none.
TEST_F(AssessmentTest, OldAgePensionRateAroundThe65thBirthday) {
    const Aow65 gevallen[] = {
        {1, 3, 1960, 0.179, 6061, false},
        // 120 of 360 days before May: 0.0596666 rounded down to 4 decimals; 2,018.2348
        {15, 5, 1947, 0.0596, 2018, true},
        {1, 1, 1947, 0.0, 0, true},
        // 330 of 360 days: 0.164083 rounded down; 5,553.532
        {31, 12, 1947, 0.164, 5553, true},
        // 65 or older all year: no days of AOW premium
        {10, 10, 1946, 0.0, 0, true},
    };
    for (const Aow65& g : gevallen) {
        // Builds a readable key for the trace: 15 May 1947 becomes 19470515.
        SCOPED_TRACE(g.y * 10000 + g.m * 100 + g.d);
        Opnieuw();
        Alleen();
        Geboren(A(), g.d, g.m, g.y);
        Loon(A(), B(40000));
        auto* aow = static_cast<CPremieAOW*>(Aanslag(A())->premieAOW(0));
        // The premium is taken over the rounded rate: 0.0596 gives 2,018, while 0.0596666 would
        // give 2,020. The tolerance only absorbs floating-point noise and is far smaller than one
        // step in the fourth decimal.
        EXPECT_NEAR(Double(aow->Percentage()), g.percentage, 1e-12);
        EXPECT_TRUE(Gelijk(aow->PVBelasting(), B(g.premie)));
        EXPECT_EQ(aow->TXTPercAfgeleid().IsNil(), !g.afgeleid);
        // Turning 65 lowers the rate and not the premium income, so only the rate is marked as
        // derived; in the year of birth it is the other figure, the income, that is.
        EXPECT_FALSE(Bool(aow->VISAfgeleidPremieInkomen()));
    }
}

}  // namespace
