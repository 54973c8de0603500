/*
 * Checks text wrapping, button faces and tooltips, and the layout of rows, against exact texts,
 * pixels and colours. The table-driven tests at the start only calculate, from a made-up text
 * measure or fixed sizes, and make no window. The later ones make controls through the shared
 * WxFactory and the fixture's Make, with a FakeView behind the control that counts its clicks and
 * can be disabled. A control gets its parent from the shared pen, so a row test makes its row
 * first, then the controls in it, and reads positions only after laying the row out. The pen's
 * colour and the tooltip switch outlive a test, so a test that sets a colour or turns tooltips off
 * sets them back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/sizer.h>

#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/controls/WxInputControls.h"
#include "platform/controls/WxTextWrapper.h"
#include "tests/platform/controls/ControlsTestSupport.h"

namespace {

// Every character is 10 pixels wide.
int fixedWidth(const wxString& text) {
    // A fixed measure makes the results independent of the fonts installed: "een twee" has 8
    // characters and is 80 wide on every machine.
    return static_cast<int>(text.length()) * 10;
}

struct WrapCase {
    // Becomes the last part of the test's name, so gtest wants it unique within the table and made
    // of letters, digits and underscores only.
    const char* name;
    const char* text;
    // In pixels of the measure above, and inclusive: at 80 the 8 characters of "een twee" still
    // fit on one line.
    int width;
    const char* wrapped;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

// Wrapping comes first and truncation works on its result, so only what could not be broken is
// shortened. "onderhoudskosten" is 160 wide with no place to break; at 100 it keeps 7 letters and
// three dots, together exactly 100. At 20 even the dots (30) are too wide, yet they are still what
// remains.
TEST_P(Wrapping, WrapsAndTruncatesWithAFixedMeasure) {
    const WrapCase& c = GetParam();
    wxString text = WxTextWrapper::WrapText(c.text, c.width, fixedWidth);
    WxTextWrapper::TruncateText(text, c.width, fixedWidth);
    EXPECT_EQ(ToModelText(text), c.wrapped);
}

// clang-format off
const WrapCase kWraps[] = {
    {"Fits", "een twee", 80, "een twee"},
    {"BreaksBeforeLastWord", "een twee drie", 80, "een twee\ndrie"},
    {"KeepsLineBreaks", "een\ntwee drie vier", 100, "een\ntwee drie\nvier"},
    {"LongWordIsShortened", "onderhoudskosten", 100, "onderho..."},
    {"LongFirstLineOnly", "belastingplichtige\nkort", 100, "belasti...\nkort"},
    {"NarrowerThanDots", "abcd", 20, "..."},
    // An address is shown whole: broken after its marks, else where the line is full.
    {"AddressBreaksAfterItsMarks", "ga naar https://a.nl/teken?id=B1&id2=B2", 100,
     "ga naar\nhttps://\na.nl/\nteken?id=\nB1&id2=B2"},
    {"AddressWithoutMarksBreaksWhereFull", "abc/defghijklmnop", 50, "abc/\ndefgh\nijklm\nnop"},
    {"WordsGoOnAfterAnAddress", "https://a.nl/x en verder", 100, "https://\na.nl/x en\nverder"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, Wrapping, ::testing::ValuesIn(kWraps),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WrappingResult, TruncateReportsWhetherItShortened) {
    wxString fits = "kort";
    EXPECT_FALSE(WxTextWrapper::TruncateText(fits, 100, fixedWidth));
    wxString longer = "veel te lang";
    // 12 characters are 120 wide against a limit of 50: two letters and three dots fill it
    // exactly. The text is changed in place and the return value tells that it was.
    EXPECT_TRUE(WxTextWrapper::TruncateText(longer, 50, fixedWidth));
    EXPECT_EQ(longer, "ve...");
}

// --- Button faces ---

struct FaceCase {
    const char* name;
    eButtons kind;
    // The size of the whole face; the two points below are the top left corners of the picture and
    // the text within it.
    wxSize face;
    wxPoint picture;
    wxPoint text;
};

class ButtonFaces : public ::testing::TestWithParam<FaceCase> {};

// The expected numbers follow from a margin of 2 around the larger part. Confirm: 40 + 4 wide and
// 20 + 4 high, the picture centred at (44 - 16) / 2 = 14, the text at (24 - 12) / 2 = 6 from the
// top. Previous: picture from 2 to 18, a gap of 4, text from 22 to 62, then 2 more gives 64.
TEST_P(ButtonFaces, PictureAndTextPlaces) {
    const FaceCase& c = GetParam();
    // Text 40 by 12, picture 16 by 20.
    const ButtonFaceLayout l = WxControlButton::FaceLayout(c.kind, 40, 12, 16, 20);
    EXPECT_EQ(l.face, c.face);
    EXPECT_EQ(l.picture, c.picture);
    EXPECT_EQ(l.text, c.text);
}

// clang-format off
const FaceCase kFaces[] = {
    // Confirm: text centred over the picture.
    {"Confirm", eButtonOk, {44, 24}, {14, 2}, {2, 6}},
    {"Sign", eButtonSign, {44, 24}, {14, 2}, {2, 6}},
    // Next screen: text at the left, picture right of it.
    {"Next", eButtonNext, {64, 24}, {46, 2}, {4, 6}},
    // Previous screen and the others: picture at the left, text right of it.
    {"Previous", eButtonPrevious, {64, 24}, {2, 2}, {22, 6}},
    {"Help", eButtonHelp, {64, 24}, {2, 2}, {22, 6}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonFaces, ::testing::ValuesIn(kFaces),
                         [](const auto& param) { return std::string(param.param.name); });

class LayoutTest : public ControlsTest {};

TEST_F(LayoutTest, ButtonsOfTheFactory) {
    FakeView view;
    WxFactory& factory = *WxFactory::Get();
    // Kinds the factory makes no button for: it returns null and leaves the last result at 0, so a
    // caller must test the pointer and not the result.
    for (int kind : {1, 256, 32773}) {
        EXPECT_EQ(factory.CreateButton(view.view(), static_cast<eButtons>(kind), "x"), nullptr);
        EXPECT_EQ(factory.GetLastResult(), 0);
    }
    EXPECT_EQ(factory.CreateHotspot(view.view()), nullptr);

    auto* help = dynamic_cast<WxControlButton*>(
        Make(view, 10, 10, [&] { return factory.CreateButton(view.view(), eButtonHelp, "Help"); }));
    ASSERT_NE(help, nullptr);
    // A new text changes the name, which is the text followed by "knop", but not the tooltip,
    // which for a help button is fixed. The popup button below differs: its tooltip is built from
    // its text.
    help->SetText("Meer");
    EXPECT_EQ(help->GetToolTipText(), "Aanvullende informatie (F1)");
    EXPECT_EQ(help->GetName(), "Meer knop");

    FakeView linkView;
    auto* link = dynamic_cast<WxControlButton*>(Make(
        linkView, 10, 50, [&] { return factory.CreateButton(linkView.view(), eButtonPopup, ""); }));
    ASSERT_NE(link, nullptr);
    link->SetText("Rente");
    EXPECT_EQ(link->GetToolTipText(), "Open \"Rente\"");
    // The size is compared only where a face bitmap was made, as an invalid bitmap has no size to
    // compare.
    if (link->Face().IsOk()) {
        EXPECT_EQ(link->GetMinSize(), link->Face().GetSize());
    }
}

// A flat button (a link here) shows the keyboard focus: its face with a dotted frame while it has
// the focus, its plain face otherwise.
TEST_F(LayoutTest, AButtonShowsTheFocusWhileItHasIt) {
    FakeView view;
    auto* link = dynamic_cast<WxControlButton*>(Make(view, 10, 10, [&] {
        return WxFactory::Get()->CreateButton(view.view(), eButtonPopup, "");
    }));
    ASSERT_NE(link, nullptr);
    link->SetText("Rente");
    // Both bitmaps must be valid before they are converted to images below.
    ASSERT_TRUE(link->Face().IsOk() && link->FocusFace().IsOk());
    const wxImage plain = link->Face().ConvertToImage();
    const wxImage framed = link->FocusFace().ConvertToImage();
    // Equal sizes are needed twice over: the control must not change size with the focus, and the
    // comparison below reads as many bytes (3 a pixel) from the second image as from the first.
    ASSERT_EQ(plain.GetSize(), framed.GetSize());
    EXPECT_FALSE(std::equal(plain.GetData(),
                            plain.GetData() + plain.GetWidth() * plain.GetHeight() * 3,
                            framed.GetData()));
    EXPECT_FALSE(link->ShowsFocus());
    // The focus handler is called directly, so the test does not depend on the window system
    // really giving the focus.
    link->WxOnFocus(true);
    EXPECT_TRUE(link->ShowsFocus());
    // A new text while focused keeps the frame.
    link->SetText("Hypotheek");
    EXPECT_TRUE(link->ShowsFocus());
    link->WxOnFocus(false);
    EXPECT_FALSE(link->ShowsFocus());
}

TEST_F(LayoutTest, ButtonClickReachesOnlyAnEnabledView) {
    FakeView view;
    auto* button = dynamic_cast<WxControlButton*>(Make(view, 10, 10, [&] {
        return WxFactory::Get()->CreateButton(view.view(), eButtonOk, "OK");
    }));
    ASSERT_NE(button, nullptr);
    wxKeyEvent enter(wxEVT_CHAR);
    enter.m_keyCode = WXK_RETURN;
    // The key event is handed to the control itself; Return counts as one click on the view.
    button->WxOnChar(enter);
    EXPECT_EQ(view.clicks, 1);
    view.enabled = false;
    // With the view disabled the click stops before it is counted, so the total stays at 1.
    button->DoClick();
    EXPECT_EQ(view.clicks, 1);
    wxKeyEvent space(wxEVT_CHAR);
    space.m_keyCode = WXK_SPACE;
    button->WxOnChar(space);
    // A skipped event is one the control leaves to the toolkit for further handling.
    EXPECT_TRUE(space.GetSkipped());
}

// The bitmap's file name comes from the view's text; a name that is not known gives null instead
// of an empty control.
TEST_F(LayoutTest, BitmapWithUnknownNameMakesNoControl) {
    FakeView view;
    view.text = "bestaat_niet.bmp";
    EXPECT_EQ(WxFactory::Get()->CreateBitmap(view.view()), nullptr);
}

// --- Rows ---

class RowTest : public ControlsTest {
protected:
    // Makes a row and sets it as the pen's parent window, so that controls made afterwards become
    // its children. Call it before making them.
    WxControlRow* Row(FakeView& view, int rows = 1) {
        auto* row = dynamic_cast<WxControlRow*>(
            Make(view, 0, 0, [&] { return WxFactory::Get()->CreateRow(view.view(), rows); }));
        // EXPECT and not ASSERT: gtest's ASSERT returns without a value, which does not compile in
        // a function that returns a pointer.
        EXPECT_NE(row, nullptr);
        WxFactory::pen->SetParentWindow(row);
        return row;
    }
    // Makes a label with a width of 0 columns and gives it its text afterwards. For a
    // right-aligned label x is the right edge, not the left.
    WxControlLabel* Label(FakeView& view, int x, int y, const char* text,
                          eTextAlign align = eTextAlignLeft) {
        auto* label = dynamic_cast<WxControlLabel*>(Make(view, x, y, [&] {
            return WxFactory::Get()->CreateLabel(view.view(), 0, align, eTextStylePlain);
        }));
        label->SetText(text);
        return label;
    }
    // The order matters: the sizer must exist before the size hints are updated, and the minimum
    // size read here comes after that. The row is made 200 pixels wider than its minimum, so the
    // tests see that the spare room does not push controls out of their columns.
    static void LayOut(WxControlRow* row) {
        row->InitializeSizer();
        row->UpdateSizeHints();
        row->SetSize(row->GetMinSize().x + 200, row->GetMinSize().y);
        row->Layout();
    }
};

TEST_F(RowTest, LabelAndFieldKeepTheirColumns) {
    FakeView rowView;
    FakeView labelView;
    FakeView valueView;
    WxControlRow* row = Row(rowView);
    WxControlLabel* label = Label(labelView, 0, 0, "Bedrag");
    auto* value = dynamic_cast<WxControlValue*>(Make(valueView, 200, 0, [&] {
        return WxFactory::Get()->CreateValue(valueView.view(), 10, 10);
    }));
    ASSERT_NE(value, nullptr);
    // Read before the layout, which could move the field; the checks afterwards compare with this
    // place.
    const int fieldX = value->GetPosition().x;
    LayOut(row);
    EXPECT_EQ(label->GetPosition().x, 0);
    EXPECT_EQ(value->GetPosition().x, fieldX);
    // One line: the group of the label, then the field.
    auto* line = dynamic_cast<wxBoxSizer*>(row->GetSizer());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetOrientation(), wxHORIZONTAL);
    ASSERT_EQ(line->GetItemCount(), 2u);
    // The label's group is as wide as the field's x, and that is what keeps the field in its
    // column. The cast picks the overload that takes an index; a bare 0 could also be a null
    // window or sizer pointer.
    EXPECT_EQ(line->GetItem(static_cast<size_t>(0))->GetSizer()->GetMinSize().x, fieldX);
}

TEST_F(RowTest, SecondLineStartsAVerticalSizer) {
    FakeView rowView;
    FakeView a;
    FakeView b;
    WxControlRow* row = Row(rowView);
    Label(a, 0, 0, "Eerste");
    // Another y than the first label's puts this one on a line of its own.
    WxControlLabel* second = Label(b, 40, 30, "Tweede");
    LayOut(row);
    auto* column = dynamic_cast<wxBoxSizer*>(row->GetSizer());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->GetOrientation(), wxVERTICAL);
    ASSERT_EQ(column->GetItemCount(), 2u);
    // The first line is given the height up to the start of the second, 30, and not merely that of
    // its text.
    EXPECT_EQ(column->GetItem(static_cast<size_t>(0))->GetSizer()->GetMinSize().y, 30);
    // The second line starts at 30; a text label stands its inset lower in it.
    EXPECT_EQ(second->GetPosition().y, 30 + second->TextInset());
}

TEST_F(RowTest, RightAlignedOnlyChildEndsAtItsX) {
    FakeView rowView;
    FakeView labelView;
    WxControlRow* row = Row(rowView);
    WxControlLabel* label = Label(labelView, 300, 0, "Totaal", eTextAlignRight);
    LayOut(row);
    EXPECT_EQ(label->GetPosition().x + label->GetSize().x, 300);
}

// A label in a font larger than the text font (a screen title) gives its row the height of
// that font at once, also while the row is not shown yet: the title is not cut off at the
// bottom.
TEST_F(RowTest, TitleGivesItsRowTheHeightOfItsFont) {
    WxFonts fonts;
    ASSERT_TRUE(fonts.Init());
    FakeView rowView;
    FakeView labelView;
    WxControlRow* row = Row(rowView);
    // Hidden before the title is made, so the height cannot come from the row being shown.
    row->Hide();
    auto* title = dynamic_cast<WxControlLabel*>(Make(labelView, 0, 0, [&] {
        return WxFactory::Get()->CreateLabel(labelView.view(), 80, eTextAlignLeft,
                                             eTextStyleScreenTitle);
    }));
    ASSERT_NE(title, nullptr);
    title->SetText("Uw persoonlijke gegevens");
    wxCoord width = 0;
    wxCoord height = 0;
    // Measures the text with the title font passed in, independent of the font the label itself
    // holds.
    title->GetTextExtent(title->GetLabel(), &width, &height, nullptr, nullptr,
                         &WxFonts::TitleFont());
    EXPECT_GE(title->GetBestSize().y, height);
    EXPECT_GE(title->GetBestSize().x, width);
    LayOut(row);
    EXPECT_GE(row->GetMinSize().y, height);
}

// A label shows its text as it is, whole: the address to open by hand keeps the "&" between its
// message ids (the toolkit took it for a mnemonic and dropped it) and is broken over lines of the
// label's width, never cut off.
TEST_F(RowTest, LabelShowsAnAddressExactlyAndWhole) {
    WxFonts fonts;
    ASSERT_TRUE(fonts.Init());
    FakeView rowView;
    FakeView labelView;
    Row(rowView);
    auto* label = dynamic_cast<WxControlLabel*>(Make(labelView, 0, 0, [&] {
        return WxFactory::Get()->CreateLabel(labelView.view(), 20, eTextAlignLeft, eTextStylePlain);
    }));
    ASSERT_NE(label, nullptr);
    const std::string address =
        "https://teken.korvandel.example/teken?berichtID=BER-0001&bericht2ID=BER-0002";
    label->SetText(address.c_str());
    std::string shown = ToModelText(label->GetLabelText());
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
    // Taking out the line breaks must give back the address character for character, so wrapping
    // may add breaks but neither drop nor replace anything.
    shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
    EXPECT_EQ(shown, address);
    EXPECT_EQ(std::string(label->GetText()).find("..."), std::string::npos);
}

// A label takes the font and colours of its text style (given before its window is made): a
// section band has its own colours and gives them to its row too.
TEST_F(RowTest, LabelTakesTheFontAndColoursOfItsStyle) {
    WxFonts fonts;
    ASSERT_TRUE(fonts.Init());
    const auto colour = [](int item) {
        return WxColors::GetColor(static_cast<eColoredItems>(item));
    };
    struct Case {
        eTextStyle style;
        const wxFont* font;
        int foreground;
        int background;  // -1: the row's
    };
    const Case cases[] = {
        {eTextStyleScreenTitle, &WxFonts::TitleFont(), 19, -1},
        {eTextStyleTitle, &WxFonts::BoldTextFont(), 19, -1},
        {eTextStylePlain, &WxFonts::TextFont(), 19, -1},
        {eTextStyleSection, &WxFonts::BoldTextFont(), 21, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        FakeView rowView;
        FakeView labelView;
        WxControlRow* row = Row(rowView);
        // Read before the label is made, because a section label recolours its row on creation.
        const wxColour rowBackground = row->GetBackgroundColour();
        auto* label = dynamic_cast<WxControlLabel*>(Make(labelView, 0, 0, [&] {
            return WxFactory::Get()->CreateLabel(labelView.view(), 40, eTextAlignLeft, c.style);
        }));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->GetFont() == *c.font);
        EXPECT_EQ(label->GetForegroundColourItem(), c.foreground);
        EXPECT_EQ(label->GetForegroundColour(), colour(c.foreground));
        EXPECT_EQ(label->GetBackgroundColour(),
                  c.background < 0 ? rowBackground : colour(c.background));
        if (c.background >= 0) {
            EXPECT_EQ(row->GetBackgroundColour(), colour(c.background));
        }
    }
}

// A right-aligned label after others ends at its own column, as a right-aligned text of a
// printout ends at its column, and the elements after it keep their columns (when the labels
// before it leave it the room).
TEST_F(RowTest, RightAlignedLabelAmongOthersEndsAtItsColumn) {
    FakeView rowView;
    FakeView nameView;
    FakeView rateView;
    FakeView valueView;
    WxControlRow* row = Row(rowView);
    Label(nameView, 18, 0, "Premie AWBZ");
    WxControlLabel* rate = Label(rateView, 200, 0, "12,15%", eTextAlignRight);
    auto* value = dynamic_cast<WxControlValue*>(Make(valueView, 300, 0, [&] {
        return WxFactory::Get()->CreateValue(valueView.view(), 10, 10);
    }));
    ASSERT_NE(value, nullptr);
    // Taken before the layout: the right-aligned label in front of the field must not shift it.
    const int valueX = value->GetPosition().x;
    LayOut(row);
    EXPECT_EQ(rate->GetPosition().x + rate->GetSize().x, 200);
    EXPECT_EQ(value->GetPosition().x, valueX);
}

// A row of 0 lines without children gets no sizer, so InitializeSizer can return null and the row
// has no size at all.
TEST_F(RowTest, EmptyRowWithoutHeightHasNoSizer) {
    FakeView rowView;
    WxControlRow* row = Row(rowView, 0);
    EXPECT_EQ(row->InitializeSizer(), nullptr);
    EXPECT_EQ(row->GetSize(), wxSize(0, 0));
}

TEST_F(RowTest, RowColourKindsAndRGB) {
    FakeView a;
    FakeView b;
    // The row takes the pen's colour when it is made, so the colour is set first.
    WxFactory::pen->SetColor(colorRef{colorKindPurple, 0});
    auto* purple = dynamic_cast<WxControlRow*>(
        Make(a, 0, 0, [&] { return WxFactory::Get()->CreateRow(a.view(), 1); }));
    EXPECT_EQ(purple->ColourItem(), 9);
    // The lowest byte is red: 0x0000ff becomes (255, 0, 0), not blue.
    WxFactory::pen->SetColor(colorRef{colorKindRGB, 0x0000ff});
    auto* red = dynamic_cast<WxControlRow*>(
        Make(b, 0, 30, [&] { return WxFactory::Get()->CreateRow(b.view(), 1); }));
    EXPECT_EQ(red->GetBackgroundColour(), wxColour(255, 0, 0));
    // The pen is shared, so the default colour is put back for rows made later.
    WxFactory::pen->SetColor(colorRef{});
}

TEST_F(RowTest, ValueOverflowShowsNothing) {
    FakeView view;
    auto* value = dynamic_cast<WxControlValue*>(
        Make(view, 0, 0, [&] { return WxFactory::Get()->CreateValue(view.view(), 10, 10); }));
    ASSERT_NE(value, nullptr);
    // 11 characters in a field made for 10. The value shows nothing rather than a part of the
    // number, which could be read as another amount; the next text, of exactly 10, fits and clears
    // the overflow.
    value->SetText("123.456.789");
    EXPECT_TRUE(value->ControlOverflow());
    EXPECT_EQ(value->GetValue(), "");
    value->SetText("12.345.678");
    EXPECT_FALSE(value->ControlOverflow());
    EXPECT_EQ(value->GetValue(), "12.345.678");
    EXPECT_FALSE(value->IsEditable());
}

TEST_F(RowTest, SummationLines) {
    FakeView view;
    WxSettings::SetTooltipInfo(true);
    auto* plus = dynamic_cast<WxControlLine*>(Make(view, 0, 0, [&] {
        return WxFactory::Get()->CreateLine(view.view(), 13, true, eSignPlus);
    }));
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->GetSize(), wxSize(WxMetrics::wxAPP_CEL_X(13), 5));
    EXPECT_EQ(plus->GetToolTipText(), "Optellijn +");
    FakeView other;
    auto* plain = dynamic_cast<WxControlLine*>(Make(other, 0, 20, [&] {
        return WxFactory::Get()->CreateLine(other.view(), 0, true, eSignNone);
    }));
    // 0 columns gives the same width as 13 does. Without a sign the line is 1 pixel high instead
    // of 5, and made at x 0 it stands at 12.
    EXPECT_EQ(plain->GetSize(), wxSize(WxMetrics::wxAPP_CEL_X(13), 1));
    EXPECT_EQ(plain->GetPosition().x, 12);
    EXPECT_FALSE(plain->Expand());
}

TEST_F(RowTest, LabelKeepsTextOnEmptyAndSectionStyleColoursParent) {
    FakeView rowView;
    FakeView labelView;
    WxControlRow* row = Row(rowView);
    auto* section = dynamic_cast<WxControlLabel*>(Make(labelView, 0, 0, [&] {
        return WxFactory::Get()->CreateLabel(labelView.view(), 20, eTextAlignLeft,
                                             eTextStyleSection);
    }));
    ASSERT_NE(section, nullptr);
    // The row has the section's colour already, before the label has any text.
    EXPECT_EQ(row->GetBackgroundColour(), WxColors::GetColor(static_cast<eColoredItems>(2)));
    EXPECT_TRUE(section->Stretch());
    section->SetText("Inkomen");
    // An empty text is ignored: both the window's label and GetText keep the earlier one.
    section->SetText("");
    EXPECT_EQ(section->GetLabel(), "Inkomen");
    EXPECT_STREQ(section->GetText(), "Inkomen");
}

}  // namespace

// With tooltips off no button shows one: not the toolbar's, which were made before the switch,
// nor one made while they are off; switched on again, each shows its own once more.
TEST_F(LayoutTest, TooltipsOffHidesTheButtonsTooltips) {
    FakeView helpView;
    FakeView linkView;
    FakeView laterView;
    WxFactory& factory = *WxFactory::Get();
    auto* help = dynamic_cast<WxControlButton*>(Make(helpView, 10, 10, [&] {
        return factory.CreateButton(helpView.view(), eButtonHelp, "Help");
    }));
    auto* link = dynamic_cast<WxControlButton*>(Make(
        linkView, 10, 50, [&] { return factory.CreateButton(linkView.view(), eButtonPopup, ""); }));
    ASSERT_TRUE(help && link);
    link->SetText("Rente");
    // A window without a tooltip gives an empty string, so "no tooltip" can be compared like a
    // text.
    auto tipOf = [](wxWindow* window) {
        return window->GetToolTip() ? window->GetToolTipText() : wxString();
    };

    WxSettings::SetTooltipInfo(false);
    // Setting a text while tooltips are off must not bring the tooltip back.
    help->SetText("Meer");
    auto* later = dynamic_cast<WxControlButton*>(Make(laterView, 10, 90, [&] {
        return factory.CreateButton(laterView.view(), eButtonStop, "Stop");
    }));
    ASSERT_NE(later, nullptr);
    // The casts give the list one element type, which a range-for over a braced list needs.
    for (wxWindow* button : {static_cast<wxWindow*>(help), static_cast<wxWindow*>(link),
                             static_cast<wxWindow*>(later)})
        EXPECT_EQ(tipOf(button), "") << button->GetName();

    // Besides starting the second half of the check, this leaves the shared switch on for the
    // tests that follow.
    WxSettings::SetTooltipInfo(true);
    EXPECT_EQ(tipOf(help), "Aanvullende informatie (F1)");
    EXPECT_EQ(tipOf(link), "Open \"Rente\"");
    // Made while tooltips were off, this button still kept its own text to show later.
    EXPECT_EQ(tipOf(later), "Programma stoppen");
}
