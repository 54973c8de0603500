// The special situations, the deduction for little own-home debt, the checks across the main
// residences and the special situations, and the entries of the outgoing message, on the whole
// income-tax model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/ownhome/AftrekGeringeEWS.h"
#include "runtime/model/Transaction.h"
#include "tests/form/ownhome/OwnHomeFixture.h"

namespace {

class SpecialSituationTest : public OwnHomeTest {
protected:
    CBijzSit* Bijz() const { return W()->bijzSit(0); }
    CAftrekGeringeEWS* Aftrek() const { return L()->aftrekGeringeEWS(0); }

    // A wholly owned home whose question on special situations does not apply.
    void MetVolleWoning(bool partner = false) {
        MetWoning(partner);
        Zet(W(), "cVolEigendom", EVariant('J'));
    }
    // Ticks situation b (0..4) and fills its row r.
    void Situatie(int b, int r, const char* van, const char* tot, long woz, int pc = 0,
                  const char* adres = nullptr) {
        CBijzSitBlok* blok = Bijz()->Blok(b);
        Zet(blok, "bGeselecteerd", EVariant(true));
        CBijzSitRegel* rij = blok->regels(static_cast<unsigned short>(r));
        Zet(rij, "dmVan", EVariant(van, AD_DAGMND));
        Zet(rij, "dmTot", EVariant(tot, AD_DAGMND));
        Zet(rij, "wWoz", EVariant(woz));
        if (adres) Zet(rij, "sAdres", EVariant(adres));
        if (pc) Zet(static_cast<CBijzSitPercRegel*>(rij)->eigendom(0), "pcWaarde", EVariant(pc));
    }
};

TEST_F(SpecialSituationTest, TheRentalValueOfEachSituation) {
    struct Geval {
        int blok;
        const char* van;
        const char* tot;
        long woz;
        int pc;  // 0: left empty
        const char* forfait;
    };
    const Geval gevallen[] = {
        {0, "0101", "3112", 300000, 0, "0"},  // for sale: 0, not empty
        {1, "0107", "3112", 300000, 0, "0"},  // future home standing empty
        {1, "3112", "0107", 300000, 0, "0"},  // no computation at all
        {2, "0101", "3112", 1040000, 100, "6240"},
        {2, "0101", "3112", 1040001, 100, "6240"},
        {3, "0101", "3112", 75000, 100, "337"},
        {3, "0101", "3112", 75001, 100, "450"},
        {2, "0101", "3112", 12500, 100, "0"},
        {2, "0101", "3112", 12501, 100, "25"},
        {2, "0101", "3006", 300000, 50, "447"},      // 1800 x 182/366 x 0.5
        {2, "0101", "3112", 300000, 0, "<leeg>"},    // missing share
        {2, "3006", "0101", 300000, 100, "<leeg>"},  // end before begin
        {3, "1502", "1502", 366000, 100, "6"},       // one day
        {4, "0101", "3112", 12500, 100, "125"},      // flat rate, no lower brackets
        {4, "0101", "3112", 1040000, 100, "10400"},
        {4, "0101", "3112", 2040000, 100, "25900"},  // 10400 + 1000000 x 0.0155
        {4, "0101", "3006", 300000, 50, "745"},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        MetVolleWoning();
        Situatie(g.blok, 0, g.van, g.tot, g.woz, g.pc);
        SCOPED_TRACE(std::to_string(g.blok) + " " + g.van + "-" + g.tot + " " +
                     std::to_string(g.woz) + " " + std::to_string(g.pc));
        EXPECT_EQ(T(Bijz()->Blok(g.blok)->regels(0)->Forfait()), g.forfait);
        EXPECT_EQ(T(Bijz()->Totaal()), g.forfait);
    }
}

TEST_F(SpecialSituationTest, TheTotalCountsOnlyTickedSituations) {
    MetVolleWoning();
    EXPECT_TRUE(Bool(Bijz()->IsLeeg()));
    EXPECT_TRUE(Bool(Bijz()->VISSpecificeer()));
    EXPECT_FALSE(Bool(Bijz()->VISTotaal()));
    EXPECT_EQ(T(Bijz()->Totaal()), "<leeg>");
    Situatie(0, 0, "0101", "3006", 250000);
    Situatie(0, 1, "0107", "3112", 250000);
    EXPECT_EQ(T(Bijz()->Totaal()), "0");  // only plain rows
    EXPECT_TRUE(Bool(Bijz()->VISTotaal()));
    Situatie(2, 0, "0101", "3112", 300000, 50);   // 900
    Situatie(4, 1, "0101", "3112", 300000, 100);  // 3000
    EXPECT_EQ(T(Bijz()->Totaal()), "3900");
    EXPECT_EQ(T(L()->TotaalForfaitBijzSit()), "3900");
    // Unticking keeps the values but leaves them out.
    Zet(Bijz()->Blok(4), "bGeselecteerd", EVariant(false));
    EXPECT_EQ(T(Bijz()->Totaal()), "900");
    EXPECT_EQ(T(static_cast<CBijzSitRegel*>(Bijz()->Blok(4)->regels(1))
                    ->Woz(EVariant::NULLVariant, true)),
              "300000");
    // Done with a situation ticked: change instead of specify.
    Bijz()->ACTbDone();
    EXPECT_TRUE(Bool(Bijz()->VISWijzig()));
    EXPECT_FALSE(Bool(Bijz()->VISSpecificeer()));
}

TEST_F(SpecialSituationTest, TheQuestionAndTheSectionFollowTheBorrowingAnswers) {
    struct Geval {
        char verkocht, gekocht;
        char antwoord;  // 0: not answered
        bool vraag, sectie;
    };
    const Geval gevallen[] = {
        {'N', 'N', 0, false, true},  // not asked: the situations may be filled all the same
        {'J', 'N', 0, true, false},  // sold: asked, unanswered
        {'J', 'N', 'J', true, true},  {'J', 'N', 'N', true, false},
        {'N', 'J', 'J', true, true},  // bought
        {'N', 'J', 'N', true, false},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        MetVolleWoning();
        Zet(Bij(), "cEigenWoningVerkocht", EVariant(g.verkocht));
        Zet(Bij()->eigenWoningGekochtVraag(0), "cAntwoord", EVariant(g.gekocht));
        // The borrowing questions stay complete: the sale and the purchase with their amounts.
        Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningVerkoopPrijs", EVariant(300000));
        Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningSchuld", EVariant(100000));
        Zet(Bij()->aankoopPrijs(), "wBedrag", EVariant(250000));
        ASSERT_TRUE(W()->Valid());
        if (g.antwoord) Zet(W()->bijzSitVraag(0), "cAntwoord", EVariant(g.antwoord));
        SCOPED_TRACE(std::string(1, g.verkocht) + g.gekocht + (g.antwoord ? g.antwoord : '-'));
        EXPECT_EQ(W()->bijzSitVraag(0)->Valid(), g.vraag);
        EXPECT_EQ(Bijz()->Valid(), g.sectie);
        // The screen's link to the situations follows the section, also when nothing was asked.
        EXPECT_EQ(Bool(Bijz()->VISSpecificeer()), g.sectie);
        // The wording of the ownership question names the special situations when it is asked.
        EXPECT_EQ(T(W()->TXTbijVerhuizingOfScheiding()) == "<leeg>", g.vraag);
    }
    // Without an ownership answer neither applies.
    NewModel();
    MetWoning();
    Zet(Bij(), "cEigenWoningVerkocht", EVariant('J'));
    EXPECT_FALSE(W()->bijzSitVraag(0)->Valid());
    EXPECT_FALSE(Bijz()->Valid());
}

TEST_F(SpecialSituationTest, OverlapInTheTemporaryTransferBlock) {
    struct Geval {
        const char* van1;
        const char* tot1;
        long woz1;
        bool overlap;
    };
    const Geval gevallen[] = {
        {"3006", "3112", 200000, true},  // shares 30 June
        {"0107", "3112", 200000, false},
        {"3006", "3112", 0, false},  // no WOZ value
        {"0101", "0101", 200000, true},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        MetVolleWoning();
        Situatie(4, 0, "0101", "3006", 300000, 100);
        CBijzSitRegel* rij = Bijz()->Blok(4)->regels(1);
        Zet(rij, "dmVan", EVariant(g.van1, AD_DAGMND));
        Zet(rij, "dmTot", EVariant(g.tot1, AD_DAGMND));
        if (g.woz1) Zet(rij, "wWoz", EVariant(g.woz1));
        auto* blok = static_cast<CBijzSitTijdelijkeOverplaatsingBlok*>(Bijz()->Blok(4));
        SCOPED_TRACE(g.van1);
        EXPECT_EQ(Bool(blok->ERRCheckOverlap()), g.overlap);
        // Not ticked: never.
        Zet(blok, "bGeselecteerd", EVariant(false));
        EXPECT_FALSE(Bool(blok->ERRCheckOverlap()));
    }
}

TEST_F(SpecialSituationTest, ChecksAcrossTheMainResidencesAndTheSituations) {
    struct Geval {
        bool partner;  // married for the whole year
        int blok;
        const char* van;
        bool ticked;
        int pcHoofd, pcBijz;  // pcHoofd 0: wholly owned
        bool overlap, eigendom;
    };
    const Geval gevallen[] = {
        {false, 1, "3006", true, 0, 0, true, false},    // shares 30 June, other case of letters
        {false, 1, "0107", true, 0, 0, false, false},   // begins the next day
        {false, 1, "3006", false, 0, 0, false, false},  // not ticked
        {false, 2, "3006", true, 0, 50, true, false},   // part-year partner: counts
        {true, 2, "3006", true, 0, 50, false, true},    // whole year: wholly owned
        {true, 2, "3006", true, 60, 50, false, true},   // 110 %
        {true, 2, "3006", true, 60, 40, false, false},  // 100 %
        {true, 2, "0107", true, 60, 50, false, false},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        MetWoning(g.partner);
        Zet(W(), "cVolEigendom", EVariant(g.pcHoofd ? 'N' : 'J'));
        Rij(0, "0101", "3006", 300000, "1234AB 1");
        if (g.pcHoofd)
            Zet(Hoofd()->regels(0)->percentageEigendom(0), "pcEigendom", EVariant(g.pcHoofd));
        Situatie(g.blok, 0, g.van, "3112", 300000, g.pcBijz, "1234ab 1");
        if (!g.ticked) Zet(Bijz()->Blok(g.blok), "bGeselecteerd", EVariant(false));
        SCOPED_TRACE(std::to_string(g.blok) + g.van + (g.partner ? " partner" : "") + " " +
                     std::to_string(g.pcHoofd) + "+" + std::to_string(g.pcBijz));
        EXPECT_EQ(Bool(W()->ERROverlapHoofdEnBijzSit()), g.overlap);
        EXPECT_EQ(Bool(W()->ERREigendomHoofdverblijfEnBijzScheiding()), g.eigendom);
    }
}

TEST_F(SpecialSituationTest, TheDeductionForLittleDebtAndItsQuestions) {
    MetVolleWoning();
    Rij(0, "0101", "3112", 500000);  // 3000
    Schuld(0, 100000, 6000);
    // 3000 - 6000 x 12 / 18 is below 0: nothing.
    EXPECT_FALSE(Aftrek()->Valid());
    EXPECT_EQ(T(Aftrek()->Totaal()), "<leeg>");
    EXPECT_EQ(T(BA()->TotaalWV()), "-3000");

    NewModel();
    MetVolleWoning();
    Rij(0, "0101", "3112", 1500000);  // 12220
    Schuld(0, 50000, 4000);
    Kosten(0, 220);
    ASSERT_TRUE(Aftrek()->Valid());
    EXPECT_EQ(T(Aftrek()->ForfaitMinRenteEnKosten()), "8000");
    EXPECT_EQ(T(Aftrek()->Totaal()), "8000");
    // Box 1 takes the own-home result less the deduction: 12220 - 4220 - 8000.
    EXPECT_EQ(T(BA()->TotaalWV()), "0");

    auto* vraag1 = Aftrek()->renteBetaaldAndereJarenVraag(0);
    auto* bedrag1 = Aftrek()->betaaldeRenteAndereJaren(0);
    auto* vraag2 = Aftrek()->eenDeelVanDeRenteBetaald(0);
    auto* bedrag2 = Aftrek()->renteBetaaldInAnderJaar(0);
    auto* vraag3 = Aftrek()->lagerRenteDanMarktrente(0);
    auto* bedrag3 = Aftrek()->renteVoordeel(0);
    EXPECT_TRUE(vraag1->Valid());
    EXPECT_FALSE(bedrag1->Valid());  // only after yes
    Zet(vraag1, "cAntwoord", EVariant('J'));
    Zet(bedrag1, "wBedrag", EVariant(1000));
    EXPECT_EQ(T(Aftrek()->Totaal()), "9000");
    EXPECT_FALSE(Bool(bedrag1->ERRGroterDanAftrekbaar()));
    Zet(bedrag1, "wBedrag", EVariant(4221));  // above interest and costs
    EXPECT_TRUE(Bool(bedrag1->ERRGroterDanAftrekbaar()));
    Zet(bedrag1, "wBedrag", EVariant(1000));

    Zet(vraag2, "cAntwoord", EVariant('J'));
    EXPECT_TRUE(Bool(bedrag2->ERRRenteBetaaldNietGevuld()));
    Zet(bedrag2, "wBedrag", EVariant(500));
    EXPECT_FALSE(Bool(bedrag2->ERRRenteBetaaldNietGevuld()));
    EXPECT_EQ(T(Aftrek()->Totaal()), "8500");
    Zet(vraag3, "cAntwoord", EVariant('J'));
    Zet(bedrag3, "wBedrag", EVariant(20000));  // corrections above the excess: never below 0
    EXPECT_EQ(T(Aftrek()->Totaal()), "0");
    Zet(bedrag2, "wBedrag", EVariant(9000));  // the third question no longer applies
    EXPECT_FALSE(vraag3->Valid());
    EXPECT_EQ(T(Aftrek()->Totaal()), "0");
    Zet(bedrag2, "wBedrag", EVariant(500));

    // Answered back no: the amount stays stored and is left out.
    Zet(vraag1, "cAntwoord", EVariant('N'));
    EXPECT_EQ(T(bedrag1->BedragNoCheck()), "1000");
    EXPECT_FALSE(Bool(bedrag1->ERRGroterDanAftrekbaar()));
    Zet(bedrag3, "wBedrag", EVariant(1000));
    EXPECT_EQ(T(Aftrek()->Totaal()), "6500");  // 8000 - 500 - 1000
}

TEST_F(SpecialSituationTest, TheEntriesOfTheOutgoingMessage) {
    MetWoning(true);
    Zet(W(), "cVolEigendom", EVariant('N'));
    Rij(0, "0101", "3006", 300000, "1234AB 1");
    Zet(Hoofd()->regels(0)->percentageEigendom(0), "pcEigendom", EVariant(60));
    Rij(1, "0107", "3112", 200000);
    Situatie(0, 1, "0107", "3112", 250000, 0, "5678CD 2");
    Situatie(3, 0, "0101", "3112", 180000, 40, "9999ZZ 9");
    Situatie(4, 1, "0101", "3006", 300000, 70);
    // A row without a rental value is no entry.
    CBijzSitRegel* half = Bijz()->Blok(1)->regels(0);
    Zet(Bijz()->Blok(1), "bGeselecteerd", EVariant(true));
    Zet(half, "sAdres", EVariant("4444AA 4"));

    struct Geval {
        int positie;
        const char *adres, *code, *van, *tot, *woz, *pc;
    };
    const Geval gevallen[] = {
        {0, "1234AB 1", "<leeg>", "0101", "3006", "300000", "60"},
        {1, "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>"},  // no share: no value
        {2, "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>"},
        {5, "5678CD 2", "V", "0107", "3112", "250000", "<leeg>"},
        {6, "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>"},
        {10, "9999ZZ 9", "O", "0101", "3112", "180000", "40"},
        {13, "<leeg>", "U", "0101", "3006", "300000", "70"},
        {14, "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>"},
        {-1, "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>", "<leeg>"},
    };
    auto dm = [](const EVariant& v) {
        if (v.IsNil()) return std::string("<leeg>");
        char b[8];
        std::snprintf(b, sizeof b, "%02d%02d", v.Day(), v.Month());
        return std::string(b);
    };
    for (const Geval& g : gevallen) {
        const EVariant n(g.positie);
        SCOPED_TRACE(g.positie);
        EXPECT_EQ(T(L()->EDIAdresEnOmsch(n)), g.adres);
        const EVariant code = L()->BERBijzondereSituatie(n);
        EXPECT_EQ(code.IsNil() ? std::string("<leeg>") : std::string(1, Char(code)), g.code);
        EXPECT_EQ(dm(L()->EDIvan(n)), g.van);
        EXPECT_EQ(dm(L()->EDItot(n)), g.tot);
        EXPECT_EQ(T(L()->EDIwoz(n)), g.woz);
        EXPECT_EQ(T(L()->EDIpcEigendom(n)), g.pc);
    }
    EXPECT_EQ(T(L()->EDIwoz(EVariant(WS_GETAL))), "<leeg>");  // no position given
    // The partner's message asks the partner's box 1, which holds the same household's homes.
    auto* partnerLijst = static_cast<CEigenWoningen*>(P()->box1(0)->eigenwoningen(0));
    EXPECT_EQ(T(partnerLijst->EDIwoz(EVariant(5))), "250000");
    EXPECT_EQ(T(partnerLijst->EDIpcEigendom(EVariant(10))), "40");
    // Wholly owned: a main residence carries 100.
    Zet(W(), "cVolEigendom", EVariant('J'));
    EXPECT_EQ(T(L()->EDIpcEigendom(EVariant(0))), "100");
    EXPECT_EQ(T(L()->EDIpcEigendom(EVariant(13))), "70");
}

TEST_F(SpecialSituationTest, WozObjectNumbersOnlyWhileTheAddressIsThePrefilledOne) {
    MetVolleWoning();
    Rij(0, "0101", "3112", 300000, "1234AB 1");
    auto* hoofd = static_cast<ZQCWoningHoofdRegel*>(Hoofd()->regels(0));
    Zet(hoofd, "sAdresOvix", EVariant("1234AB 1"));
    Zet(hoofd, "sWozObjectNummer", EVariant("012300004567"));
    Zet(hoofd, "sWozObjectNrAanhorigheid", EVariant("012300004568"));
    Situatie(4, 0, "0101", "3112", 200000, 100);  // no addresses at all
    auto* bijz =
        static_cast<ZQCBijzSitTijdelijkeOverplaatsingPercRegel*>(Bijz()->Blok(4)->regels(0));
    Zet(bijz, "sWozObjectNummer", EVariant("099900001111"));
    EXPECT_EQ(T(L()->BERWOZObjectnummer(EVariant(0))), "012300004567");
    EXPECT_EQ(T(L()->BERWOZObjectNrAanhorigheid(EVariant(0))), "012300004568");
    EXPECT_EQ(T(L()->BERWOZObjectnummer(EVariant(12))), "099900001111");
    Zet(hoofd, "sAdres", EVariant("1234AB 3"));
    EXPECT_EQ(T(L()->BERWOZObjectnummer(EVariant(0))), "<leeg>");
    EXPECT_EQ(T(L()->BERWOZObjectNrAanhorigheid(EVariant(0))), "<leeg>");
    EXPECT_EQ(T(L()->EDIwoz(EVariant(0))), "300000");  // the other values stay
}

TEST_F(SpecialSituationTest, AChangedPrefilledWozValueOfASituationIsConfirmedOrPutBack) {
    MetVolleWoning();
    Situatie(2, 0, "0101", "3112", 250000, 100);
    auto* rij = static_cast<ZQCBijzSitPercRegel*>(Bijz()->Blok(2)->regels(0));
    Zet(rij, "bVooringevuld", EVariant(true));
    const int woz = rij->MethodID("wWoz");
    auto typ = [&](const EVariant& waarde) {
        CTransaction::Start();
        Zet(rij, "wWoz", waarde);
        rij->evtValueSet(false, woz);
        CTransaction::End(true);
    };
    host.replies = {msg::kAntwoordNee};
    typ(EVariant(260000));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].rfind("M5476", 0), 0u) << host.shown[0];
    EXPECT_EQ(T(rij->Woz()), "250000");
    EXPECT_TRUE(Bool(rij->Vooringevuld()));
    // Yes keeps the new value; an event of the field while the question is open (a focus change
    // under the modal box) asks nothing more.
    host.replies = {msg::kAntwoordJa};
    host.tijdensMelding = [&] { rij->evtValueSet(false, woz); };
    typ(EVariant(260000));
    host.tijdensMelding = nullptr;
    EXPECT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(T(rij->Woz()), "260000");
    EXPECT_FALSE(Bool(rij->Vooringevuld()));
}

}  // namespace
