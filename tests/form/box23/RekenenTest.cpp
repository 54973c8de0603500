// The arithmetic of boxes 2 and 3, as tables over the pure functions.

#include <gtest/gtest.h>

#include <string>

#include "form/box23/Box23Rekenen.h"
#include "runtime/model/MemberTable.h"
#include "runtime/values/Valuta.h"

namespace {

using namespace box23;

// An empty amount, kept apart from Euro(0): without debts, empty assets give "<leeg>" for capital,
// base and yield, while assets of 0 give "0".
EVariant GeenBedrag() {
    return EVariant(WS_BEDRAG);
}
EVariant Euro(double euro) {
    return EVariant(euro);
}
// Nil becomes a visible marker, so a table can expect it and it cannot pass for "0". Because the
// result is a std::string, EXPECT_EQ against the const char* columns compares contents, not
// addresses.
std::string Tekst(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// Debts above the assets give 0, not a negative capital (5,000 against 7,100), and one filled side
// is enough to make the capital non-empty: debts of 100 alone give "0".
TEST(Box3Rekenen, ChainKeepsEmptyApartFromZeroAndRoundsTheYieldDown) {
    struct Geval {
        EVariant bezit, schulden, heffingvrij;
        const char *vermogen, *grondslag, *voordeel, *saldo;
    } gevallen[] = {
        {GeenBedrag(), GeenBedrag(), Euro(21139), "<leeg>", "<leeg>", "<leeg>", "0"},
        {Euro(0), GeenBedrag(), Euro(21139), "0", "0", "0", "0"},
        {Euro(5000), Euro(7100), Euro(21139), "0", "0", "0", "0"},
        {Euro(121139), GeenBedrag(), Euro(21139), "121139", "100000", "4000", "100000"},
        {Euro(33484), GeenBedrag(), Euro(21139), "33484", "12345", "493", "12345"},
        {Euro(30000), GeenBedrag(), Euro(42278), "30000", "0", "0", "0"},
        {GeenBedrag(), Euro(100), Euro(21139), "0", "0", "0", "0"},
    };
    for (const Geval& g : gevallen) {
        const EVariant vermogen = Vermogen(g.bezit, g.schulden);
        // Works on the computed capital, not the expected one, so an error in the first step can
        // fail the later columns of the same row too.
        const EVariant grondslag = Grondslag(vermogen, g.heffingvrij);
        EXPECT_EQ(Tekst(vermogen), g.vermogen) << Tekst(g.bezit);
        EXPECT_EQ(Tekst(grondslag), g.grondslag) << Tekst(g.bezit);
        // 33,484 - 21,139 = 12,345, and 4 % of that is 493.8, which has to come out as 493;
        // rounding to nearest would give 494.
        EXPECT_EQ(Tekst(Voordeel(grondslag, 0.04)), g.voordeel) << Tekst(g.bezit);
        // Differs from Grondslag in the first row alone: an empty capital gives "0" here, where
        // the base itself stays empty.
        EXPECT_EQ(Tekst(SaldoGrondslag(vermogen, g.heffingvrij)), g.saldo) << Tekst(g.bezit);
    }
}

// The debts are split into the part under the threshold and the rest, which add up to the debts
// again: 2,901 gives 2,900 and 1. Empty debts leave both parts empty instead of 0.
TEST(Box3Rekenen, DebtThresholdForBothHouseholds) {
    struct Geval {
        EVariant schulden, drempel;
        const char *onder, *na;
    } gevallen[] = {
        {Euro(10000), Euro(2900), "2900", "7100"},      {Euro(10000), Euro(5800), "5800", "4200"},
        {Euro(2000), Euro(2900), "2000", "0"},          {Euro(2900), Euro(2900), "2900", "0"},
        {Euro(2901), Euro(2900), "2900", "1"},          {Euro(5800), Euro(5800), "5800", "0"},
        {GeenBedrag(), Euro(2900), "<leeg>", "<leeg>"}, {Euro(0), Euro(2900), "0", "0"},
    };
    for (const Geval& g : gevallen) {
        const EVariant onder = DrempelBedrag(g.schulden, g.drempel);
        EXPECT_EQ(Tekst(onder), g.onder) << Tekst(g.schulden) << "/" << Tekst(g.drempel);
        // Subtracts the capped part, not the threshold itself: debts of 2,000 have 2,000 under the
        // threshold of 2,900, so 0 is left and not -900.
        EXPECT_EQ(Tekst(SchuldNaDrempel(g.schulden, onder)), g.na) << Tekst(g.schulden);
    }
}

TEST(Box3Rekenen, ElderlyAllowanceBandsAndBalanceLimitAtTheirBounds) {
    // Filled by position: the two income bounds, then the full allowance and half of it (27,984 /
    // 2 = 13,992). All four are amounts, so a swapped pair would still compile.
    const ToeslagGrenzen g{Euro(14302), Euro(19895), Euro(27984), Euro(13992)};
    // Both bounds belong to the band below them: 14,302 still gives the full allowance and 14,303
    // the half, 19,895 the half and 19,896 nothing. An empty income gives "0", whereas an income
    // of 0 gives the full amount.
    struct Band {
        EVariant inkomen;
        const char* toeslag;
    } banden[] = {{Euro(0), "27984"},     {Euro(14302), "27984"}, {Euro(14303), "13992"},
                  {Euro(19895), "13992"}, {Euro(19896), "0"},     {GeenBedrag(), "0"}};
    for (const Band& b : banden)
        EXPECT_EQ(Tekst(ToeslagVoorInkomen(b.inkomen, g)), b.toeslag) << Tekst(b.inkomen);

    // The limit itself is still within bounds and one euro more is not, also at the doubled limit
    // (2 x 279,708 = 559,416). An empty balance counts as outside, unlike a balance of 0.
    EXPECT_TRUE(SaldoBinnenGrens(Euro(279708), Euro(279708)));
    EXPECT_FALSE(SaldoBinnenGrens(Euro(279709), Euro(279708)));
    EXPECT_TRUE(SaldoBinnenGrens(Euro(559416), Euro(559416)));
    EXPECT_FALSE(SaldoBinnenGrens(Euro(559417), Euro(559416)));
    EXPECT_TRUE(SaldoBinnenGrens(Euro(0), Euro(279708)));
    EXPECT_FALSE(SaldoBinnenGrens(GeenBedrag(), Euro(279708)));
}

TEST(Box3Rekenen, PartnerAllowanceFromTheAnswersWithoutJointReturn) {
    const ToeslagGrenzen g{Euro(14302), Euro(19895), Euro(27984), Euro(13992)};
    // The flags are set by position. With none set the result is empty, with the first alone it is
    // "0"; the second and third stand for a lower "J" and "N", and the fourth gives the full
    // allowance whatever the second says.
    struct Geval {
        PartnerAntwoorden a;
        const char* toeslag;
    } gevallen[] = {
        {{false, false, false, false}, "<leeg>"},  // block not shown yet
        {{false, false, false, true}, "27984"},    // the partner had no income
        {{true, false, false, false}, "0"},        // nothing answered, or upper "J"
        {{true, false, true, false}, "27984"},     // upper "N", lower "N"
        {{true, true, false, false}, "13992"},     // upper "N", lower "J"
        {{true, true, false, true}, "27984"},      // no income wins over the block
    };
    for (const Geval& c : gevallen)
        EXPECT_EQ(Tekst(ToeslagPartnerZonderGezamenlijk(c.a, g)), c.toeslag);
}

TEST(Box3Rekenen, WozReductionsOverTheBandsAndTheFixedFactor) {
    ValutaClass valuta;
    double bounds[9], factors[9];
    // The bounds are numbered from 0 and the factors from 1, hence i + 1; in the local arrays both
    // start at 0.
    for (int i = 0; i < 9; ++i) {
        bounds[i] = valuta.RentProtectionBound(i);
        factors[i] = valuta.RentProtectionFactor(i + 1);
    }
    // The band follows from rent / value: 2,000 / 200,000 is exactly 1 % and stays in band 1,
    // 2,002 falls in band 2. Band 0 means no rent, so no reduced value and a reduction of "0". A
    // value of 0 with rent is expected in band 9.
    struct Geval {
        EVariant woz, huur;
        bool vast;
        int band;
        const char *waarde, *reductie;
    } gevallen[] = {
        {Euro(200000), Euro(5000), false, 4, "126000", "74000"},
        {Euro(200000), Euro(2000), false, 1, "100000", "100000"},
        {Euro(200000), Euro(2002), false, 2, "108000", "92000"},
        {Euro(250000), Euro(12000), false, 8, "202500", "47500"},
        {Euro(200000), Euro(20000), false, 9, "170000", "30000"},
        {Euro(200000), Euro(5000), true, 4, "126000", "56000"},
        {Euro(200000), Euro(0), true, 0, "<leeg>", "0"},
        {Euro(200000), GeenBedrag(), false, 0, "<leeg>", "0"},
        {Euro(0), Euro(1000), false, 9, "0", "0"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Huurband(FractieJaarhuur(g.woz, g.huur), bounds), g.band) << Tekst(g.huur);
        EXPECT_EQ(Tekst(WozHuurbescherming(g.woz, g.huur, bounds, factors)), g.waarde)
            << Tekst(g.huur);
        // factors[5], the sixth factor, is passed as the fixed one and replaces the band's factor
        // when vast is set: the same 200,000 and 5,000 then give 56,000 instead of 74,000.
        // WozHuurbescherming has no such flag and stays at 126,000.
        EXPECT_EQ(Tekst(WozReductieHuur(g.woz, g.huur, g.vast, bounds, factors, factors[5])),
                  g.reductie)
            << Tekst(g.huur);
    }
    // The reduction is 17 times the yearly amount, and an empty amount gives 0, not an empty
    // result.
    EXPECT_EQ(Tekst(WozReductieErfpacht(Euro(1000))), "17000");
    EXPECT_EQ(Tekst(WozReductieErfpacht(GeenBedrag())), "0");
}

TEST(Box3Rekenen, VisibleRowsAreClampedAndOpenedOneAtATime) {
    // Empty and negative counts become 0 and counts above the maximum become 41. The next count
    // after 0 is 2, the same as after 1, and at 41 it no longer rises.
    struct Geval {
        EVariant opgeslagen;
        int begrensd, volgend;
    } gevallen[] = {
        {EVariant(WS_GETAL), 0, 2}, {EVariant(0), 0, 2},    {EVariant(1), 1, 2},
        {EVariant(5), 5, 6},        {EVariant(40), 40, 41}, {EVariant(41), 41, 41},
        {EVariant(500), 41, 41},    {EVariant(-7), 0, 2},
    };
    for (const Geval& g : gevallen) {
        const int n = BegrensdAantal(g.opgeslagen, 41);
        EXPECT_EQ(n, g.begrensd) << Tekst(g.opgeslagen);
        EXPECT_EQ(VolgendAantalZichtbaar(n, 41), g.volgend) << Tekst(g.opgeslagen);
    }
}

TEST(Box3Rekenen, TextsAreCutByCharacter) {
    const std::string zestig(60, '\xe9');  // Latin-1 e-acute, one byte each
    EXPECT_EQ(Ingekort(EVariant(zestig.c_str()), 45).Get(), std::string(45, '\xe9'));
    EXPECT_EQ(Ingekort(EVariant("Bank"), 45).Get(), "Bank");
    // Cutting must leave a missing text missing, not turn it into an empty string.
    EXPECT_TRUE(Ingekort(EVariant(), 45).IsNil());
}

TEST(Box2Rekenen, SignsOfTheTotal) {
    // A loss is reported as a positive figure in its own column, -1,500 as "1500", while the
    // opposite column stays empty. Only a total of 0 fills both.
    struct Geval {
        EVariant totaal;
        const char *positief, *negatief;
    } gevallen[] = {{Euro(-1500), "<leeg>", "1500"},
                    {Euro(0), "0", "0"},
                    {Euro(2500), "2500", "<leeg>"},
                    {GeenBedrag(), "<leeg>", "<leeg>"}};
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Tekst(PositiefVoordeel(g.totaal)), g.positief) << Tekst(g.totaal);
        EXPECT_EQ(Tekst(NegatiefVoordeel(g.totaal)), g.negatief) << Tekst(g.totaal);
    }
}

