// Box 2 and box 3 filled in on the installed program with the keyboard: a single employee (the
// return of the computation's household, saved beforehand) with a loss from a substantial
// interest, other assets and a debt. The printed return shows both boxes and the amount due up by
// exactly the box-3 tax; the saved return holds every value and done mark.

#include <string>

#include "tests/app/realwalk/RealWalk.h"

namespace realwalk {
namespace {

using Box23Walk = RealWalk;

TEST_F(Box23Walk, ASingleEmployeeWithASubstantialInterestLossOtherAssetsAndADebt) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aanmerkelijk belang"));

    AnswerYes();     // a substantial interest
    TypeTab("300");  // shares
    TypeTab("Gewone aandelen De Vries Holding BV");
    Tab(3);              // past the empty second row and "Regel toevoegen"
    TypeTab("1000");     // dividend
    Tab();               // no costs
    TypeTab("20000");    // sold for
    TypeTab("25000");    // bought for
    Press(Key::kSpace);  // the benefit filled in completely
    ASSERT_TRUE(Confirm("Sparen en beleggen")) << Title();

    AnswerYes();       // assets
    AnswerYes();       // above the tax-free capital
    AnswerNo();        // no exempt investments
    AnswerNo();        // no other investments
    AnswerNo();        // no second home
    AnswerYes();       // other assets
    AnswerYes(false);  // debts
    ASSERT_TRUE(Confirm("Andere bezittingen")) << Title();
    Tab(3);  // past receivables, insurances and periodic payments
    Type("60000");
    ASSERT_TRUE(Confirm("Schulden")) << Title();
    TypeTab("Lening auto");
    Tab();  // no account number
    Type("10000");
    Press(Key::kReturn);
    ASSERT_TRUE(
        xdrive::WaitUntil([&] { return Title().find("Schulden") == std::string::npos; }, 10s))
        << Title();

    // By hand: other assets 60,000; debts 10,000 less the threshold 2,900 is 7,100; the yield base
    // 52,900 less the tax-free capital 21,139 is 31,761; 4% of it is 1,270.44, so 1,270 of box-3
    // income, taxed at 30%: 381. The box-2 loss of 1,000 - 5,000 = -4,000 is taxed at nothing.
    // Box 1 as without box 3: 4,557 tax and 10,548 premiums; with the 381 that is 15,486, less
    // 3,644 credits is 11,842 due, so of the 12,000 withheld 158 comes back, 381 less than 539.
    const auto printed = PrintToFile(1, "aangifte");
    ASSERT_TRUE(printed) << "no printout";
    const struct {
        const char* label;
        const char* amount;
    } lines[] = {
        {"Verlies uit aanmerkelijk belang", "4.000"},
        {"Overige bezittingen", "60.000"},
        {"Lening auto", "10.000"},
        {"Schulden boven de drempel", "7.100"},
        {"Rendementsgrondslag", "52.900"},
        {"Heffingvrij vermogen", "21.139"},
        {"Grondslag sparen en beleggen", "31.761"},
        {"Voordeel uit sparen en beleggen", "1.270"},
        {"Belastbaar inkomen uit sparen en beleggen (box 3)", "1.270"},
        {"Belasting over box 1", "4.557"},
        {"Belasting over box 3", "381"},
        {"Totaal belasting en premie", "15.486"},
        {"Verschuldigde belasting en premie", "11.842"},
        {"Terug te krijgen", "158"},
    };
    for (const auto& line : lines)
        EXPECT_EQ(PrintedAmount(*printed, line.label), line.amount) << line.label << "\n"
                                                                    << *printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.box2.cAanmBelang"), "J");
    EXPECT_EQ(Double(Value("aangever.box2.aanmBelang.aandeel.regels(0).aStuks")), 300.0);
    EXPECT_EQ(Text("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving"),
              "Gewone aandelen De Vries Holding BV");
    EXPECT_EQ(Double(Value("aangever.box2.Totaal()")), -4000.0);
    EXPECT_EQ(Double(Value("aangever.box3.overig.overigeBezittingen.wBedrag")), 60000.0);
    const std::string schuld = "aangever.box3.schuld.specificatie.regels(0).";
    EXPECT_EQ(Text(schuld + "sOmschrijving"), "Lening auto");
    EXPECT_EQ(Double(Value(schuld + "invoerWaarde.wBedrag")), 10000.0);
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 31761.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.AanslagInkBox3()")), 381.0);
    for (const char* done : {"aangever.box2.bDone", "aangever.box3.bDone",
                             "aangever.box3.overig.bDone", "aangever.box3.schuld.bDone"})
        EXPECT_TRUE(Bool(Value(done))) << done;
}

}  // namespace
}  // namespace realwalk
