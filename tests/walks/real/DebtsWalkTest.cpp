// A couple's pre-filled file with debts, taken through the debts wizard on the installed program
// with the keyboard: the declarant's mortgage and personal loan and the partner's joint mortgage
// (the partner's own pre-filled data, fiscal partner all year). Imported through the file manager;
// the personal data of both; "Gegevens overnemen" says to finish the debts wizard first and takes
// nothing over yet; each debt specified in its own window, the personal loan removed (yes to the
// question), the wizard finished without a warning, and the data taken over. The printout lists
// the debts as specified, each with its whole balance on 1 January and 31 December; the amount
// due is that of the wages alone. Saved, read back: the debts
// as left.
// A second couple's walk shares the opening: a mortgage split between the own home and box 3 and
// a joint loan divided over purposes between the partners, the outcomes placed by the take-over,
// the printout compared whole, both returns signed and sent to the loopback service, whose
// message is read for the debts' values, and the placed rows read back from the saved return.
// A single employee's mortgage partly spent on shares: that part goes to box 3 as consumer
// spending, a yes to another purpose without one is refused, and F1 on the list's interest
// explains the list.

#include <string>
#include <vector>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class DebtsWalk : public RealWalk {
protected:
    // The couple's pre-filled file imported through the file manager on a new start; the
    // personal data of both: the address typed, the pre-filled account confirmed, married all
    // year, the partner filing together with no other account; "Gegevens overnemen" confirmed
    // hands the debts to their help, which comes first: nothing else is taken over yet.
    void HandTheCouplesDataToTheHelp(const char* file) {
        ASSERT_NO_FATAL_FAILURE(ImportTheCouple(file, "Kerkstraat 5", "1234AB", "Zwolle"));
        ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());
    }
    // The debts' task, in the menu below "Sparen en beleggen": clicked, as no key reaches the
    // menu's rows (F6 and Control-Tab, which should move the focus to the menu, leave it in the
    // screen, where Tab goes on through its own fields); the title tells that the task opened.
    void OpenTheDebts() {
        ClickMenu(171);
        ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden");
    }
    // Enter on a popup whose next question came up with the last answer: the popup is refused
    // for the open question, and the question, which then has the focus, is answered no.
    void AnswerAskedNo(WindowId popup) {
        ASSERT_NO_FATAL_FAILURE(RefusedWithABox(popup));
        AnswerNo(false);
    }
    // Each text found in the message after the one before it.
    static void ExpectInOrder(const std::string& body, const std::vector<std::string>& texts) {
        std::size_t at = 0;
        for (const std::string& text : texts) {
            const std::size_t found = body.find(text, at);
            ASSERT_NE(found, std::string::npos) << text << " after " << at << "\n" << body;
            at = found + text.size();
        }
    }
};

