// A single employee's pre-filled file with a home whose situation has its dates but no
// occupancy, and its mortgage, on the installed program with the keyboard. The home applies
// nowhere, so the take-over cannot place it: the overview names it without the columns' heading
// of listed properties, and handing the data to the helps tells once, in a box of its own beside
// the one that says to finish the debts help first, that the home was not placed and where to
// enter it. The debts help, the take-over and the way on to "Eigen woning" bring no such box again.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class UnplacedHomeWalk : public RealWalk {};

TEST_F(UnplacedHomeWalk, TheHomeNotPlacedIsToldOnceWhereTheHelpsAreFilled) {
    // The overview, the address typed and the pre-filled account number confirmed; civil status
    // taken over.
    ASSERT_NO_FATAL_FAILURE(ImportTheSingle("zonder-bewoning-hypotheek.ZQV2012", "Vondelstraat 7",
                                            "2011AB", "Haarlem"));

    // Confirmed: the data go to the debts help. Two boxes, each closed with Enter: first that
    // the help comes first, then that the home was not placed (with where to enter it); the
    // screen stays until both are closed.
    Press(Key::kReturn);
    for (const char* picture : {"eerst-hulp", "niet-geplaatst"}) {
        const auto box = AwaitPopup(10s);
        ASSERT_EQ(box.second, "Info") << Title() << Picture(std::string("geen-") + picture);
        Picture(picture);
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(box.first));
    }
    const auto derde = AwaitPopupUnless([] { return false; }, 2s);
    EXPECT_FALSE(derde.first) << derde.second << Picture("derde-box");

    // The debts help below "Sparen en beleggen": the mortgage (no kind in the file) not for
    // consumption, wholly for the own home, no home sold with surplus value; F3 finishes it.
    ClickMenu(159);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden");
    const auto hypotheek = OpenDebt();
    ASSERT_TRUE(hypotheek.first) << Title();
    AnswerNo();       // not wholly for consumption
    AnswerNo();       // nor partly
    AnswerYes();      // for the own home
    AnswerNo();       // no home sold with surplus value
    AnswerNo(false);  // for nothing else
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Title() << Picture("hypotheek-blijft");
    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kF3));

    // "Gegevens overnemen" again: everything taken over and "Werk en woning" opens without a
    // box; the home is not told of again.
    ASSERT_NO_FATAL_FAILURE(TakeOver(71));

    // On to "Eigen woning", where the mortgage came in and the home is still to be entered:
    // every box on the way is a refusal of an unanswered question, which leaves its screen.
    std::vector<std::string> elders;
    for (int step = 0; step < 30 && Title().find("Eigen woning") == std::string::npos; ++step) {
        const std::string from = Title();
        Press(Key::kReturn);
        const auto box = AwaitPopupUnless([&] { return Title() != from; }, 2s);
        if (!box.first) continue;
        if (Title() != from) elders.push_back(box.second + " na " + from);
        Press(Key::kReturn);
        AwaitGone(box.first);
        if (Title() == from) AnswerNo(false);
    }
    ASSERT_NE(Title().find("Eigen woning"), std::string::npos) << Title();
    EXPECT_TRUE(elders.empty()) << ::testing::PrintToString(elders) << Picture("box-onderweg");
}

}  // namespace
}  // namespace realwalk
