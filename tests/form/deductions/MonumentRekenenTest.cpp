// The computations of the listed-buildings deduction as tables: 80 % rounded up, the costs
// outside an irrevocable agreement, the agreement part above its threshold, the outcome taken,
// the thresholds, the owned share of a WOZ value, the maximum text's limit, the split between
// the partners and the comparison with the own home's saved WOZ values.

#include <gtest/gtest.h>

#include <string>

#include "form/deductions/MonumentRekenen.h"
#include "runtime/values/Valuta.h"

namespace {

// An amount, or empty for a negative marker.
constexpr double kMonLeeg = -1e300;

// The exact comparison works because tables pass the marker through unchanged; a marker that had
// been computed with would no longer match and would count as a real amount. The empty result
// carries the amount type.
EVariant MonBedrag(double v) {
    return v == kMonLeeg ? EVariant(WS_BEDRAG) : EVariant(v);
}

// An expected marker demands an empty value, so an amount of 0 fails there, and an empty value
// fails where 0 is expected. Rows can thus tell "nothing to show" from "zero".
void MonIs(const EVariant& v, double verwacht, const std::string& wat) {
    if (verwacht == kMonLeeg) {
        EXPECT_TRUE(v.IsNil()) << wat << ": " << Double(v);
        return;
    }
    // ASSERT leaves only this helper, before an empty value is converted for the comparison; the
    // calling test goes on with its next check.
    ASSERT_FALSE(v.IsNil()) << wat;
    EXPECT_DOUBLE_EQ(Double(v), verwacht) << wat;
}

// The local object is constructed before the table is read and destroyed only after the returned
// parameters have been built, so it exists during the whole read.
monument::Parameters MonParams() {
    ValutaClass valuta;
    return monument::Parameters::UitTabel();
}

}  // namespace

TEST(MonumentRekenen, TheParametersOfTheTaxYear) {
    const monument::Parameters p = MonParams();
    EXPECT_DOUBLE_EQ(p.aftrekbaarDeel, 0.8);
    EXPECT_DOUBLE_EQ(p.drempelNietBewoond, 0.04);
    EXPECT_DOUBLE_EQ(p.drempelBewoond, 0.008);
    EXPECT_DOUBLE_EQ(p.maximumFactor, 0.15);
    EXPECT_DOUBLE_EQ(p.maximumPerc, 0.0135);
    EXPECT_EQ(p.wozGrens, 1000000);
    // 15 % of 1,000,000 is 150,000, and 1.35 % of that is 2,025.
    MonIs(monument::MaximumAftrek(p), 2025, "maximum");
}

// Runs two steps in a chain: subsidy off the costs, then 80 % of what is left. The second step
// gets the actual result of the first, so an empty input has to stay empty through both, while a
// subsidy above the costs ends at 0.
TEST(MonumentRekenen, EightyPercentOfTheCostsAfterSubsidyRoundedUp) {
    struct Geval {
        double kosten, subsidie, naSubsidie, aftrekbaar;
    };
    const Geval gevallen[] = {
        {10000, 2500, 7500, 6000},              // plain
        {1001, 0, 1001, 801},                   // 800.80 up to 801
        {1000.01, 0, 1000.01, 800},             // 800.008: a fraction below a cent is dropped
        {1001.25, 0, 1001.25, 801},             // 801.00 exactly
        {500, 900, 0, 0},                       // subsidy above the costs
        {10000, kMonLeeg, kMonLeeg, kMonLeeg},  // no subsidy entered: nothing yet
        {kMonLeeg, 0, kMonLeeg, kMonLeeg},
    };
    for (const Geval& g : gevallen) {
        const std::string wat = std::to_string(g.kosten) + "/" + std::to_string(g.subsidie);
        const EVariant na = monument::KostenNaSubsidie(MonBedrag(g.kosten), MonBedrag(g.subsidie));
        MonIs(na, g.naSubsidie, wat);
        MonIs(monument::Aftrekbaar(na, 0.8), g.aftrekbaar, wat);
    }
}

