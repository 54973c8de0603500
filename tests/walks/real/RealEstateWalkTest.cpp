// Box 3's real estate filled in on the installed program with the keyboard: a single employee
// (the return of the computation's household with box 3's questions answered, saved beforehand)
// with a second home owned for half on land under ground lease, specified through its
// calculation aid. The printed return shows the value that counts; the saved return holds the
// aid's answers and the done mark.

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

}  // namespace
}  // namespace realwalk
