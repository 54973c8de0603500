// A whole return from the first screen to the send, through the installed program: a single
// employee with an own home and its mortgage, savings above the tax-free capital and gifts. The
// personal data, civil status, box-1 choices (wage and own home) and the wage are filled in through
// the views in this process and saved; every other screen is keys. At the end the return is
// complete (sent without the question a return that is not complete asks), the printed return
// shows every figure worked out below, the loopback service received a message whose signature
// holds, and the saved return brings every value back.

#include <string>
#include <vector>

#include "tests/app/realwalk/RealWalk.h"
#include "tests/submission/MessageShape.h"
#include "tests/submission/service/SignatureCheck.h"
#include "tests/submission/service/TremloReplies.h"
#include "tests/support/PrintedSections.h"

namespace realwalk {
namespace {

class WholeReturnWalk : public RealWalk {
protected:
    // The single employee of the computation (born 1 June 1960, wage 40,000 with 12,000 wage tax
    // and 1,611 labour credit) with the own home ticked, saved on the own-home screen.
    void SingleEmployeeWithAHome() {
        ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        EXPECT_TRUE(Tick("aangever.box1.eigenWoningVraag"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", "40000", "12000", "1611");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "WONING");
    }
};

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
    ASSERT_NO_FATAL_FAILURE(SingleEmployeeWithAHome());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));

    AnswerNo();   // sold
    AnswerNo();   // bought
    AnswerNo();   // debt increased
    AnswerYes();  // the only owner
    Tab();        // no special situations to fill in
    for (const char* text : {"1234AB 1", "0101", "3112", "300000"})
        TypeTab(text);
    Tab(5);              // the empty second period and "Periode toevoegen"
    Tab();               // no rental income
    Tab();               // no capital-insurance income
    AnswerNo();          // no exempt capital insurance
    Tab();               // no ground rent
    Press(Key::kSpace);  // "Hypotheken en kosten invullen"
    const auto popup = AwaitPopup(10s);
    ASSERT_NE(popup.first, 0u);
    for (const char* text : {"Hypotheek", "NL91ABNA0417164300", "200000", "9000"})
        TypeTab(text);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(popup.first));
    BackTab();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));

    AnswerYes();      // assets
    AnswerYes();      // above the tax-free capital
    AnswerNo();       // no exempt investments
    AnswerNo();       // no other investments
    AnswerNo();       // no second home
    AnswerNo();       // no other assets
    AnswerNo(false);  // no debts
    ASSERT_TRUE(Confirm("Bankrekeningen")) << Title();
    TypeTab("Spaarrekening");
    Tab();  // no account number
    TypeTab("60000");
    Tab();            // past "Rekening toevoegen"
    AnswerNo(false);  // no accounts abroad
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));

    Tab();               // past the healthcare costs
    Press(Key::kSpace);  // gifts
    ASSERT_TRUE(Confirm("Giften")) << Title();
    AnswerNo();   // nothing laid down at a notary
    AnswerYes();  // other gifts
    Tab();        // past the cultural institutions to the other institutions
    Press(Key::kSpace);
    Tab();
    TypeTab("Rode Kruis");
    Type("1000");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    Sign(kPin);
    ASSERT_TRUE(Confirm("Aangifte verzenden")) << Title();

    // Every task the household needs is done: sent without a question.
    loopback->Script({TremloReply()});
    EXPECT_EQ(Send(1), std::vector<std::string>{});
    const std::vector<RecordedRequest> requests = loopback->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(CheckSignedRequest(requests[0].body).verified);
    EXPECT_EQ(requests[0].body.find(kPin), std::string::npos);

    const auto printed = PrintToFile(1, "aangifte");
    ASSERT_TRUE(printed) << "no printout";
    const struct {
        const char* label;
        const char* amount;
    } lines[] = {
        {"Belastbaar inkomen uit werk en woning", "32.143"},
        {"Drempel andere giften", "343"},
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
        {"Terug te krijgen", "3.372"},
    };
    for (const auto& line : lines)
        EXPECT_EQ(PrintedAmount(*printed, line.label), line.amount) << line.label << "\n"
                                                                    << *printed;
    // Every section with a value is printed under its heading, and no heading stands alone.
    for (const char* heading :
         {"Persoonlijke gegevens", "Burgerlijke staat", "Loon van werkgevers in Nederland",
          "Eigen woning", "Aanmerkelijk belang (box 2)", "Sparen en beleggen (box 3)",
          "Aftrekposten", "Vragen over de heffingskortingen", "Berekening", "Verzending"})
        EXPECT_EQ(PrintedLine(*printed, heading), heading) << *printed;
    EXPECT_EQ(EmptySections(*printed), std::vector<std::string>{}) << *printed;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // (The task groups' marks that the completeness reads are the menu's, not saved.)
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
    // The message of the saved return: the own home, the box-2 answer, box 3 and the gifts'
    // threshold, and no other section. The own home's part of the division is the person's own
    // own-home income when nothing is divided, so it comes with the own home.
    messageshape::ExpectMessage(
        &messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
        {"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "AanmerkelijkBelang", "Box3",
         "PersoonsgebondenAftrek", "Verdeling"},
        {{"Box1/EigenWoning/Eigenwoningforfait", "1800"},
         {"Box1/EigenWoning/RenteEnKosten/Bedrag", "9000"},
         {"Box1/EigenWoning/Woning/WOZWaarde", "300000"},
         {"Box3/Bankrekening/Bedrag", "60000"},
         {"PersoonsgebondenAftrek/Giften/Drempel", "343"},
         {"Verdeling/EigenWoning", "-7200"}});
}

}  // namespace
}  // namespace realwalk
