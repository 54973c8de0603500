// The investments of box 3 filled in on the installed program with the keyboard: a single
// employee (the return of the computation's household, saved beforehand) with social investments
// and venture capital above their exemption limits and one other investment. The printed return
// shows the exempt and non-exempt parts, box 3 and the credits' total; the saved return holds
// every value, both investment credits and the done marks.

#include <string>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using InvestWalk = RealWalk;

TEST_F(InvestWalk, ASingleEmployeeWithExemptInvestmentsAboveTheLimitsAndAnOtherInvestment) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));

    AnswerYes();      // assets
    AnswerYes();      // above the tax-free capital
    AnswerYes();      // social investments or venture capital
    AnswerYes();      // other investments
    AnswerNo();       // no second home
    AnswerNo();       // no other assets
    AnswerNo(false);  // no debts
    ASSERT_TRUE(Confirm("Bankrekeningen")) << Title();
    Tab(7);           // no accounts: past both rows and "Rekening toevoegen"
    AnswerNo(false);  // none abroad
    ASSERT_TRUE(Confirm("Beleggingen")) << Title();

    TypeTab("Groenfonds");
    Tab();  // no account number
    TypeTab("70000");
    Tab(4);  // past the empty second row and "Belegging toevoegen"
    TypeTab("Startersfonds");
    Tab();  // no account number, on to "Gegevens invullen"
    Press(Key::kSpace);
    const auto details = AwaitPopup(10s);
    ASSERT_NE(details.first, 0u);
    EXPECT_EQ(details.second, "Belegging in durfkapitaal of een cultuurfonds");
    Press(Key::kSpace);  // a direct investment in venture capital (kind D)
    Tab(3);
    Type("60000");
    Press(Key::kReturn);  // OK
    ASSERT_TRUE(AwaitGone(details.first));
    Tab(2);  // past "Gegevens wijzigen" and "Belegging verwijderen"
    Tab(4);  // past the empty second row and "Belegging toevoegen"
    TypeTab("Aandelen Bank B");
    Tab();  // no account number
    Type("10000");
    ASSERT_TRUE(Leave("Beleggingen")) << Title();

    // By hand: each exempt block is exempt up to 56,420. Social investments 70,000: 56,420
    // exempt, 13,580 counts; venture capital 60,000: 56,420 exempt (all of kind D, so directly
    // exempt too), 3,580 counts. Box 3: 13,580 + 3,580 + 10,000 = 27,160 less the tax-free
    // capital 21,139 is 6,021; 4% of it is 240.84, so 240 of box-3 income, taxed at 30%: 72.
    // Each investment credit is 0.7% of 56,420 = 394.94, rounded up: 395. Box 1 as without box
    // 3: 4,557 tax and 10,548 premiums; with the 72 that is 15,177, less 3,644 + 395 + 395 =
    // 4,434 credits is 10,743 due, so of the 12,000 withheld 1,257 comes back.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Groenfonds", "70.000"},
                                 {"Vrijgesteld deel maatschappelijke beleggingen", "56.420"},
                                 {"Niet-vrijgesteld deel", "13.580"},
                                 {"Startersfonds", "60.000"},
                                 {"Vrijgesteld deel durfkapitaal en cultuurfondsen", "56.420"},
                                 {"Aandelen Bank B", "10.000"},
                                 {"Beleggingen in box 3", "27.160"},
                                 {"Rendementsgrondslag", "27.160"},
                                 {"Grondslag sparen en beleggen", "6.021"},
                                 {"Voordeel uit sparen en beleggen", "240"},
                                 {"Belasting over box 3", "72"},
                                 {"Min: heffingskortingen", "4.434"},
                                 {"Verschuldigde belasting en premie", "10.743"},
                                 {"Terug te krijgen", "1.257"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    const std::string vrij = "aangever.box3.beleg.blkBelegMetVrijstelling.";
    const std::string durf = vrij + "rekDurfkapBelegging.regels(0).";
    const std::string andere = "aangever.box3.beleg.blkAndereBeleggingen.rekAndereBelegging.";
    EXPECT_EQ(Text(vrij + "rekMaatschBelegging.regels(0).sOmschrijving"), "Groenfonds");
    EXPECT_EQ(Double(Value(vrij + "rekMaatschBelegging.regels(0).invoerWaarde.wBedrag")), 70000.0);
    EXPECT_EQ(Text(durf + "sOmschrijving"), "Startersfonds");
    EXPECT_EQ(Text(durf + "specificatie.soortBeleggingVraag.cAntwoord"), "D");
    EXPECT_EQ(Double(Value(durf + "specificatie.saldo.wBedrag")), 60000.0);
    EXPECT_TRUE(Bool(Value(durf + "specificatie.bDone")));
    EXPECT_EQ(Double(Value(vrij + "rekDurfkapBelegging.TotaalVrijgestDirect()")), 56420.0);
    EXPECT_EQ(Text(andere + "regels(0).sOmschrijving"), "Aandelen Bank B");
    EXPECT_EQ(Double(Value(andere + "regels(0).invoerWaarde.wBedrag")), 10000.0);
    EXPECT_EQ(Double(Value("aangever.box3.beleg.Totaal()")), 27160.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.AanslagInkBox3()")), 72.0);
    EXPECT_EQ(Double(Value("aangever.korting.MaatschappelijkeBeleggingen()")), 395.0);
    EXPECT_EQ(Double(Value("aangever.korting.BeleggingenInDurfkapitaal()")), 395.0);
    for (const char* done :
         {"aangever.box3.bDone", "aangever.box3.bank.bDone", "aangever.box3.beleg.bDone"})
        EXPECT_TRUE(Bool(Value(done))) << done;
}

}  // namespace
}  // namespace realwalk
