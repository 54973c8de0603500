// The own home of a couple who own it together with someone else, typed on the installed program
// by a user who follows only the words on the screen and what F1 opens on each amount. Spouses,
// fiscal partners all year and filing jointly (wages 32,000 and 28,000), each own a quarter of
// their home; the declarant's brother owns the other half. The home is one block for the
// household: the ownership question ("Waren u en/of ... de enige eigenaren") is answered no, and
// the share is the one of the two together, 50 %, not the 25 % of either of them. The balance of
// the own home is then divided between them, and each person's printout carries that person's
// part.
// A second couple's joint loan on an and/or account, in the pre-filled data of both, spent on
// their own home: the debts help asks no share of it (the loan is the household's), and the
// amounts on the account that F1 explains are those of the whole account, which reach the own
// home whole.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class OwnHomeShareWalk : public RealWalk {
protected:
    // Whether the installed explanation holds the text.
    bool Says(const std::string& entry, const std::string& text) {
        return Entry(entry, "TOP").find(text) != std::string::npos;
    }
};

// Hand computation with the 2012 parameters (notional rental value of a home worth more than
// 75,000 and at most 1,040,000: 0.6 % of the WOZ value a year, times the days of the period over
// the 366 days of 2012, times the share owned, rounded down):
//   WOZ value 300,000 for 1 January to 31 December: 300,000 x 0.6 % = 1,800 x 366 / 366 = 1,800;
//   the share of the two together 50 %: 1,800 x 50 / 100 = 900 (the quarter of one of them would
//   have given 450).
//   Their mortgage for their half: 100,000 debt on 31 December, 4,500 interest paid in 2012.
//   Balance of the own home: 900 - 4,500 = -3,600, deductible. No deduction for little own-home
//   debt: 900 - 4,500 x 12 / 18 = -2,100 is not above 0.
//   Divided: the declarant takes 2,400 of the 3,600, the partner 1,200.
//   Box 1: declarant 32,000 - 2,400 = 29,600; partner 28,000 - 1,200 = 26,800.
TEST_F(OwnHomeShareWalk, ACoupleOwningHalfWithABrotherTypeTheirShareTogether) {
    ASSERT_NO_FATAL_FAILURE(FillJointCoupleWithOwnHome());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));

    AnswerNo();  // no home sold
    AnswerNo();  // none bought
    AnswerNo();  // the debt not increased
    // "Waren u en/of A. de Vries-Bakker de enige eigenaren van de woning?": its explanation says
    // that only another owner besides the two of them makes the answer no.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting WONING.I02")
        << Picture("toelichting-eigenaren");
    EXPECT_TRUE(Says("WONING.I02", "Was iemand anders ook eigenaar"));
    AnswerNo();  // the brother owns half
    Tab();       // past "Bijzondere situaties invullen"
    for (const char* text : {"1234AB 1", "0101", "3112", "300000"})
        TypeTab(text);
    // The share: F1 opens its own explanation, which asks the share of the two together.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting WONING.I07") << Picture("toelichting-deel");
    EXPECT_TRUE(Says("WONING.I07", "het deel in dat van u en uw partner samen was"));
    EXPECT_TRUE(Says("WONING.I07", "Vul dan 50 in"));
    TypeTab("50");
    Picture("eigen-woning-deel");
    Tab(6);      // the empty second period and "Periode toevoegen", to the rental income
    Tab();       // no rental income
    Tab();       // no capital-insurance income
    AnswerNo();  // no exempt capital insurance
    Tab();       // no ground rent
    ASSERT_NO_FATAL_FAILURE(TypeMortgage("100000", "4500"));
    BackTab();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Verdeling tussen u en uw partner"));

    // The division: the own home's amount is its balance, which its explanation says.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VERDEEL.I01")
        << Picture("toelichting-verdeling");
    EXPECT_TRUE(Says("VERDEEL.I01", "Saldo eigen woning: het saldo van het scherm Eigen woning"));
    Picture("verdeling");
    TypeTab("2400");
    Type("1200");
    ASSERT_TRUE(Leave("Verdeling")) << Title();

    std::string aangever;
    ASSERT_NO_FATAL_FAILURE(
        aangever = ExpectPrinted(1, "berekening-aangever",
                                 {{"1234AB 1", "900"},
                                  {"Eigenwoningforfait", "900"},
                                  {"Aftrekbare rente en financieringskosten", "4.500"},
                                  {"Saldo eigen woning (aftrekbaar)", "3.600"},
                                  {"Deel van het saldo eigen woning", "-2.400"},
                                  {"Belastbaar inkomen uit werk en woning", "29.600"}}));
    EXPECT_NE(PrintedLine(aangever, "1234AB 1").find(" 50%"), std::string::npos) << aangever;
    std::string partner;
    ASSERT_NO_FATAL_FAILURE(
        partner = ExpectPrinted(3, "berekening-partner",
                                {{"Deel van het saldo eigen woning", "-1.200"},
                                 {"Belastbaar inkomen uit werk en woning", "26.800"}}));
    // The home itself is the household's: it stands on the declarant's printout only.
    EXPECT_EQ(PrintedLine(partner, "Eigenwoningforfait"), "") << partner;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string w = "aangever.box1.eigenwoningen.";
    EXPECT_EQ(Text(w + "eigenwoning.cVolEigendom"), "N");
    EXPECT_EQ(Double(Value(w + "eigenwoning.woningHoofd.regels(0).percentageEigendom.pcEigendom")),
              50.0);
    EXPECT_EQ(Double(Value(w + "eigenwoning.TotaalForfait()")), 900.0);
    EXPECT_EQ(Double(Value(w + "Totaal()")), -3600.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.eigenwoning.BedragRekenkundig()")), -2400.0);
    EXPECT_EQ(Double(Value("partner.verdeling.eigenwoning.BedragRekenkundig()")), -1200.0);
}

