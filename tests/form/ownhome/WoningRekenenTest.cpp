// The own-home computations without a model: the notional rental value at every bracket bound,
// over days and shares; day numbers of values read from a file; overlap, chaining and the
// at-most-two test of main-residence periods; the items of interest and costs for the outgoing
// message; the surplus-value warning; and the filling of a message text.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "form/ownhome/WoningRekenen.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/Valuta.h"
#include "tests/support/TestHost.h"

namespace {

using eigenwoning::Periode;
using eigenwoning::Post;

// The year and its number of days go together: 2012 is a leap year, so 31 December is day 366.
// Changing one without the other would spoil the share of the year in every rental value below.
constexpr int kJaar = 2012;
constexpr int kDagen = 366;

// The text is two digits for the day and then two for the month: "0103" is 1 March, not 3 January.
EVariant Dm(const char* ddmm) {
    return EVariant(ddmm, AD_DAGMND);
}
// A typed value with nothing in it, which differs from an amount of 0; several tests below depend
// on that difference.
EVariant Leeg() {
    return EVariant(WS_BEDRAG);
}
// Writes an empty value as "<leeg>", so that an expected text can tell it from "0".
std::string Tekst(const EVariant& v) {
    return v.IsNil() ? "<leeg>" : v.Get();
}

// Members are constructed in the order they are declared, and schijven is computed from valuta, so
// it must stay below it. Each test gets a fresh set.
class WoningRekenenTest : public ::testing::Test {
protected:
    ScopedTestHost host;
    ValutaClass valuta;
    eigenwoning::Schijven schijven = eigenwoning::SchijvenUit(valuta);
};

struct ForfaitGeval {
    double woz;
    const char* van;
    const char* tot;
    int pc;                // 0: the percentage does not apply; -1: it applies and is empty
    const char* verwacht;  // whole euros, or "<leeg>"
};

// The yearly value is a rate over the whole WOZ value, so it jumps just past a bound; above
// 1040000 a higher rate applies to the excess only. It is then taken for the days and the share,
// and cents are dropped. For 300000 from 1 January to 30 June: 1800 x 182 / 366 = 895.08, so 895;
// half of that is 447.54, so 447; one percent is 8.95, so 8.
TEST_F(WoningRekenenTest, RentalValueAtEveryBracketBoundOverDaysAndShares) {
    const ForfaitGeval gevallen[] = {
        {12500, "0101", "3112", 0, "0"},   // at the lowest bound: nothing
        {12501, "0101", "3112", 0, "25"},  // 25.002 down
        {25000, "0101", "3112", 0, "50"},
        {25001, "0101", "3112", 0, "87"},  // 0.0035
        {50000, "0101", "3112", 0, "175"},
        {50001, "0101", "3112", 0, "225"},  // 0.0045
        {75000, "0101", "3112", 0, "337"},
        {75001, "0101", "3112", 0, "450"},  // 0.006
        {1040000, "0101", "3112", 0, "6240"},
        {1040001, "0101", "3112", 0, "6240"},   // 6240.013 down
        {1500000, "0101", "3112", 0, "12220"},  // 6240 + 460000 x 0.013
        {300000, "0101", "3006", 50, "447"},    // 182 days, half owned
        {300000, "0101", "3006", 100, "895"},
        {300000, "0101", "3006", 1, "8"},
        {366000, "1502", "1502", 0, "6"},        // one day: 2196 / 366
        {366000, "2902", "2902", 0, "6"},        // the leap day counts
        {300000, "3006", "0101", 0, "<leeg>"},   // end before begin
        {300000, "0101", "3112", -1, "<leeg>"},  // share applies and is empty
    };
    for (const ForfaitGeval& g : gevallen) {
        Periode p{Dm(g.van), Dm(g.tot), EVariant(g.woz), g.pc > 0 ? EVariant(g.pc) : EVariant(),
                  ""};
        // The case -1 needs a percentage that is asked for but not filled in. The second argument
        // of Forfait says whether a share applies, so 0 computes without one, while -1 must give
        // an empty result instead of counting as full ownership.
        if (g.pc < 0) p.pc = EVariant(WS_GETAL);
        const EVariant f = eigenwoning::Forfait(p, g.pc != 0, schijven, kJaar, kDagen);
        EXPECT_EQ(Tekst(f), g.verwacht) << g.woz << " " << g.van << "-" << g.tot << " " << g.pc;
    }
    // A missing WOZ value or day gives no value, not 0.
    EXPECT_TRUE(eigenwoning::Forfait({Dm("0101"), Dm("3112"), Leeg(), {}, ""}, false, schijven,
                                     kJaar, kDagen)
                    .IsNil());
    EXPECT_TRUE(eigenwoning::Forfait({EVariant(AD_DAGMND), Dm("3112"), EVariant(200000), {}, ""},
                                     false, schijven, kJaar, kDagen)
                    .IsNil());
}

// A day number runs from 1 and counts the leap day: 1 March is 31 + 29 + 1 = 61. An impossible
// date gives no number at all, and whatever is computed from it is then empty or false.
TEST_F(WoningRekenenTest, ADayAndMonthOutsideTheCalendarCountsAsEmpty) {
    EXPECT_EQ(eigenwoning::DagNummer(Dm("0101"), kJaar), 1);
    EXPECT_EQ(eigenwoning::DagNummer(Dm("3112"), kJaar), 366);
    EXPECT_EQ(eigenwoning::DagNummer(Dm("0103"), kJaar), 61);
    // Values a damaged file could hold: day 31 of February, month 13, day 0.
    for (const char* fout : {"3102", "0113", "0001", "3204", "0000"}) {
        EXPECT_FALSE(eigenwoning::DagNummer(Dm(fout), kJaar)) << fout;
        Periode p{Dm(fout), Dm("3112"), EVariant(200000), {}, ""};
        EXPECT_TRUE(eigenwoning::Forfait(p, false, schijven, kJaar, kDagen).IsNil()) << fout;
        // The at-most-two count never indexes with such a day.
        const std::array<Periode, 2> twee = {p, Periode{Dm("0101"), Dm(fout), {}, {}, ""}};
        // The bad day is the begin of the first period and the end of the second, so both ends are
        // covered.
        EXPECT_FALSE(eigenwoning::HoogstensTweeTegelijk(twee, kJaar)) << fout;
    }
    EXPECT_FALSE(eigenwoning::DagNummer(EVariant(AD_DAGMND), kJaar));
    // Both end days count, so 1 January to 30 June is 182 days. In the next check the end lies one
    // day before the begin, which gives no count, not zero or a negative one.
    EXPECT_EQ(eigenwoning::AantalDagen(Dm("0101"), Dm("3006"), kJaar), 182);
    EXPECT_FALSE(eigenwoning::AantalDagen(Dm("0207"), Dm("0107"), kJaar));
}

// A period without a percentage. The value and address have defaults because the overlap and
// chaining tests look at the days only.
Periode P(const char* van, const char* tot, double woz = 200000, const char* adres = "") {
    return Periode{Dm(van), Dm(tot), EVariant(woz), {}, adres};
}

// The three answers are independent. Two periods sharing 30 June overlap, and then do not count as
// a chain over the year, though no day is missing. The order of the rows does not matter for the
// chain, and one period over the full year is enough.
TEST_F(WoningRekenenTest, OverlapChainAndAtMostTwoPeriods) {
    struct Geval {
        std::vector<Periode> rijen;
        bool overlap;
        bool heelJaar;
        // True in this table only where two periods really share a day and no day falls in three.
        // Periods that merely adjoin, a single period and an empty list all expect false, so the
        // answer cannot be read as "no more than two" on its own. In the row marked three, 15 to
        // 31 March lies in all three periods.
        bool hoogstensTwee;
    };
    const Geval gevallen[] = {
        {{P("0101", "3006"), P("3006", "3112")}, true, false, true},   // one shared day
        {{P("0101", "3006"), P("0107", "3112")}, false, true, false},  // adjoining
        {{P("0101", "3006"), P("0107", "3009"), P("0110", "3112")}, false, true, false},
        {{P("0101", "3006"), P("0207", "3112")}, false, false, false},  // one day missing
        {{P("0107", "3112"), P("0101", "3006")}, false, true, false},   // chained backwards
        {{P("0101", "3112"), P("0103", "3103"), P("1503", "3006")}, true, true, false},  // three
        {{P("0101", "3112")}, false, true, false},
        {{}, false, false, false},
    };
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        const Geval& g = gevallen[i];
        EXPECT_EQ(eigenwoning::OverlapPerioden(g.rijen), g.overlap) << i;
        // The number of rows is a separate argument; here it is always the full size, so the empty
        // list passes 0.
        EXPECT_EQ(eigenwoning::HeelJaar(g.rijen, static_cast<int>(g.rijen.size()), kJaar),
                  g.heelJaar)
            << i;
        EXPECT_EQ(eigenwoning::HoogstensTweeTegelijk(g.rijen, kJaar), g.hoogstensTwee) << i;
    }
}

