// The help for pre-filled real estate on the installed program with the keyboard: a single
// employee who moved in 2012 (the old home sold on 1 May, the new one lived in from that day) and
// who also owned a holiday home and a plot. The pre-filled file is opened through the file
// manager and the personal screens are confirmed; "Gegevens overnemen" says to finish the help
// first and takes nothing over yet. Each property is specified in the help until its outcome
// shows, and the help is completed without a warning. The data are then taken over, which places
// the two homes on the own home and the holiday home and the plot on box 3's real-estate screen;
// the walk goes on through the own home and box 3, where the two placed properties ask for their
// details, and the computation is checked. Saved, the program started again on the return prints
// it, compared whole.

#include <string>
#include <utility>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class RealEstateWizardWalk : public RealWalk {
protected:
    // The screen of that title is open (the title whole: the help's "Onroerende zaken" is the
    // start of box 3's "Onroerende zaken (box 3)").
    bool On(const std::string& screen) { return Title() == "Velmora 2012 - " + screen; }

    // Enter on every screen until the screen of that title opens, as ConfirmUntil; the own home's
    // "Let op!" (no mortgage interest: this taxpayer's new home has no mortgage) is answered yes.
    void OnwardsTo(const std::string& screen) {
        PassScreensUntil([&] { return On(screen); }, LetOp::kYes);
        ASSERT_TRUE(On(screen)) << Title();
    }

    // Box 3's real estate, its first description (the placed holiday home) with the focus: the
    // details of the holiday home and of the plot given through their "Gegevens invullen", then
    // the screen confirmed. The holiday home came with its WOZ value and "not abroad": the single
    // owner, no ground lease (its value for box 3 is then its WOZ value). The plot is no home: its
    // value is the one the help placed.
    void GiveTheDetailsInBox3() {
        Tab();  // the holiday home's "Gegevens invullen"
        Press(Key::kSpace);
        const auto woning = AwaitPopup(10s);
        ASSERT_EQ(woning.second, "Gegevens onroerende zaak") << Picture("geen-vakantiewoning");
        Tab(3);           // past "not abroad" and the WOZ value
        AnswerYes();      // the single owner
        AnswerNo(false);  // no ground lease
        Picture("vakantiewoning-box3");
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(woning.first)) << Picture("vakantiewoning-blijft");
        // From the holiday home's button past the empty second row, its button and "Woning
        // toevoegen", and the plot's description, to the plot's "Gegevens invullen".
        Tab(5);
        Press(Key::kSpace);
        const auto kavel = AwaitPopup(10s);
        ASSERT_EQ(kavel.second, "Gegevens onroerende zaak") << Picture("geen-kavel");
        Tab(2);  // past "no home" to the value in the economy, as the help placed it
        Picture("kavel-box3");
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(kavel.first)) << Picture("kavel-blijft");
        // The focus is on the plot's button, now "Gegevens wijzigen": back to its description,
        // where Enter confirms the screen.
        BackTab();
        Press(Key::kReturn);
    }
};

