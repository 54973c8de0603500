#include "tests/platform/windows/WindowsFixture.h"

#include <algorithm>
#include <cmath>

#include <wx/html/htmlwin.h>
#include <wx/image.h>

#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxMetrics.h"
#include "platform/WxSettings.h"
#include "platform/controls/WxControlNote.h"

namespace {

using DisplayServicesTest = WindowsTest;

struct MetricsCase {
    bool rescaling;
    wxSize window;
    unsigned scale;
    int mainX, menuX, toolbarY, controlY, contextY, popupY, fontY2, noteX;
};

TEST_F(DisplayServicesTest, MetricsAtFullSizeAndAfterRescaling) {
    const MetricsCase cases[] = {
        {false, wxSize(1000, 750), 100, 800, 273, 26, 15, 38, 390, 28, 260},
        {true, wxSize(800, 600), 100, 800, 273, 26, 15, 38, 390, 28, 260},
        {true, wxSize(640, 480), 100, 800, 273, 26, 15, 38, 390, 28, 260},
        {true, wxSize(1000, 750), 125, 1000, 341, 32, 18, 47, 487, 34, 328},
        {true, wxSize(1600, 700), 116, 928, 316, 30, 17, 44, 452, 32, 303},
    };
    for (const MetricsCase& c : cases) {
        WxSettings::SetRescaling(c.rescaling);
        WxMetrics::SetScale(c.window);
        EXPECT_EQ(WxMetrics::EffectiveScale(), c.scale) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_MAIN_X(), c.mainX) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_MENU_X(), c.menuX) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_TOOLBAR_Y(), c.toolbarY) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_CONTROL_Y(), c.controlY) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_MENUTASK_Y(), c.controlY) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_CONTEXT_Y(), c.contextY) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_POPUP_Y(), c.popupY) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_FONT_Y(2), c.fontY2) << c.window.x;
        EXPECT_EQ(WxMetrics::wxAPP_NOTE_X(), c.noteX) << c.window.x;
    }
    EXPECT_EQ(WxMetrics::Scale(9), 10u);  // 116 %
    // Rescaling off: the stored percentage still follows the window.
    WxSettings::SetRescaling(false);
    EXPECT_FALSE(WxMetrics::SetScale(wxSize(2000, 1500)));
    EXPECT_EQ(WxMetrics::StoredScale(), 250u);
    WxMetrics::SetScale(wxSize(800, 600));
}

TEST_F(DisplayServicesTest, PaletteOwnColoursAndTheirCopies) {
    struct Item {
        int item;
        wxColour colour;
    };
    const Item items[] = {
        {3, wxColour(255, 0, 0)},      {4, wxColour(0, 0, 102)},      {5, wxColour(0, 0, 102)},
        {9, wxColour(213, 214, 234)},  {11, wxColour(155, 155, 205)}, {13, wxColour(255, 255, 175)},
        {17, wxColour(213, 214, 234)}, {18, wxColour(0, 0, 102)},     {26, wxColour(255, 255, 255)},
        {28, wxColour(255, 254, 48)},  {29, wxColour(76, 76, 148)},   {30, wxColour(0, 0, 102)},
        {200, wxColour(0, 0, 102)},
    };
    for (const Item& i : items)
        EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(i.item)), i.colour) << i.item;
    EXPECT_FALSE(WxColors::GetColor(static_cast<eColoredItems>(12)).IsOk());
    EXPECT_EQ(WxColors::GetColorFromRGB(0x0000FF), wxColour(255, 0, 0));
    EXPECT_EQ(WxColors::GetColorFromRGB(0xFF0000), wxColour(0, 0, 255));

    const auto nine = static_cast<eColoredItems>(9);
    EXPECT_FALSE(WxColors::SetColor(nine, wxSYS_COLOUR_MENU, wxSYS_COLOUR_MENU, *wxBLACK));
    EXPECT_EQ(WxColors::GetColor(nine), wxColour(213, 214, 234));
    factory->SetColor(nine, 1, 2, 3);
    EXPECT_EQ(WxColors::GetColor(nine), wxColour(1, 2, 3));
    EXPECT_EQ(WxColors::Entry(nine).systemAlternate, wxSYS_COLOUR_WINDOW);

    WxSettings::SetSystemColours(true);
    EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(3)), wxColour(255, 0, 0));
    EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(13)),
              wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    WxSettings::SetSystemColours(false);
    WxColors colours;  // back to the defaults
}