// Two overlapping homes at one address are accepted as home and appurtenance when the lower value
// stays under the bound: 99999 passes and 100000 does not.
TEST_F(WoningRekenenTest, AppurtenanceAndThePartnershipPeriod) {
    const double grens = valuta.AppurtenanceBound();
    const std::array<Periode, 2> garage = {P("0101", "3112", 250000, "1234AB 5"),
                                           P("0101", "3112", 99999, "1234AB 5")};
    EXPECT_TRUE(eigenwoning::OverlapAanhorigheid(garage, grens));
    const std::array<Periode, 2> duur = {P("0101", "3112", 250000, "1234AB 5"),
                                         P("0101", "3112", 100000, "1234AB 5")};
    EXPECT_FALSE(eigenwoning::OverlapAanhorigheid(duur, grens));
    const std::array<Periode, 2> anderAdres = {P("0101", "3112", 250000, "1234AB 5"),
                                               P("0101", "3112", 50000, "1234ab 5")};
    EXPECT_FALSE(eigenwoning::OverlapAanhorigheid(anderAdres, grens));  // byte for byte
    const std::array<Periode, 2> zonderAdres = {P("0101", "3112", 250000),
                                                P("0101", "3112", 50000)};
    EXPECT_TRUE(eigenwoning::OverlapAanhorigheid(zonderAdres, grens));

    const std::array<Periode, 2> overlap = {P("0101", "3006"), P("0106", "3112")};  // 0106-3006
    // Two empty bounds set no limit, so any shared day counts. After that the bounds are
    // inclusive: a range starting on 30 June still touches the shared days, one starting on 1 July
    // does not, and one ending on 31 May comes too early.
    EXPECT_TRUE(eigenwoning::OverlapInPeriode(overlap, EVariant(AD_DAGMND), EVariant(AD_DAGMND)));
    EXPECT_TRUE(eigenwoning::OverlapInPeriode(overlap, Dm("3006"), Dm("3112")));
    EXPECT_FALSE(eigenwoning::OverlapInPeriode(overlap, Dm("0107"), Dm("3112")));
    EXPECT_FALSE(eigenwoning::OverlapInPeriode(overlap, Dm("0101"), Dm("3105")));
}