TEST_F(DebtsWalk, ACoupleSpecifiesTheirDebtsRemovesOneAndFindsThemBackSaved) {
    ASSERT_NO_FATAL_FAILURE(HandTheCouplesDataToTheHelp("schulden-paar.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(OpenTheDebts());
    // The use of the wizard is answered already; past its "Nee" to the first debt's button.
    const auto h1 = OpenDebt();
    ASSERT_TRUE(h1.first) << Title();
    AnswerYes();  // wholly for the own home
    AnswerNo();   // no home sold with surplus value
    ASSERT_TRUE(ConfirmWindow(h1.first)) << Title();
    // The partner's joint mortgage: from the first debt's button ("Wijzigen" now) past its
    // "Verwijderen" to the second debt's "Specificeren".
    const auto h2 = OpenDebt();
    ASSERT_TRUE(h2.first) << Title();
    AnswerYes();       // wholly for the own home
    Tab(2);            // past the balance on 31 December and the interest, as pre-filled
    TypeTab("39000");  // the partner's half of the debt on 31 December
    Type("1600");      // and of the interest
    ASSERT_TRUE(ConfirmWindow(h2.first)) << Title();
    // The personal loan, spent wholly on consumption; its balances as pre-filled.
    const auto lening = OpenDebt();
    ASSERT_TRUE(lening.first) << Title();
    AnswerYes();
    ASSERT_TRUE(ConfirmWindow(lening.first)) << Title();
    // Removed after all: "Verwijderen" below its button, and yes to the question (the box's
    // focus starts on "Nee").
    Tab();
    Press(Key::kSpace);
    const auto weg = AwaitPopup(10s);
    ASSERT_TRUE(weg.first) << Title();
    ASSERT_TRUE(AnswerBoxYes(weg.first));
    // The focus goes on from the removed row's button to the next control (the surplus-value
    // question, answered in the first debt's window): F3 finishes the help, then the data are
    // taken over.
    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kF3));
    ASSERT_NO_FATAL_FAILURE(TakeOver(84));  // below the partner's data

    // The declarant's return (the option below the downloaded data): the wage alone, as worked
    // out for this employee: 12,795 tax and premiums, less 2,033 general and 1,611 labour
    // credit, less 9,876 withheld: 725 back.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed =
                                ExpectPrinted(2, "aangifte",
                                              {{"Belastbaar inkomen uit werk en woning", "34.500"},
                                               {"Min: heffingskortingen", "3.644"},
                                               {"Terug te krijgen", "725"},
                                               // The debts' part: both mortgages for the own home
                                               // as specified, the removed loan left out.
                                               {"Eigen woning: schuld", "196.000"},
                                               {"Eigen woning: betaalde rente", "8.400"}}));
    EXPECT_NE(printed.find("€      39.000"), std::string::npos);
    // The declarant's mortgage, wholly for the own home, is not asked its balance on 1 January:
    // its whole debt keeps the pre-filled one under that heading, beside the 31 December one.
    EXPECT_NE(printed.find("  Hele schuld                                       €     200.000  "
                           "€     196.000"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("Persoonlijke lening"), std::string::npos);

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    const std::string w = "aangever.schuldWizard.";
    EXPECT_TRUE(Bool(Value(w + "bDone")));
    EXPECT_EQ(Text(w + "cGebruikWizard"), "J");
    EXPECT_EQ(Text(w + "overwaardeVerkoopNa2004.cAntwoord"), "N");
    const std::string h = w + "schuldSpecificatie(0).";
    EXPECT_EQ(Text(h + "sOmschrijving"), "Hypotheek Kerkstraat 5");
    EXPECT_EQ(Text(h + "cBron"), "a");
    EXPECT_TRUE(Bool(Value(h + "bDone")));
    EXPECT_EQ(Text(h + "bestedingsDoelen.hoofdDoelVolledigVraag.cAntwoord"), "J");
    EXPECT_EQ(Double(Value(h + "totaleSchuld.einde.wBedrag")), 196000.0);
    const std::string p = w + "schuldSpecificatie(1).";
    EXPECT_EQ(Text(p + "sOmschrijving"), "Hypotheek Kerkstraat 5 tweede deel");
    EXPECT_EQ(Text(p + "cBron"), "p");
    EXPECT_TRUE(Bool(Value(p + "bDone")));
    EXPECT_EQ(Double(Value(p + "schuldDeelEnOf.einde.wBedrag")), 39000.0);
    EXPECT_EQ(Double(Value(p + "schuldDeelEnOf.rente.wBedrag")), 1600.0);
    const std::string l = w + "schuldSpecificatie(2).";
    EXPECT_EQ(RawValue(l + "sOmschrijving").Get(), "Persoonlijke lening");
    EXPECT_TRUE(Bool(RawValue(l + "bVerwijderd")));
    EXPECT_TRUE(Bool(RawValue(l + "bDone")));
    EXPECT_FALSE(Bool(Value(l + "VISWijzig()"))) << "the removed loan is out of the wizard";
    // The take-over placed the mortgage in the own home and was written with it: the
    // flag saved, the own-home debt row there (raw: the own home applies once its questions are
    // answered).
    EXPECT_TRUE(Bool(RawValue("aangever.ovix.bVoorinvullenAlleFiscaleSchermenDone")));
    const std::string ew =
        "aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn."
        "eigenWoningSchuld.regels(0).";
    EXPECT_EQ(RawValue(ew + "sOmschrijving").Get(), "Hypotheek Kerkstraat 5");
    EXPECT_TRUE(Bool(RawValue(ew + "bVooringevuld")));
    EXPECT_EQ(Double(Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              34500.0);
}

// A second couple: the declarant's interest-only mortgage (200,000 on 1 January and on
// 31 December, 8,437 interest) spent partly on the own home and partly on consumption, and a
// joint loan on an and/or account (30,000 and 27,000, 1,500 interest) that is in the pre-filled
// data of both, spent partly on consumption and partly on other work of both partners.
//
// The mortgage is split: own home 180,000 and consumption 20,000 on both dates. The debt and its
// split did not change in the year, so the program asks whether part of it was taken up and
// repaid (no) and whether more than one interest rate applied (no), and splits the interest in
// proportion: 180,000 / 200,000 x 8,437 = 7,593.30, rounded up to 7,594 for the own home, and
// 8,437 - 7,594 = 843 for the other part. Outcomes: own home 180,000 at 31 December with 7,594
// interest; box 3 20,000 on 1 January.
// The loan is divided over its purposes: consumption 10,000 / 9,000, other work of the declarant
// 12,000 / 10,800 and of the partner 8,000 / 7,200 (1 January / 31 December), adding up to the
// account's 30,000 and 27,000. Outcomes: box 3 10,000; other work per person as divided.
// The help's totals: own home 180,000 and 7,594, other work 12,000 / 10,800 and 8,000 / 7,200,
// box 3 20,000 + 10,000 = 30,000.
//
// Taken over ("fill all screens"): one own-home debt row (the mortgage, 180,000, 7,594
// interest, pre-filled), the per-person balances of other work, and two box-3 debt rows
// (20,000 and 10,000) in a block marked pre-filled. The own home's questions and box 3's
// assets are not answered, so the computation is the wage alone (as for the first couple):
// 34,500 in box 1; tax per bracket 18,945 x 1.95% = 369, 14,918 x 10.8% = 1,611, 637 x 42% =
// 267, together 2,247; premiums 33,863 x 31.15% = 10,548; 12,795 in all, less 2,033 general and
// 1,611 labour credit = 9,151, less 9,876 withheld: 725 back. The printout, compared whole, lists
// both debts with their outcomes, the mortgage's long description cut a space before its account
// number.
TEST_F(DebtsWalk, ACoupleSplitsAMortgageAndDividesAJointLoan) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(HandTheCouplesDataToTheHelp("schulden-delen.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(OpenTheDebts());

    // The mortgage: its "Specificeren", past the help's "Nee".
    const auto hypotheek = OpenDebt();
    ASSERT_EQ(hypotheek.second, "Hypotheek") << Title();
    AnswerNo();   // not wholly for the own home
    AnswerYes();  // partly for the own home
    AnswerNo();   // no home sold with surplus value
    AnswerYes();  // partly consumption
    AnswerNo();   // nothing else
    Tab(3);       // past the balances and the interest, as pre-filled
    for (const char* amount : {"180000", "20000", "180000"})
        TypeTab(amount);
    Type("20000");
    // The two interest questions came up with the split: OK refuses the popup for each while it
    // is open, and the question then has the focus.
    ASSERT_NO_FATAL_FAILURE(AnswerAskedNo(hypotheek.first));  // not taken up and repaid
    ASSERT_NO_FATAL_FAILURE(AnswerAskedNo(hypotheek.first));  // one interest rate
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Title() << Picture("hypotheek-blijft");

    // The joint loan: from the mortgage's button ("Wijzigen" now) past its "Verwijderen".
    const auto lening = OpenDebt();
    ASSERT_EQ(lening.second, "Lening") << Title();
    AnswerNo();   // not wholly for consumption
    AnswerYes();  // partly consumption
    AnswerNo();   // not for the own home
    AnswerYes();  // other work
    AnswerNo();   // no property made available
    AnswerNo();   // no other property
    AnswerNo();   // no shares of a substantial interest
    Tab(3);       // past the balances and the interest, as pre-filled
    for (const char* amount : {"10000", "9000", "12000", "10800", "8000"})
        TypeTab(amount);
    Type("7200");
    ASSERT_TRUE(ConfirmWindow(lening.first)) << Title() << Picture("lening-blijft");

    // The help done (F3: Enter would press the button that has the focus); nothing was taken
    // over yet, so no question: the data are taken over now.
    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kF3));
    ASSERT_NO_FATAL_FAILURE(TakeOver(84));  // below the partner's data

    const auto printed = PrintToFile(2, "aangifte");
    ASSERT_TRUE(printed) << "no printout";
    EXPECT_EQ(PrintedAmount(*printed, "Terug te krijgen"), "725");
    ExpectExpectedText(*printed, "schulden-delen-aangifte.txt");

    // Signed and sent: the provisional assessment's task clicked in the menu (no key reaches the
    // menu's rows), both questions there no, then the two signing screens and the send; the
    // question before sending a return that is not complete (the own home's own questions are
    // open) is answered yes. The declarant's message carries each debt's values: the mortgage
    // as an own-home debt (account total and interest 200,000 on 31 December, 180,000 the
    // taxpayer's own-home balance) and as a box-3 debt (200,000 and 20,000 on 1 January), the
    // loan as a box-3 debt (30,000 and 10,000); amounts as plain digits.
    ClickMenu(344);
    ASSERT_TRUE(AwaitTitle("Voorlopige aanslag 2013")) << Title();
    const std::vector<RecordedRequest> requests = SignAndSendBoth({"Let op!"});
    ASSERT_EQ(requests.size(), 2u);
    ExpectInOrder(
        requests[0].body,
        {"<ib:EigenWoningSchuld>", "<ib:Rekeningnummer>555000444<",
         "<ib:Omschrijving>Hypotheek Kerkstraat 5 aflossingsvrij deel<",
         "<ib:TotaalSaldoEinddatum>200000<", "<ib:BelangEinddatum>200000<",
         "<ib:SaldoBelastingplichtigeEinddatum>180000<", "</ib:EigenWoningSchuld>", "<ib:Schuld>",
         "<ib:Rekeningnummer>555000444<", "<ib:TotaalSaldoBegindatum>200000<",
         "<ib:BelangBegindatum>200000<", "<ib:SaldoBelastingplichtigeBegindatum>20000<",
         "<ib:Schuld>", "<ib:Rekeningnummer>555000777<", "<ib:Omschrijving>Lening praktijk<",
         "<ib:TotaalSaldoBegindatum>30000<", "<ib:BelangBegindatum>30000<",
         "<ib:SaldoBelastingplichtigeBegindatum>10000<"});

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(*printed, messageshape::ReturnMessage());
    // The help as left: the split and the division.
    const std::string h = "aangever.schuldWizard.schuldSpecificatie(0).";
    EXPECT_EQ(Text(h + "verdelingBox1Box3.opgenomenEnAfgelostVraag.cAntwoord"), "N");
    EXPECT_EQ(Text(h + "verdelingBox1Box3.meerdereRentePercentagesVraag.cAntwoord"), "N");
    EXPECT_EQ(Double(Value(h + "verdelingBox1Box3.automatischVerdeeldeRente.HulpHoofdverblijf()")),
              7594.0);
    EXPECT_EQ(Double(Value(h + "verdelingBox1Box3.automatischVerdeeldeRente.HulpAnderDeel()")),
              843.0);
    const std::string l = "aangever.schuldWizard.schuldSpecificatie(1).";
    EXPECT_EQ(Text(l + "cBron"), "b");
    EXPECT_EQ(Double(Value(l + "verdelingDoelen.overigWerk.saldoPartner.einde.wBedrag")), 7200.0);
    // The take-over placed the outcomes (read raw: the receiving sections apply once
    // their own questions are answered).
    const std::string ew =
        "aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld.regels(";
    EXPECT_EQ(RawValue(ew + "0).sOmschrijving").Get(),
              "Hypotheek Kerkstraat 5 aflossingsvrij deel");
    EXPECT_EQ(RawValue(ew + "0).rekening.sNr").Get(), "555000444");
    EXPECT_EQ(Double(RawValue(ew + "0).wBedrag")), 180000.0);
    EXPECT_EQ(Double(RawValue(ew + "0).wAftrekbareRente")), 7594.0);
    EXPECT_TRUE(Bool(RawValue(ew + "0).bVooringevuld")));
    EXPECT_TRUE(RawValue(ew + "1).sOmschrijving").IsNil()) << "one own-home debt only";
    const std::string arbeid = ".box1.resultaatArbeid.resArbBalans.saldoSchulden.";
    EXPECT_EQ(Double(RawValue("aangever" + arbeid + "wBegin")), 12000.0);
    EXPECT_EQ(Double(RawValue("aangever" + arbeid + "wEinde")), 10800.0);
    EXPECT_EQ(Double(RawValue("partner" + arbeid + "wBegin")), 8000.0);
    EXPECT_EQ(Double(RawValue("partner" + arbeid + "wEinde")), 7200.0);
    const std::string b3 = "aangever.box3.schuld.specificatie.";
    EXPECT_TRUE(Bool(RawValue(b3 + "bOVIXvoorgevuld")));
    EXPECT_EQ(RawValue(b3 + "regels(0).sOmschrijving").Get(),
              "Hypotheek Kerkstraat 5 aflossingsvrij deel");
    EXPECT_EQ(Double(RawValue(b3 + "regels(0).invoerWaarde.wBedrag")), 20000.0);
    EXPECT_EQ(RawValue(b3 + "regels(1).sOmschrijving").Get(), "Lening praktijk");
    EXPECT_EQ(Double(RawValue(b3 + "regels(1).invoerWaarde.wBedrag")), 10000.0);
}

