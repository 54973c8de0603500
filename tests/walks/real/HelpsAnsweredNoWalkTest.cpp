// The two helps answered "Nee" on the installed program, through a married couple's pre-filled file
// with wages, a pension, bank and securities accounts, a main residence and a holiday home, an
// overdraft and a mortgage. "Gegevens overnemen" is chosen in the menu before the personal data:
// a box says which tasks come first and the screen stays. After the personal screens the take-over
// hands the properties and debts to the helps; each help answered "Nee" asks nothing more and its
// Verder leaves it; the take-over then takes everything else over and a box names what it did not
// place. The debts help used after all: its debts specified, its confirmation warns that the data
// are taken over again and leads to the take-over, which places the mortgage in the own home. The
// saved return holds the wages, the accounts, the mortgage and no property, and the computation the
// wages. Each help alone answered "Nee" as well: a couple with debts only, a single person with
// properties only.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// Rows of the task menu, from the main window's top: "Persoonlijke gegevens", and "Gegevens
// overnemen" before the partner's data are in the menu and below them.
constexpr int kPersoonlijkRij = 41;
constexpr int kOvernemenEersteRij = 67;
constexpr int kOvernemenRij = 84;
// The debts help's row once the data were taken over, below "Werk en woning"'s open group.
constexpr int kSchuldenRij = 193;

class HelpsAnsweredNoWalk : public RealWalk {
protected:
    // One help alone answered "Nee" (the help in the menu at that row, the next task's title),
    // and the take-over confirmed (in the menu at that row): one box names what was not
    // placed. Then quit and the saved return opened.
    void AnswerTheHelpNoAndTakeOver(int helpRow, const char* help, const char* next,
                                    int takeOverRow) {
        ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());
        ClickMenu(helpRow);
        ASSERT_TRUE(AwaitTitle(help)) << Title() << Picture("geen-hulp");
        AnswerNo(false);
        Settle();
        Picture("hulp-nee");
        ASSERT_NO_FATAL_FAILURE(LeaveWithoutBox(help, next, "na-hulp"));
        ClickMenu(takeOverRow);
        ASSERT_TRUE(AwaitTitle("Gegevens overnemen")) << Title() << Picture("geen-overnemen");
        EXPECT_EQ(TakeOverNaming("niet-geplaatst"), 1);
        EXPECT_FALSE(QuitAnsweringYes().empty());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        ASSERT_NO_FATAL_FAILURE(OpenMain());
    }
    // Enter on "Gegevens overnemen": a box ("Info") comes, is pictured and closed.
    void ConfirmWithInfo(const char* picture) {
        Press(Key::kReturn);
        const auto box = AwaitPopup(10s);
        ASSERT_EQ(box.second, "Info") << Title() << Picture(picture);
        ExpectCentredOnMain(box.first, picture);
        Picture(picture);
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(box.first));
    }
};

