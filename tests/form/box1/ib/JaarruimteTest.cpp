// The annual-margin aid, its rows and years, the income-provision ceilings and warnings, and the
// values of the return message.

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "tests/form/box1/ib/IbFixture.h"

namespace {

TEST_F(IbTest, AnnualMarginOfTheTaxYear) {
    Voorzieningen(1960);
    Betaald(10000);
    KiesJaar(0, "2012");
    CJaarruimteRekenhulp* h = Hulp(0);
    ASSERT_TRUE(h->Valid());
    EXPECT_TRUE(Bool(h->VISJaarIsBelJaar()));
    // The tax year asks neither for premiums already deducted nor for a savings scheme.
    VulHulp(0, 50000, 1000, false);
    EXPECT_FALSE(h->reedsAfgetrokkenLijfrenteVraag(0)->Valid());
    EXPECT_FALSE(h->werknemersSpaarregelingVraag(0)->Valid());
    EXPECT_TRUE(h->blkJaarruimte(0)->Valid());
    EXPECT_TRUE(Gelijk(h->HLPPremiegrondslag(), B(38171)));
    EXPECT_TRUE(Gelijk(h->HLPNormbedrag(), B(6490)));
    EXPECT_TRUE(Gelijk(h->HLPJaarruimte(), B(0)));
    EXPECT_EQ(h->TXTMinimaalNul().Get().rfind(" (minimaal ", 0), 0u);
    EXPECT_TRUE(h->TXTNietGebruikte().IsNil());
    // Filled but not confirmed: the row has no margin yet, the block already counts it.
    EXPECT_TRUE(Bool(h->ERRGevuldEnNietDone()));
    EXPECT_TRUE(Regel(0)->HLPJaarruimte().IsNil());
    Bedrag(h->pensioenAangroei(0), "wBedrag", B(500));
    EXPECT_TRUE(Gelijk(Blok()->Bedrag(), B(2740)));
    h->ACTOkay();
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.blokJaarruimte.regels(0)."
                           "HLPJaarruimte()"),
                       B(2740)));
    EXPECT_TRUE(h->TXTMinimaalNul().IsNil());
    // Deductible: the margin limited by the norm amount and the premiums left.
    EXPECT_TRUE(Gelijk(Regel(0)->AftrekbaarBedrag(), B(2740)));
    EXPECT_TRUE(Gelijk(IV()->Totaal(), B(2740)));
    EXPECT_TRUE(Gelijk(ZA()->TotaalNV(), B(-2740)));
    EXPECT_TRUE(Bool(Pad("aangever.box1.inkVoorziening.WRNAlleenBelJaarEnBetalingenTeVeel()")));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.BERJaarruimte()"), B(2740)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.BERPremieGrondslag()"), B(38171)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.BERPensioenaangroeiFactorA()"), B(500)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.BERAftrekbaarBedragBelJaar()"), B(2740)));
    EXPECT_TRUE(
        Pad("aangever.box1.inkVoorziening.BERSomVanAftrekbaarBedragenVoorgaandeJaren()").IsNil());
    EXPECT_TRUE(Pad("aangever.box1.inkVoorziening.BEROpgebouwdeReserveringsruimte()").IsNil());
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.berichtJaarruimteJaren(0)."
                           "BERNietGebruikt()"),
                       B(2740)));
    EXPECT_TRUE(
        Pad("aangever.box1.inkVoorziening.berichtJaarruimteJaren(1).BERNietGebruikt()").IsNil());
    EXPECT_TRUE(IV()->BERNietGebruikteJaarruimteInJaar().IsNil());
}

