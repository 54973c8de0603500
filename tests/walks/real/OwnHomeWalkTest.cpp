// The own home filled in on the installed program with the keyboard: a single employee ticks the
// own home, answers the borrowing questions, types one period with its WOZ value, opens the
// popup for the mortgage and confirms it; the printed computation takes the result, and after
// quitting and a new start the saved return holds every value. A joint couple (personal data and
// wages saved beforehand) sold their former home, which stood empty for sale for half a year,
// and has a nearly paid-off home: the special situation, the low-debt deduction and the division
// of the result between them reach both persons' printed computations. A single employee whose
// former home is lived in by the former partner fills that situation in its popup, and the
// deduction for little debt takes away what the nearly paid-off home yields.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class OwnHomeWalk : public RealWalk {
protected:
    // A single employee (wage 40,000) with an own home, to the own-home screen, whose borrowing
    // questions are answered no and the home wholly owned, with one period for the whole year:
    // the focus stands in the rental income.
    void ToTheHome() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
        ClickName();
        TypeDeclarant("01061960");
        ASSERT_TRUE(Confirm("Burgerlijke staat"));
        AnswerNo();
        AnswerNo(false);
        ASSERT_TRUE(Confirm("Werk en woning"));
        x.Press(Key::kSpace);  // a wage from an employer in the Netherlands
        Tab(5);                // past pensions, lump sums, foreign wages and travel
        Press(Key::kSpace);    // the own home
        ASSERT_TRUE(Confirm("Loon en uitkeringen"));
        for (const char* text : {"Bakkerij Jansen", "40000", "12000", "1611"})
            TypeTab(text);
        ASSERT_TRUE(Confirm("Eigen woning"));
        AnswerTheHomeOfTheYear();
    }
    // The nearly paid-off mortgage in its window, opened with Space on "Hypotheken en kosten
    // invullen" (which has the focus): "Hypotheek" on account NL91ABNA0417164300, 10,000 debt and
    // 500 interest, OK (Enter on the interest); then the questions of the interest answered no.
    void TypeTheSmallMortgage() {
        Press(Key::kSpace);
        const auto rente = AwaitPopup(10s);
        ASSERT_NE(rente.first, 0u);
        for (const char* text : {"Hypotheek", "NL91ABNA0417164300", "10000"})
            TypeTab(text);
        Type("500");
        EXPECT_TRUE(ConfirmWindow(rente.first));
        Tab();
        AnswerNo();       // no interest of other years paid
        AnswerNo();       // none of this year's interest paid in another year
        AnswerNo(false);  // no rate below the market rate
    }
};

