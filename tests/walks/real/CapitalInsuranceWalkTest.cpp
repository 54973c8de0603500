// Other income of box 1 filled in on the installed program with the keyboard: a single employee
// (the return of the computation's household, saved beforehand) got a payout of 5,000 from a
// capital insurance that is not exempt. The screen is reached from its tick on the other-income
// screen, refuses to be left while the exemption question is open, and the printed return and
// the saved return carry the payout.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using CapitalInsuranceWalk = RealWalk;

TEST_F(CapitalInsuranceWalk, ASingleEmployeeGetsAPayoutThatIsNotExempt) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));

    // The fifth tick of a single return: a payout from a capital insurance.
    Tab(4);
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Kapitaalverzekering van J. de Vries")) << Title();
    TypeTab("5000");
    Settle();

    // Left with the exemption question open: a box says so and the screen stays.
    Press(Key::kReturn);
    EXPECT_FALSE(CloseBox().empty());
    Settle();
    EXPECT_NE(Title().find("Kapitaalverzekering van J. de Vries"), std::string::npos) << Title();
    // The focus is back on the question: "Nee".
    AnswerNo(false);
    Settle();
    Picture("KAPVERZ");
    ASSERT_TRUE(Leave("Kapitaalverzekering van J. de Vries")) << Title();

    // Box 1: the wage of 40,000 and the payout of 5,000.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Belastbaar bedrag van de uitkering", "5.000"},
                                           {"Uitkering (deels) vrijgesteld?", "Nee"},
                                           {"Bij het inkomen in box 1", "5.000"},
                                           {"Belastbaar inkomen uit werk en woning", "45.000"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("aangever.box1.overigVraag.bGeselecteerd")));
    EXPECT_EQ(Double(Value("aangever.box1.overig.kapitaalVerz.wBedrag")), 5000.0);
    EXPECT_EQ(Text("aangever.box1.overig.vrijstellingVraag.cAntwoord"), "N");
    EXPECT_TRUE(Bool(Value("aangever.box1.overig.bDone")));
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              45000.0);
}

}  // namespace
}  // namespace realwalk
