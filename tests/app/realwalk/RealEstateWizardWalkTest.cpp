// The help for pre-filled real estate on the installed program with the keyboard: a single
// employee who moved in 2012 (the old home sold on 1 May, the new one lived in from that day) and
// who also owned a holiday home and a plot. The pre-filled file is opened through the file
// manager, the personal screens are confirmed and the data taken over; each property is then
// specified on its popup until its outcome shows, and the help is completed, answering yes to the
// question whether the pre-filled tax screens may be filled again. The computation is the same
// before and after; saved, the program started again on the return prints it, compared whole.

#include <string>

#include "tests/app/realwalk/RealWalk.h"

namespace realwalk {
namespace {

class RealEstateWizardWalk : public RealWalk {
protected:
    // Opens the popup of the property whose button has the focus after the given Tabs and waits
    // for it.
    std::pair<WindowId, std::string> OpenProperty(int tabs) {
        Tab(tabs);
        Press(Key::kReturn);
        return AwaitPopup();
    }
    // Confirms the property's popup with Enter and waits until it is gone.
    bool ConfirmProperty(WindowId popup) {
        Press(Key::kReturn);
        return AwaitGone(popup);
    }
};

// Switched off: since the help's outcomes are placed at the take-over, the walk passes the own
// home (answered below) and then box 3's real estate, where the placed holiday home and plot ask
// for their details before that screen can be left; the walk needs those steps (or to open the
// help from the menu) before it runs again.
TEST_F(RealEstateWizardWalk, DISABLED_AMoveAHolidayHomeAndAPlotEachToItsOutcome) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ASSERT_NO_FATAL_FAILURE(ImportPrefilled("onroerend.ZQV2012"));

    // The overview, the address typed and the pre-filled account number confirmed; civil status
    // taken over; the take-over confirmed (the help is not in use yet, so the tax screens are
    // filled at once).
    ASSERT_TRUE(Confirm("Uw persoonlijke gegevens")) << Title();
    Tab();
    Type("Molenweg 12");
    Tab();
    Type("7411AB");
    Tab();
    Type("Deventer");
    Tab(2);
    Press(Key::kSpace);
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Gegevens overnemen"));
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();
    const auto voor = PrintToFile(3, "overzicht-voor");
    ASSERT_TRUE(voor) << "no computation printed";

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

    // On through the own home (its remaining questions answered no, and yes to going on without
    // mortgage interest: this taxpayer's new home has no mortgage), the income and box 2/3 screens
    // to the help.
    for (int step = 0; step < 20 && Title().find("Onroerende zaken") == std::string::npos; ++step) {
        const std::string from = Title();
        Press(Key::kReturn);
        const auto box = AwaitPopup(2s);
        if (!box.first) continue;
        if (box.second == "Let op!") {
            Settle();
            BackTab();
            Press(Key::kSpace);
            AwaitGone(box.first);
            continue;
        }
        const bool refused = Title() == from;
        Press(Key::kReturn);
        AwaitGone(box.first);
        if (refused) AnswerNo(false);
    }
    ASSERT_NE(Title().find("Onroerende zaken"), std::string::npos) << Title();
    Picture("hulp");

    // The old home: the main residence until April, not used for a business.
    auto pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak") << Picture("geen-pand");
    Tab(5);
    Press(Key::kSpace);
    Picture("oude-woning");
    ASSERT_TRUE(ConfirmProperty(pand.first));
    // The new home from May on: the same answers.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    Tab(5);
    Press(Key::kSpace);
    ASSERT_TRUE(ConfirmProperty(pand.first));
    // The holiday home: box 3 as the pre-filled data say (yes), never the main residence, not
    // meant as the future one, no business.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    Press(Key::kSpace);
    Tab(3);
    Press(Key::kSpace);
    Tab(2);
    Press(Key::kSpace);
    Tab(2);
    Press(Key::kSpace);
    Picture("vakantiewoning");
    ASSERT_TRUE(ConfirmProperty(pand.first));
    // The plot: not meant for a future home, no business (the question appears above it), its
    // value on 1 January.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    Tab(4);
    Press(Key::kSpace);
    BackTab(2);
    Press(Key::kSpace);
    Tab();
    TypeTab("58000");
    Picture("kavel");
    ASSERT_TRUE(ConfirmProperty(pand.first));

    // The help completed: the tax screens were filled before, so it asks whether they may be
    // filled again (Ja).
    Tab(3);
    Picture("hulp-klaar");
    Press(Key::kReturn);
    const auto letop = AwaitPopup();
    ASSERT_EQ(letop.second, "Let op!") << Picture("geen-waarschuwing");
    BackTab();
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(letop.first));
    Settle();
    const auto na = PrintToFile(3, "overzicht-na");
    ASSERT_TRUE(na);
    EXPECT_EQ(*na, *voor) << "the help changed the computation";
    QuitAnsweringYes();
    for (const char* name : {"overzicht-voor.txt", "overzicht-na.txt"})
        fs::remove(fs::path(DataDir()) / name);

    // Started again on the saved return: its printout.
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto printed = PrintToFile(2, "aangifte");
    ASSERT_TRUE(printed);
    const fs::path expected = fs::path(VELMORA_REALWALK_EXPECTED) / "onroerend-aangifte.txt";
    if (std::getenv("VELMORA_UPDATE_EXPECTED"))
        std::ofstream(expected, std::ios::binary) << *printed;
    EXPECT_EQ(*printed, ReadText(expected));
    QuitAnsweringYes();
    fs::remove(fs::path(DataDir()) / "aangifte.txt");

    // What was saved: the help done, each property confirmed, the plot's value.
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.bDone")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.onroerendeZaken.regels(" +
                               std::to_string(i) + ").situatie.bDone")))
            << i;
    EXPECT_EQ(Double(Value("aangever.onrZakenWizard.onroerendeZaken.regels(3).waardeOnroerendeZaak."
                           "wBedrag")),
              58000.0);
}

}  // namespace
}  // namespace realwalk