TEST(BankRekenen, AnAccountAbroadNeedsANameAValueAndACountry) {
    // A name or an account number is enough to satisfy omschrijving. A wholly blank row is
    // reported as leeg alone, without errors for its fields.
    struct Geval {
        RijBuitenland rij;
        bool leeg, omschrijving, waarde, land;
    } gevallen[] = {
        {{false, false, false, false}, true, false, false, false},
        {{true, false, false, false}, false, false, true, true},
        {{false, true, false, false}, false, false, true, true},
        {{false, false, true, false}, false, true, false, true},
        {{false, false, false, true}, false, true, true, false},
        {{true, false, true, false}, false, false, false, true},
        {{false, true, false, true}, false, false, true, false},
        {{false, false, true, true}, false, true, false, false},
        {{true, true, true, true}, false, false, false, false},
        {{true, false, true, true}, false, false, false, false},
    };
    for (const Geval& g : gevallen) {
        const RijBuitenlandFouten f = ControleerRijBuitenland(g.rij);
        const auto* r = &g.rij;
        // The four flags as digits, in the order of the row's initialiser: "1010" is a row with a
        // description and a value but no account number or country.
        const std::string naam = std::to_string(r->omschrijving) + std::to_string(r->rekeningNr) +
                                 std::to_string(r->waarde) + std::to_string(r->land);
        EXPECT_EQ(f.leeg, g.leeg) << naam;
        EXPECT_EQ(f.omschrijving, g.omschrijving) << naam;
        EXPECT_EQ(f.waarde, g.waarde) << naam;
        EXPECT_EQ(f.land, g.land) << naam;
    }
}