TEST_F(IbTest, AnnualMarginAidYearsAndRounding) {
    Voorzieningen(1960);
    Betaald(10000);
    KiesJaar(0, "2008");
    CJaarruimteRekenhulp* h = Hulp(0);
    VulHulp(0, 120000, 0);
    EXPECT_TRUE(Gelijk(h->HLPPremiegrondslag(), B(104806)));  // clamped to 2008's maximum
    EXPECT_TRUE(Gelijk(h->HLPNormbedrag(), B(17818)));
    // A pension accrual of 333.33 gives 2,499.975, rounded down.
    Ja(h->pensioenAangroeiVraag(0));
    Bedrag(h->pensioenAangroei(0), "wBedrag", EVariant(333.33));
    EXPECT_TRUE(Gelijk(h->HLPPensioenaangroeiMaalFactor(), B(2499)));
    // The company-car addition counts only for 2005 and 2006, the seafarer's days up to 2007.
    EXPECT_FALSE(h->blkJaarruimte(0)->bijtellingAuto(0)->Valid());
    EXPECT_FALSE(h->blkJaarruimte(0)->zeedagenAftrek(0)->Valid());

    // Texts of earlier years, the declarant's and the partner's wording.
    struct Geval {
        const char* jaar;
        const char* ofAls;
        const char* aangifte;
    };
    const Geval gevallen[] = {
        {"2011", "", ""},
        {"2010", " of als niet-gebruikte jaarruimte 2010",
         " of in uw aangifte 2011 premies afgetrokken als niet-gebruikte jaarruimte 2010"},
        {"2009", " of als niet-gebruikte jaarruimte 2009",
         " of in uw aangifte 2010 tot en met 2011 premies afgetrokken als niet-gebruikte "
         "jaarruimte 2009"},
    };
    for (const Geval& g : gevallen) {
        Zet(Regel(0)->jaar(0), "sAntwoord", EVariant(g.jaar));
        EXPECT_EQ(h->TXTNietGebruikte().Get(), " niet-gebruikte");
        EXPECT_EQ(h->TXTOfAlsNietgebruikteJaarruimteJaar().Get(), g.ofAls);
        EXPECT_EQ(h->TXTofUwAangfteJaar3tm4PremiesAfgetrokken().Get(), g.aangifte);
    }
    Zet(Regel(0)->jaar(0), "sAntwoord", EVariant("2005"));
    EXPECT_TRUE(h->blkJaarruimte(0)->bijtellingAuto(0)->Valid());
    EXPECT_TRUE(h->blkJaarruimte(0)->zeedagenAftrek(0)->Valid());
    EXPECT_EQ(h->TXTJaar().Get(), "2005");
    EXPECT_EQ(h->TXTJaar1().Get(), "2004");
}

TEST_F(IbTest, AnnualMarginAidAgeLimit) {
    Voorzieningen(1947);
    Betaald(1000);
    KiesJaar(0, "2012");
    EXPECT_TRUE(Hulp(0)->Valid());
    Geboren(A(), 1, 1, 1946);
    EXPECT_FALSE(Hulp(0)->Valid());
    EXPECT_TRUE(Hulp(0)->HLPJaarruimte().IsNil());
    EXPECT_TRUE(Hulp(0)->TXTJaar().IsNil());
    Zet(Regel(0)->jaar(0), "sAntwoord", EVariant("2005"));
    Geboren(A(), 1, 1, 1940);
    EXPECT_TRUE(Hulp(0)->Valid());
    Geboren(A(), 1, 1, 1939);
    EXPECT_FALSE(Hulp(0)->Valid());
}

TEST_F(IbTest, ReserveAidBuildsUpThroughTheQuestions) {
    Voorzieningen(1960);
    Betaald(1000);
    KiesJaar(0, "2010");
    CJaarruimteRekenhulp* h = Hulp(0);
    Nee(h->wiaVraag(0));
    Ja(h->pensioenAangroeiVraag(0));
    Bedrag(h->pensioenAangroei(0), "wBedrag", B(1000));
    // The employee-savings question is still open: no income block, margin 0.
    EXPECT_TRUE(h->reedsAfgetrokkenLijfrenteVraag(0)->Valid());
    EXPECT_FALSE(h->blkJaarruimte(0)->Valid());
    EXPECT_TRUE(h->HLPPremiegrondslag().IsNil());
    EXPECT_TRUE(Gelijk(h->HLPJaarruimte(), B(0)));
    // Enterprise yes: reserve addition 5,000, release 7,000 of which 6,000 compulsory.
    Ja(h->wiaVraag(0));
    Nee(h->reedsAfgetrokkenLijfrenteVraag(0));
    Nee(h->werknemersSpaarregelingVraag(0));
    CBlkJaarruimte* blk = h->blkJaarruimte(0);
    Bedrag(blk->toenameOudedagreserve(0), "wBedrag", B(5000));
    Bedrag(blk->afnameOudedagreserve(0), "wBedrag", B(7000));
    Ja(blk->verplAfnOudedagreserveVraag(0));
    Bedrag(blk->verplAfnOudedagreserve(0), "wBedrag", B(6000));
    EXPECT_TRUE(Gelijk(h->HLPInkomsten(), B(5000)));
    EXPECT_TRUE(Gelijk(h->HLPAftrekEnAfnames(), B(7000)));
    EXPECT_TRUE(Gelijk(h->HLPToenMinAfnOudedagreserve(), B(0)));
    EXPECT_FALSE(Bool(blk->verplAfnOudedagreserve(0)->ERRTeHoog()));
    Bedrag(blk->afnameOudedagreserve(0), "wBedrag", B(4000));
    EXPECT_TRUE(
        Bool(Pad("aangever.box1.inkVoorziening.blokJaarruimte.regels(0)."
                 "jaarruimteRekenhulp.blkJaarruimte.verplAfnOudedagreserve.ERRTeHoog()")));
}

