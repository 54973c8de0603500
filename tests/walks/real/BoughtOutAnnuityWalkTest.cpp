// Amounts that come back into box 1, filled in on the installed program with the keyboard: a
// single employee (the return of the computation's household, saved beforehand) got illness costs
// and specific healthcare costs of earlier years back and bought out an annuity. Both screens are
// reached from their ticks, the revision interest is asked because of the buy-out, and the
// printed return, the saved return and the return message carry the amounts.

#include <string>

#include "tests/submission/MessageShape.h"
#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using BoughtOutAnnuityWalk = RealWalk;

TEST_F(BoughtOutAnnuityWalk, ASingleEmployeeBuysOutAnAnnuityAndGetsDeductionsBack) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));

    // The sixth and last tick of a single return: deductions of earlier years received back.
    Tab(5);
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Teruggekregen aftrekposten van J. de Vries")) << Title();
    // Past maintenance, venture capital and listed buildings to illness costs, then the specific
    // healthcare costs.
    Tab(3);
    TypeTab("300");
    TypeTab("200");
    Settle();
    Picture("TERUGPGA");
    ASSERT_TRUE(Confirm("Lijfrenten en voorzieningen")) << Title();

    // The second tick: an annuity bought out.
    Tab();
    Press(Key::kSpace);
    ASSERT_TRUE(Confirm("Afgekochte lijfrenten van J. de Vries")) << Title();
    TypeTab("10000");
    Settle();
    Picture("TERUGINK");

    // The buy-out makes the revision interest compulsory: its task is offered and asks for it.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Revisierente"));
    Type("1500");
    ASSERT_TRUE(Leave("Revisierente")) << Title();

    // Worked out by hand with the parameters of 2012. Box 1: the wage of 40,000, the annuity
    // bought out 10,000 and the refunds 300 + 200: 50,500 (10,500 more than the wage alone).
    // Tax: 18,945 x 1.95% = 369.43, 369; 14,918 x 10.80% = 1,611.14, 1,611; 50,500 - 33,863 =
    // 16,637 x 42% = 6,987.54, 6,987; together 8,967. Premiums over 33,863 at 31.15%:
    // 10,548.32, 10,548. Together 19,515, less the credits (general 2,033, labour 1,611) 3,644:
    // 15,871; 12,000 withheld: 3,871 to pay. The revision interest is not part of this
    // computation.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed =
                                ExpectPrinted(1, "aangifte",
                                              {{"Uitgaven voor ziekte en ongevallen", "300"},
                                               {"Specifieke zorgkosten", "200"},
                                               {"Teruggekregen aftrekposten samen", "500"},
                                               {"Afkoopsom van een lijfrente", "10.000"},
                                               {"Afgekochte lijfrenten en premies samen", "10.000"},
                                               {"Revisierente", "1.500"},
                                               {"Belastbaar inkomen uit werk en woning", "50.500"},
                                               {"Belasting over box 1", "8.967"},
                                               {"Premie volksverzekeringen", "10.548"},
                                               {"Te betalen", "3.871"}}));
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(2, "berekening",
                                          {{"Inkomsten uit werk en woning", "50.500"},
                                           {"Belastbaar inkomen uit werk en woning", "50.500"},
                                           {"Verzamelinkomen", "50.500"},
                                           {"Derde schijf", "6.987"},
                                           {"Belasting over box 1", "8.967"},
                                           {"Verschuldigde belasting en premie", "15.871"},
                                           {"Verschil na ingehouden belasting", "3.871"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_TRUE(Bool(Value("aangever.box1.terugPGAVraag.bGeselecteerd")));
    EXPECT_TRUE(Bool(Value("aangever.box1.terugInkVraag.bGeselecteerd")));
    EXPECT_EQ(Double(Value("aangever.box1.terugPGA.wZiekteUitg")), 300.0);
    EXPECT_EQ(Double(Value("aangever.box1.terugPGA.wSpecZorgKosten")), 200.0);
    EXPECT_EQ(Double(Value("aangever.box1.terugInk.wAfkoopLijfrenten")), 10000.0);
    EXPECT_TRUE(Bool(Value("aangever.box1.terugPGA.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.box1.terugInk.bDone")));
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              50500.0);
    EXPECT_TRUE(Bool(Value("aangever.box1.RevisieRenteVerplicht()")));
    EXPECT_EQ(Double(Value("aangever.bijzondereSituaties.revisieRente.wBedrag")), 1500.0);
    // The message: the annuity bought out, the two healthcare refunds as one amount, the
    // revision interest.
    messageshape::ExpectMessage(
        &messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
        {"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "AanmerkelijkBelang", "Box3",
         "BijzondereSituaties", "Aanslag"},
        {{"Box1/NegatieveUitgavenInkomensvoorzieningen/AfkoopLijfrenten", "10000"},
         {"Box1/NegatieveUitgavenInkomensvoorzieningen/Totaal", "10000"},
         {"Box1/NegatievePersoonsgebondenAftrek/TotaalSpecifiekeZorgkosten", "500"},
         {"Box1/NegatievePersoonsgebondenAftrek/Totaal", "500"},
         {"BijzondereSituaties/Revisierente", "1500"}});
    // The printout and the message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
}

}  // namespace
}  // namespace realwalk
