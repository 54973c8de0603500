// A screen never asks for what it will not take, on the installed program with real keys: the
// personal data screen chosen in the menu of a pre-filled return before its overview is
// confirmed has the pre-filled name and number and is left with Verder; an amount field without
// negative amounts refuses a minus with a box, one with no room for another digit says so, and
// as many digits as it takes pass the screen's check at Verder.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class FieldsWalk : public RealWalk {};

// Started with "-o" on the couple's pre-filled file; the overview's window closed; in the menu
// (Shift+F6, Down, Space) "Persoonlijke gegevens" before Verder on the overview's screen. The
// name and number are there (greyed, as the screen says), so that the address typed and Verder
// go on to "Burgerlijke staat"; the saved return has them and the address.
TEST_F(FieldsWalk, ThePersonalScreenFromTheMenuHasThePrefilledNameAndNumber) {
    const fs::path file = Tree() / "echtpaar.ZQV2012";
    fs::copy_file(fs::path(VELMORA_PREFILL_FIXTURES) / "echtpaar.ZQV2012", file);
    ASSERT_NO_FATAL_FAILURE(Start({"-o", file.string()}));
    const auto overzicht = AwaitPopup();
    ASSERT_EQ(overzicht.second, "Vooraf ingevulde gegevens") << Picture("geen-overzicht");
    x.Close(overzicht.first);
    ASSERT_TRUE(AwaitGone(overzicht.first)) << Picture("overzicht-blijft");
    ASSERT_TRUE(AwaitTitle("Vooraf ingevulde gegevens")) << Title();

    Press(Key::kF6, xdrive::kShift);
    Press(Key::kDown);
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title() << Picture("geen-persoonlijk");
    Picture("persoonlijk-uit-menu");
    // From the pre-filled birth date (the first field that takes the focus) to the address.
    Tab();
    TypeTab("Dorpsstraat 1");
    TypeTab("1234AB");
    TypeTab("Velmora");
    Tab();
    AnswerYes(false);  // the pre-filled refund account is right
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless(
        [&] { return Title().find("Burgerlijke staat") != std::string::npos; }, 30s);
    EXPECT_EQ(box.first, 0u) << box.second << " " << Picture("persoonlijk-geweigerd");
    if (box.first) CloseBox();
    ASSERT_TRUE(AwaitTitle("Burgerlijke staat")) << Title();

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "Vries, J. de");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
}

// On the wage screen, by keys: a minus in "Loonheffing" (no negative amount) is refused with a
// box and the field stays empty; an eleventh digit in "Loon" (ten before the comma) likewise;
// Verder then takes the ten-digit wage ("Totaal loon" shows it) without an error.
TEST_F(FieldsWalk, AMinusOrADigitTooManyIsRefusedWithABoxAndTenDigitsPass) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-01-1960"));
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Loon en uitkeringen"));

    TypeTab("Bakkerij Jansen");
    Type("12345678901");
    const auto full = AwaitPopup(10s);
    EXPECT_EQ(full.second, "Let op!") << Picture("geen-melding-cijfers");
    if (full.first) {
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(full.first));
    }
    Tab();
    Type("-");
    const auto minus = AwaitPopup(10s);
    EXPECT_EQ(minus.second, "Let op!") << Picture("geen-melding-minteken");
    if (minus.first) {
        Picture("melding-minteken");
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(minus.first));
    }
    TypeTab("500");
    TypeTab("1611");
    Picture("loon-tien-cijfers");
    // Verder: a warning's question about the labour credit of so large a wage is answered yes;
    // no error refuses the amount.
    Press(Key::kReturn);
    const auto movedOn = [&] { return Title().find("Loon en uitkeringen") == std::string::npos; };
    auto box = AwaitPopupUnless(movedOn, 30s);
    for (int i = 0; i < 3 && box.first && box.second == "Let op!"; ++i) {
        ASSERT_TRUE(AnswerBoxYes(box.first));
        box = AwaitPopupUnless(movedOn, 30s);
    }
    EXPECT_EQ(box.first, 0u) << box.second << " " << Picture("loon-geweigerd");
    if (box.first) CloseBox();
    EXPECT_TRUE(xdrive::WaitUntil(movedOn, 30s)) << Title();

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string row = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0)";
    EXPECT_EQ(Double(Value(row + ".wLoon")), 1234567890.0);
    EXPECT_EQ(Double(Value(row + ".wLoonheffing")), 500.0);
}

// The saved return named as the program's argument ("velmora FILE.ZQD"): a notice ("Let op!",
// not the error of a damaged file) says what it is; the program goes on as without a file, on
// the last return of the history, the same one, and the file is as it was: Verder on its
// personal data goes on (a new empty return would refuse it).
TEST_F(FieldsWalk, ASavedReturnAsTheArgumentIsSaidSoAndStaysAsItWas) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    CloseMain();
    StopAppl();
    StartAppl();
    const std::string file = SavedFile();
    const std::string bytes = ReadText(file);
    ASSERT_NO_FATAL_FAILURE(Start({file}));
    const auto notice = AwaitPopup();
    EXPECT_EQ(notice.second, "Let op!") << Picture("geen-melding-aangifte");
    if (notice.first) {
        Picture("melding-aangifte-bij-start");
        Press(Key::kReturn);
        ASSERT_TRUE(AwaitGone(notice.first));
    }
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    EXPECT_EQ(ReadText(file), bytes);
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless(
        [&] { return Title().find("Burgerlijke staat") != std::string::npos; }, 30s);
    EXPECT_EQ(box.first, 0u) << box.second << " " << Picture("andere-aangifte");
    if (box.first) CloseBox();
}

}  // namespace
}  // namespace realwalk