TEST_F(IbTest, TakenOverAidCountsAsFilledUntilConfirmed) {
    Voorzieningen(1960);
    Betaald(1000);
    KiesJaar(0, "2011");
    CJaarruimteRekenhulp* h = Hulp(0);
    EXPECT_FALSE(Bool(h->IsGevuld()));
    EXPECT_TRUE(Regel(0)->jaarruimteInvoer(0)->Valid());
    Zet(h, "bVooringevuld", EVariant(true));
    EXPECT_TRUE(Bool(h->IsGevuld()));
    EXPECT_FALSE(Regel(0)->jaarruimteInvoer(0)->Valid());
    h->ACTOkay();
    EXPECT_TRUE(Bool(h->Done()));
    EXPECT_FALSE(Bool(h->IsGevuld()));
}

TEST_F(IbTest, RowsLimitEachOtherAndTheirYears) {
    Voorzieningen(1960);
    Betaald(20000);
    Zet(Blok(), "iAantalZichtbareRegels", EVariant(3));
    // 2009: entered margin 4,000; 2010: entered margin 3,000; ceiling per earlier year 5,000.
    KiesJaar(0, "2009");
    KiesJaar(1, "2010");
    Bedrag(Regel(0)->jaarruimteInvoer(0), "wBedrag", B(4000));
    Bedrag(Regel(1)->jaarruimteInvoer(0), "wBedrag", B(3000));
    // No norm amount: the smallest of premiums paid and the per-year maximum (age 52).
    EXPECT_TRUE(Gelijk(IV()->MaxNGJaarruimte(), B(6989)));
    EXPECT_TRUE(Gelijk(IV()->HLPKleinsteBedragNGJ(), B(6989)));
    EXPECT_TRUE(Gelijk(Regel(0)->AftrekbaarBedrag(), B(4000)));
    EXPECT_TRUE(Gelijk(Regel(1)->AftrekbaarBedrag(), B(2989)));
    EXPECT_TRUE(Gelijk(Blok()->AftrekbaarBedrag(), B(6989)));
    EXPECT_TRUE(Gelijk(Blok()->EerderAfgetrokkenBedragen(2012), B(6989)));
    EXPECT_TRUE(Gelijk(IV()->HLPRestantVoorJaarruimteVanBetPremies(), B(20000 - 6989)));
    EXPECT_TRUE(
        Gelijk(Pad("aangever.box1.inkVoorziening.BEROpgebouwdeReserveringsruimte()"), B(7000)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.berichtJaarruimteJaren(3)."
                           "BERNietGebruikt()"),
                       B(4000)));
    // The message's rows of unused margins carry the year beside the amount (row t: the tax year
    // minus t), and nothing for a year without a margin.
    const std::pair<int, const char*> jaren[] = {
        {0, ""}, {1, ""}, {2, "2010"}, {3, "2009"}, {4, ""}};
    for (const auto& [rij, jaar] : jaren) {
        const std::string pad = "aangever.box1.inkVoorziening.berichtJaarruimteJaren(" +
                                std::to_string(rij) + ").BERJaar()";
        const EVariant v = Pad(pad.c_str());
        EXPECT_EQ(v.IsNil() ? std::string() : v.Get(), jaar) << rij;
    }
    // An earlier year alone never warns that only the tax year was entered.
    EXPECT_FALSE(Bool(IV()->WRNAlleenBelJaarEnBetalingenTeVeel()));

    // A year chosen twice: message 5514 and the year goes back to none.
    KiesJaar(2, "2010");
    ASSERT_EQ(vragen.getoond.size(), 1u);
    EXPECT_EQ(vragen.getoond[0], "M5514.");
    EXPECT_TRUE(Regel(2)->jaar(0)->Antwoord().IsNil());
    // Stored years outside the list never index outside the duplicate check's table.
    Zet(Regel(2)->jaar(0), "sAntwoord", EVariant("2003"));
    EXPECT_FALSE(Bool(Blok()->ERRDubbelJaar()));
    Zet(Regel(2)->jaar(0), "sAntwoord", EVariant("2099"));
    EXPECT_FALSE(Bool(Blok()->ERRDubbelJaar()));
    Zet(Regel(2)->jaar(0), "sAntwoord", EVariant("0"));
    EXPECT_FALSE(Bool(Blok()->ERRDubbelJaar()));
    EXPECT_TRUE(Gelijk(Blok()->EerderAfgetrokkenBedragen(2012), B(6989)));
    Zet(Regel(2)->jaar(0), "sAntwoord", EVariant("2009"));
    EXPECT_TRUE(Bool(Pad("aangever.box1.inkVoorziening.blokJaarruimte.ERRDubbelJaar()")));
}

