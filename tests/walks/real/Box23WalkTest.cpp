// Box 2 and box 3 filled in on the installed program with the keyboard: a single employee (the
// return of the computation's household, saved beforehand, with a savings account taken over from
// the pre-filled data) with a loss from a substantial interest, that account (checked in its own
// window: cancelled once, then confirmed) and one of their own, other assets and a debt. The
// printed return shows both boxes and the amount due up by exactly the box-3 tax; the saved return
// holds every value and done mark, and its message carries both boxes.

#include <string>

#include "tests/submission/MessageShape.h"
#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class Box23Walk : public RealWalk {
protected:
    // Writes a value of the return in this process raw, as the take-over of pre-filled data does.
    static void Raw(const std::string& path, const EVariant& value) {
        const auto ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
};

TEST_F(Box23Walk, ASingleEmployeeWithASubstantialInterestLossSavingsOtherAssetsAndADebt) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    // A savings account of the declarant alone, taken over from the pre-filled data.
    const std::string ovix = "aangever.box3.bank.rekInNederland.regels(0).";
    Raw("aangever.box3.bank.rekInNederland.iAantalZichtbareRegels", EVariant(2));
    Raw(ovix + "sOmschrijving", EVariant("Bank A"));
    Raw(ovix + "specificatie.saldo.wBedrag", EVariant(2500));
    for (const char* mark : {"bVooringevuld", "bOvixRekKomtVoorInAangever", "bMax1Rekeninghouder",
                             "bRekeningControleOuderlijkGezag"})
        Raw(ovix + mark, EVariant(true));
    Raw(ovix + "sIndicatieGezamenlijkBelang", EVariant("01"));
    ASSERT_TRUE(appl->WriteGom());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aanmerkelijk belang"));

    AnswerYes();     // a substantial interest
    TypeTab("300");  // shares
    TypeTab("Gewone aandelen De Vries Holding BV");
    Tab(3);              // past the empty second row and "Regel toevoegen"
    TypeTab("1000");     // dividend
    Tab();               // no costs
    TypeTab("20000");    // sold for
    TypeTab("25000");    // bought for
    Press(Key::kSpace);  // the benefit filled in completely
    ASSERT_TRUE(Confirm("Sparen en beleggen")) << Title();

    AnswerYes();       // assets
    AnswerYes();       // above the tax-free capital
    AnswerNo();        // no exempt investments
    AnswerNo();        // no other investments
    AnswerNo();        // no second home
    AnswerYes();       // other assets
    AnswerYes(false);  // debts
    ASSERT_TRUE(Confirm("Bankrekeningen")) << Title();
    // The pre-filled account is checked in its own window, opened from its row: a balance
    // changed there and cancelled leaves the row as it was; opened again, OK confirms it.
    Press(Key::kSpace);  // "Saldo controleren"
    const auto cancelled = AwaitPopup(10s);
    ASSERT_NE(cancelled.first, 0u);
    EXPECT_EQ(cancelled.second, "Rekening uit de vooraf ingevulde gegevens");
    Press(Key::kEnd);
    for (int i = 0; i < 8; ++i)
        x.Press(Key::kBackSpace);
    TypeTab("9999");
    Press(Key::kEscape);  // cancel: the program asks whether the change may go
    const auto ask = program->AwaitWindow(x, 10s, {window, cancelled.first});
    ASSERT_NE(ask.first, 0u);
    // The question opens on "Annuleren" (Enter would keep the change): Tab to "Ok", Space.
    Settle();
    Tab();
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(cancelled.first));
    Press(Key::kSpace);  // "Saldo controleren" again
    const auto confirmed = AwaitPopup(10s);
    ASSERT_NE(confirmed.first, 0u);
    Press(Key::kReturn);  // OK: the balance of 2,500 as taken over
    ASSERT_TRUE(AwaitGone(confirmed.first));
    Tab(2);  // past "Saldo wijzigen" and "Rekening verwijderen" to the own account
    TypeTab("Spaarrekening");
    Tab();  // no account number
    TypeTab("5000");
    Tab();            // past "Rekening toevoegen"
    AnswerNo(false);  // no accounts abroad
    ASSERT_TRUE(Confirm("Andere bezittingen")) << Title();
    Tab(3);  // past receivables, insurances and periodic payments
    Type("60000");
    ASSERT_TRUE(Confirm("Schulden")) << Title();
    TypeTab("Lening auto");
    Tab();  // no account number
    Type("10000");
    ASSERT_TRUE(Leave("Schulden")) << Title();

    // By hand: the accounts 2,500 + 5,000 and other assets 60,000 are 67,500; debts 10,000 less
    // the threshold 2,900 is 7,100; the yield base 60,400 less the tax-free capital 21,139 is
    // 39,261; 4% of it is 1,570.44, so 1,570 of box-3 income, taxed at 30%: 471. The box-2 loss
    // of 1,000 - 5,000 = -4,000 is taxed at nothing. Box 1 as without box 3: 4,557 tax and 10,548
    // premiums; with the 471 that is 15,576, less 3,644 credits is 11,932 due, so of the 12,000
    // withheld 68 comes back, 471 less than 539.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(
        printed = ExpectPrinted(1, "aangifte",
                                {{"Verlies uit aanmerkelijk belang", "4.000"},
                                 {"Bank A", "2.500"},
                                 {"Spaarrekening", "5.000"},
                                 {"Totaal bank- en spaarrekeningen", "7.500"},
                                 {"Overige bezittingen", "60.000"},
                                 {"Lening auto", "10.000"},
                                 {"Schulden boven de drempel", "7.100"},
                                 {"Rendementsgrondslag", "60.400"},
                                 {"Heffingvrij vermogen", "21.139"},
                                 {"Grondslag sparen en beleggen", "39.261"},
                                 {"Voordeel uit sparen en beleggen", "1.570"},
                                 {"Belastbaar inkomen uit sparen en beleggen (box 3)", "1.570"},
                                 {"Belasting over box 1", "4.557"},
                                 {"Belasting over box 3", "471"},
                                 {"Totaal belasting en premie", "15.576"},
                                 {"Verschuldigde belasting en premie", "11.932"},
                                 {"Terug te krijgen", "68"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.box2.cAanmBelang"), "J");
    EXPECT_EQ(Double(Value("aangever.box2.aanmBelang.aandeel.regels(0).aStuks")), 300.0);
    EXPECT_EQ(Text("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving"),
              "Gewone aandelen De Vries Holding BV");
    EXPECT_EQ(Double(Value("aangever.box2.Totaal()")), -4000.0);
    EXPECT_TRUE(Bool(Value(ovix + "specificatie.bDone")));
    EXPECT_EQ(Double(Value(ovix + "specificatie.saldo.wBedrag")), 2500.0);
    EXPECT_EQ(Double(Value(ovix + "Waarde()")), 2500.0);
    EXPECT_EQ(Text("aangever.box3.bank.rekInNederland.regels(1).sOmschrijving"), "Spaarrekening");
    EXPECT_EQ(Double(Value("aangever.box3.bank.rekInNederland.regels(1).invoerWaarde.wBedrag")),
              5000.0);
    EXPECT_EQ(Text("aangever.box3.bank.rekInBuitenlandVraag.cAntwoord"), "N");
    EXPECT_EQ(Double(Value("aangever.box3.overig.overigeBezittingen.wBedrag")), 60000.0);
    const std::string schuld = "aangever.box3.schuld.specificatie.regels(0).";
    EXPECT_EQ(Text(schuld + "sOmschrijving"), "Lening auto");
    EXPECT_EQ(Double(Value(schuld + "invoerWaarde.wBedrag")), 10000.0);
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 39261.0);
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.AanslagInkBox3()")), 471.0);
    for (const char* done :
         {"aangever.box2.bDone", "aangever.box3.bDone", "aangever.box3.bank.bDone",
          "aangever.box3.overig.bDone", "aangever.box3.schuld.bDone"})
        EXPECT_TRUE(Bool(Value(done))) << done;
    // The message: the substantial interest with its shares and result, box 3 with the accounts,
    // other assets and the debt, and the box-2 part of the division (with nothing to divide, the
    // person's whole box-2 result); besides, the wage and the computation; no other section.
    messageshape::ExpectMessage(&messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
                                {"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1",
                                 "AanmerkelijkBelang", "Box3", "Verdeling", "Aanslag"},
                                {{"AanmerkelijkBelang/Aandelen/Aantal", "300"},
                                 {"AanmerkelijkBelang/Totaal", "-4000"},
                                 {"Box3/OverigeBezittingenBedrag", "60000"},
                                 {"Box3/Bankrekening/Bedrag", "2500"},
                                 {"Box3/Schuld/Bedrag", "10000"},
                                 {"Verdeling/Box2", "-4000"}});
    // The printout and the message agree amount by amount.
    printedandsent::ExpectSameAmounts(printed, messageshape::ReturnMessage());
}

}  // namespace
}  // namespace realwalk
