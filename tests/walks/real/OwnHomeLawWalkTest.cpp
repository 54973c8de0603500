// Amounts of the own home that the program takes as typed, walked on the installed program with
// the keyboard and following only the words on the screens and their F1 texts, which say what
// counts by the rules of 2012:
// - a home let for three weeks while it was the own home: only 70% of the rent after the costs
//   of the letting itself counts, worked out by the user as the explanation shows;
// - a mortgage whose interest the pre-filled data mark as prepaid, the prepayment covering
//   January to June 2013: interest prepaid for a period that ends before 1 July 2013 is
//   deductible in the year it was paid, so the question about prepaid interest is answered no
//   and nothing is subtracted from the interest paid.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class OwnHomeLawWalk : public RealWalk {};

// The home of OpenTheOwnHome (the single employee with a wage of 40,000), lived in all year with
// a WOZ value of 300,000 and a mortgage of 200,000 with 9,000 interest; let for three weeks for
// 2,400, with 200 of costs of the letting (energy, cleaning, an advertisement). F1 on the rental
// income says to type 70% of the rent less those costs: (2,400 - 200) x 70% = 1,540. The own
// home: rental value 300,000 x 0.6% = 1,800, plus 1,540, less 9,000: -5,660; box 1 40,000 -
// 5,660 = 34,340.
TEST_F(OwnHomeLawWalk, ThreeWeeksOfLettingAddSeventyPercentOfTheRentAfterItsCosts) {
    ASSERT_NO_FATAL_FAILURE(OpenTheOwnHome(true));  // the only owner
    Tab();                                          // no special situations
    for (const char* text : {"1234AB 1", "0101", "3112", "300000"})
        TypeTab(text);
    Tab(5);  // the empty second period and "Periode toevoegen"
    ExpectExplained(
        "WONING.I03",
        {"telt 70% van de huur mee", "advertenties", "neemt het bedrag over zoals u het invult",
         "vul (2.400 - 200) x 70% = 1.540 in"},
        "verhuur");
    TypeTab("1540");  // rental income, as the explanation works it out
    Tab();            // no capital-insurance income
    AnswerNo();       // no exempt capital insurance
    // The ground rent: only the periodic ground rent, never a sum that bought it off.
    ExpectExplained("WONING.I03",
                    {"Een bedrag waarmee u de erfpacht, opstal of retributie afkocht"}, "erfpacht");
    Tab();  // no ground rent
    ASSERT_NO_FATAL_FAILURE(TypeMortgage("200000", "9000"));
    BackTab();
    for (int step = 0; step < 4 && Title().find("Andere inkomsten") == std::string::npos; ++step) {
        Press(Key::kReturn);
        CloseBox(3s);
    }
    ASSERT_NE(Title().find("Andere inkomsten"), std::string::npos) << Title();

    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(1, "aangifte",
                                          {{"Inkomsten uit tijdelijke verhuur", "1.540"},
                                           {"Belastbaar inkomen uit werk en woning", "34.340"}}));
}

// The pre-filled file (woning-vooruitbetaald.ZQV2012): a single employee with a wage of 42,000,
// his home (WOZ value 240,000) and its mortgage, 14,400 interest paid in 2012 and marked as
// prepaid: 4,800 of it was paid in December for January to June 2013. The debts help asks about
// the prepaid interest; F1 says that interest prepaid for a period that ends by 30 June 2013 is
// deducted whole in 2012, so the answer is no. The own home: rental value 240,000 x 0.6% =
// 1,440, less 14,400 interest: -12,960; box 1 42,000 - 12,960 = 29,040.
TEST_F(OwnHomeLawWalk, InterestPrepaidForTheFirstHalfOf2013IsDeductedWhole) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheSingle("woning-vooruitbetaald.ZQV2012", "Lindelaan 11", "3581AB", "Utrecht"));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());

    ClickMenu(159);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden");
    const auto hypotheek = OpenDebt();
    ASSERT_TRUE(hypotheek.first) << Title();
    AnswerYes();  // wholly for the own home
    AnswerNo();   // no home sold with surplus value
    Tab(2);       // past the balance on 31 December and the interest, as pre-filled
    // The question about prepaid interest: its F1 text tells which prepaid interest it is about.
    ExpectExplained("VIWLNRH1.I02",
                    {"voor een tijdvak dat uiterlijk op 30 juni 2013 eindigt, trekt u helemaal in "
                     "2012 af: antwoord dan Nee",
                     "4.800 euro rente voor januari tot en met juni 2013, antwoord dan Nee"},
                    "vooruitbetaald");
    AnswerNo(false);
    Picture("vooruitbetaald-nee");
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Title() << Picture("hypotheek-blijft");
    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kF3));
    ASSERT_NO_FATAL_FAILURE(TakeOver(71));

    ASSERT_NO_FATAL_FAILURE(ConfirmThePlacedOwnHome());

    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(2, "aangifte",
                                          {{"Eigenwoningforfait", "1.440"},
                                           {"Aftrekbare rente en financieringskosten", "14.400"},
                                           {"Saldo eigen woning (aftrekbaar)", "12.960"},
                                           {"Belastbaar inkomen uit werk en woning", "29.040"},
                                           {"Eigen woning: betaalde rente", "14.400"}}));
}

}  // namespace
}  // namespace realwalk
