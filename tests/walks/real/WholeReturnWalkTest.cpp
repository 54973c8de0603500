// A whole return from the first screen to the send, through the installed program: a single
// employee with an own home and its mortgage, savings above the tax-free capital and gifts. The
// personal data, civil status, box-1 choices (wage and own home) and the wage are filled in through
// the views in this process and saved; every other screen is keys. At the end the return is
// complete (sent without the question a return that is not complete asks), the printed return
// shows every figure worked out below, the loopback service received a message whose signature
// holds, and the saved return brings every value back.

#include <string>
#include <vector>

#include "tests/submission/MessageShape.h"
#include "tests/submission/PrintedAndSent.h"
#include "tests/support/PrintedSections.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using WholeReturnWalk = RealWalk;

// By hand (2012): the home's WOZ value 300,000 gives a rental value of 0.6% = 1,800; less the
// mortgage interest of 9,000 the own home gives -7,200, so box 1 before deductions is 40,000 -
// 7,200 = 32,800. Box 3: the savings of 60,000 less the tax-free capital of 21,139 is 38,861; 4% is
// 1,554.44, so 1,554 of income, taxed at 30%: 466.20, 466. Threshold income 32,800 + 1,554 =
// 34,354; the gifts' threshold is 1% of it in whole euros, 343, so of the 1,000 given 657 is
// deducted. Taxable box 1: 32,800 - 657 = 32,143; collective income 32,143 + 1,554 = 33,697.
// Tax: 18,945 x 1.95% = 369.43, 369; 13,198 x 10.8% = 1,425.38, 1,425; together 1,794. Premiums
// over 32,143 (below the end of the second bracket, 33,863) at 31.15%: 10,012.54, 10,012. Tax and
// premiums 1,794 + 466 + 10,012 = 12,272; less the credits 2,033 + 1,611 = 3,644 is 8,628 due; of
// the 12,000 withheld 3,372 comes back.
TEST_F(WholeReturnWalk, ASingleEmployeeWithAHomeAMortgageSavingsAndGifts) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee(true));
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));

    ASSERT_NO_FATAL_FAILURE(FillTheHomeOfTheYear("200000", "9000"));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));

    ASSERT_NO_FATAL_FAILURE(TypeTheSavings("Spaarrekening", "60000"));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));

    Tab();               // past the healthcare costs
    Press(Key::kSpace);  // gifts
    ASSERT_TRUE(Confirm("Giften")) << Title();
    TypeTheGift();
    // Quit before the last task (next year's provisional assessment): the saved return is not
    // complete. Started again on it, Enter on the personal data goes on to the task that is not
    // done, whose question is answered no on the way to the signing.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Voorlopige aanslag 2013"));
    ASSERT_NO_FATAL_FAILURE(QuitIncomplete());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_TRUE(Confirm("Voorlopige aanslag 2013")) << Title();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    // Every task the household needs is done: sent without a question.
    ASSERT_EQ(SignAndSend().size(), 1u);

    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Belastbaar inkomen uit werk en woning", "32.143"},
                                 {"Min: drempel", "343"},
                                 {"Aftrek giften", "657"},
                                 {"Spaarrekening", "60.000"},
                                 {"Heffingvrij vermogen", "21.139"},
                                 {"Grondslag sparen en beleggen", "38.861"},
                                 {"Belastbaar inkomen uit sparen en beleggen (box 3)", "1.554"},
                                 {"Belasting over box 1", "1.794"},
                                 {"Verzamelinkomen", "33.697"},
                                 {"Belasting over box 3", "466"},
                                 {"Premie volksverzekeringen", "10.012"},
                                 {"Totaal belasting en premie", "12.272"},
                                 {"Min: heffingskortingen", "3.644"},
                                 {"Verschuldigde belasting en premie", "8.628"},
                                 {"Terug te krijgen", "3.372"}}));
    // Every section with a value is printed under its heading, and no heading stands alone.
    for (const char* heading :
         {"Persoonlijke gegevens", "Burgerlijke staat", "Loon van werkgevers in Nederland",
          "Eigen woning", "Aanmerkelijk belang (box 2)", "Sparen en beleggen (box 3)",
          "Aftrekposten", "Vragen over de heffingskortingen", "Berekening", "Verzending"})
        EXPECT_EQ(PrintedLine(printed, heading), heading) << printed;
    EXPECT_EQ(EmptySections(printed), std::vector<std::string>{}) << printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // With the task menu open on it (the task groups' marks that the completeness reads are the
    // menu's, not saved), the return is complete.
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    EXPECT_TRUE(Bool(Value("/VDone()")));
    EXPECT_TRUE(Bool(Value("aangever.verzend.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.verzend.bVerzendOk")));
    const std::string w = "aangever.box1.eigenwoningen.eigenwoning.";
    EXPECT_EQ(Double(Value(w + "woningHoofd.regels(0).wWoz")), 300000.0);
    EXPECT_EQ(Text(w + "renteEnFinanKstn.eigenWoningSchuld.regels(0).rekening.sNr"),
              "NL91ABNA0417164300");
    EXPECT_EQ(Double(Value("aangever.box1.eigenwoningen.Totaal()")), -7200.0);
    EXPECT_EQ(Text("aangever.box3.bank.rekInNederland.regels(0).sOmschrijving"), "Spaarrekening");
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 38861.0);
    const std::string gift = "aangever.aftrek.giften.gewoneGiften.rekenhulpOverig.blok.regels(0).";
    EXPECT_EQ(Double(Value(gift + "wBedrag")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()")),
              -3372.0);
    // The message of the saved return: the wage, the own home, the credits' answers, the box-2
    // answer, box 3, the gifts and the computation, and no other section. The own home's part of
    // the division is the person's own own-home income when nothing is divided, so it comes with
    // the own home.
    messageshape::ExpectMessage(
        &messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
        {"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "Heffingskortingen",
         "AanmerkelijkBelang", "Box3", "PersoonsgebondenAftrek", "Verdeling", "Aanslag"},
        {{"Box1/EigenWoning/Eigenwoningforfait", "1800"},
         {"Box1/EigenWoning/RenteEnKosten/Bedrag", "9000"},
         {"Box1/EigenWoning/Woning/WOZWaarde", "300000"},
         {"Box3/Bankrekening/Bedrag", "60000"},
         {"PersoonsgebondenAftrek/Giften/Drempel", "343"},
         {"Verdeling/EigenWoning", "-7200"}});
    // The printout and the message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
}

}  // namespace
}  // namespace realwalk