TEST(BankRekenen, TheMarksDecideTheAndOrQuestionAndThePart) {
    // For "02" the and/or question needs a single holder mark, a whole-year partner and no
    // download by that partner. Where it applies, answering yes removes the part; for "03" the
    // part stays even then. With "02" and more holders, neither applies.
    struct Geval {
        const char* indicatie;
        bool max1, controle, download, heleJaar, enOfJa;
        bool vraag, deel;
    } gevallen[] = {
        {"01", true, true, false, true, false, false, false},
        {"01", true, false, false, false, false, false, true},  // a child's account: the part
        {"02", true, true, false, true, false, true, true},
        {"02", true, true, false, true, true, true, false},
        {"02", true, true, true, true, false, false, true},     // the partner downloaded it too
        {"02", true, true, false, false, false, false, true},   // no whole-year partner
        {"02", false, true, false, true, false, false, false},  // more holders
        {"03", false, true, false, true, true, true, true},
        {"03", false, true, true, true, false, false, true},
        {"", false, true, false, true, false, false, false},
    };
    for (const Geval& g : gevallen) {
        // enOfJa is not one of the marks but the answer to the question, so it goes to
        // DeelSaldoGeldt separately.
        BankMarkeringen m;
        m.indicatie = g.indicatie;
        m.max1Rekeninghouder = g.max1;
        m.controleOuderlijkGezag = g.controle;
        m.partnerIsDownloadpartner = g.download;
        m.heleJaarFiPa = g.heleJaar;
        const std::string naam = std::string(g.indicatie) + " " + std::to_string(g.max1) +
                                 std::to_string(g.controle) + std::to_string(g.download) +
                                 std::to_string(g.heleJaar) + std::to_string(g.enOfJa);
        EXPECT_EQ(EnOfVraagGeldt(m), g.vraag) << naam;
        EXPECT_EQ(DeelSaldoGeldt(m, g.enOfJa), g.deel) << naam;
        // The expected value is true for "02" and "03". For "" the first comparison already fails
        // on the terminating zero, so the second character is not read.
        EXPECT_EQ(Gezamenlijk(g.indicatie), g.indicatie[0] == '0' && g.indicatie[1] != '1') << naam;
    }
}

}  // namespace