TEST_F(IbTest, ChangingAYearAsksBeforeDiscardingData) {
    Voorzieningen(1944);
    Betaald(5000);
    // 66 in 2010: message 5516 and the year goes back; 65 in 2009 is accepted.
    KiesJaar(0, "2010");
    ASSERT_EQ(vragen.getoond.size(), 1u);
    EXPECT_EQ(vragen.getoond[0], "M5516.");
    EXPECT_TRUE(Regel(0)->jaar(0)->Antwoord().IsNil());
    KiesJaar(0, "2009");
    EXPECT_EQ(vragen.getoond.size(), 1u);
    VulHulp(0, 40000, 0);
    ASSERT_TRUE(Bool(Hulp(0)->Done()));

    // Another year with a confirmed aid: No keeps the old year and the data.
    vragen.antwoorden = {msg::kAntwoordNee};
    KiesJaar(0, "2008");
    ASSERT_EQ(vragen.getoond.size(), 2u);
    EXPECT_EQ(vragen.getoond[1], "M5517.");
    EXPECT_EQ(Regel(0)->jaar(0)->Antwoord().Get(), "2009");
    EXPECT_TRUE(Bool(Hulp(0)->Done()));
    // Yes keeps the new year with an empty aid.
    KiesJaar(0, "2008");
    EXPECT_EQ(Regel(0)->jaar(0)->Antwoord().Get(), "2008");
    EXPECT_FALSE(Bool(Hulp(0)->Done()));
    EXPECT_FALSE(Bool(Hulp(0)->IsGevuld()));

    // Clearing the year asks nothing; choosing the last year again asks nothing either.
    Bedrag(Regel(0)->jaarruimteInvoer(0), "wBedrag", B(100));
    const std::size_t gevraagd = vragen.getoond.size();
    KiesJaar(0, "");
    KiesJaar(0, "2008");
    EXPECT_EQ(vragen.getoond.size(), gevraagd);
}

// A row is in order when it is empty or full, and full once its year is chosen and it has a
// margin of its own: typed in (zero included) or from its aid once confirmed. A typed margin
// counts in the deduction, so the screen must accept it.
TEST_F(IbTest, ARowWithAYearAndItsOwnMarginIsFull) {
    Voorzieningen(1946);
    Betaald(5000);
    enum class Ruimte { kGeen, kGetypt, kGetyptNul, kHulpOpen, kHulpBevestigd };
    const struct {
        const char* jaar;
        Ruimte ruimte;
        bool vol;
    } gevallen[] = {
        {"2010", Ruimte::kGetypt, true},        {"2011", Ruimte::kGetyptNul, true},
        {"2009", Ruimte::kGeen, false},         {"2008", Ruimte::kHulpOpen, false},
        {"2007", Ruimte::kHulpBevestigd, true}, {"", Ruimte::kGeen, false},
    };
    Zet(Blok(), "iAantalZichtbareRegels", EVariant(static_cast<int>(std::size(gevallen))));
    for (unsigned short i = 0; i < std::size(gevallen); ++i) {
        const auto& g = gevallen[i];
        KiesJaar(i, g.jaar);
        if (g.ruimte == Ruimte::kGetypt)
            Bedrag(Regel(i)->jaarruimteInvoer(0), "wBedrag", B(10000));
        else if (g.ruimte == Ruimte::kGetyptNul)
            Bedrag(Regel(i)->jaarruimteInvoer(0), "wBedrag", B(0));
        else if (g.ruimte != Ruimte::kGeen)
            VulHulp(i, 40000, 0, g.ruimte == Ruimte::kHulpBevestigd);
    }
    EXPECT_TRUE(vragen.getoond.empty()) << ::testing::PrintToString(vragen.getoond);
    for (unsigned short i = 0; i < std::size(gevallen); ++i) {
        const auto& g = gevallen[i];
        const bool leeg = *g.jaar == 0;
        EXPECT_EQ(Regel(i)->IsVol(), g.vol) << g.jaar;
        EXPECT_EQ(Bool(Regel(i)->ERRRegelOK()), g.vol || leeg) << g.jaar;
    }
    // The typed margin of 2010 is what that row deducts from.
    EXPECT_TRUE(Gelijk(Regel(0)->HLPJaarruimte(), B(10000)));
    EXPECT_FALSE(Regel(0)->AftrekbaarBedrag().IsNil());
}

