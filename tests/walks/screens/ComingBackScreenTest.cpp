// The screens of amounts that come back into box 1 (annuities bought out, deductions of earlier
// years received back) over the installed screens and the real return model, in a joint return:
// each person's own tick decides for that person alone whether the task is offered and whether
// the amounts count.

#include <string>

#include "engine/controllers/TaskControllers.h"
#include "tests/support/WalkFixture.h"

namespace {

using ComingBackScreen = WalkFixture;

TEST_F(ComingBackScreen, InAJointReturnEachPersonsOwnTickDecidesForThatPersonAlone) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // Only the partner bought out an annuity: the partner's task opens, the declarant's is not
    // offered.
    ASSERT_TRUE(main->doTask(Task("VBOX13")));
    EXPECT_TRUE(Tick("aangever.box1.terugInkVraag"));
    EXPECT_TRUE(Tick("partner.box1.terugInkCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "TERUGINK");
    EXPECT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    EXPECT_FALSE(Task("TERUGINK", true)->IsAvailable());
    EXPECT_TRUE(Task("TERUGINK", false)->IsAvailable());
    EXPECT_EQ(Field("aangever.box1.terugInk.wAfkoopLijfrenten"), nullptr);
    EXPECT_TRUE(Type("partner.box1.terugInk.wAfkoopLijfrenten", "10000"));
    EXPECT_EQ(Shows("partner.box1.terugInk.Totaal()"), "10.000");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("partner.box1.terugInk.bDone")));

    // Only the declarant got deductions back; the tick stands with the other income.
    ASSERT_TRUE(main->doTask(Task("VBOX12")));
    EXPECT_TRUE(Tick("aangever.box1.terugPGAVraag"));
    EXPECT_TRUE(Tick("aangever.box1.terugPGACheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "TERUGPGA");
    EXPECT_TRUE(TaskController::ActiveTask()->IsAangeverTask());
    EXPECT_FALSE(Task("TERUGPGA", false)->IsAvailable());
    EXPECT_TRUE(Type("aangever.box1.terugPGA.wZiekteUitg", "300"));
    EXPECT_TRUE(Type("aangever.box1.terugPGA.wSpecZorgKosten", "200"));
    EXPECT_EQ(Shows("aangever.box1.terugPGA.Totaal()"), "500");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // Each amount counts for its own person only: the wages were 32,000 and 28,000.
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              32500.0);
    EXPECT_EQ(Double(Value("partner.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")), 38000.0);
    EXPECT_TRUE(Value("aangever.box1.terugInk.Totaal()").IsNil());
    EXPECT_TRUE(Value("partner.box1.terugPGA.Totaal()").IsNil());
    EXPECT_EQ(Double(Value("aangever.box1.terugPGA.BERTotaalSpecZorgKosten()")), 500.0);
    // The revision interest is compulsory for the partner alone.
    EXPECT_TRUE(Bool(Value("partner.box1.RevisieRenteVerplicht()")));
    EXPECT_FALSE(Bool(Value("aangever.box1.RevisieRenteVerplicht()")));
    EXPECT_TRUE(Task("REVRENTE", false)->IsAvailable());
    EXPECT_FALSE(Task("REVRENTE", true)->IsAvailable());

    // Each person's printed return holds that person's own amounts only.
    const std::string aangever = PrintedText('A');
    const std::string partner = PrintedText('P');
    EXPECT_NE(aangever.find("Teruggekregen aftrekposten van eerdere jaren"), std::string::npos);
    EXPECT_EQ(aangever.find("Afgekochte lijfrenten en teruggekregen premies"), std::string::npos);
    EXPECT_NE(partner.find("Afgekochte lijfrenten en teruggekregen premies"), std::string::npos);
    EXPECT_EQ(partner.find("Teruggekregen aftrekposten van eerdere jaren"), std::string::npos);

    // The partner's tick taken away: the partner's amounts stop counting, the declarant's stay.
    ASSERT_TRUE(main->doTask(Task("VBOX13")));
    EXPECT_TRUE(Tick("partner.box1.terugInkCheck"));
    EXPECT_TRUE(Tick("aangever.box1.terugInkCheck"));
    EXPECT_TRUE(Value("partner.box1.terugInk.Totaal()").IsNil());
    EXPECT_EQ(Double(Value("partner.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")), 28000.0);
    EXPECT_FALSE(Bool(Value("partner.box1.RevisieRenteVerplicht()")));
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              32500.0);
}

// The revision interest's task is done with an amount below the annuity bought out; lowering the
// annuity on its own screen until the interest is as large makes the interest's task not done.
TEST_F(ComingBackScreen, LoweringTheAnnuityBelowTheRevisionInterestMarksItsTaskNotDone) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_TRUE(main->doTask(Task("VBOX13")));
    EXPECT_TRUE(Tick("aangever.box1.terugInkVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "TERUGINK");
    EXPECT_TRUE(Type("aangever.box1.terugInk.wAfkoopLijfrenten", "10000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("REVRENTE")));
    EXPECT_TRUE(Type("aangever.bijzondereSituaties.revisieRente.wBedrag", "1500"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(Bool(Value("aangever.bijzondereSituaties.revisieRente.bDone")));

    ASSERT_TRUE(main->doTask(Task("TERUGINK")));
    EXPECT_TRUE(Type("aangever.box1.terugInk.wAfkoopLijfrenten", "1000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(
        Value("aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()")));
    EXPECT_FALSE(Bool(Value("aangever.bijzondereSituaties.revisieRente.bDone")));
}

}  // namespace
