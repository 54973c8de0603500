// The compensation for specific healthcare costs: whether there is one, its amount with the
// threshold and the cap by the tax without the deduction, and which partner receives it.

#include <cmath>

#include "tests/form/return/civil/PartnerFixture.h"

namespace {

// These paths are looked up literally in the table of CijferLezer. A path that matches no entry
// yields an empty value and no error, so a misspelt one shows up only as a wrong outcome.
constexpr const char* kAanslag = "overzicht.overzichtAanslag.AanslagInkTotaal";
// The same assessment total as kAanslag, but in the calculation without the deduction. The
// difference between the two is the tax the deduction saves.
constexpr const char* kZonder = "overzichtTSZ.overzichtAanslag.AanslagInkTotaal";
constexpr const char* kKortingen = "korting.StandaardHeffingsKortingen";
constexpr const char* kKosten = "aftrek.specZorgKosten.Totaal";
constexpr const char* kAandeel = "verdeling.specZorgKosten.Bedrag";
constexpr const char* kInkomen = "overzicht.overzichtVerzamelInkomen.VerzamelInkomen";

enum class Huis { kAlleen, kApart, kGezamenlijk, kPartnerZonderInkomen };

class Compensation : public PartnerTest {
protected:
    // Tables of cases run through this on one model, so a row may follow a single person. The
    // household is therefore set up again first, before the answers about filing are given.
    void Maak(Huis huis) {
        if (huis != Huis::kAlleen) Huishouden(true);
        switch (huis) {
            case Huis::kAlleen:
                Alleenstaand();
                break;
            case Huis::kApart:
                PartnerDoetAangifte(false);
                break;
            case Huis::kGezamenlijk:
                PartnerDoetAangifte(true);
                break;
            case Huis::kPartnerZonderInkomen:
                PartnerDoetGeenAangifte(false);
                break;
        }
        // Results computed for the previous household may still be cached; the reset makes the
        // rules evaluate again.
        Cache::Reset();
    }
    // The figures of both persons: costs, credits and the tax with and without the deduction.
    void Cijfers(double kosten, double kortingA, double metA, double zonderA, double kortingP = 0,
                 double metP = 0, double zonderP = 0) {
        Cijfer('A', kKosten, EVariant(kosten));
        Cijfer('P', kKosten, EVariant(kosten));
        Cijfer('A', kKortingen, EVariant(kortingA));
        Cijfer('A', kAanslag, EVariant(metA));
        Cijfer('A', kZonder, EVariant(zonderA));
        // The partner's figures are written even when they are the default zeros, because the
        // table keeps its entries and would otherwise hand a row the amounts of the one before it.
        Cijfer('P', kKortingen, EVariant(kortingP));
        Cijfer('P', kAanslag, EVariant(metP));
        Cijfer('P', kZonder, EVariant(zonderP));
    }
    // Turns an empty amount into -1, so that a column of doubles can tell "no compensation" from
    // an amount. This works because the expected amounts are not negative.
    static double Of(const EVariant& v) { return v.IsNil() ? -1 : Double(v); }
};

struct BedragGeval {
    const char* naam;
    Huis huis;
    double kosten, kortingA, metA, zonderA, kortingP, metP, zonderP;
    double verwacht;  // -1: empty
};

TEST_F(Compensation, AmountIsTheUselessPartOfTheCredits) {
    // The amount is the smaller of the tax saved and the credits left unused. For the single
    // person 1500 - 500 = 1000 is saved and 2000 - 500 = 1500 unused, giving 1000; with 2500 the
    // saving of 2000 is capped at 1500. Jointly, 2300 - 500 = 1800 stays under 3500 - 500 = 3000.
    // Below 15 the result is empty.
    const BedragGeval gevallen[] = {
        {"geen zorgkosten", Huis::kAlleen, 0, 2000, 500, 1500, 0, 0, 0, -1},
        {"alleenstaande", Huis::kAlleen, 3000, 2000, 500, 1500, 0, 0, 0, 1000},
        {"begrensd door de kortingen", Huis::kAlleen, 3000, 2000, 500, 2500, 0, 0, 0, 1500},
        {"14,99 onder de drempel", Huis::kAlleen, 3000, 2000, 500, 514.99, 0, 0, 0, -1},
        {"15 op de drempel", Huis::kAlleen, 3000, 2000, 500, 515, 0, 0, 0, 15},
        {"kortingen niet boven de belasting", Huis::kAlleen, 3000, 400, 500, 1500, 0, 0, 0, -1},
        {"hele jaar partners, apart", Huis::kApart, 3000, 2000, 500, 1500, 2000, 500, 1500, -1},
        {"gezamenlijk, beide partners", Huis::kGezamenlijk, 3000, 2000, 500, 1500, 1500, 0, 800,
         1800},
    };
    for (const BedragGeval& g : gevallen) {
        Maak(g.huis);
        Cijfers(g.kosten, g.kortingA, g.metA, g.zonderA, g.kortingP, g.metP, g.zonderP);
        EXPECT_DOUBLE_EQ(Of(A()->HulpTSZBedrag()), g.verwacht) << g.naam;
    }
}

TEST_F(Compensation, APartnerWithoutIncomeCountsTheCreditsHeCouldClaim) {
    Maak(Huis::kPartnerZonderInkomen);
    // The partner's own credits figure is not used: he is under 65 and claims 2033.
    Cijfers(3000, 1000, 200, 900, 50, 0, 0);
    // The declarant's 1000 plus the partner's 2033 gives 3033; the 50 entered for the partner
    // plays no part. The saving of 900 - 200 = 700 lies well below the unused 2833 and is the
    // amount.
    EXPECT_DOUBLE_EQ(Double(A()->HulpTSZTotaalHeffingskortingen()), 3033);
    EXPECT_TRUE(A()->HulpSprakeVanTSZ());
    EXPECT_DOUBLE_EQ(Of(A()->HulpTSZBedrag()), 700);
}

struct OntvangerGeval {
    const char* naam;
    Huis huis;
    double aandeelA, aandeelP;  // -1: empty
    double inkomenA, inkomenP;
    EVariant geborenA, geborenP;
    bool krijgtA, krijgtP;
};

// The rows walk down the tie-breaks: first who bears the costs, then the higher income, then the
// earlier date of birth, and with everything equal the declarant. Partners who file separately
// both get nothing.
TEST_F(Compensation, WhoReceivesIt) {
    // The earlier date is the older person, so maart wins from mei when the incomes are equal.
    const EVariant maart(1, 3, 1950), mei(1, 5, 1950);
    const OntvangerGeval gevallen[] = {
        {"geen hele jaar partner", Huis::kAlleen, -1, -1, 30000, 0, maart, mei, true, false},
        {"partner zonder inkomen, aandeel aangever ingevuld", Huis::kPartnerZonderInkomen, 3000, -1,
         30000, 0, maart, mei, true, false},
        {"gezamenlijk, aangever draagt alles", Huis::kGezamenlijk, 3000, 0, 20000, 40000, mei,
         maart, true, false},
        {"beide een deel, partner meer inkomen", Huis::kGezamenlijk, 1000, 2000, 20000, 40000,
         maart, mei, false, true},
        {"beide een deel, gelijk inkomen, aangever ouder", Huis::kGezamenlijk, 1500, 1500, 30000,
         30000, maart, mei, true, false},
        {"beide een deel, gelijk inkomen, partner ouder", Huis::kGezamenlijk, 1500, 1500, 30000,
         30000, mei, maart, false, true},
        {"alles gelijk", Huis::kGezamenlijk, 1500, 1500, 30000, 30000, maart, maart, true, false},
        {"apart", Huis::kApart, 3000, 0, 30000, 0, maart, mei, false, false},
    };
    for (const OntvangerGeval& g : gevallen) {
        Maak(g.huis);
        Zet(A()->geboorte(0), "dGeboorte", g.geborenA);
        Zet(P()->geboorte(0), "dGeboorte", g.geborenP);
        // The same figures serve every row. For the joint rows they give the 1800 worked out
        // above, so a change of recipient comes from shares, incomes or ages and not from the
        // amount.
        Cijfers(3000, 2000, 500, 1500, 1500, 0, 800);
        // An empty share and a share of 0 are different inputs, so -1 is turned into an empty
        // amount and 0 is passed on as a figure.
        Cijfer('A', kAandeel, g.aandeelA < 0 ? EVariant(WS_BEDRAG) : EVariant(g.aandeelA));
        Cijfer('P', kAandeel, g.aandeelP < 0 ? EVariant(WS_BEDRAG) : EVariant(g.aandeelP));
        Cijfer('A', kInkomen, EVariant(g.inkomenA));
        Cijfer('P', kInkomen, EVariant(g.inkomenP));
        EXPECT_EQ(A()->KrijgtTSZ(), g.krijgtA) << g.naam;
        EXPECT_EQ(P()->KrijgtTSZ(), g.krijgtP) << g.naam;
    }
}

TEST_F(Compensation, CollectiveIncomeCountsAnEmptyFigureAsZero) {
    EXPECT_DOUBLE_EQ(Double(A()->VerzamelInkomen()), 0);
    Cijfer('A', kInkomen, EVariant(41250));
    EXPECT_DOUBLE_EQ(Double(A()->VerzamelInkomen()), 41250);
    // The income-tax return adds the exempt income of officials.
    Cijfer('A', "box1.vrijfunc.Totaal", EVariant(500));
    EXPECT_DOUBLE_EQ(Double(A()->VerzamelInkomen()), 41750);
    // The qualified call bypasses the override of the income-tax return and runs the ZQCACAangifte
    // version, which leaves out the 500: 41250 against 41750.
    EXPECT_DOUBLE_EQ(Double(A()->ZQCACAangifte::VerzamelInkomen()), 41250);
}

}  // namespace