TEST_F(IbTest, ReserveWarningIsGivenOnceWhenShown) {
    Voorzieningen(1960);
    Betaald(5000);
    KiesJaar(0, "2010");
    Bedrag(Regel(0)->jaarruimteInvoer(0), "wBedrag", B(1000));
    const char* pad = "aangever.box1.inkVoorziening.WRNWelReserveringsruimteGeenGrondslagTot65()";
    // Reading the rule changes nothing: it holds until the screens show it.
    EXPECT_TRUE(Bool(Pad(pad)));
    EXPECT_TRUE(Bool(Pad(pad)));
    EXPECT_FALSE(Bool(IV()->WRNWelReserveringsruimteGeenGrondslag65Plus()));
    ModelHost::RuleMessageShown(IV()->Item(),
                                IV()->MethodID("WRNWelReserveringsruimteGeenGrondslagTot65"));
    EXPECT_FALSE(Bool(Pad(pad)));
    // A new return gives it again.
    IV()->InitData();
    EXPECT_TRUE(Bool(Pad(pad)));
}

TEST_F(IbTest, ProvisionTotalAndItsLimits) {
    Voorzieningen(1960);
    CInkVoorziening* iv = IV();
    Bedrag(iv, "wLijfrenteInvalideKind", B(1000));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.Totaal()"), B(1000)));
    Bedrag(iv->specPremiesAOV(0)->betaaldInBeljaar(0)->regels(0), "wBedrag", B(250));
    EXPECT_TRUE(Gelijk(iv->Totaal(), B(1250)));
    EXPECT_TRUE(Bool(iv->PRTme()));
    Betaald(3000);
    EXPECT_TRUE(Bool(Pad("aangever.box1.inkVoorziening.WRNWelBetaaldeBedragenGeenAftrek()")));
    EXPECT_EQ(Pad("aangever.box1.inkVoorziening.TXTUwDeJaarruimteBeljaarVanNaamFipa()").Get(),
              "uw jaarruimte 2012");
    EXPECT_EQ(Pad("aangever.box1.inkVoorziening.TXTUwDeMaximaleAftrekVanNaamFipa()").Get(),
              "uw maximale aftrek");
    EXPECT_EQ(iv->TXTJaarruimtePremiegrondslag().Get(), "jaarruimte");
    // Age 55 / 56 on 31 December.
    Geboren(A(), 31, 12, 1957);
    EXPECT_TRUE(Gelijk(iv->MaxNGJaarruimte(), B(6989)));
    Geboren(A(), 31, 12, 1956);
    EXPECT_TRUE(Gelijk(iv->MaxNGJaarruimte(), B(13802)));
    // The tax-year norm amount of a filled aid limits every earlier year.
    KiesJaar(0, "2012");
    VulHulp(0, 41240, 0);  // basis 29,411, norm 5,000
    EXPECT_TRUE(Gelijk(iv->HLPNormBedrag(), B(5000)));
    EXPECT_TRUE(Gelijk(iv->HLPKleinsteBedragNGJ(), B(3000)));

    // Not ticked: everything empty, box 1 subtracts nothing.
    Vink(BA()->inkVoorzieningVraag(0), false);
    EXPECT_TRUE(iv->Totaal().IsNil());
    EXPECT_FALSE(Bool(iv->PRTme()));
    EXPECT_TRUE(iv->MaxNGJaarruimte().IsNil());
    EXPECT_TRUE(iv->BERNietGebruikteJaarruimteInJaar(EVariant(0L)).IsNil());
}

}  // namespace
