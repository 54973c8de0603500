// The arithmetic of the box-3 investments, as tables over the pure functions: the exemption per
// block, the directly exempt venture capital and the positions of the message's series.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/box23/BelegRekenen.h"
#include "runtime/model/MemberTable.h"
#include "runtime/values/Valuta.h"

namespace {

using namespace box23;

// An amount field without a value. It is a different input from EVariant(0.0): in the split below
// a zero total gives "0" exempt, while this one leaves the exempt part empty.
EVariant LeegBelegBedrag() {
    return EVariant(WS_BEDRAG);
}
// Nil becomes "<leeg>", so one string comparison tells an empty result from "0", which the rules
// under test keep apart.
std::string BelegTekst(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

TEST(BelegRekenen, TheLimitIsAParameterDoubledOnlyForWholeYearPartners) {
    ValutaClass valuta;
    EXPECT_EQ(valuta.ExemptInvestmentLimit(), 56420);
    EXPECT_EQ(BelegTekst(BelegVrijstellingsGrens(56420, false)), "56420");
    EXPECT_EQ(BelegTekst(BelegVrijstellingsGrens(56420, true)), "112840");
}

TEST(BelegRekenen, ABlockTotalSplitsAtTheLimitAndStaysEmptyWithin) {
    struct Geval {
        EVariant totaal;
        double grens;
        const char *vrijgesteld, *nietVrijgesteld;
    } gevallen[] = {
        {EVariant(60000.0), 56420, "56420", "3580"},
        {EVariant(60000.0), 112840, "60000", "<leeg>"},  // whole-year partners
        {EVariant(56420.0), 56420, "56420", "<leeg>"},   // at the limit: all exempt
        {EVariant(56421.0), 56420, "56420", "1"},
        {EVariant(0.0), 56420, "0", "<leeg>"},
        {LeegBelegBedrag(), 56420, "<leeg>", "<leeg>"},
    };
    // The exempt part is the smaller of total and limit, and the rest is filled only when
    // something is left over: 60000 against 56420 leaves 3580, 56421 leaves 1, and exactly 56420
    // leaves an empty rest, not "0".
    for (const Geval& g : gevallen) {
        const BelegVrijstelling uit = SplitsBelegVrijstelling(g.totaal, EVariant(g.grens));
        EXPECT_EQ(BelegTekst(uit.vrijgesteld), g.vrijgesteld) << BelegTekst(g.totaal);
        EXPECT_EQ(BelegTekst(uit.nietVrijgesteld), g.nietVrijgesteld) << BelegTekst(g.totaal);
    }
}

TEST(BelegRekenen, OnlyVentureCapitalAndCulturalFundsAreDirectlyExemptUpToTheLimit) {
    const EVariant grens(56420.0);
    struct Geval {
        std::vector<DurfkapRegel> regels;
        const char* direct;
    } gevallen[] = {
        {{{"D", EVariant(30000.0)}, {"C", EVariant(20000.0)}, {"I", EVariant(10000.0)}}, "50000"},
        {{{"D", EVariant(40000.0)}, {"D", EVariant(30000.0)}}, "56420"},  // capped
        {{{"C", EVariant(1000.0)}, {"", EVariant(5000.0)}}, "1000"},      // no kind: not counted
        {{{"I", EVariant(1000.0)}, {"", EVariant(5000.0)}}, "<leeg>"},
        {{{"D", LeegBelegBedrag()}}, "<leeg>"},  // a row that does not apply
        {{{"D", EVariant(0.0)}}, "0"},
        {{}, "<leeg>"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BelegTekst(DurfkapVrijgestDirect(g.regels, grens)), g.direct) << g.regels.size();
}

TEST(BelegRekenen, PositionsNameFullRowsThenTheTwoFixedAggregates) {
    struct Geval {
        EVariant positie;
        int volleRegels;
        BelegPositie::Soort soort;
        int volleRegel;
    } gevallen[] = {
        {EVariant(0), 3, BelegPositie::kRegel, 1},
        {EVariant(2), 3, BelegPositie::kRegel, 3},
        {EVariant(3), 3, BelegPositie::kMaatsch, 0},
        {EVariant(4), 3, BelegPositie::kDurfkap, 0},
        {EVariant(5), 3, BelegPositie::kGeen, 0},
        {EVariant(0), 0, BelegPositie::kMaatsch, 0},
        {EVariant(1), 0, BelegPositie::kDurfkap, 0},
        {EVariant(-1), 3, BelegPositie::kGeen, 0},
        {EVariant(2147483647), 3, BelegPositie::kGeen, 0},
        {EVariant(AD_WAARDE), 3, BelegPositie::kGeen, 0},
        {EVariant::NULLVariant, 3, BelegPositie::kGeen, 0},
    };
    // With n full rows, positions 0 to n-1 give rows 1 to n, position n gives kMaatsch and n+1
    // gives kDurfkap, so with no rows the aggregates move up to 0 and 1. Negative and empty
    // positions and the largest int must end in kGeen.
    for (const Geval& g : gevallen) {
        const BelegPositie uit = BelegPositieVan(g.positie, g.volleRegels);
        EXPECT_EQ(uit.soort, g.soort) << BelegTekst(g.positie) << " of " << g.volleRegels;
        EXPECT_EQ(uit.volleRegel, g.volleRegel) << BelegTekst(g.positie);
    }
}

}  // namespace