TEST_F(OwnHomeWalk, ASingleEmployeeFillsTheOwnHomeAndItsMortgage) {
    ASSERT_NO_FATAL_FAILURE(ToTheHome());
    TypeTab("1000");  // rental income
    Tab();            // no capital-insurance income
    AnswerNo();       // no exempt capital insurance
    Tab();            // no ground rent
    ASSERT_NO_FATAL_FAILURE(TypeMortgage("200000", "9000"));
    ASSERT_TRUE(program->Running()) << program->Err();
    // Back from the popup the focus stands on its link, where Enter opens it again: one field
    // back (the ground rent), Enter leaves the screen; a warning box on the way is closed.
    BackTab();
    for (int step = 0; step < 4 && Title().find("Andere inkomsten") == std::string::npos; ++step) {
        Press(Key::kReturn);
        CloseBox(3s);
    }
    ASSERT_NE(Title().find("Andere inkomsten"), std::string::npos) << Title();

    // A rental value of 1,800 and 1,000 rent less 9,000 interest: box 1 income 40,000 - 6,200.
    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(1, "berekening", {{"Belastbaar inkomen uit werk en woning", "33.800"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string w = "aangever.box1.eigenwoningen.";
    EXPECT_TRUE(Bool(Value("aangever.box1.eigenWoningVraag.bGeselecteerd")));
    EXPECT_EQ(Text(w + "eigenwoning.cVolEigendom"), "J");
    EXPECT_EQ(Text(w + "eigenwoning.woningHoofd.regels(0).sAdres"), "1234AB 1");
    EXPECT_EQ(Double(Value(w + "eigenwoning.woningHoofd.regels(0).wWoz")), 300000.0);
    EXPECT_EQ(Text(w + "eigenwoning.renteEnFinanKstn.eigenWoningSchuld.regels(0).rekening.sNr"),
              "NL91ABNA0417164300");
    EXPECT_TRUE(Bool(Value(w + "bDone")));
    EXPECT_EQ(Double(Value(w + "Totaal()")), -6200.0);
}

TEST_F(OwnHomeWalk, AJointCoupleWithANearlyPaidOffHomeDividesItsResult) {
    // Spouses filing jointly, both with a wage (32,000 and 28,000) and the own home ticked.
    ASSERT_NO_FATAL_FAILURE(FillJointCoupleWithOwnHome());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));

    AnswerYes();         // a home sold
    AnswerNo();          // none bought
    AnswerNo();          // the debt not increased
    TypeTab("300000");   // sale price
    TypeTab("100000");   // its debt
    AnswerYes();         // the two of them the only owners
    AnswerYes();         // a special situation
    Press(Key::kSpace);  // "Bijzondere situaties invullen"
    const auto bijz = AwaitPopup(10s);
    ASSERT_NE(bijz.first, 0u);
    EXPECT_EQ(bijz.second, "Bijzondere situaties");
    Press(Key::kSpace);  // the former home stood empty and was for sale
    Tab();
    for (const char* text : {"1111AA 1", "0101", "3006"})
        TypeTab(text);
    Type("250000");
    Press(Key::kReturn);
    EXPECT_TRUE(AwaitGone(bijz.first));
    Tab();
    for (const char* text : {"2222BB 2", "0107", "3112", "400000"})
        TypeTab(text);
    Tab(5);           // the empty second period and "Periode toevoegen"
    Tab();            // no rental income
    TypeTab("1000");  // income from a capital insurance
    AnswerNo();       // no exempt capital insurance
    Tab();            // no ground rent
    ASSERT_NO_FATAL_FAILURE(TypeTheSmallMortgage());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Verdeling tussen u en uw partner"));
    // Rental value 2,400 x 184 / 366 = 1,206 (the former home: 0), capital insurance 1,000,
    // interest 500: 1,706 taxable; the deduction for little debt is 1,206 - 500 = 706. The
    // declarant takes 1,000 and so 706 x 1,000 / 1,706 = 414 of the deduction, the partner 706
    // and 292.
    TypeTab("1000");
    Type("706");
    ASSERT_TRUE(Leave("Verdeling")) << Title();

    std::string aangever;
    ASSERT_NO_FATAL_FAILURE(
        aangever = ExpectPrinted(1, "berekening-aangever",
                                 {{"Belastbaar inkomen uit werk en woning", "32.586"}}));
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(
        partner = ExpectPrinted(3, "berekening-partner",
                                {{"Belastbaar inkomen uit werk en woning", "28.414"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string w = "aangever.box1.eigenwoningen.";
    EXPECT_EQ(Text(w + "bijleen.cEigenWoningVerkocht"), "J");
    EXPECT_EQ(Text(w + "eigenwoning.bijzSitVraag.cAntwoord"), "J");
    const std::string teKoop = w + "eigenwoning.bijzSit.vroegerHoofdLeegEnTeKoop.";
    EXPECT_TRUE(Bool(Value(teKoop + "bGeselecteerd")));
    EXPECT_EQ(Text(teKoop + "regels(0).sAdres"), "1111AA 1");
    EXPECT_EQ(Double(Value(teKoop + "regels(0).Forfait()")), 0.0);
    EXPECT_EQ(Double(Value(w + "eigenwoning.TotaalForfait()")), 1206.0);
    EXPECT_EQ(Double(Value(w + "Totaal()")), 1706.0);
    EXPECT_EQ(Double(Value(w + "aftrekGeringeEWS.Totaal()")), 706.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.eigenwoning.wBedrag")), 1000.0);
    EXPECT_EQ(Double(Value("partner.verdeling.eigenwoning.wBedrag")), 706.0);
}

TEST_F(OwnHomeWalk, AFormerHomeLivedInByTheFormerPartnerAndANearlyPaidOffHome) {
    ASSERT_NO_FATAL_FAILURE(OpenTheOwnHome(true));  // the only owner
    // Nothing sold or bought, so no question about special situations: the link to them stands
    // there all the same.
    Press(Key::kSpace);  // "Bijzondere situaties invullen"
    const auto bijz = AwaitPopup(10s);
    ASSERT_NE(bijz.first, 0u);
    EXPECT_EQ(bijz.second, "Bijzondere situaties");
    Tab(2);              // past the first two situations
    Press(Key::kSpace);  // the former home, lived in by the former partner
    Tab();
    for (const char* text : {"1111AA 1", "0101", "3006", "250000"})
        TypeTab(text);
    Type("50");  // half of it owned
    Press(Key::kReturn);
    EXPECT_TRUE(AwaitGone(bijz.first));
    Tab();
    for (const char* text : {"2222BB 2", "0101", "3112", "300000"})
        TypeTab(text);
    Tab(5);      // the empty second period and "Periode toevoegen"
    Tab(2);      // no rental income, no capital insurance
    AnswerNo();  // no exempt capital insurance
    Tab();       // no ground rent
    ASSERT_NO_FATAL_FAILURE(TypeTheSmallMortgage());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Andere inkomsten"));

    // Rental values: the home 300,000 x 0.6 % = 1,800 for the whole year; the former home
    // 250,000 x 0.6 % = 1,500 for 182 of 366 days, half owned: 372.95, rounded down 372. With
    // 500 interest the own home yields 2,172 - 500 = 1,672, which the deduction for little debt
    // takes away again: box 1 holds the wage alone.
    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(1, "berekening",
                      {{"1111AA 1", "372"},
                       {"Eigenwoningforfait", "2.172"},
                       {"Aftrek wegens geen of geringe eigenwoningschuld", "1.672"},
                       {"Belastbaar inkomen uit werk en woning", "40.000"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string w = "aangever.box1.eigenwoningen.";
    const std::string expartner = w + "eigenwoning.bijzSit.vroegerHoofdBewoondDoorPartner.";
    EXPECT_TRUE(Bool(Value(expartner + "bGeselecteerd")));
    EXPECT_EQ(Text(expartner + "regels(0).sAdres"), "1111AA 1");
    EXPECT_EQ(Text(expartner + "regels(0).dmTot"), "3006");
    EXPECT_EQ(Double(Value(expartner + "regels(0).eigendom.pcWaarde")), 50.0);
    EXPECT_EQ(Double(Value(expartner + "regels(0).Forfait()")), 372.0);
    EXPECT_TRUE(Bool(Value(w + "eigenwoning.bijzSit.bDone")));
    EXPECT_EQ(Double(Value(w + "eigenwoning.TotaalForfait()")), 2172.0);
    EXPECT_EQ(Double(Value(w + "aftrekGeringeEWS.Totaal()")), 1672.0);
}

}  // namespace
}  // namespace realwalk
