// A single employee's pre-filled file with the one home he lived in all year and its mortgage (a
// debt without a kind), on the installed program with the keyboard. The home needs no help of
// its own, so only the debts help shows: "Gegevens overnemen" says to finish that help first and
// takes nothing over yet; the mortgage is specified as wholly for the own home, the help is
// finished without the warning that the screens were filled already, and the data are taken over
// once. The own home then holds the rental value less the interest.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class PrefilledHomeWalk : public RealWalk {};

// The own home, worked out by hand (the parameter table of 2012): the WOZ value 240,000 lived in
// all year, the rental value 0.6% of it: 1,440; the pre-filled interest 9,000; the balance
// 1,440 - 9,000 = -7,560. Box 1: the wage 42,000 less 7,560: 34,440.
TEST_F(PrefilledHomeWalk, TheHomeAndItsMortgageGoHelpTakeOverScreensOnce) {
    // The overview, the address typed and the pre-filled account number confirmed; civil status
    // taken over.
    ASSERT_NO_FATAL_FAILURE(
        ImportTheSingle("woning-hypotheek.ZQV2012", "Lindelaan 11", "3581AB", "Utrecht"));

    // Confirmed: the data go to the debts help, and a box says to finish it first; nothing is
    // taken over yet.
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());

    // The debts help, now in the menu below "Sparen en beleggen": the mortgage (no kind in the
    // file) wholly for the own home. F3 finishes the help. Nothing was taken over, so no
    // warning that the screens were filled already: the next task opens without a box.
    ASSERT_NO_FATAL_FAILURE(FinishTheDebtsHelpWithTheMortgage());

    // "Gegevens overnemen" (the fourth row of the menu): everything taken over, the help's
    // outcome with it.
    ASSERT_NO_FATAL_FAILURE(TakeOver(71));

    // The own home: the home placed with its period and WOZ value, the mortgage with its
    // interest; the questions of the year answered, the mortgage's window confirmed as it
    // stands, and the screen confirmed from the ground rent.
    ASSERT_NO_FATAL_FAILURE(ConfirmThePlacedOwnHome());

    // The declarant's return: the balance of the own home and box 1 as worked out above; tax
    // and premiums 12,770 less the credits 3,644 and the withheld 12,400: 3,274 back.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(2, "aangifte",
                                          {{"Eigenwoningforfait", "1.440"},
                                           {"Aftrekbare rente en financieringskosten", "9.000"},
                                           {"Saldo eigen woning (aftrekbaar)", "7.560"},
                                           {"Belastbaar inkomen uit werk en woning", "34.440"},
                                           {"Terug te krijgen", "3.274"}}));
}

}  // namespace
}  // namespace realwalk