// A single employee's mortgage of 200,000 (on 1 January and on 31 December) with 12,000 interest
// in 2012 at one rate, of which 160,000 went to his own home and 40,000 to shares. The words of
// the help send shares to consumer spending, whose part belongs in box 3. Consumer spending
// first answered no with none of the purposes after it, OK is refused: the mortgage was not
// wholly for the home, yet no other purpose was given. Then "also for
// something else" is answered yes and none of the purposes after it: OK is refused with a box
// and the window keeps every answer; that yes taken back, the debt is split: own home 160,000
// and consumer spending 40,000 on both dates. The debt and its split did not change in the
// year, one rate applied, so the interest is split in proportion: 160,000 / 200,000 x 12,000 =
// 9,600 for the own home, 12,000 - 9,600 = 2,400 for the other part. Outcomes: own home 160,000
// at 31 December with 9,600 interest; box 3 a debt of 40,000 on 1 January.
TEST_F(DebtsWalk, AMortgagePartlyForSharesPutsThatPartInBox3) {
    WindowId hypotheek = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTheSharesMortgage(hypotheek));
    // Shares are consumer spending as the question says; its explanation says so too.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VIWLNRH1.I01") << Picture("consumptief-f1");
    // Answered first as if shares were no consumer spending, and none of the purposes that
    // follow: OK is refused, as the mortgage was not wholly for the home yet no other purpose
    // was chosen (with the home as its one purpose it would go there whole, without a word).
    AnswerNo();
    for (int i = 0; i < 4; ++i)
        AnswerNo();
    ASSERT_NO_FATAL_FAILURE(RefusedWithABox(hypotheek, "fout-niet-helemaal"));
    // Back from the last purpose's "Ja" over the three before it and consumer spending's "Nee"
    // to its "Ja".
    BackTab(8);
    AnswerYes();  // partly consumer spending
    AnswerYes();  // also for something else
    for (int i = 0; i < 4; ++i)
        AnswerNo();  // none of the purposes after it
    Picture("geen-ander-doel");
    // OK refused: a box says that no purpose was chosen; closed, the window stays with the focus
    // on the last purpose's "Ja".
    ASSERT_NO_FATAL_FAILURE(RefusedWithABox(hypotheek, "fout-geen-ander-doel"));
    // Back over the three purposes before it to "also for something else": "Nee".
    BackTab(7);
    Press(Key::kSpace);
    Tab(4);  // past the balances and the interest, as pre-filled
    Picture("na-nee");
    for (const char* amount : {"160000", "40000", "160000"})
        TypeTab(amount);
    Type("40000");
    ASSERT_NO_FATAL_FAILURE(AnswerAskedNo(hypotheek));  // not taken up and repaid
    // More than one rate would have the user split the interest, under words that say which
    // interest; one rate it was.
    ASSERT_NO_FATAL_FAILURE(RefusedWithABox(hypotheek));
    Press(Key::kSpace);
    Picture("zelf-verdelen");
    AnswerNo(false);
    Picture("verdeeld");
    ASSERT_TRUE(ConfirmWindow(hypotheek)) << Title() << Picture("hypotheek-blijft");
    Picture("lijst-klaar");
    // F1 on the list's interest, an amount that takes no focus, clicked while the focus is on
    // the surplus-value question below it (from "Wijzigen" past "Verwijderen"): the list's
    // explanation opens, not the surplus value's.
    Tab(2);
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VIWLENEN.I02");
    ClickAt(611, 193);  // "Betaalde rente in 2012" of the mortgage
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting VIWLENEN.I01") << Picture("rente-f1");

    ASSERT_NO_FATAL_FAILURE(ExpectTheSharesMortgageTakenOver());
    const std::string h = "aangever.schuldWizard.schuldSpecificatie(0).";
    const std::string d = h + "bestedingsDoelen.";
    EXPECT_EQ(Text(d + "hoofdverblijfVraag.cAntwoord"), "J");
    EXPECT_EQ(Text(d + "consumptiefVraag.cAntwoord"), "J");
    EXPECT_EQ(Text(d + "overigeVraag.cAntwoord"), "N");
    EXPECT_EQ(Double(Value(h + "BDRBox1EigenWoningSchuldWaarde3112()")), 160000.0);
    EXPECT_EQ(Double(Value(h + "BDRBox1EigenWoningSchuldRente()")), 9600.0);
    EXPECT_EQ(Double(Value(h + "BDRBox3SchuldWaarde0101()")), 40000.0);
    EXPECT_EQ(Double(RawValue("aangever.box3.schuld.specificatie.regels(0).invoerWaarde.wBedrag")),
              40000.0);
}

}  // namespace
}  // namespace realwalk
