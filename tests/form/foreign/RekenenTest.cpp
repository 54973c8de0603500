// The computing halves of the exemption rules, as tables.

#include <gtest/gtest.h>

#include "form/foreign/Rekenen.h"

namespace {

// A null pointer becomes the empty day, built from the type code alone, so a table row can leave
// out the start or end of a period by writing nullptr.
EVariant Dm(const char* dm) {
    return dm ? EVariant(dm, AD_DAGMND) : EVariant(AD_DAGMND);
}

// Every negative number stands for an empty amount, which lets the tables write -1 for empty while
// 0 stays a real amount.
EVariant Bedrag(long euro) {
    return euro < 0 ? EVariant(WS_BEDRAG) : EVariant(euro);
}

// A scheme counts only when it is answered Yes and its period starts after the liability starts or
// ends before the liability ends. One such scheme is enough: in the row with 0101-3112 and
// 0101-3011 the first covers the whole liability, but the second stops a month early, so the
// reduction is asked.
TEST(VrijstellingRekenen, ReductionIsAskedWhenAYesPeriodIsShorterThanTheLiability) {
    struct Geval {
        bool aowJa;
        const char* aowVan;
        const char* aowTot;
        bool awbzJa;
        const char* awbzVan;
        const char* awbzTot;
        const char* begin;
        const char* einde;
        bool gevraagd;
    };
    const Geval gevallen[] = {
        {true, "0101", "3112", false, nullptr, nullptr, "0101", "3112", false},
        {true, "0101", "3006", false, nullptr, nullptr, "0101", "3112", true},
        {true, "0207", "3112", false, nullptr, nullptr, "0101", "3112", true},
        // Born on 1 April: a period from 1 January does not start after the liability.
        {true, "0101", "3112", false, nullptr, nullptr, "0104", "3112", false},
        // Died on 30 June: a period to 31 December does not end before it.
        {true, "0101", "3112", false, nullptr, nullptr, "0101", "3006", false},
        // A scheme answered No never counts, whatever its stored period.
        {false, "0101", "3006", false, "0101", "3006", "0101", "3112", false},
        {true, "0101", "3112", true, "0101", "3011", "0101", "3112", true},
        {false, nullptr, nullptr, true, "0203", "3112", "0101", "3112", true},
        // An empty day of a period starts or ends nothing.
        {true, nullptr, nullptr, false, nullptr, nullptr, "0101", "3112", false},
    };
    for (const Geval& g : gevallen) {
        const vrijstelling::Verzekerd aow{g.aowJa, Dm(g.aowVan), Dm(g.aowTot)};
        const vrijstelling::Verzekerd awbz{g.awbzJa, Dm(g.awbzVan), Dm(g.awbzTot)};
        EXPECT_EQ(vrijstelling::VerminderingGevraagd(aow, awbz, Dm(g.begin), Dm(g.einde)),
                  g.gevraagd)
            << (g.aowVan ? g.aowVan : "-") << "-" << (g.aowTot ? g.aowTot : "-") << " "
            << (g.awbzVan ? g.awbzVan : "-") << "-" << (g.awbzTot ? g.awbzTot : "-") << " "
            << g.begin << "-" << g.einde;
    }
}

// The comparison is strict: 40000 against a maximum of 40000 gives no warning. The two amounts can
// each stay within the limit while their sum does not, as 30000 + 25000 = 55000 against 40000. An
// empty term adds nothing, so 45000 with an empty reduction still exceeds the maximum as a sum,
// and two empty amounts do not warn.
TEST(VrijstellingRekenen, AmountsAgainstTheBox1Maximum) {
    struct Geval {
        long verzekerd;
        long vermindering;
        long maximum;
        bool verzekerdTeHoog;
        bool verminderingTeHoog;
        bool somTeHoog;
    };
    const Geval gevallen[] = {
        {30000, 25000, 40000, false, false, true},
        {45000, -1, 40000, true, false, true},
        {40000, 0, 40000, false, false, false},
        {-1, 41000, 40000, false, true, true},
        {20000, 20000, 40000, false, false, false},
        // An empty maximum never warns.
        {30000, 25000, -1, false, false, false},
        {-1, -1, 40000, false, false, false},
    };
    for (const Geval& g : gevallen) {
        const EVariant max = Bedrag(g.maximum);
        EXPECT_EQ(vrijstelling::BovenMaximum(Bedrag(g.verzekerd), max), g.verzekerdTeHoog)
            << g.verzekerd << " " << g.maximum;
        EXPECT_EQ(vrijstelling::BovenMaximum(Bedrag(g.vermindering), max), g.verminderingTeHoog)
            << g.vermindering << " " << g.maximum;
        EXPECT_EQ(vrijstelling::SomBovenMaximum(Bedrag(g.verzekerd), Bedrag(g.vermindering), max),
                  g.somTeHoog)
            << g.verzekerd << "+" << g.vermindering << " " << g.maximum;
    }
}

}  // namespace
