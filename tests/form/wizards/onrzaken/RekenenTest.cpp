// The pure computations of the box determination, as tables.

#include <gtest/gtest.h>

#include <string>

#include "form/wizards/BoxBepRekenen.h"

namespace {

// Fixed inputs run through the free functions and constants of boxbep, with no return model, host
// or cache behind them, so a failure here points at the calculation itself. The tests share no
// state and can run in any order. Most are a table and one loop that prints the failing input, so
// a new edge case is normally one more row. The special postcodes need a blank within the first
// seven characters: "9999ZZ1" fails on its seventh, while the "a" in "9999 XXa" is the eighth and
// does not count.
TEST(BoxBepRekenen, SpecialPostcodesInAnyCaseAndTheFirstSevenCharactersOnly) {
    struct Geval {
        const char* adres;
        bool bijzonder;
    };
    const Geval gevallen[] = {
        {"9999ZZ 1", true}, {"9999 ZZ 12", true}, {"9999XX ", true},   {"9999 xx", true},
        {"9999zz 1", true}, {"9999ZZ1", false},   {"9999ZY 1", false}, {"1234AB 1", false},
        {"9999 Z", false},  {"", false},          {"9999 XXa", true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(boxbep::BijzonderePostcode(g.adres), g.bijzonder) << g.adres;
}

TEST(BoxBepRekenen, PostcodeAreasCompareTheFirstFourCharactersAShortAddressWhatItHas) {
    struct Geval {
        const char *a, *b;
        bool gelijk;
    };
    // Only the first four characters count, so "1234" equals "1234ZZ". A shorter address is
    // compared with what it has: "12" matches "12" but not "1234", and two empty ones match. Upper
    // and lower case differ here, unlike with the special postcodes.
    const Geval gevallen[] = {
        {"1234AB 1", "1234CD 9", true}, {"1234AB 1", "1235AB 1", false},
        {"1234", "1234ZZ", true},       {"12", "12", true},
        {"12", "1234", false},          {"", "", true},
        {"abcd", "ABCD", false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(boxbep::ZelfdePostcodeGebied(g.a, g.b), g.gelijk) << g.a << " / " << g.b;
}

TEST(BoxBepRekenen, PercentagesOutsideOneToHundredAreRefused) {
    struct Geval {
        EVariant waarde;
        bool geweigerd;
    };
    // Both bounds are allowed and their neighbours 0 and 101 are not. The last entry, built from
    // WS_GETAL without a number, is not refused.
    const Geval gevallen[] = {{EVariant(0), true},    {EVariant(1), false},
                              {EVariant(100), false}, {EVariant(101), true},
                              {EVariant(-5), true},   {EVariant(WS_GETAL), false}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(boxbep::PercentageGeweigerd(g.waarde), g.geweigerd) << g.waarde.Get();
}

TEST(BoxBepRekenen, TheOutcomeIsTheCodeOfTheFirstRuleThatHoldsAndMinusOneForNone) {
    // One flag for each rule, in order of precedence. The position of the first true flag picks
    // the entry in kUitkomstCodes, so both must have the same length and order.
    std::array<bool, 14> gelden{};
    EXPECT_EQ(boxbep::UitkomstCode(gelden), -1);
    for (std::size_t i = 0; i < gelden.size(); ++i) {
        gelden = {};
        gelden[i] = true;
        // The next rule is set as well, to prove that the lower index wins. The last rule has no
        // successor, hence the bound.
        if (i + 1 < gelden.size()) gelden[i + 1] = true;  // a later one does not count
        EXPECT_EQ(boxbep::UitkomstCode(gelden), boxbep::kUitkomstCodes[i]);
    }
    // The codes are not a plain count: 3 and 10 are skipped, so a position can't be used as a
    // code.
    for (int code : boxbep::kUitkomstCodes) {
        EXPECT_NE(code, 3);
        EXPECT_NE(code, 10);
    }
}

TEST(BoxBepRekenen, WordingAndVerbsFollowTheKindsOfSituation) {
    using S = boxbep::Soort;
    struct Geval {
        const char* naam;
        boxbep::Aantallen a;
        S soort;
        bool meervoud;
    };
    // The counts stand for full situations, unoccupied, occupied by another, building and land, as
    // the named cases show. A main residence has no count of its own: {2, 0, 0, 0, 1} is land plus
    // a main residence and is worded as a home. Land with any of the other kinds becomes several,
    // the only sort that takes plural verbs.
    const Geval gevallen[] = {
        {"no full situation", {0, 0, 0, 0, 0}, S::kPand, false},
        {"building", {1, 0, 0, 1, 0}, S::kPand, false},
        {"land", {1, 0, 0, 0, 1}, S::kTerrein, false},
        {"land then main residence", {2, 0, 0, 0, 1}, S::kWoning, false},
        {"land then unoccupied", {2, 1, 0, 0, 1}, S::kMeerdere, true},
        {"land then occupied by another", {2, 0, 1, 0, 1}, S::kMeerdere, true},
        {"land then building", {2, 0, 0, 1, 1}, S::kMeerdere, true},
        {"unoccupied and occupied by another", {2, 1, 1, 0, 0}, S::kWoning, false},
        {"main residence", {1, 0, 0, 0, 0}, S::kWoning, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(boxbep::SoortVan(g.a), g.soort) << g.naam;
        EXPECT_EQ(boxbep::Meervoud(g.a), g.meervoud) << g.naam;
    }
}

TEST(BoxBepRekenen, ASpecialPeriodEndsAtTheEarlierOfItsEndAndTheLimitAndNotBeforeTheYear) {
    const EVariant jan(1, 1, 2012);
    const EVariant leeg(AD_DATUM);
    struct Geval {
        EVariant eind, grens, uitkomst;
    };
    // With an end of 31 December and a limit of 30 June the result is 30 June. A limit in 2011
    // lies before the year and leaves nothing, but 1 January itself still counts. Without an end
    // the limit alone decides.
    const Geval gevallen[] = {
        {EVariant(31, 12, 2012), EVariant(30, 6, 2012), EVariant(30, 6, 2012)},
        {EVariant(31, 3, 2012), EVariant(14, 3, 2013), EVariant(31, 3, 2012)},
        {EVariant(31, 12, 2012), EVariant(30, 6, 2011), leeg},
        {EVariant(31, 12, 2012), EVariant(1, 1, 2012), EVariant(1, 1, 2012)},
        {leeg, EVariant(30, 6, 2012), EVariant(30, 6, 2012)},
    };
    for (const Geval& g : gevallen) {
        const EVariant r = boxbep::EindBeperkt(g.eind, g.grens, jan);
        EXPECT_EQ(r.Get(), g.uitkomst.Get()) << g.eind.Get() << " / " << g.grens.Get();
        EXPECT_EQ(r.IsNil(), g.uitkomst.IsNil());
    }
}

TEST(BoxBepRekenen, DayMonthTextsBothWays) {
    EXPECT_EQ(boxbep::DagMndTekst(EVariant(1, 7)).Get(), "01-07");
    // A full date gives the same form with its year dropped, and single digits are padded to two.
    EXPECT_EQ(boxbep::DagMndTekst(EVariant(31, 12, 2012)).Get(), "31-12");
    EXPECT_TRUE(boxbep::DagMndTekst(EVariant(AD_DAGMND)).IsNil());
    EXPECT_EQ(boxbep::DagMndUitTekst(EVariant("30-06")).Get(), EVariant(30, 6).Get());
    // Text that is no day and month gives nil instead of a corrected date: day 32, month 13 and
    // zeros are all turned away.
    for (const char* fout : {"", "xx-yy", "32-01", "00-00", "15-13"})
        EXPECT_TRUE(boxbep::DagMndUitTekst(EVariant(fout)).IsNil()) << fout;
}

}  // namespace