// Numbering starts at 1 while positions start at 0, so the item at position 39 is "schuld40" with
// account "NL40".
std::vector<Post> Posten(int n, const char* soort, long bedrag) {
    std::vector<Post> posten;
    for (int i = 1; i <= n; ++i)
        posten.push_back(
            {std::string(soort) + std::to_string(i), "NL" + std::to_string(i), EVariant(bedrag)});
    return posten;
}

// Debts come first, then costs, in one numbering. If they exceed 41 items, position 40 takes
// everything that is left: with 41 debts and 2 costs it is debt 41 plus both costs, 100 + 2 x 7 =
// 114, and keeps that debt's account. With 40 debts and 3 costs it holds only costs, 21. Exactly
// 41 items fit without combining.
TEST_F(WoningRekenenTest, TheItemsOfInterestAndCostsWithTheCombinedLastItem) {
    struct Geval {
        int schulden;
        int kosten;
        int index;
        const char* omschrijving;  // nullptr: no item
        const char* rekening;
        long bedrag;
    };
    const Geval gevallen[] = {
        {41, 2, 40, eigenwoning::kRenteEnKosten, "NL41", 100 + 2 * 7},
        {41, 2, 39, "schuld40", "NL40", 100},
        {40, 3, 40, eigenwoning::kOverigeKosten, "", 3 * 7},
        {40, 3, 39, "schuld40", "NL40", 100},
        {39, 2, 40, "kosten2", "", 7},  // 41 items: no combined item
        {39, 2, 41, nullptr, "", 0},
        {2, 1, 2, "kosten1", "", 7},
        {2, 1, 3, nullptr, "", 0},
        {0, 0, 0, nullptr, "", 0},
        {3, 0, -1, nullptr, "", 0},
    };
    for (const Geval& g : gevallen) {
        const auto schulden = Posten(g.schulden, "schuld", 100);
        auto kosten = Posten(g.kosten, "kosten", 7);
        // Posten gives every item an account, but the table expects costs to have none, so it is
        // removed before the call.
        for (Post& k : kosten)
            k.rekening.clear();
        const auto post = eigenwoning::PostOp(schulden, kosten, g.index);
        SCOPED_TRACE(std::to_string(g.schulden) + "+" + std::to_string(g.kosten) + " @" +
                     std::to_string(g.index));
        if (!g.omschrijving) {
            EXPECT_FALSE(post);
            continue;
        }
        // Stops the test before the lines below read an item that is not there.
        ASSERT_TRUE(post);
        EXPECT_EQ(post->omschrijving, g.omschrijving);
        EXPECT_EQ(post->rekening, g.rekening);
        EXPECT_EQ(Double(post->bedrag), g.bedrag);
    }
    // Above the last position an item would be counted a second time: the template asks
    // positions 0..40 only (ediframe test).
    const auto schulden = Posten(41, "schuld", 100);
    const auto kosten = Posten(2, "kosten", 7);
    EXPECT_TRUE(eigenwoning::PostOp(schulden, kosten, 41));
}

