// The checks of the surplus-value questions on the wizard's screen: an answer is asked for only
// while a debt in use shows the questions (one that financed the main residence), the second
// question only after a yes to the first, and never for a debt that was removed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/form/wizards/schulden/SchuldFixture.h"

namespace {

class OverwaardeCheck : public SchuldTest {
protected:
    void SetUp() override {
        SchuldTest::SetUp();
        Import(true);
        Schuld(OA(), 0, "NL01", "Hypotheek", "51", 200000, 190000, 8000);
        Schuld(OA(), 1, "NL02", "Autolening", "10", 5000, 4000, 300);
        Overnemen();
        ASSERT_EQ(W()->AantalVolleRegels(), 2);
    }
    ZQCSchuldBestedingsdoelen* D(int i) const { return S(i)->bestedingsDoelen(0); }
};

TEST_F(OverwaardeCheck, AnAnswerIsAskedForOnlyWhileADebtShowsTheQuestions) {
    // Each step is taken after the ones above it; then both checks are read.
    const struct {
        const char* stap;
        std::function<void()> doe;
        bool verkoopOpen;
        bool gebruiktOpen;
    } stappen[] = {
        {"nothing specified yet", [] {}, false, false},
        {"the loan spent on other things",
         [&] {
             Antw(D(1)->hoofdDoelVolledigVraag(0), 'N');
             Antw(D(1)->consumptiefVraag(0), 'J');
         },
         false, false},
        {"the mortgage spent wholly on the home",
         [&] { Antw(D(0)->hoofdDoelVolledigVraag(0), 'J'); }, true, false},
        {"a home sold with surplus value", [&] { Antw(W()->overwaardeVerkoopNa2004(0), 'J'); },
         false, true},
        {"that value used for the new home",
         [&] { Antw(W()->overwaardeGebruiktVoorNieuweWoning(0), 'J'); }, false, false},
        {"both answers taken back",
         [&] {
             Zet(W()->overwaardeGebruiktVoorNieuweWoning(0), "cAntwoord", EVariant(AD_CHAR));
             Zet(W()->overwaardeVerkoopNa2004(0), "cAntwoord", EVariant(AD_CHAR));
             Cache::Reset();
         },
         true, false},
        {"the mortgage removed",
         [&] {
             EXPECT_TRUE(Bool(S(0)->ACTVerwijder()));
             Cache::Reset();
         },
         false, false},
    };
    for (const auto& s : stappen) {
        s.doe();
        EXPECT_EQ(Bool(W()->ERROverwaardeVerkoopNa2004Open()), s.verkoopOpen) << s.stap;
        EXPECT_EQ(Bool(W()->ERROverwaardeGebruiktOpen()), s.gebruiktOpen) << s.stap;
    }
}

// A mortgage finished in its window before the answers on the wizard's screen turned to a home
// sold with surplus value that was not used for the new one: the split that now applies asks for
// its parts, so the debt is to be specified again (the screen refuses until it is) rather than
// reaching neither the own home nor box 3. Once split, the parts are its outcomes.
TEST_F(OverwaardeCheck, AnAnswerThatOpensTheSplitOfAFinishedMortgageAsksToSpecifyItAgain) {
    Antw(D(0)->hoofdDoelVolledigVraag(0), 'J');
    Antw(W()->overwaardeVerkoopNa2004(0), 'N');
    S(0)->ACTbDone();
    EXPECT_FALSE(Bool(S(0)->ERRVulSpecificatieIn()));
    EXPECT_EQ(T(S(0)->BDRBox1EigenWoningSchuldWaarde3112()), "190000");

    Antw(W()->overwaardeVerkoopNa2004(0), 'J');
    Antw(W()->overwaardeGebruiktVoorNieuweWoning(0), 'N');
    ZQCSchuldVerdelingBox1Box3* v = S(0)->verdelingBox1Box3(0);
    ASSERT_TRUE(v->Valid());
    EXPECT_TRUE(Bool(S(0)->ERRVulSpecificatieIn()));
    EXPECT_TRUE(Bool(S(0)->VISSpecificeer()));
    EXPECT_FALSE(Bool(S(0)->VISWijzig()));

    // In the window: 200,000 on 1 January as 150,000 for the home and 50,000 surplus value,
    // 190,000 on 31 December as 150,000 and 40,000; the balance changed, so the interest of
    // 8,000 is split by hand, 6,000 and 2,000. Each part but the last still leaves it open.
    const struct {
        ZQCSchuldVerdelingSaldo* rij;
        double woning;
        double ander;
    } delen[] = {{v->schuldSaldoBegin(0), 150000, 50000},
                 {v->schuldSaldoEinde(0), 150000, 40000},
                 {v->zelfVerdeeldeRente(0), 6000, 2000}};
    for (const auto& deel : delen) {
        EXPECT_TRUE(Bool(S(0)->ERRVulSpecificatieIn()));
        Zet(deel.rij, "wHoofdverblijf", EVariant(deel.woning));
        Zet(deel.rij, "wAnderDeel", EVariant(deel.ander));
        Cache::Reset();
    }
    EXPECT_FALSE(Bool(S(0)->ERRVulSpecificatieIn()));
    EXPECT_TRUE(Bool(S(0)->VISWijzig()));
    EXPECT_EQ(T(S(0)->BDRBox1EigenWoningSchuldWaarde3112()), "150000");
    EXPECT_EQ(T(S(0)->BDRBox1EigenWoningSchuldRente()), "6000");
    EXPECT_EQ(T(S(0)->BDRBox3SchuldWaarde0101()), "50000");
}

TEST_F(OverwaardeCheck, NoCheckWhereTheWizardDoesNotApply) {
    Zet(OA(), "bHasOVIX", EVariant(false));
    Antw(D(0)->hoofdDoelVolledigVraag(0), 'J');
    EXPECT_FALSE(Bool(W()->ERROverwaardeVerkoopNa2004Open()));
    EXPECT_FALSE(Bool(W()->ERROverwaardeGebruiktOpen()));
}

}  // namespace
