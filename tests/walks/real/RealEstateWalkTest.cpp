// Box 3's real estate filled in on the installed program with the keyboard: a single employee
// (the return of the computation's household with box 3's questions answered, saved beforehand)
// with a second home owned for half on land under ground lease, specified through its
// calculation aid. The printed return shows the value that counts; the saved return holds the
// aid's answers and the done mark. Then a single employee who owns half of a home let to a
// tenant with rent protection and follows only the words on the screens and what F1 opens: they
// send the let home to the other real estate, whose aid asks about the rent and lowers the value.

#include <string>

#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using RealEstateWalk = RealWalk;

TEST_F(RealEstateWalk, ASecondHomeOwnedForHalfOnGroundLease) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const struct {
        const char* vraag;
        char antwoord;
    } vragen[] = {{"bezittingenVraag", 'J'},
                  {"vrijstellingBox3Vraag", 'J'},
                  {"belegMetVrijstellingVraag", 'N'},
                  {"andereBeleggingenVraag", 'N'},
                  {"tweedeWoningVraag", 'J'},
                  {"overigeBezittingenVraag", 'N'},
                  {"schuldenVraag", 'N'}};
    for (const auto& v : vragen)
        SetValue(std::string("aangever.box3.") + v.vraag + ".cAntwoord", EVariant(v.antwoord));
    SetValue("aangever.box3.bank.rekInBuitenlandVraag.cAntwoord", EVariant('N'));
    ASSERT_TRUE(appl->WriteGom());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Onroerende zaken (box 3)"));

    TypeTab("Vakantiehuis Texel");  // the first home's description, on to its button
    Press(Key::kSpace);             // "Gegevens invullen"
    const auto hulp = AwaitPopup(10s);
    ASSERT_TRUE(hulp.first) << Title();
    AnswerNo();           // not abroad
    TypeTab("250000");    // WOZ value
    AnswerNo();           // not the only owner
    TypeTab("50");        // half of it
    AnswerYes();          // ground lease
    Type("1200");         // the ground rent
    Press(Key::kReturn);  // OK
    AwaitGone(hulp.first);
    // The focus is back on the home's button, now "Gegevens wijzigen" (Enter would open the aid
    // again): back to the description, where Enter confirms the screen.
    BackTab();
    ASSERT_TRUE(Leave("Onroerende zaken (box 3)")) << Title();

    // By hand: half of 250,000 is 125,000, less 17 x 1,200 = 20,400 for the ground lease.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed = ExpectPrinted(1, "aangifte",
                                                    {{"Vakantiehuis Texel", "104.600"},
                                                     {"Totaal onroerende zaken", "104.600"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // The printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
    const std::string regel = "aangever.box3.onrzaken.tweedeWoningen.regels(0).";
    EXPECT_EQ(Text(regel + "sOmschrijving"), "Vakantiehuis Texel");
    EXPECT_EQ(Text(regel + "rekenhulp.bevindZichInBuitenlandVraag.cAntwoord"), "N");
    EXPECT_EQ(Double(Value(regel + "rekenhulp.blkWoningInNederland.wWozWaarde")), 250000.0);
    EXPECT_TRUE(Bool(Value(regel + "rekenhulp.bDone")));
    EXPECT_EQ(Double(Value(regel + "Waarde()")), 104600.0);
    EXPECT_TRUE(Bool(Value("aangever.box3.onrzaken.bDone")));
}

TEST_F(RealEstateWalk, AHalfOwnedHomeLetUnderRentProtectionGoesToTheOtherRealEstate) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));
    AnswerYes();      // assets
    AnswerYes();      // above the tax-free capital
    AnswerNo();       // no social investments or venture capital
    AnswerNo();       // no other investments
    AnswerYes();      // "een tweede woning of andere onroerende zaken, zoals ... een verhuurd pand"
    AnswerNo();       // no other assets
    AnswerNo(false);  // no debts
    Picture("box3-vragen");
    // On "Bankrekeningen" no account; the question about accounts abroad answered no on the way.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Onroerende zaken (box 3)"));

    Picture("onroerende-zaken");
    // The focus is in the first second home's description; its explanation sends a let home to
    // the other real estate.
    ExpectExplained("B3ONRGD.I01",
                    {"Verhuurde of verpachtte u een woning op 1 januari 2012? Vul haar dan in "
                     "bij Andere onroerende zaken"},
                    "tweede-woningen");
    // Past the two empty second homes with their buttons and "Woning toevoegen", into the first
    // other real estate's description, whose explanation names a let home.
    Tab(5);
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRGD.I02") << Picture("andere-zaken");
    TypeTab("Dorpsstraat 5");  // on to its button
    Press(Key::kSpace);        // "Gegevens invullen"
    const auto hulp = AwaitPopup(10s);
    ASSERT_TRUE(hulp.first) << Title();
    AnswerYes();  // a home
    AnswerNo();   // not abroad
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I01");
    TypeTab("300000");  // the WOZ value of the whole home
    AnswerNo();         // not the only owner
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting B3ONRHLP.I03");
    TypeTab("50");  // half of it
    AnswerNo();     // no ground lease
    AnswerYes();    // let on 1 January
    AnswerYes();    // the tenant had rent protection
    // The rent's explanation: the share's part of the rent, half of the 8,400 for the whole home.
    ExpectExplained("B3ONRHLP.I05", {"bij de helft van de woning de helft van de huur"}, "huur");
    TypeTab("4200");
    AnswerNo(false);  // the rent at arm's length
    Picture("verhuurde-woning");
    Press(Key::kReturn);  // OK
    AwaitGone(hulp.first);
    BackTab();  // from the row's button back to its description, where Enter confirms the screen
    ASSERT_TRUE(Leave("Onroerende zaken (box 3)")) << Title();

    // By hand: half of 300,000 is 150,000; the rent of 4,200 is 2.8 % of it, which keeps 67 % of
    // the value: 100,500.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(
        1, "aangifte", {{"Dorpsstraat 5", "100.500"}, {"Totaal onroerende zaken", "100.500"}}));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Berekening voor u"));
    // 100,500 less the tax-free capital of 21,139 is 79,361; 4 % is 3,174.44, so 3,174, taxed at
    // 30 %: 952.
    ASSERT_NO_FATAL_FAILURE(ExpectPrinted(2, "berekening", {{"Belasting over box 3", "952"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string regel = "aangever.box3.onrzaken.overigeOnroerendeZaken.regels(0).";
    EXPECT_EQ(Text(regel + "sOmschrijving"), "Dorpsstraat 5");
    EXPECT_EQ(Double(Value(regel + "rekenhulp.blkWoningInNederland.jaarHuur.wBedrag")), 4200.0);
    EXPECT_EQ(Double(Value(regel + "Waarde()")), 100500.0);
    EXPECT_EQ(Double(Value("aangever.box3.onrzaken.Totaal()")), 100500.0);
}

}  // namespace
}  // namespace realwalk
