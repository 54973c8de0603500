// The debts wizard's screen of the installed screens over the real return model: with two
// pre-filled debts taken over, the household task shows each debt with its balances; OK is
// refused while a debt is not specified, and with both specified and the surplus-value question
// answered the task is done. A mortgage that carries surplus value is split in its popup between
// the own home and the other part, and its outcomes show there.

#include <algorithm>
#include <string>
#include <vector>

#include "form/return/ZQCGOM.h"
#include "form/wizards/SchuldWizard.h"
#include "tests/support/WalkFixture.h"

namespace {

class DebtsScreen : public WalkFixture {
protected:
    // Writes a value raw, as an import does.
    static void Importeer(const std::string& path, const EVariant& value) {
        const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
    static void Schuld(int i, const char* nr, const char* omschrijving, const char* soort,
                       int einde) {
        const std::string rij = "/aangever.ovix.schulden.regels(" + std::to_string(i) + ").";
        Importeer(rij + "sRekeningNummer", EVariant(nr));
        Importeer(rij + "sOmschrijving", EVariant(omschrijving));
        Importeer(rij + "sSoort", EVariant(soort));
        Importeer(rij + "sBSN", EVariant("111222333"));
        Importeer(rij + "sRecordType", EVariant("06"));
        Importeer(rij + "wRenteBedragInEuro", EVariant(900));
        Importeer(rij + "eindStand.wSaldo", EVariant(einde));
    }
    static ZQCSchulden* Wizard() { return ZQCGOM::Root()->Aangever()->schuldWizard(0); }
    static double Bedrag(const std::string& path) { return Double(Value(path)); }
    static constexpr const char* kSchuld = "aangever.schuldWizard.schuldSpecificatie(0).";
    // A pre-filled mortgage of 300,000 with 1,000 interest, spent wholly on the own home while a
    // home was sold with surplus value that the new home did not take: its popup opened.
    void OpenTheSurplusMortgage(ScreenController*& popup) {
        Importeer("/aangever.ovix.bHasOVIX", EVariant(true));
        Importeer("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
        Schuld(0, "NL01", "Hypotheek Dorpsstraat 1", "51", 300000);
        Importeer("/aangever.ovix.schulden.regels(0).beginStand.wSaldo", EVariant(300000));
        Importeer("/aangever.ovix.schulden.regels(0).wRenteBedragInEuro", EVariant(1000));
        Wizard()->ACT_VI_VIWLENEN();
        Importeer("/aangever.schuldWizard.cGebruikWizard", EVariant('J'));
        CGOM::getGOM()->SetBestandNaam((std::string(appl->GetDatDir()) + "11122233.ZQD").c_str());
        OpenMain();
        ASSERT_TRUE(main->doTask(Task("VIWLENEN")));
        SetValue(std::string(kSchuld) + "bestedingsDoelen.hoofdDoelVolledigVraag.cAntwoord",
                 EVariant('J'));
        EXPECT_TRUE(Answer("aangever.schuldWizard.overwaardeVerkoopNa2004", 'J'));
        EXPECT_TRUE(Answer("aangever.schuldWizard.overwaardeGebruiktVoorNieuweWoning", 'N'));
        BaseController* knop = Field(std::string(kSchuld) + "bDone");
        ASSERT_NE(knop, nullptr);
        knop->View()->Clicked();
        popup = ScreenController::getScreenController();
        ASSERT_NE(popup, main.get());
    }
    // The one message shown since the last look, holding each of the texts.
    void ExpectOneMessageSaying(std::initializer_list<const char*> texts) {
        const std::vector<std::string> shown = Shown();
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        for (const char* text : texts)
            EXPECT_NE(shown[0].find(text), std::string::npos) << text << "\n" << shown[0];
    }
};

TEST_F(DebtsScreen, ListsTheDebtsAndIsDoneOnceEachIsSpecified) {
    Importeer("/aangever.ovix.bHasOVIX", EVariant(true));
    Importeer("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
    Schuld(0, "NL01", "Hypotheek Dorpsstraat 1", "51", 180000);
    Importeer("/aangever.ovix.schulden.regels(0).beginStand.wSaldo", EVariant(220000));
    Schuld(1, "NL02", "Autolening", "10", 4000);
    Wizard()->ACT_VI_VIWLENEN();
    Importeer("/aangever.schuldWizard.cGebruikWizard", EVariant('J'));
    CGOM::getGOM()->SetBestandNaam((std::string(appl->GetDatDir()) + "11122233.ZQD").c_str());
    OpenMain();
    TaskController* taak = Task("VIWLENEN");
    ASSERT_NE(taak, nullptr);
    ASSERT_TRUE(main->doTask(taak));
    EXPECT_EQ(ActiveScript(), "VIWLENEN");
    EXPECT_EQ(Shows("aangever.schuldWizard.schuldSpecificatie(0).HulpSchuldOverzichtEinde()"),
              "180.000");
    EXPECT_EQ(Shows("aangever.schuldWizard.schuldSpecificatie(1).HulpSchuldOverzichtEinde()"),
              "4.000");
    // Not yet specified: OK stays on the screen.
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(ActiveScript(), "VIWLENEN");
    const std::vector<std::string> getoond = Shown();
    EXPECT_NE(std::find(getoond.begin(), getoond.end(),
                        "U hebt deze schuld nog niet gespecificeerd. Klik op Specificeren."),
              getoond.end());
    // The mortgage spent wholly on the own home without surplus value is not asked its balance
    // at 1 January: the overview keeps the pre-filled one beside the balance at 31 December.
    // The car loan keeps its figure.
    const std::string hypotheek = "aangever.schuldWizard.schuldSpecificatie(0).";
    EXPECT_EQ(Shows(hypotheek + "HulpSchuldOverzichtBegin()"), "220.000");
    SetValue(hypotheek + "bestedingsDoelen.hoofdDoelVolledigVraag.cAntwoord", EVariant('J'));
    EXPECT_TRUE(Answer("aangever.schuldWizard.overwaardeVerkoopNa2004", 'N'));
    ASSERT_FALSE(Wizard()->schuldSpecificatie(0)->totaleSchuld(0)->begin(0)->Valid());
    EXPECT_EQ(Shows(hypotheek + "HulpSchuldOverzichtBegin()"), "220.000");
    EXPECT_EQ(Shows(hypotheek + "HulpSchuldOverzichtEinde()"), "180.000");
    EXPECT_NE(Field("aangever.schuldWizard.schuldSpecificatie(1).HulpSchuldOverzichtBegin()"),
              nullptr);
    for (unsigned short i = 0; i < 2; ++i)
        Wizard()->schuldSpecificatie(i)->ACTbDone();
    EXPECT_FALSE(Bool(Value("aangever.schuldWizard.schuldSpecificatie(0).VISSpecificeer()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.schuldWizard.bDone")));
}

TEST_F(DebtsScreen, AMortgageWithSurplusValueIsSplitInItsPopup) {
    ScreenController* popup = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTheSurplusMortgage(popup));
    const std::string h = kSchuld;
    EXPECT_TRUE(Bool(Value(h + "verdelingBox1Box3.VISUitkomstSituatie1()")))
        << ::testing::PrintToString(Shown());
    // The split (surplus value only: the other part is "ander deel"), one third on the own home.
    const std::string v = h + "verdelingBox1Box3.";
    // No interest question before both balances are split.
    EXPECT_EQ(Field(v + "opgenomenEnAfgelostVraag.cAntwoord"), nullptr);
    EXPECT_TRUE(Type(v + "schuldSaldoBegin.wHoofdverblijf", "100000"));
    EXPECT_TRUE(Type(v + "schuldSaldoBegin.wAnderDeel", "200000"));
    EXPECT_TRUE(Type(v + "schuldSaldoEinde.wHoofdverblijf", "100000"));
    EXPECT_TRUE(Type(v + "schuldSaldoEinde.wAnderDeel", "200000"));
    EXPECT_TRUE(Answer(v + "opgenomenEnAfgelostVraag", 'N'));
    EXPECT_TRUE(Answer(v + "meerdereRentePercentagesVraag", 'N'));
    // The interest split in proportion, rounded up, and the outcomes.
    EXPECT_EQ(Shows(v + "automatischVerdeeldeRente.HulpHoofdverblijf()"), "334");
    EXPECT_EQ(Shows(v + "automatischVerdeeldeRente.HulpAnderDeel()"), "666");
    EXPECT_EQ(Field(v + "zelfVerdeeldeRente.wHoofdverblijf"), nullptr);
    EXPECT_TRUE(popup->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Bedrag(h + "BDRBox1EigenWoningSchuldWaarde3112()"), 100000.0);
    EXPECT_EQ(Bedrag(h + "BDRBox1EigenWoningSchuldRente()"), 334.0);
    EXPECT_EQ(Bedrag(h + "BDRBox3SchuldWaarde0101()"), 200000.0);
    EXPECT_TRUE(Bool(Value(h + "bDone")));
}

// The interest split by hand is held against the interest paid (1,000): parts above it are
// refused with a box that names it, parts below it are warned of (the box names it too, and No
// keeps the popup open), and parts that add up to it are taken.
TEST_F(DebtsScreen, TheInterestSplitByHandIsHeldAgainstTheInterestPaid) {
    ScreenController* popup = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTheSurplusMortgage(popup));
    const std::string h = kSchuld;
    const std::string v = h + "verdelingBox1Box3.";
    EXPECT_TRUE(Type(v + "schuldSaldoBegin.wHoofdverblijf", "100000"));
    EXPECT_TRUE(Type(v + "schuldSaldoBegin.wAnderDeel", "200000"));
    EXPECT_TRUE(Type(v + "schuldSaldoEinde.wHoofdverblijf", "100000"));
    EXPECT_TRUE(Type(v + "schuldSaldoEinde.wAnderDeel", "200000"));
    EXPECT_TRUE(Answer(v + "opgenomenEnAfgelostVraag", 'N'));
    EXPECT_TRUE(Answer(v + "meerdereRentePercentagesVraag", 'J'));
    EXPECT_TRUE(Type(v + "zelfVerdeeldeRente.wHoofdverblijf", "800"));
    EXPECT_TRUE(Type(v + "zelfVerdeeldeRente.wAnderDeel", "300"));
    Shown();

    EXPECT_FALSE(popup->doOk());
    ASSERT_EQ(ScreenController::getScreenController(), popup);
    ExpectOneMessageSaying({"zijn samen meer dan de betaalde rente in 2012 van deze schuld",
                            "Samen mogen ze niet meer zijn dan \x80\xa0"
                            "1.000."});

    EXPECT_TRUE(Type(v + "zelfVerdeeldeRente.wAnderDeel", "100"));
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(popup->doOk());
    ASSERT_EQ(ScreenController::getScreenController(), popup);
    ExpectOneMessageSaying({"zijn samen minder dan de betaalde rente in 2012 van deze schuld",
                            "Samen horen ze \x80\xa0"
                            "1.000 te zijn."});

    EXPECT_TRUE(Type(v + "zelfVerdeeldeRente.wAnderDeel", "200"));
    EXPECT_TRUE(popup->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Bedrag(h + "BDRBox1EigenWoningSchuldRente()"), 800.0);
}

}  // namespace