// The bound lies 6000 under the purchase amount less the surplus value: 300000 - 50000 - 6000 =
// 244000, which itself does not warn, while one euro more does. The margin is read from valuta but
// the bounds are written out, so another margin needs other numbers here.
TEST_F(WoningRekenenTest, SurplusValueWarningAtItsBound) {
    const long marge = valuta.SurplusValueMargin();
    const EVariant prijs(350000);
    const EVariant a(300000);
    EXPECT_FALSE(
        eigenwoning::OverwaardeTeHoog(true, prijs, a, EVariant(50000), EVariant(244000), marge));
    EXPECT_TRUE(
        eigenwoning::OverwaardeTeHoog(true, prijs, a, EVariant(50000), EVariant(244001), marge));
    // A negative surplus value counts as 0.
    EXPECT_FALSE(
        eigenwoning::OverwaardeTeHoog(true, prijs, a, EVariant(-20000), EVariant(294000), marge));
    EXPECT_TRUE(
        eigenwoning::OverwaardeTeHoog(true, prijs, a, EVariant(-20000), EVariant(294001), marge));
    // Only with a home on 31 December, a sale price and a purchase.
    EXPECT_FALSE(
        eigenwoning::OverwaardeTeHoog(false, prijs, a, EVariant(0), EVariant(900000), marge));
    // An empty sale price, and in the next check a purchase amount of 0, switch the warning off
    // however high the debt is.
    EXPECT_FALSE(
        eigenwoning::OverwaardeTeHoog(true, Leeg(), a, EVariant(0), EVariant(900000), marge));
    EXPECT_FALSE(eigenwoning::OverwaardeTeHoog(true, prijs, EVariant(0), EVariant(0),
                                               EVariant(900000), marge));
}

TEST_F(WoningRekenenTest, AMessageTextIsFilledInOrderAndNeverReadAsAFormat) {
    // The space after \x80 also ends the escape in the source; a digit directly behind it would be
    // read as part of the character code.
    const std::array<std::string, 2> teksten = {" van \x80 1.234.567.890.123", "\x80 250.000"};
    EXPECT_EQ(eigenwoning::VulIn("Wijzigen%s? Was %s.", teksten, 1023),
              "Wijzigen van \x80 1.234.567.890.123? Was \x80 250.000.");
    // There are three places for two texts: the third is filled with nothing. The %d, the %n and
    // the single % at the end are copied as they stand.
    EXPECT_EQ(eigenwoning::VulIn("%d%n%s%s%s 100%", teksten, 1023),
              "%d%n van \x80 1.234.567.890.123\x80 250.000 100%");
    // The last argument is the maximum length of the result: 2000 characters before the first
    // place are cut to 1023.
    EXPECT_EQ(eigenwoning::VulIn(std::string(2000, 'x') + "%s", teksten, 1023).size(), 1023u);
}

}  // namespace

