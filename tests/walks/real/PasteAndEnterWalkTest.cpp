// Pasting into amount fields and Enter in a help's window, on the installed program with real
// keys: a text on the clipboard that is not one amount (two cells of a spreadsheet, a letter) is
// refused whole with a box, and the field keeps what it held; one amount as it is written, with
// the line break of a copied cell, is taken. In the real-estate help's window of a property,
// Enter on an answer is taken as OK.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class PasteAndEnterWalk : public RealWalk {
protected:
    // The text put on the clipboard and pasted with Control+V into the field with the focus.
    void Paste(const std::string& text) {
        xdrive::ClipboardText clipboard(text);
        ASSERT_TRUE(clipboard.ok()) << "the clipboard was not taken";
        x.PressChar('v', xdrive::kControl);
        Settle();
        // The program asked for the text (the paste reached the field).
        EXPECT_TRUE(xdrive::WaitUntil([&] { return clipboard.Given() > 0; }, 5s)) << text;
        Settle();
    }
    // A paste refused with a box ("Let op!"), pictured as <name> and closed with Enter.
    void PasteRefused(const std::string& text, const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(Paste(text));
        const auto box = AwaitPopup(10s);
        EXPECT_EQ(box.second, "Let op!") << Picture("geen-melding-" + name);
        if (!box.first) return;
        Picture(name);
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(box.first));
    }
    // The field with the focus left and entered again (Shift+Tab, Tab): its text is selected, so
    // that a paste replaces it.
    void SelectAgain() {
        BackTab();
        Tab();
    }
};

// A single employee. On "Loon en uitkeringen" the wage 40,000 and the wage tax 12,000 typed, the
// wage tax's text selected: "500", a line break and "700" pasted is refused with a box, and so is
// "5a00"; the field still shows 12.000. " 41.000" with the line break of a copied cell, pasted over
// the wage, is taken. On "Bankrekeningen" a balance of 20,000 typed and selected: "500\r\n700" and
// "20000 EUR" refused likewise; the screen confirmed (no accounts abroad). The saved return has
// the wage tax of 12,000, the wage of 41,000 and the balance of 20,000.
TEST_F(PasteAndEnterWalk, APasteThatIsNotOneAmountIsRefusedAndTheFieldKeepsItsAmount) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Loon en uitkeringen"));

    TypeTab("Bakkerij Jansen");
    TypeTab("40000");
    Type("12000");
    SelectAgain();
    Picture("loonheffing-geselecteerd");
    ASSERT_NO_FATAL_FAILURE(PasteRefused("500\n700", "loonheffing-twee-regels"));
    Picture("loonheffing-na-twee-regels");
    SelectAgain();
    ASSERT_NO_FATAL_FAILURE(PasteRefused("5a00", "loonheffing-letter"));
    BackTab();  // the wage, selected
    ASSERT_NO_FATAL_FAILURE(Paste(" 41.000\r\n"));
    EXPECT_EQ(AwaitPopup(2s).first, 0u) << Picture("loon-geweigerd");
    Tab();
    Picture("loon-geplakt");

    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen", LetOp::kYes));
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
    Type("20000");
    SelectAgain();
    ASSERT_NO_FATAL_FAILURE(PasteRefused("500\r\n700", "saldo-twee-regels"));
    SelectAgain();
    ASSERT_NO_FATAL_FAILURE(PasteRefused("20000 EUR", "saldo-letters"));
    Picture("saldo-na-plakken");
    // Verder: the screen refuses for the question about accounts abroad, answered no.
    PassScreensUntil([&] { return Title().find("Bankrekeningen") == std::string::npos; });
    EXPECT_EQ(Title().find("Bankrekeningen"), std::string::npos) << Picture("bank-blijft");

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string row = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    EXPECT_EQ(Double(Value(row + "wLoonheffing")), 12000.0);
    EXPECT_EQ(Double(Value(row + "wLoon")), 41000.0);
    const std::string account = "aangever.box3.bank.rekInNederland.regels(0).";
    EXPECT_EQ(Text(account + "sOmschrijving"), "Spaarrekening");
    EXPECT_EQ(Double(Value(account + "Waarde()")), 20000.0);
    EXPECT_EQ(Double(Value(account + "invoerWaarde.wBedrag")), 20000.0);
}

// The couple's pre-filled file; its home goes to the real-estate help, which comes first. In the
// home's window (all year the main residence, as the pre-filled data say): used for a business,
// the taxpayer's own (both "Ja"), the outcome shown. Enter, with the focus on that answer, is
// taken as OK: the window closes without a question about losing the changes (Annuleren, with
// the answers changed, would ask it).
TEST_F(PasteAndEnterWalk, EnterInAPropertysWindowIsOk) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheCouple("echtpaar.ZQV2012", "Dorpsstraat 1", "1234AB", "Velmora"));
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());
    ClickMenu(171);
    ASSERT_TRUE(AwaitTitle("Onroerende zaken")) << Title();

    const auto pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak") << Picture("geen-pand");
    Press(Key::kSpace);  // used for a business: Ja
    Tab(2);
    Press(Key::kSpace);  // the taxpayer's own business: Ja
    Picture("pand-uitkomst");
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless([&] { return !Shows(pand.first); }, 5s, {pand.first});
    EXPECT_EQ(box.first, 0u) << box.second << " " << Picture("enter-vraagt");
    EXPECT_TRUE(AwaitGone(pand.first, 10s)) << Picture("pand-blijft");
}

}  // namespace
}  // namespace realwalk
