// The split of a debt between the own home and box 3 held against the account, on the installed
// program by the keyboard: a single employee's mortgage of 200,000 (on 1 January and on 31
// December) with 12,000 interest in 2012, 160,000 of it spent on his own home and 40,000 on
// shares (consumer spending, box 3). More than one rate applied, so he splits the interest
// himself. Typed 9,600 for the own home and 3,000 for the other part, 12,600 together: OK is
// refused with a box. Corrected to 2,000, a warning asks to go on, and Escape goes back to the
// amounts; corrected to 2,400, OK takes it without a word; the take-over places 9,600 interest
// with the own home, as the printout and the saved return show.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using DebtSplitWalk = RealWalk;

TEST_F(DebtSplitWalk, InterestPartsAboveTheInterestPaidAreRefusedNamingIt) {
    WindowId hypotheek = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTheSharesMortgage(hypotheek));
    AnswerYes();  // partly consumer spending: the shares
    AnswerNo();   // for nothing else
    Tab(3);       // past the balances and the interest, as pre-filled
    // The split of both balances: 160,000 own home, 40,000 consumer spending.
    for (const char* amount : {"160000", "40000", "160000"})
        TypeTab(amount);
    Type("40000");
    // Each question that comes up with the last answer refuses OK until it is answered: not
    // taken up and repaid; more than one rate: yes, so the interest is split by hand.
    ASSERT_NO_FATAL_FAILURE(RefusedWithABox(hypotheek, "vraag-opnemen"));
    AnswerNo(false);
    ASSERT_NO_FATAL_FAILURE(RefusedWithABox(hypotheek, "vraag-rentepercentage"));
    Press(Key::kSpace);
    Tab(2);  // past "Nee" into the interest of the own home
    TypeTab("9600");
    Type("3000");
    Picture("rente-te-hoog");
    // 12,600 of 12,000 paid: refused with a box (its words, which name the 12,000, are checked
    // by DebtsScreen on the same messages).
    ASSERT_NO_FATAL_FAILURE(RefusedWithABox(hypotheek, "fout-rente-te-hoog"));
    // The other part corrected, too far: 9,600 and 2,000 leave 400 of the interest out. A
    // warning says what they should add up to; Escape goes back to the amounts. (The field
    // entered again by the keyboard holds its amount selected, so that the new one replaces it.)
    BackTab();
    Tab();
    Type("2000");
    Press(Key::kReturn);
    const auto letOp = AwaitFocused(program->AwaitWindow(x, 10s, {window, hypotheek}));
    EXPECT_EQ(letOp.second, "Let op!") << Picture("geen-waarschuwing");
    ASSERT_TRUE(letOp.first);
    Picture("rente-te-laag");
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(letOp.first));
    ASSERT_TRUE(Shows(hypotheek)) << "the window stays open";
    // Corrected once more: together 12,000.
    BackTab();
    Tab();
    Type("2400");
    Picture("rente-verdeeld");
    ASSERT_TRUE(ConfirmWindow(hypotheek)) << Title() << Picture("hypotheek-blijft");

    ASSERT_NO_FATAL_FAILURE(ExpectTheSharesMortgageTakenOver());
    const std::string h = "aangever.schuldWizard.schuldSpecificatie(0).";
    const std::string v = h + "verdelingBox1Box3.";
    EXPECT_EQ(Text(v + "meerdereRentePercentagesVraag.cAntwoord"), "J");
    EXPECT_EQ(Double(Value(v + "zelfVerdeeldeRente.wHoofdverblijf")), 9600.0);
    EXPECT_EQ(Double(Value(v + "zelfVerdeeldeRente.wAnderDeel")), 2400.0);
    EXPECT_EQ(Double(Value(h + "BDRBox1EigenWoningSchuldRente()")), 9600.0);
}

}  // namespace
}  // namespace realwalk