// Each text stays readable on the background it is drawn on, in the program's colours and in
// the desktop's: a contrast of at least 3 to 1 (the least for bold text and controls).
TEST_F(DisplayServicesTest, TextsContrastWithTheirBackgroundInBothSchemes) {
    // The relative luminance of a colour, and the contrast of two.
    auto luminance = [](const wxColour& c) {
        auto channel = [](unsigned char v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
    };
    auto contrast = [&](const wxColour& a, const wxColour& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    struct Pair {
        int text;
        int background;
        const char* what;
    };
    const Pair pairs[] = {
        {8, 7, "caption of Verder and OK on the commit bar"},
        {6, 7, "text of the commit bar"},
        {26, 5, "task in the menu"},
        {27, 0, "selected task"},
        {17, 16, "toolbar"},
        {19, 10, "text of a screen"},
        {19, 22, "text in an input field"},
        {21, 2, "section title"},
        {6, 15, "caption of a note"},
    };
    for (const bool system : {false, true}) {
        WxSettings::SetSystemColours(system);
        for (const Pair& p : pairs) {
            const wxColour text = WxColors::GetColor(static_cast<eColoredItems>(p.text));
            const wxColour back = WxColors::GetColor(static_cast<eColoredItems>(p.background));
            EXPECT_GE(contrast(text, back), 3.0)
                << p.what << (system ? " (system colours) " : " ") << text.GetAsString() << " on "
                << back.GetAsString();
        }
    }
    WxSettings::SetSystemColours(false);
}

TEST_F(DisplayServicesTest, CurrencyWithoutPictureIsDrawnInThePixelFont) {
    const wxColour red(255, 0, 0), ink(0, 0, 102);
    wxBitmap* eur =
        WxBitmaps::GetValutaBitmap("EUR", red, ink, wxColour(), wxDefaultSize, wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(eur && eur->IsOk());
    EXPECT_EQ(eur->GetSize(), wxSize(7, 11));
    const wxImage image = eur->ConvertToImage();
    auto inked = [&](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == ink;
    };
    // E (111/100/110/100/111) at the left, U (101/101/101/101/111) at the right, R below.
    EXPECT_TRUE(inked(0, 0) && inked(2, 0) && !inked(1, 1) && inked(2, 4));
    EXPECT_TRUE(inked(4, 0) && !inked(5, 0) && inked(6, 0) && inked(5, 4));
    EXPECT_FALSE(inked(3, 0));
    EXPECT_TRUE(inked(2, 6) && inked(3, 6) && !inked(4, 6) && inked(4, 10));
    ASSERT_NE(eur->GetMask(), nullptr);

    // The same request is served from the cache; lower-case letters leave the cells blank.
    EXPECT_EQ(
        WxBitmaps::GetValutaBitmap("EUR", red, ink, wxColour(), wxDefaultSize, wxBITMAP_TYPE_BMP),
        eur);
    const wxImage blank = WxBitmaps::CurrencyCodeImage("eur", red, ink);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(blank.GetRed(x, y), 255);
    wxBitmap* other =
        WxBitmaps::GetValutaBitmap("EURO", red, ink, wxColour(), wxDefaultSize, wxBITMAP_TYPE_BMP);
    EXPECT_EQ(other->GetSize(), wxSize(1, 1));
}

TEST_F(DisplayServicesTest, RoleBitmapsComeFromTheArchiveAndShareAWrapper) {
    const wxBitmap& okay = WxBitmaps::ButtonCommitOkay();
    ASSERT_TRUE(okay.IsOk());
    EXPECT_GT(okay.GetWidth(), 1);
    EXPECT_NE(okay.GetMask(), nullptr);
    EXPECT_TRUE(WxBitmaps::AppIcon().IsOk());
    EXPECT_EQ(WxBitmaps::MenuBackground(250).GetWidth(), 250);
    EXPECT_EQ(WxBitmaps::MenuBackground(0).GetWidth(), 250);
    EXPECT_EQ(WxBitmaps::MenuBackground(300).GetWidth(), 300);

    WxSettings::SetSystemColours(true);
    WxBitmaps::Refresh();
    const wxBitmap popup = WxBitmaps::ButtonPopup();
    const wxBitmap more = WxBitmaps::ButtonMoreInfo();
    EXPECT_TRUE(popup.IsOk() && more.IsOk());
    EXPECT_GT(popup.GetWidth(), 1);
    // Both roles keep a bitmap of their own, recoloured differently.
    EXPECT_NE(popup.ConvertToImage().GetRed(0, 0), more.ConvertToImage().GetRed(0, 0));
    WxSettings::SetSystemColours(false);
    WxBitmaps::Refresh();
    EXPECT_EQ(WxBitmaps::GetBitmap("ontbreekt.bmp", wxColour(), wxColour(), wxColour(),
                                   wxDefaultSize, wxBITMAP_TYPE_BMP)
                  ->GetSize(),
              wxSize(1, 1));
}

TEST_F(DisplayServicesTest, NoteTextIsEscapedAndColoured) {
    const std::string colour = "#000066";
    EXPECT_EQ(WxControlNote::PageFor("regel 1\nJansen & <Zn>", colour),
              "<html><body><font color=\"#000066\">regel 1<br />Jansen &amp; &lt;Zn&gt;"
              "</font></body></html>");
    EXPECT_EQ(WxControlNote::PageFor("<html><body><p>al HTML</p></body></html>", colour),
              "<html><body><font color=\"#000066\"><p>al HTML</p></font></body></html>");

    BuildMain();
    FakeView& view = View();
    PlatformControl* note = factory->CreateNote(view.view());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(WxControlNote::getInstance(), As<WxControlNote>(note));
    note->SetText("Een <b>naam</b>");
    EXPECT_NE(As<WxControlNote>(note)->Page().find("&lt;b&gt;"), std::string::npos);
    note->DestroyControl();
    Flush();
    EXPECT_EQ(WxControlNote::getInstance(), nullptr);
}

}  // namespace

namespace {

// Escape on the main window closes a shown note as its close button does, and nothing else
// then; without a shown note it is the screen's (false here).
TEST_F(DisplayServicesTest, EscapeClosesAShownNoteThroughTheView) {
    BuildMain();
    FakeView& view = View();
    auto* note = As<WxControlNote>(factory->CreateNote(view.view()));
    note->SetText("Uitleg");
    EXPECT_FALSE(WxControlNote::CloseByEscape());
    note->Show();
    EXPECT_TRUE(WxControlNote::CloseByEscape());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Clicked"}));
    note->Hide();
    EXPECT_FALSE(WxControlNote::CloseByEscape());
    note->DestroyControl();
    Flush();
}

TEST_F(DisplayServicesTest, ShiftF1InTheNoteTextClosesItThroughTheView) {
    BuildMain();
    FakeView& view = View();
    auto* note = As<WxControlNote>(factory->CreateNote(view.view()));
    note->SetText("Uitleg");
    Key(note->Html(), wxEVT_CHAR, WXK_ESCAPE);
    Flush();
    EXPECT_TRUE(host.calls.empty());
    Key(note->Html(), wxEVT_CHAR, WXK_F1, keyStateShift);
    Flush();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Clicked"}));
    note->DestroyControl();
    Flush();
}

}  // namespace