TEST(MonumentRekenen, TheTransitionRuleWithAndWithoutThreshold) {
    // kosten, subsidie, agreement costs and subsidy, threshold -> agreement part, outside part,
    // outcome with the rule M, outcome without Z, outcome taken.
    struct Geval {
        const char* wat;
        // The first two are totals that include the agreement's share: costs of 10,000 with 6,000
        // under the agreement leave 4,000 outside it.
        double kosten, subsidie, kOvk, sOvk, drempel;
        double aftrekbareKosten, buiten, m, z, conclusie;
    };
    // First row traced: agreement part 6,000 - 1,000 = 5,000; outside 80 % of 4,000 = 3,200;
    // together 8,200. Without the rule 80 % of 9,000 = 7,200, so 8,200 is taken. A threshold of
    // 2,400 lowers the agreement part to 2,600 and the sum to 5,800, and then 7,200 wins.
    const Geval gevallen[] = {
        {"no threshold", 10000, 1000, 6000, 1000, kMonLeeg, 5000, 3200, 8200, 7200, 8200},
        {"threshold 2,400", 10000, 1000, 6000, 1000, 2400, 2600, 3200, 5800, 7200, 7200},
        {"tie goes to the rule", 7500, 0, 0, 0, 0, 0, 6000, 6000, 6000, 6000},
        {"all costs under the agreement", 8000, 1000, 8000, 1000, kMonLeeg, 7000, kMonLeeg, 7000,
         5600, 7000},
        {"threshold above the agreement costs", 10000, 0, 3000, 0, 5000, 0, 5600, 5600, 8000, 8000},
        {"agreement part rounded up", 1000.40, 0, 1000.40, 500, kMonLeeg, 501, kMonLeeg, 501, 801,
         801},
    };
    const double deel = 0.8;
    for (const Geval& g : gevallen) {
        const monument::BuitenOvereenkomst b = monument::KostenBuitenOvereenkomst(
            MonBedrag(g.kosten), MonBedrag(g.subsidie), MonBedrag(g.kOvk), MonBedrag(g.sOvk), deel);
        // Outside the agreement applies only while some costs fall outside it.
        const EVariant buiten = b.kosten > EVariant(0) ? b.aftrekbaar : EVariant(WS_BEDRAG);
        // The agreement part counts in full, without the 80 %. An empty threshold takes nothing
        // off, and one above the net costs gives 0, not a negative amount.
        const EVariant ak =
            monument::AftrekbareKosten(MonBedrag(g.kOvk), MonBedrag(g.sOvk), MonBedrag(g.drempel));
        MonIs(ak, g.aftrekbareKosten, std::string(g.wat) + ": agreement part");
        MonIs(buiten, g.buiten, std::string(g.wat) + ": outside");
        // An empty outside part must count as nothing in this sum: 7,000 with nothing outside
        // stays 7,000 and does not turn empty.
        const EVariant m = monument::UitkomstMetOvergangsregeling(ak, buiten);
        MonIs(m, g.m, std::string(g.wat) + ": M");
        // The outcome without the rule ignores the agreement and works on the total costs and
        // total subsidy.
        const EVariant z = monument::Aftrekbaar(
            monument::KostenNaSubsidie(MonBedrag(g.kosten), MonBedrag(g.subsidie)), deel);
        MonIs(z, g.z, std::string(g.wat) + ": Z");
        MonIs(monument::Conclusie(z, m), g.conclusie, std::string(g.wat) + ": taken");
    }
    // One more euro without the rule wins; an empty side gives Z.
    MonIs(monument::Conclusie(EVariant(6001), EVariant(6000)), 6001, "Z higher");
    // The two sides are not treated alike: an empty first argument empties the result even though
    // the second holds 6,000, while an empty second argument leaves the first standing.
    MonIs(monument::Conclusie(EVariant(WS_BEDRAG), EVariant(6000)), kMonLeeg, "Z empty");
    MonIs(monument::Conclusie(EVariant(10), EVariant(WS_BEDRAG)), 10, "M empty");
    // The outside subsidy above the outside costs: nothing outside, never negative.
    const monument::BuitenOvereenkomst b = monument::KostenBuitenOvereenkomst(
        EVariant(10000), EVariant(5000), EVariant(9000), EVariant(0), deel);
    // 10,000 - 9,000 leaves 1,000 of costs outside, but the whole subsidy of 5,000 falls there, as
    // none was entered for the agreement.
    MonIs(b.kosten, 1000, "outside costs");
    MonIs(b.subsidie, 5000, "outside subsidy");
    MonIs(b.naSubsidie, 0, "outside after subsidy");
}

// Rounding goes the opposite way from the deductible costs, which round up. The percentages come
// from the parameters, so changing those rates also changes what these rows must yield.
TEST(MonumentRekenen, ThresholdsAndTheOwnedShareRoundDown) {
    const monument::Parameters p = MonParams();
    struct Geval {
        const char* wat;
        double basis;
        double perc;
        double drempel;
    };
    const Geval gevallen[] = {
        {"not lived in, economic value", 250000, p.drempelNietBewoond, 10000},
        {"lived in, full ownership", 400000, p.drempelBewoond, 3200},
        {"lived in, owned share", 109999, p.drempelBewoond, 879},  // 879.992
        {"no value: no threshold", kMonLeeg, p.drempelBewoond, kMonLeeg},
    };
    for (const Geval& g : gevallen)
        MonIs(monument::Drempel(MonBedrag(g.basis), g.perc), g.drempel, g.wat);
    MonIs(monument::WozDeelEigendom(EVariant(400000), EVariant(50)), 200000, "half");
    // This result, 109,999, is the base of the owned-share row above, so that row continues from a
    // value already rounded down.
    MonIs(monument::WozDeelEigendom(EVariant(333333), EVariant(33)), 109999, "109,999.89 down");
    MonIs(monument::WozDeelEigendom(EVariant(333333), EVariant(WS_GETAL)), kMonLeeg, "no share");
}

