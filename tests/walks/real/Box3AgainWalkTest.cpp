// Box 3 answered again on the installed program by the keyboard: a single employee (the return of
// the computation's household, saved beforehand) with a savings account and shares, who answers
// the assets "Nee" on a later visit and then "Ja" again with social investments this time. Verder
// leads through the screens the answers open again, to the investments screen, where the social
// investment is typed; its credit is in the computation and in the saved return.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using Box3AgainWalk = RealWalk;

// "Sparen en beleggen" in a single employee's menu, at this height of the main window.
constexpr int kBox3Rij = 120;

TEST_F(Box3AgainWalk, SocialInvestmentsAnsweredYesAfterTheAssetsWereAnsweredNo) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));

    ASSERT_NO_FATAL_FAILURE(SavingsAndOtherInvestments("40000"));
    TypeTab("Aandelen Bank B");
    Tab();  // no account number
    Type("20000");
    ASSERT_TRUE(Leave("Beleggingen")) << Title();

    // Back to box 3 from the menu: no assets after all.
    ClickMenu(kBox3Rij);
    ASSERT_TRUE(AwaitTitle("Sparen en beleggen")) << Title() << Picture("geen-box3");
    AnswerNo(false);
    ASSERT_TRUE(Leave("Sparen en beleggen")) << Title();

    // And back again: assets after all, the earlier answers return, and social investments now.
    ClickMenu(kBox3Rij);
    ASSERT_TRUE(AwaitTitle("Sparen en beleggen")) << Title() << Picture("geen-box3-weer");
    AnswerYes();  // assets
    AnswerYes();  // above the tax-free capital, as before
    AnswerYes();  // social investments
    // The accounts were confirmed under the earlier answers: shown again as typed.
    ASSERT_TRUE(Confirm("Bankrekeningen")) << Title() << Picture("niet-naar-bank");
    ASSERT_TRUE(Confirm("Beleggingen")) << Title() << Picture("niet-naar-beleggingen");
    TypeTab("Groenfonds");
    Tab();  // no account number
    Type("10000");
    ASSERT_TRUE(Leave("Beleggingen")) << Title();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Berekening voor u"));
    // By hand: box 3 holds 40,000 + 20,000 = 60,000 (the social investment of 10,000 is below
    // its exemption limit of 56,420, so it is exempt whole), less the tax-free capital of 21,139
    // is 38,861; 4% is 1,554.44, so 1,554, taxed at 30%: 466. The credit for social investments
    // is 0.7% of 10,000: 70.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(
        2, "berekening",
        {{"Heffingskorting maatschappelijke beleggingen", "70"}, {"Belasting over box 3", "466"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string maatsch = "aangever.box3.beleg.blkBelegMetVrijstelling.rekMaatschBelegging.";
    EXPECT_EQ(Text(maatsch + "regels(0).sOmschrijving"), "Groenfonds");
    EXPECT_EQ(Double(Value(maatsch + "regels(0).invoerWaarde.wBedrag")), 10000.0);
    EXPECT_EQ(Double(Value("aangever.korting.MaatschappelijkeBeleggingen()")), 70.0);
    for (const char* done :
         {"aangever.box3.bDone", "aangever.box3.bank.bDone", "aangever.box3.beleg.bDone"})
        EXPECT_TRUE(Bool(Value(done))) << done;
}

}  // namespace
}  // namespace realwalk
