// The arithmetic of boxes 2 and 3, as tables over the pure functions.

#include <gtest/gtest.h>

#include <string>

#include "form/box23/Box23Rekenen.h"
#include "runtime/model/MemberTable.h"
#include "runtime/values/Valuta.h"

namespace {

using namespace box23;

EVariant E() {
    return EVariant(WS_BEDRAG);
}
EVariant B(double euro) {
    return EVariant(euro);
}
std::string T(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

TEST(Box3Rekenen, ChainKeepsEmptyApartFromZeroAndRoundsTheYieldDown) {
    struct Geval {
        EVariant bezit, schulden, heffingvrij;
        const char *vermogen, *grondslag, *voordeel, *saldo;
    } gevallen[] = {
        {E(), E(), B(21139), "<leeg>", "<leeg>", "<leeg>", "0"},
        {B(0), E(), B(21139), "0", "0", "0", "0"},
        {B(5000), B(7100), B(21139), "0", "0", "0", "0"},
        {B(121139), E(), B(21139), "121139", "100000", "4000", "100000"},
        {B(33484), E(), B(21139), "33484", "12345", "493", "12345"},
        {B(30000), E(), B(42278), "30000", "0", "0", "0"},
        {E(), B(100), B(21139), "0", "0", "0", "0"},
    };
    for (const Geval& g : gevallen) {
        const EVariant vermogen = Vermogen(g.bezit, g.schulden);
        const EVariant grondslag = Grondslag(vermogen, g.heffingvrij);
        EXPECT_EQ(T(vermogen), g.vermogen) << T(g.bezit);
        EXPECT_EQ(T(grondslag), g.grondslag) << T(g.bezit);
        EXPECT_EQ(T(Voordeel(grondslag, 0.04)), g.voordeel) << T(g.bezit);
        EXPECT_EQ(T(SaldoGrondslag(vermogen, g.heffingvrij)), g.saldo) << T(g.bezit);
    }
}

TEST(Box3Rekenen, DebtThresholdForBothHouseholds) {
    struct Geval {
        EVariant schulden, drempel;
        const char *onder, *na;
    } gevallen[] = {
        {B(10000), B(2900), "2900", "7100"}, {B(10000), B(5800), "5800", "4200"},
        {B(2000), B(2900), "2000", "0"},     {B(2900), B(2900), "2900", "0"},
        {B(2901), B(2900), "2900", "1"},     {B(5800), B(5800), "5800", "0"},
        {E(), B(2900), "<leeg>", "<leeg>"},  {B(0), B(2900), "0", "0"},
    };
    for (const Geval& g : gevallen) {
        const EVariant onder = DrempelBedrag(g.schulden, g.drempel);
        EXPECT_EQ(T(onder), g.onder) << T(g.schulden) << "/" << T(g.drempel);
        EXPECT_EQ(T(SchuldNaDrempel(g.schulden, onder)), g.na) << T(g.schulden);
    }
}

TEST(Box3Rekenen, ElderlyAllowanceBandsAndBalanceLimitAtTheirBounds) {
    const ToeslagGrenzen g{B(14302), B(19895), B(27984), B(13992)};
    struct Band {
        EVariant inkomen;
        const char* toeslag;
    } banden[] = {{B(0), "27984"},     {B(14302), "27984"}, {B(14303), "13992"},
                  {B(19895), "13992"}, {B(19896), "0"},     {E(), "0"}};
    for (const Band& b : banden)
        EXPECT_EQ(T(ToeslagVoorInkomen(b.inkomen, g)), b.toeslag) << T(b.inkomen);

    EXPECT_TRUE(SaldoBinnenGrens(B(279708), B(279708)));
    EXPECT_FALSE(SaldoBinnenGrens(B(279709), B(279708)));
    EXPECT_TRUE(SaldoBinnenGrens(B(559416), B(559416)));
    EXPECT_FALSE(SaldoBinnenGrens(B(559417), B(559416)));
    EXPECT_TRUE(SaldoBinnenGrens(B(0), B(279708)));
    EXPECT_FALSE(SaldoBinnenGrens(E(), B(279708)));
}

TEST(Box3Rekenen, PartnerAllowanceFromTheAnswersWithoutJointReturn) {
    const ToeslagGrenzen g{B(14302), B(19895), B(27984), B(13992)};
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
        EXPECT_EQ(T(ToeslagPartnerZonderGezamenlijk(c.a, g)), c.toeslag);
}

TEST(Box3Rekenen, WozReductionsOverTheBandsAndTheFixedFactor) {
    ValutaClass valuta;
    double bounds[9], factors[9];
    for (int i = 0; i < 9; ++i) {
        bounds[i] = valuta.RentProtectionBound(i);
        factors[i] = valuta.RentProtectionFactor(i + 1);
    }
    struct Geval {
        EVariant woz, huur;
        bool vast;
        int band;
        const char *waarde, *reductie;
    } gevallen[] = {
        {B(200000), B(5000), false, 4, "126000", "74000"},
        {B(200000), B(2000), false, 1, "100000", "100000"},
        {B(200000), B(2002), false, 2, "108000", "92000"},
        {B(250000), B(12000), false, 8, "202500", "47500"},
        {B(200000), B(20000), false, 9, "170000", "30000"},
        {B(200000), B(5000), true, 4, "126000", "56000"},
        {B(200000), B(0), true, 0, "<leeg>", "0"},
        {B(200000), E(), false, 0, "<leeg>", "0"},
        {B(0), B(1000), false, 9, "0", "0"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Huurband(FractieJaarhuur(g.woz, g.huur), bounds), g.band) << T(g.huur);
        EXPECT_EQ(T(WozHuurbescherming(g.woz, g.huur, bounds, factors)), g.waarde) << T(g.huur);
        EXPECT_EQ(T(WozReductieHuur(g.woz, g.huur, g.vast, bounds, factors, factors[5])),
                  g.reductie)
            << T(g.huur);
    }
    EXPECT_EQ(T(WozReductieErfpacht(B(1000))), "17000");
    EXPECT_EQ(T(WozReductieErfpacht(E())), "0");
}

TEST(Box3Rekenen, VisibleRowsAreClampedAndOpenedOneAtATime) {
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
        EXPECT_EQ(n, g.begrensd) << T(g.opgeslagen);
        EXPECT_EQ(VolgendAantalZichtbaar(n, 41), g.volgend) << T(g.opgeslagen);
    }
}

TEST(Box3Rekenen, TextsAreCutByCharacter) {
    const std::string zestig(60, '\xe9');  // Latin-1 e-acute, one byte each
    EXPECT_EQ(Ingekort(EVariant(zestig.c_str()), 45).Get(), std::string(45, '\xe9'));
    EXPECT_EQ(Ingekort(EVariant("Bank"), 45).Get(), "Bank");
    EXPECT_TRUE(Ingekort(EVariant(), 45).IsNil());
}

TEST(Box2Rekenen, SignsOfTheTotal) {
    struct Geval {
        EVariant totaal;
        const char *positief, *negatief;
    } gevallen[] = {{B(-1500), "<leeg>", "1500"},
                    {B(0), "0", "0"},
                    {B(2500), "2500", "<leeg>"},
                    {E(), "<leeg>", "<leeg>"}};
    for (const Geval& g : gevallen) {
        EXPECT_EQ(T(PositiefVoordeel(g.totaal)), g.positief) << T(g.totaal);
        EXPECT_EQ(T(NegatiefVoordeel(g.totaal)), g.negatief) << T(g.totaal);
    }
}

TEST(BankRekenen, AnAccountAbroadNeedsANameAValueAndACountry) {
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
        const std::string naam = std::to_string(r->omschrijving) + std::to_string(r->rekeningNr) +
                                 std::to_string(r->waarde) + std::to_string(r->land);
        EXPECT_EQ(f.leeg, g.leeg) << naam;
        EXPECT_EQ(f.omschrijving, g.omschrijving) << naam;
        EXPECT_EQ(f.waarde, g.waarde) << naam;
        EXPECT_EQ(f.land, g.land) << naam;
    }
}

TEST(BankRekenen, TheMarksDecideTheAndOrQuestionAndThePart) {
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
        EXPECT_EQ(Gezamenlijk(g.indicatie), g.indicatie[0] == '0' && g.indicatie[1] != '1') << naam;
    }
}

}  // namespace
