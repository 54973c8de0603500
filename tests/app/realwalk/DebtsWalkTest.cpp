// A couple's pre-filled file with debts, taken through the debts wizard on the installed program
// with the keyboard: the declarant's mortgage and personal loan and the partner's joint mortgage
// (the partner's own pre-filled data, fiscal partner all year). Imported through the file manager;
// the personal data of both; "Gegevens overnemen" takes the data over at once (only the debts
// wizard shows, so nothing waits for it); each debt specified in its own window, the personal loan
// removed (yes to the question), the wizard finished, which warns that the screens were filled
// already (yes), and the data taken over again. The printout lists the debts as specified; the
// amount due is that of the wages alone. Saved, read back: the debts as left.

#include <string>

#include "tests/app/realwalk/RealWalk.h"

namespace realwalk {
namespace {

class DebtsWalk : public RealWalk {
protected:
    // A value as stored (read raw: a removed debt does not apply, so its values read empty).
    static EVariant Raw(const std::string& path) {
        int object = -1;
        int member = -1;
        CGOM::Query(path.c_str(), &object, &member, -1, nullptr);
        EXPECT_GE(member, 0) << path;
        return CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
    }
    // A click in the main window's task menu, on the row at that height from the window's top.
    void ClickMenu(int y) { ClickContent(80, y); }
    // A click at that point of the main window.
    void ClickContent(int x0, int y0) {
        const xdrive::Area area = x.AreaOf(window);
        x.Click(area.x + x0, area.y + y0);
        Settle();
    }
};

TEST_F(DebtsWalk, ACoupleSpecifiesTheirDebtsRemovesOneAndFindsThemBackSaved) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ASSERT_NO_FATAL_FAILURE(ImportPrefilled("schulden-paar.ZQV2012"));
    ASSERT_TRUE(Confirm("Uw persoonlijke gegevens")) << Title();
    // From the pre-filled birth date on to the address; the pre-filled account is right.
    Tab();
    TypeTab("Kerkstraat 5");
    TypeTab("1234AB");
    TypeTab("Zwolle");
    Tab();
    AnswerYes(false);
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
    AnswerYes();       // married
    AnswerYes(false);  // all year
    ASSERT_TRUE(Confirm("Gegevens van uw partner")) << Title();
    Tab();
    AnswerNo();       // no letter with the partner's account
    AnswerYes();      // the partner files too
    AnswerYes();      // together
    AnswerNo(false);  // no other account
    ASSERT_TRUE(Confirm("Gegevens overnemen")) << Title();
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();

    // The debts' task, in the menu below "Sparen en beleggen": clicked.
    ClickMenu(176);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title();
    // The use of the wizard is answered already; past its "Nee" to the first debt's button.
    Tab(2);
    Press(Key::kSpace);
    const auto h1 = AwaitPopup(10s);
    ASSERT_TRUE(h1.first) << Title();
    AnswerYes();  // wholly for the own home
    AnswerNo();   // no home sold with surplus value
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(h1.first)) << Title();
    // The partner's joint mortgage: from the first debt's button ("Wijzigen" now) past its
    // "Verwijderen" to the second debt's "Specificeren".
    Tab(2);
    Press(Key::kSpace);
    const auto h2 = AwaitPopup(10s);
    ASSERT_TRUE(h2.first) << Title();
    AnswerYes();       // wholly for the own home
    Tab(2);            // past the balance on 31 December and the interest, as pre-filled
    TypeTab("39000");  // the partner's half of the debt on 31 December
    Type("1600");      // and of the interest
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(h2.first)) << Title();
    // The personal loan, spent wholly on consumption; its balances as pre-filled.
    Tab(2);
    Press(Key::kSpace);
    const auto lening = AwaitPopup(10s);
    ASSERT_TRUE(lening.first) << Title();
    AnswerYes();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(lening.first)) << Title();
    // Removed after all: "Verwijderen" below its button, and yes to the question (the box's
    // focus starts on "Nee").
    Tab();
    Press(Key::kSpace);
    const auto weg = AwaitPopup(10s);
    ASSERT_TRUE(weg.first) << Title();
    Settle();
    BackTab();
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(weg.first));
    // The focus went with the removed row: the surplus-value question's "Nee", below the debts'
    // totals, clicked (the answer given in the first debt's window), then Enter. The data were
    // taken over already: the warning that they will be taken over again is answered yes.
    ClickContent(349, 530);
    Press(Key::kReturn);
    const auto opnieuw = AwaitPopup(10s);
    ASSERT_TRUE(opnieuw.first) << Title() << Picture("geen-opnieuw");
    EXPECT_EQ(opnieuw.second, "Let op!");
    Settle();
    BackTab();
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(opnieuw.first));
    ASSERT_TRUE(AwaitTitle("Aftrekposten")) << Title();

    // "Gegevens overnemen" is offered again, below the partner's data in the menu.
    ClickMenu(84);
    ASSERT_TRUE(AwaitTitle("Gegevens overnemen")) << Title();
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();

    // The declarant's return (the option below the downloaded data): the wage alone, as worked
    // out for this employee: 12,795 tax and premiums, less 2,033 general and 1,611 labour
    // credit, less 9,876 withheld: 725 back.
    const auto printed = PrintToFile(2, "aangifte");
    ASSERT_TRUE(printed) << "no printout";
    EXPECT_EQ(PrintedAmount(*printed, "Belastbaar inkomen uit werk en woning"), "34.500")
        << *printed;
    EXPECT_EQ(PrintedAmount(*printed, "Min: heffingskortingen"), "3.644");
    EXPECT_EQ(PrintedAmount(*printed, "Terug te krijgen"), "725");
    // The debts' part: both mortgages for the own home as specified, the removed loan left out.
    EXPECT_EQ(PrintedAmount(*printed, "Eigen woning: schuld"), "196.000");
    EXPECT_EQ(PrintedAmount(*printed, "Eigen woning: betaalde rente"), "8.400");
    EXPECT_NE(printed->find("e      39.000"), std::string::npos);
    EXPECT_EQ(printed->find("Persoonlijke lening"), std::string::npos);

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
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
    EXPECT_EQ(Raw(l + "sOmschrijving").Get(), "Persoonlijke lening");
    EXPECT_TRUE(Bool(Raw(l + "bVerwijderd")));
    EXPECT_TRUE(Bool(Raw(l + "bDone")));
    EXPECT_FALSE(Bool(Value(l + "VISWijzig()"))) << "the removed loan is out of the wizard";
    // The second take-over placed the mortgage in the own home and was written with it: the
    // flag saved, the own-home debt row there (raw: the own home applies once its questions are
    // answered).
    EXPECT_TRUE(Bool(Raw("aangever.ovix.bVoorinvullenAlleFiscaleSchermenDone")));
    const std::string ew =
        "aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn."
        "eigenWoningSchuld.regels(0).";
    EXPECT_EQ(Raw(ew + "sOmschrijving").Get(), "Hypotheek Kerkstraat 5");
    EXPECT_TRUE(Bool(Raw(ew + "bVooringevuld")));
    EXPECT_EQ(Double(Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              34500.0);
}

}  // namespace
}  // namespace realwalk
