// The arithmetic and small decisions of the real estate of box 3, as tables over the pure
// functions: the reduced WOZ value, the let-and-leased value, the value route, the percentage a
// user may type, the WOZ object number of the message and the wording.

#include <gtest/gtest.h>

#include <string>

#include "form/box23/OnroerendRekenen.h"
#include "runtime/model/MemberTable.h"

namespace {

// An amount that has a type but no value. The tables use it to show that an empty input gives an
// empty result and not 0.
EVariant OnrLeeg() {
    return EVariant(WS_BEDRAG);
}
// Nil becomes the marker "<leeg>", so a comparison keeps an empty result apart from "0" and from
// an empty string, and Get is only called on a value that is there.
std::string OnrTekst(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// The share is applied first and the ground-lease reduction comes off afterwards: 200,000 at 50
// percent is 100,000, less 17,000 is 83,000. Scaling the reduction as well would give 91,500.
TEST(OnroerendRekenen, ReducedWozByShareAndGroundLease) {
    struct Geval {
        EVariant woz;
        bool deel;
        EVariant pct, erfpacht;
        // Two results per row, because the intermediate keeps its sign and the reduced value does
        // not: 300,000 less 340,000 is -40,000 in the first and 0 in the second.
        const char *tussen, *gereduceerd;
    } gevallen[] = {
        {EVariant(300000), false, EVariant(), EVariant(0), "300000", "300000"},
        {EVariant(300000), true, EVariant(33), EVariant(0), "99000", "99000"},
        {EVariant(100001), true, EVariant(50), EVariant(0), "50000", "50000"},  // rounded down
        {EVariant(200000), false, EVariant(), EVariant(17000), "183000", "183000"},
        // The ground-lease reduction is taken off in full, not scaled by the share.
        {EVariant(200000), true, EVariant(50), EVariant(17000), "83000", "83000"},
        {EVariant(300000), false, EVariant(), EVariant(340000), "-40000", "0"},
        {EVariant(100000), true, EVariant(1), EVariant(0), "1000", "1000"},
        {EVariant(100000), true, EVariant(100), EVariant(0), "100000", "100000"},
        {EVariant(99999), true, EVariant(33), EVariant(0), "32999", "32999"},  // 32,999.67
        {OnrLeeg(), false, EVariant(), EVariant(17000), "<leeg>", "<leeg>"},
        // "N" to whole ownership while the share is still empty: nothing of it counts.
        {EVariant(300000), true, EVariant(), EVariant(0), "0", "0"},
        // A share that is only kept while the full-ownership answer is "N".
        {EVariant(300000), false, EVariant(33), EVariant(0), "300000", "300000"},
    };
    for (const Geval& g : gevallen) {
        onroerend::WozInvoer in;
        in.woz = g.woz;
        in.deelEigendom = g.deel;
        in.percentage = g.pct;
        in.erfpachtReductie = g.erfpacht;
        SCOPED_TRACE(OnrTekst(g.woz) + " " + OnrTekst(g.pct) + " " + OnrTekst(g.erfpacht));
        EXPECT_EQ(OnrTekst(onroerend::WozNaEigendomEnErfpacht(in)), g.tussen);
        EXPECT_EQ(OnrTekst(onroerend::GereduceerdeWoz(in)), g.gereduceerd);
    }
}

// The reduction is subtracted with its own sign and only the end result is held at 0: -70,000 less
// -10,500 is -59,500, which gives 0. An empty intermediate stays empty, even with a reduction of
// 0.
TEST(OnroerendRekenen, LetAndLeasedValueGoesOnFromANegativeIntermediateAndEndsAtZero) {
    struct Geval {
        EVariant tussen, reductie;
        const char* waarde;
    } gevallen[] = {
        {EVariant(200000), EVariant(74000), "126000"},
        {EVariant(200000), EVariant(0), "200000"},
        {EVariant(-70000), EVariant(-10500), "0"},
        {EVariant(1000), EVariant(5000), "0"},
        {OnrLeeg(), EVariant(0), "<leeg>"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(OnrTekst(onroerend::NaHuurReductie(g.tussen, g.reductie)), g.waarde);

    // The annual amount: the rent of a let dwelling, otherwise the lease rent.
    EXPECT_EQ(OnrTekst(onroerend::JaarBedrag(true, EVariant(5000), EVariant(2000))), "5000");
    EXPECT_EQ(OnrTekst(onroerend::JaarBedrag(false, EVariant(5000), EVariant(2000))), "2000");
    // An empty rent of a let dwelling stays empty; the lease rent of 2,000 that is also passed
    // must not take its place.
    EXPECT_EQ(OnrTekst(onroerend::JaarBedrag(true, OnrLeeg(), EVariant(2000))), "<leeg>");
}

TEST(OnroerendRekenen, ValueRouteComputedEnteredOrNone) {
    struct Geval {
        bool berekendGeldt, invoerGeldt;
        const char* waarde;
    } gevallen[] = {
        {true, false, "183000"},
        {false, true, "95000"},
        {true, true, "183000"},  // the computed value goes first
        {false, false, "<leeg>"},
    };
    // The computed and the entered amount differ (183,000 and 95,000), so the result shows which
    // route was taken. With neither route in force the value is empty, although both amounts are
    // passed.
    for (const Geval& g : gevallen)
        EXPECT_EQ(OnrTekst(onroerend::Waarde(g.berekendGeldt, EVariant(183000), g.invoerGeldt,
                                             EVariant(95000))),
                  g.waarde);
}

// Both bounds are inclusive. The rows at 0.99 and 100.01 lie just outside and would pass if the
// check rounded or cut the input to a whole number first. An empty percentage is allowed, so the
// field can be left blank.
TEST(OnroerendRekenen, OwnershipPercentageFromOneToAHundred) {
    struct Geval {
        EVariant waarde;
        bool toegestaan;
    } gevallen[] = {
        {EVariant(0), false},   {EVariant(0.99), false}, {EVariant(1), true},
        {EVariant(50), true},   {EVariant(100), true},   {EVariant(100.01), false},
        {EVariant(101), false}, {EVariant(-5), false},   {EVariant(WS_GETAL), true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(onroerend::PercentageToegestaan(g.waarde), g.toegestaan) << OnrTekst(g.waarde);
}

// The number goes out only while the description equals the address. A changed description, or one
// of the two being empty, holds it back; equal texts with no stored number still give an empty
// result.
TEST(OnroerendRekenen, WozObjectNumberGoesOutOnlyWithThePrefilledAddress) {
    const EVariant leeg(AD_STRING);
    struct Geval {
        EVariant omschrijving, adres, nummer;
        const char* bericht;
    } gevallen[] = {
        {EVariant("Dorpsstraat 1"), EVariant("Dorpsstraat 1"), EVariant("012345678901"),
         "012345678901"},
        {EVariant("Dorpsstraat 1"), EVariant("Dorpsstraat 1"), leeg, "<leeg>"},
        {EVariant("Dorpsstraat 2"), EVariant("Dorpsstraat 1"), EVariant("012345678901"), "<leeg>"},
        // Both empty count as equal: the stored number goes out.
        {leeg, leeg, EVariant("012345678901"), "012345678901"},
        {EVariant("Dorpsstraat 1"), leeg, EVariant("012345678901"), "<leeg>"},
        {leeg, EVariant("Dorpsstraat 1"), EVariant("012345678901"), "<leeg>"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(
            OnrTekst(onroerend::WozObjectNummerVoorBericht(g.omschrijving, g.adres, g.nummer)),
            g.bericht)
            << OnrTekst(g.omschrijving) << " / " << OnrTekst(g.adres);
}

TEST(OnroerendRekenen, EmptyDescriptionAndWording) {
    EXPECT_TRUE(onroerend::LegeOmschrijving(EVariant(AD_STRING)));
    // A description of only spaces counts as empty, while a leading space before a letter does not
    // make it so.
    EXPECT_TRUE(onroerend::LegeOmschrijving(EVariant("   ")));
    EXPECT_FALSE(onroerend::LegeOmschrijving(EVariant(" a")));

    // The flag alone chooses between the singular and the plural wording. With false the name is
    // ignored, which is why "Anna" is passed in both cases.
    EXPECT_EQ(onroerend::AndereOnroerendeZaken(false, "Anna"), "uw andere onroerende zaken");
    EXPECT_EQ(onroerend::AndereOnroerendeZaken(true, "Anna"),
              "de andere onroerende zaken van uzelf en Anna");
    EXPECT_EQ(onroerend::EnigeEigenaren(false, "Anna"), "Was u de enige eigenaar");
    EXPECT_EQ(onroerend::EnigeEigenaren(true, "Anna"), "Waren u en/of Anna de enige eigenaren");
    EXPECT_EQ(onroerend::Verhuurde(false, "Anna"), "Verhuurde u");
    EXPECT_EQ(onroerend::Verhuurde(true, "Anna"), "Verhuurden u en/of Anna");
    EXPECT_EQ(onroerend::Verpachtte(false, "Anna"), "Verpachtte u");
    EXPECT_EQ(onroerend::Verpachtte(true, "Anna"), "Verpachtten u en/of Anna");
}

}  // namespace