// The couple of schulden-delen.ZQV2012: the declarant's interest-only mortgage (200,000 on
// 31 December, 8,437 interest) and a loan on an and/or account in the pre-filled data of both
// (27,000 on 31 December, 1,500 interest paid in 2012), here both spent wholly on their own home.
// The partner's own pre-filled data are there, so the help asks neither whether the loan is a
// joint one nor a share of it: the own home gets the whole account. Hand computation of what the
// help places in the own home: the mortgage 200,000 on 31 December with 8,437 interest, the loan
// 27,000 with 1,500; together 227,000 and 9,937 (had the user typed the half that the old
// explanation asked for, "Hebt u de rekening samen met iemand anders, vul dan uw deel in",
// 13,500 and 750: 213,500 and 9,187). The printout lists each debt with what it gives the own
// home.
TEST_F(OwnHomeShareWalk, AJointLoanOfBothForTheirHomeKeepsTheWholeAccount) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheCouple("schulden-delen.ZQV2012", "Kerkstraat 5", "1234AB", "Zwolle"));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());
    ClickMenu(171);  // the debts help, below "Sparen en beleggen"
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden");

    const auto hypotheek = OpenDebt();
    ASSERT_EQ(hypotheek.second, "Hypotheek") << Title();
    AnswerYes();  // wholly for the own home
    AnswerNo();   // no home sold with surplus value
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Title() << Picture("hypotheek-blijft");

    const auto lening = OpenDebt();
    ASSERT_EQ(lening.second, "Lening") << Title();
    AnswerNo();   // not wholly for consumption
    AnswerNo();   // nor partly
    AnswerYes();  // for the own home
    AnswerNo();   // for nothing else
    // The focus is on the debt on 31 December, as pre-filled: F1 explains that the amounts on
    // the account are those of the whole account, and that a share, where one is due, comes
    // apart.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VIWLNRH2.I02")
        << Picture("toelichting-rekening");
    EXPECT_TRUE(Says("VIWLNRH2.I02", "de bedragen van de hele rekening in"));
    EXPECT_TRUE(Says("VIWLNRH2.I02", "ook als u de lening samen met een ander hebt"));
    EXPECT_FALSE(Says("VIWLNRH2.I01", "vul dan uw deel in"));
    Picture("lening-rekening");
    ASSERT_TRUE(ConfirmWindow(lening.first)) << Title() << Picture("lening-blijft");

    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kF3));
    ASSERT_NO_FATAL_FAILURE(TakeOver(84));  // below the partner's data
    // The printout lists each debt with what it gives the own home: the loan, below its name,
    // the whole account.
    const auto printed = PrintToFile(2, "aangifte");
    ASSERT_TRUE(printed) << "no printout";
    const std::size_t loan = printed->find("Lening praktijk");
    ASSERT_NE(loan, std::string::npos) << *printed;
    ExpectFigures(printed->substr(loan),
                  {{"Eigen woning: schuld", "27.000"}, {"Eigen woning: betaalde rente", "1.500"}});
    ExpectFigures(*printed,
                  {{"Eigen woning: schuld", "200.000"}, {"Eigen woning: betaalde rente", "8.437"}});

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string l = "aangever.schuldWizard.schuldSpecificatie(1).";
    EXPECT_EQ(Text(l + "cBron"), "b");
    EXPECT_EQ(Double(Value(l + "totaleSchuld.einde.wBedrag")), 27000.0);
    EXPECT_EQ(Double(Value(l + "totaleSchuld.rente.wBedrag")), 1500.0);
    EXPECT_EQ(Double(Value(l + "BDRBox1EigenWoningSchuldRente()")), 1500.0);
}

}  // namespace
}  // namespace realwalk
