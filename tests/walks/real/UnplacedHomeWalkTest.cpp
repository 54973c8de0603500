// A single employee's pre-filled file with a home whose situation has its dates but no
// occupancy, and its mortgage, on the installed program with the keyboard. The home applies
// nowhere, so the take-over cannot place it: the overview names it without the columns' heading
// of listed properties, and handing the data to the helps tells once, in a box of its own beside
// the one that says to finish the debts help first, that the home was not placed and where to
// enter it. The debts help and the take-over bring no such box again.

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

    // The debts help: the mortgage (no kind in the file) wholly for the own home; F3 finishes
    // it.
    ASSERT_NO_FATAL_FAILURE(FinishTheDebtsHelpWithTheMortgage());

    // "Gegevens overnemen" again: everything taken over and "Werk en woning" opens without a
    // box (one would hold the screen until closed); the home is not told of again. On to "Eigen
    // woning", where the mortgage came in and the home is to be entered as the box said.
    ASSERT_NO_FATAL_FAILURE(TakeOver(71));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));
}

}  // namespace
}  // namespace realwalk