// The computation, worked out by hand (the parameter table of 2012).
//
// Box 1: the wage of 41,000. The own home (Kerkstraat 4, WOZ 210,000, lived in 1 January to
// 30 April, 121 days; Molenweg 12, WOZ 265,000, from 1 May, 245 days): the notional rental value
// 0.6% of the WOZ value for the days lived in, 1,260 x 121/366 = 416.56 and 1,590 x 245/366 =
// 1,064.34, together 1,480; no mortgage interest, so the deduction for a home without debt takes
// all of it away: box 1 stays 41,000. Tax 1.95% of 18,945 = 369, 10.8% of 14,918 = 1,611, 42%
// of 7,137 = 2,997: 4,977; premiums on 33,863 (31.15%): 10,548; together 15,525. Credits: the
// general 2,033 and the labour credit 1,611, 3,644. Withheld 11,200.
//
// Box 3 holds the holiday home at its WOZ value, 150,000, and the plot at its value in
// the economy, 58,000: 208,000, less the tax-free capital of 21,139: 186,861; the yield of 4%
// 7,474.44, taken as 7,474; box 3's tax 30%: 2,242.20, taken as 2,242. The aggregate income
// 41,000 + 7,474 = 48,474; tax and premiums 15,525 + 2,242 = 17,767; less the credits, 14,123;
// less the withheld wage tax: 2,923 to pay. The credits of 2012 do not depend on the income of
// box 3.
TEST_F(RealEstateWizardWalk, AMoveAHolidayHomeAndAPlotEachToItsOutcome) {
    // The overview, the address typed and the pre-filled account number confirmed; civil status
    // taken over; the take-over confirmed: the properties go to the help, which comes first.
    ASSERT_NO_FATAL_FAILURE(
        ImportTheSingle("onroerend.ZQV2012", "Molenweg 12", "7411AB", "Deventer"));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());

    // The help, in the menu below "Sparen en beleggen" (clicked: the task menu is a list that
    // keys do not reach from the screen).
    ClickMenu(159);
    ASSERT_TRUE(AwaitTitle("Onroerende zaken")) << Title() << Picture("geen-hulp");
    Settle();
    Picture("hulp");

    // The old home: the main residence until April, not used for a business.
    auto pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak") << Picture("geen-pand");
    Tab(5);
    Press(Key::kSpace);
    Picture("oude-woning");
    ASSERT_TRUE(ConfirmWindow(pand.first));
    // The new home from May on: the same answers.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    Tab(5);
    Press(Key::kSpace);
    ASSERT_TRUE(ConfirmWindow(pand.first));
    // The holiday home, in box 3.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    AnswerHolidayHome();
    Picture("vakantiewoning");
    ASSERT_TRUE(ConfirmWindow(pand.first));
    // The plot, worth 58,000 on 1 January.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    AnswerPlot("58000");
    Picture("kavel");
    ASSERT_TRUE(ConfirmWindow(pand.first));

    // The help completed (Enter on its "Verder"), then "Gegevens overnemen", the fourth row of
    // the menu: the data taken over, the help's outcomes with them.
    Tab(3);
    Picture("hulp-klaar");
    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kReturn));
    ASSERT_NO_FATAL_FAILURE(TakeOver(70));

    // The take-over placed the move on the own home (a home sold and one bought, both answered
    // yes): past those answers, the debt not increased, then the prices of the two homes and the
    // debt of the sold one.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));
    Tab(4);
    AnswerNo();
    for (const char* text : {"240000", "180000", "265000"})
        TypeTab(text);
    // The single owner, the home not empty for a while: the placed periods need no share.
    Press(Key::kSpace);
    Tab(2);
    AnswerNo();
    Picture("eigen-woning");

    // On through the own home (its remaining questions answered no), the income screens and
    // box 3's questions (no other assets) to box 3's real estate: the holiday home and the plot
    // the take-over placed there, each asking for its details; the plot comes with the value
    // given in the help.
    ASSERT_NO_FATAL_FAILURE(OnwardsTo("Onroerende zaken (box 3)"));
    Picture("box3");
    ASSERT_NO_FATAL_FAILURE(GiveTheDetailsInBox3());
    ASSERT_TRUE(xdrive::WaitUntil([&] { return !On("Onroerende zaken (box 3)"); }, 10s))
        << Picture("box3-blijft");

    std::string na;
    ASSERT_NO_FATAL_FAILURE(
        na = ExpectPrinted(3, "overzicht-na",
                           {{"Belastbaar inkomen uit werk en woning (box 1)", "41.000"},
                            {"Belastbaar inkomen uit sparen en beleggen (box 3)", "7.474"},
                            {"Verzamelinkomen", "48.474"},
                            {"Belasting over box 3", "2.242"},
                            {"Totaal belasting en premie", "17.767"},
                            {"Verschil na ingehouden belasting", "2.923"}}));
    QuitAnsweringYes();
    fs::remove(fs::path(DataDir()) / "overzicht-na.txt");

    // Started again on the saved return: its printout.
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto printed = PrintToFile(2, "aangifte");
    ASSERT_TRUE(printed);
    ExpectExpectedText(*printed, "onroerend-aangifte.txt");
    QuitAnsweringYes();
    fs::remove(fs::path(DataDir()) / "aangifte.txt");

    // What was saved: the help done, each property confirmed, the plot's value; box 3's real
    // estate done with both placed rows confirmed at their values.
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(*printed, messageshape::ReturnMessage());
    EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.bDone")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.onroerendeZaken.regels(" +
                               std::to_string(i) + ").situatie.bDone")))
            << i;
    EXPECT_EQ(Double(Value("aangever.onrZakenWizard.onroerendeZaken.regels(3).waardeOnroerendeZaak."
                           "wBedrag")),
              58000.0);
    const std::string onrzaken = "aangever.box3.onrzaken.";
    EXPECT_TRUE(Bool(Value(onrzaken + "bDone")));
    for (const auto& [rij, waarde] :
         {std::pair<std::string, double>{"tweedeWoningen.regels(0).", 150000.0},
          std::pair<std::string, double>{"overigeOnroerendeZaken.regels(0).", 58000.0}}) {
        EXPECT_TRUE(Bool(Value(onrzaken + rij + "rekenhulp.bDone"))) << rij;
        EXPECT_EQ(Double(Value(onrzaken + rij + "Waarde()")), waarde) << rij;
    }
}

}  // namespace
}  // namespace realwalk