TEST(MonumentRekenen, TheMaximumTextShowsStrictlyAboveTheLimit) {
    const monument::Parameters p = MonParams();
    EXPECT_FALSE(monument::BovenWozGrens(EVariant(1000000), p));
    EXPECT_TRUE(monument::BovenWozGrens(EVariant(1000001), p));
    // An empty value gives a plain false, so the text stays hidden until a value is there.
    EXPECT_FALSE(monument::BovenWozGrens(EVariant(WS_BEDRAG), p));
}

// The last argument picks the person: true for the declarant, false for the partner. The
// declarant's part is the value times their share over the total, 2,000 x 1,200 / 3,000 = 800. For
// 5 split in half, 2.5 becomes 3 and the partner gets 2; rounding both up would give 6.
TEST(MonumentRekenen, ThePartsOfBothPersonsAddUpToTheValue) {
    struct Geval {
        const char* wat;
        double v;
        bool verdeeld;
        double deelAangever, totaal;
        double aangever, partner;
    };
    const Geval gevallen[] = {
        {"divided 1,200 of 3,000", 2000, true, 1200, 3000, 800, 1200},
        {"transition part", 1000, true, 1200, 3000, 400, 600},
        {"half of 5: not one euro more than 5", 5, true, 1500, 3000, 3, 2},
        {"no division: the whole value", 2000, false, kMonLeeg, 3000, 2000, 2000},
        {"nothing above 0: empty, not 0", 0, true, 1200, 3000, kMonLeeg, kMonLeeg},
        {"empty value", kMonLeeg, true, 1200, 3000, kMonLeeg, kMonLeeg},
        {"all to the partner", 2000, true, 0, 3000, 0, 2000},
    };
    for (const Geval& g : gevallen) {
        const EVariant a = monument::DeelPerPersoon(
            MonBedrag(g.v), g.verdeeld, MonBedrag(g.deelAangever), EVariant(g.totaal), true);
        const EVariant p = monument::DeelPerPersoon(
            MonBedrag(g.v), g.verdeeld, MonBedrag(g.deelAangever), EVariant(g.totaal), false);
        MonIs(a, g.aangever, std::string(g.wat) + ": declarant");
        MonIs(p, g.partner, std::string(g.wat) + ": partner");
        // Without a division both persons get the whole value, so their sum would be twice the
        // value; empty parts cannot be added either.
        if (g.verdeeld && !a.IsNil()) {
            EXPECT_DOUBLE_EQ(Double(a) + Double(p), g.v) << g.wat;
        }
    }
}

TEST(MonumentRekenen, AListedBuildingKeepingTheOwnHomesOldWozValue) {
    using V = monument::WozVergelijking;
    // Start state in which nothing differs: one saved value equal to the current one, the building
    // at the same 300,000, full ownership then and now, and every other slot empty. It returns a
    // fresh object, so a scenario that calls it again carries nothing over from the one before.
    auto basis = [] {
        V v;
        for (auto& e : v.wozNu)
            e = EVariant(WS_BEDRAG);
        for (auto& e : v.wozBewaard)
            e = EVariant(WS_BEDRAG);
        for (auto& e : v.procentNu)
            e = EVariant(WS_GETAL);
        for (auto& e : v.procentBewaard)
            e = EVariant(WS_GETAL);
        v.woz = EVariant(300000);
        v.procent = EVariant(WS_GETAL);
        v.volEigendomNu = EVariant('J');
        v.volEigendomBewaard = EVariant('J');
        v.wozBewaard[0] = EVariant(300000);
        v.wozNu[0] = EVariant(300000);
        return v;
    };
    V v = basis();
    EXPECT_FALSE(monument::WozNietBijgewerkt(v)) << "nothing changed";
    v.wozNu[0] = EVariant(320000);
    EXPECT_TRUE(monument::WozNietBijgewerkt(v)) << "300,000 saved, now 320,000";
    // Builds on the previous step without a reset: the home already stands at 320,000, and now the
    // building follows.
    v.woz = EVariant(320000);
    EXPECT_FALSE(monument::WozNietBijgewerkt(v)) << "the building took the new value";
    v = basis();
    v.procentNu[0] = EVariant(50);
    v.procent = EVariant(50);
    EXPECT_FALSE(monument::WozNietBijgewerkt(v))
        << "the share changed, the building's share is new";
    v = basis();
    // The WOZ values are still equal here, so the change of ownership alone must be enough for
    // true.
    v.volEigendomNu = EVariant('N');
    EXPECT_TRUE(monument::WozNietBijgewerkt(v)) << "full ownership became shared";
    v = basis();
    // All three saved fields are cleared. The home at 320,000 against a building at 300,000 gave
    // true earlier; without saved data the same difference must give false.
    v.wozBewaard[0] = EVariant();
    v.procentBewaard[0] = EVariant();
    v.volEigendomBewaard = EVariant();
    v.wozNu[0] = EVariant(320000);
    EXPECT_FALSE(monument::WozNietBijgewerkt(v)) << "never saved: nothing to compare";
}