namespace {

// Here the lowest values are not free: 12500 gives 125, where the ordinary brackets give 0. The
// rate is 0.01 up to 1040000 and 0.0155 over the excess, so 1040100 gives 10400 + 1.55. The yearly
// value is not rounded at this stage, hence the comparison with a tolerance.
TEST_F(WoningRekenenTest, TheFlatRateOfATemporaryTransfer) {
    const eigenwoning::Schijven vlak = eigenwoning::SchijvenTijdelijkeOverplaatsing(valuta);
    const std::pair<double, double> gevallen[] = {
        {0, 0}, {1, 0.01}, {12500, 125}, {1040000, 10400}, {1040100, 10401.55}, {2040000, 25900},
    };
    for (const auto& [woz, jaar] : gevallen)
        EXPECT_NEAR(eigenwoning::JaarHuurwaarde(woz, vlak), jaar, 1e-6) << woz;
}

// The first step may go below zero and is passed on like that; only the final deduction stops at
// 0. So -2000 with 3000 added gives 1000, not 3000. In full: 8000 + 900 - 1000 - 400 = 7500, then
// 7500 + 100 - 500 - 1000 = 6100. A single empty amount counts as 0, but when all are empty both
// results stay empty.
TEST_F(WoningRekenenTest, TheDeductionForLittleDebtNeverGoesBelowZero) {
    struct Geval {
        EVariant hoofd, bijz, rente, erfpacht, andere, inAnder, voordeel;
        const char *voor, *aftrek;
    };
    const Geval gevallen[] = {
        {EVariant(10000), Leeg(), EVariant(4000), Leeg(), Leeg(), Leeg(), Leeg(), "6000", "6000"},
        {EVariant(3000), EVariant(0), EVariant(5000), Leeg(), Leeg(), Leeg(), Leeg(), "-2000", "0"},
        {EVariant(3000), Leeg(), EVariant(5000), Leeg(), EVariant(3000), Leeg(), Leeg(), "-2000",
         "1000"},
        {EVariant(8000), EVariant(900), EVariant(1000), EVariant(400), EVariant(100), EVariant(500),
         EVariant(1000), "7500", "6100"},
        {EVariant(8000), Leeg(), Leeg(), Leeg(), Leeg(), EVariant(9000), Leeg(), "8000", "0"},
        {Leeg(), Leeg(), Leeg(), Leeg(), Leeg(), Leeg(), Leeg(), "<leeg>", "<leeg>"},
    };
    for (const Geval& g : gevallen) {
        const EVariant voor =
            eigenwoning::ForfaitMinRenteEnKosten(g.hoofd, g.bijz, g.rente, g.erfpacht);
        EXPECT_EQ(Tekst(voor), g.voor);
        EXPECT_EQ(Tekst(eigenwoning::AftrekGeringeSchuld(voor, g.andere, g.inAnder, g.voordeel)),
                  g.aftrek)
            << g.voor;
    }
}

// Positions 0 to 3 are the main-residence rows, marked by block -1. From 4 on each block has two
// rows, so the block is (n - 4) / 2 and the row is the remainder: 11 gives block 3, row 1. Blocks
// 2 to 4 have a percentage of their own.
TEST_F(WoningRekenenTest, ThePlaceOfEachEntryOfTheMessage) {
    struct Geval {
        int n, blok, regel;
        char code;
        bool pc;
    };
    const Geval gevallen[] = {
        {0, -1, 0, ' ', false}, {3, -1, 3, ' ', false}, {4, 0, 0, 'V', false},
        {5, 0, 1, 'V', false},  {6, 1, 0, 'A', false},  {8, 2, 0, 'E', true},
        {11, 3, 1, 'O', true},  {12, 4, 0, 'U', true},  {13, 4, 1, 'U', true},
    };
    for (const Geval& g : gevallen) {
        const auto p = eigenwoning::PlaatsVanPositie(g.n);
        ASSERT_TRUE(p) << g.n;
        EXPECT_EQ(p->blok, g.blok) << g.n;
        EXPECT_EQ(p->regel, g.regel) << g.n;
        EXPECT_EQ(p->code, g.code) << g.n;
        EXPECT_EQ(p->eigenPercentage, g.pc) << g.n;
    }
    // Four rows and five blocks of two make 14 positions, so 13 is the last and 14 the first
    // without a place.
    for (int n : {-1, 14, 41})
        EXPECT_FALSE(eigenwoning::PlaatsVanPositie(n)) << n;
}

}  // namespace
