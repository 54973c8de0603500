// The screen of a capital-insurance payout (other income of box 1) over the installed screens and
// the real return model: the payout counts in box 1, the exemption question must be answered once
// a payout is entered, the exempt amount is asked only after a yes, and in a joint return each
// person's own tick decides for that person alone.

#include <algorithm>
#include <string>

#include "engine/controllers/TaskControllers.h"
#include "tests/support/WalkFixture.h"

namespace {

using CapitalInsuranceScreen = WalkFixture;

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(CapitalInsuranceScreen, APayoutCountsInBox1AndItsExemptionQuestionMustBeAnswered) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const double before =
        Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()"));
    EXPECT_EQ(before, 40000.0);

    ASSERT_TRUE(main->doTask(Task("VBOX12")));
    EXPECT_TRUE(Tick("aangever.box1.overigVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "KAPVERZ");
    EXPECT_FALSE(Task("KAPVERZ", false)->IsAvailable());

    // The exempt amount is not asked before the question is answered yes.
    EXPECT_EQ(Field("aangever.box1.overig.vrijstUitkeringKapVerz.wVrijstelling"), nullptr);
    EXPECT_TRUE(Type("aangever.box1.overig.kapitaalVerz.wBedrag", "5000"));
    EXPECT_EQ(Shows("aangever.box1.overig.HulpOverigeInkomsten()"), "5.000");

    // A payout with the question left open does not pass.
    Shown();
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(ActiveScript(), "KAPVERZ");
    EXPECT_TRUE(Holds(Shown(), "Geef antwoord op de vraag of de uitkering is vrijgesteld."));
    EXPECT_FALSE(Bool(Value("aangever.box1.overig.bDone")));

    // Yes asks the exempt amount; no takes it away again.
    EXPECT_TRUE(Answer("aangever.box1.overig.vrijstellingVraag", 'J'));
    EXPECT_NE(Field("aangever.box1.overig.vrijstUitkeringKapVerz.wVrijstelling"), nullptr);
    EXPECT_TRUE(Answer("aangever.box1.overig.vrijstellingVraag", 'N'));
    EXPECT_EQ(Field("aangever.box1.overig.vrijstUitkeringKapVerz.wVrijstelling"), nullptr);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.box1.overig.bDone")));

    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              before + 5000.0);
    const std::string printed = PrintedText('A');
    const size_t section = printed.find("Uitkering uit een kapitaalverzekering");
    ASSERT_NE(section, std::string::npos) << printed;
    const std::string rest = printed.substr(section, 600);
    EXPECT_NE(rest.find("5.000"), std::string::npos) << rest;
    EXPECT_NE(rest.find("Nee"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("Vrijgesteld bedrag"), std::string::npos) << rest;

    // The tick taken away: the payout stops counting and leaves the printed return.
    ASSERT_TRUE(main->doTask(Task("VBOX12")));
    EXPECT_TRUE(Tick("aangever.box1.overigVraag"));
    EXPECT_FALSE(Task("KAPVERZ")->IsAvailable());
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")), before);
    EXPECT_EQ(PrintedText('A').find("Uitkering uit een kapitaalverzekering"), std::string::npos);
}

TEST_F(CapitalInsuranceScreen, InAJointReturnThePartnersOwnTickDecidesForThePartnerAlone) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_TRUE(main->doTask(Task("VBOX12")));
    EXPECT_TRUE(Tick("aangever.box1.overigVraag"));
    EXPECT_TRUE(Tick("partner.box1.overigCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "KAPVERZ");
    EXPECT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    EXPECT_FALSE(Task("KAPVERZ", true)->IsAvailable());
    EXPECT_EQ(Field("aangever.box1.overig.kapitaalVerz.wBedrag"), nullptr);
    EXPECT_TRUE(Type("partner.box1.overig.kapitaalVerz.wBedrag", "5000"));
    EXPECT_FALSE(main->doOk());
    EXPECT_TRUE(Answer("partner.box1.overig.vrijstellingVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("partner.box1.overig.bDone")));

    // The wages were 32,000 and 28,000: only the partner's income rises.
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              32000.0);
    EXPECT_EQ(Double(Value("partner.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")), 33000.0);
    EXPECT_TRUE(Value("aangever.box1.overig.HulpOverigeInkomsten()").IsNil());
    EXPECT_EQ(PrintedText('A').find("Uitkering uit een kapitaalverzekering"), std::string::npos);
    EXPECT_NE(PrintedText('P').find("Uitkering uit een kapitaalverzekering"), std::string::npos);
}

}  // namespace