TEST_F(HelpsAnsweredNoWalk, BothHelpsAnsweredNoTakeTheRestOverAndTheDebtsHelpAfterAll) {
    ASSERT_NO_FATAL_FAILURE(StartOnThePrefilled("echtpaar.ZQV2012"));
    Picture("begin");
    // "Gegevens overnemen" before the personal data: a box says what comes first, and the screen
    // stays.
    ClickMenu(kOvernemenEersteRij);
    ASSERT_TRUE(AwaitTitle("Gegevens overnemen")) << Title() << Picture("geen-overnemen");
    ASSERT_NO_FATAL_FAILURE(ConfirmWithInfo("eerst-persoonlijk"));
    Settle();
    EXPECT_NE(Title().find("Gegevens overnemen"), std::string::npos) << Title();
    ClickMenu(kPersoonlijkRij);
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title() << Picture("geen-persoonlijk");
    ASSERT_NO_FATAL_FAILURE(ConfirmTheCouplesPersonalData("Dorpsstraat 1", "8011AA", "Zwolle"));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());

    // The property help: "Nee" (from "Ja", which has the focus); the properties go from the
    // screen, and Verder leaves it for the debts help.
    ClickMenu(171);
    ASSERT_TRUE(AwaitTitle("Onroerende zaken")) << Title() << Picture("geen-onroerend");
    AnswerNo(false);
    Settle();
    Picture("onroerend-nee");
    ASSERT_NO_FATAL_FAILURE(
        LeaveWithoutBox("Onroerende zaken", "(Hypotheek)schulden", "na-onroerend"));
    // The debts help: "Nee" as well, and Verder goes on.
    AnswerNo(false);
    Settle();
    Picture("schulden-nee");
    ASSERT_NO_FATAL_FAILURE(LeaveWithoutBox("(Hypotheek)schulden", "Aftrekposten", "na-schulden"));

    // The take-over: everything else is taken over; a box names the properties not placed,
    // another the debts (and one the partner's incomplete premium, as ever).
    ClickMenu(kOvernemenRij);
    ASSERT_TRUE(AwaitTitle("Gegevens overnemen")) << Title() << Picture("geen-overnemen-2");
    Picture("overnemen-na-nee");
    EXPECT_EQ(TakeOverNaming("niet-geplaatst"), 3);
    Picture("werk-en-woning");

    // The debts help after all: "Ja", the mortgage wholly for the own home, no home sold with
    // surplus value; its Verder warns that the data are taken over again (yes), "Gegevens
    // overnemen" opens next, and its Verder places it.
    ClickMenu(kSchuldenRij);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden-2");
    AnswerYes(false);
    Settle();
    Picture("schulden-ja");
    const auto hypotheek = OpenDebt();
    ASSERT_TRUE(hypotheek.first) << Title() << Picture("geen-hypotheek");
    Picture("hypotheek");
    // Wholly for the own home, no home sold with surplus value; its balance and interest as
    // pre-filled, the construction deposit of the pre-filled data not this mortgage's, and of
    // the joint account the declarant's half.
    AnswerYes();
    AnswerNo();
    Tab(2);
    AnswerNo();
    TypeTab("118000");
    Type("4900");
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Title() << Picture("hypotheek-blijft");
    Tab(2);
    AnswerNo(false);
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpTakesOverAgain());
    Picture("na-schulden-ja");
    EXPECT_EQ(TakeOverNaming("opnieuw"), 2) << "the properties and the premium";

    // Saved: both wages, the accounts, the mortgage in the own home, no property; the
    // computation counts the wages.
    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    EXPECT_EQ(Text("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Bakkerij Zoet BV");
    EXPECT_EQ(Text("partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Zorggroep Midden");
    EXPECT_EQ(RawText("aangever.box3.bank.rekInNederland.regels(0).sOmschrijving"),
              "Gezamenlijke rekening");
    EXPECT_EQ(RawText("aangever.box3.bank.rekInNederland.regels(1).sOmschrijving"),
              "Kinderspaarrekening");
    EXPECT_EQ(RawText("aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld."
                      "regels(0).sOmschrijving"),
              "Hypotheek Dorpsstraat 1");
    EXPECT_EQ(RawText("aangever.box1.eigenwoningen.eigenwoning.woningHoofd.regels(0).sAdres"), "");
    EXPECT_EQ(RawText("aangever.box3.onrzaken.tweedeWoningen.regels(0).sOmschrijving"), "");
    // The wage and the pension of the declarant: 38,000 and 1,200 (no own home placed).
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              39200.0);
}

// Each help alone: a couple with debts and no property, a single person with properties and no
// debt; the help answered "Nee" is taken, and the take-over places the wages without it.
TEST_F(HelpsAnsweredNoWalk, TheDebtsHelpAloneAnsweredNo) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheCouple("schulden-delen.ZQV2012", "Kerkstraat 5", "1234AB", "Zwolle"));
    ASSERT_NO_FATAL_FAILURE(
        AnswerTheHelpNoAndTakeOver(171, "(Hypotheek)schulden", "Aftrekposten", kOvernemenRij));
    EXPECT_EQ(RawText("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Bakkerij Zoet BV");
    EXPECT_EQ(RawText("partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Zorggroep Midden");
    EXPECT_EQ(RawText("aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld."
                      "regels(0).sOmschrijving"),
              "");
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              34500.0);
}

TEST_F(HelpsAnsweredNoWalk, ThePropertyHelpAloneAnsweredNo) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheSingle("onroerend.ZQV2012", "Molenweg 12", "7411AB", "Deventer"));
    ASSERT_NO_FATAL_FAILURE(
        AnswerTheHelpNoAndTakeOver(159, "Onroerende zaken", "Aftrekposten", kOvernemenEersteRij));
    EXPECT_EQ(RawText("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Drukkerij Oost BV");
    EXPECT_EQ(RawText("aangever.box1.eigenwoningen.eigenwoning.woningHoofd.regels(0).sAdres"), "");
    EXPECT_EQ(RawText("aangever.box3.onrzaken.tweedeWoningen.regels(0).sOmschrijving"), "");
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              41000.0);
}

}  // namespace
}  // namespace realwalk
