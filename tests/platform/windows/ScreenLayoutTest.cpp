// What a user sees of a screen's rows: a label's text stands level with the text of the field
// beside it, and a masked code field shows every digit typed.

#include "tests/platform/windows/WindowsFixture.h"
#include "tests/support/Skip.h"

#include <dlfcn.h>

#include <algorithm>
#include <optional>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "platform/WxMetrics.h"

namespace {

class ScreenLayoutTest : public WindowsTest {
protected:
    // A row in the content panel of a main window, the pen on it.
    PlatformControl* Row() {
        parts = BuildMain();
        Pen().SetParentWindow(parts.contentPanel);
        Pen().SetPos(0, 0);
        PlatformControl* row = factory->CreateRow(View().view(), 1);
        Pen().SetParentWindow(row);
        return row;
    }
    // Lets the display map and paint the windows.
    static void Settle() {
        for (int i = 0; i < 10; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
    }
    // The lowest pixel row (in screen coordinates) of dark text inside the rectangle, as the
    // screen shows it; none when there is no text.
    static std::optional<int> LowestTextRow(const wxRect& rect) {
        if (rect.width < 1 || rect.height < 1) return std::nullopt;
        wxBitmap shot(rect.width, rect.height);
        {
            wxScreenDC screen;
            wxMemoryDC memory(shot);
            memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        }
        const wxImage image = shot.ConvertToImage();
        std::optional<int> lowest;
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
                if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300)
                    lowest = rect.y + y;
        return lowest;
    }

    MainParts parts;
};

TEST_F(ScreenLayoutTest, ALabelStandsLevelWithTheTextOfItsField) {
    Row();
    PlatformControl* label =
        factory->CreateLabel(View().view(), 30, eTextAlignLeft, eTextStylePlain);
    ASSERT_NE(label, nullptr);
    label->SetText("Naam");
    Pen().SetPos(0, 32);
    PlatformControl* field = factory->CreateIText(View().view(), 30, 30, eInputFilterNone);
    ASSERT_NE(field, nullptr);
    auto* text = dynamic_cast<wxTextCtrl*>(Window(field));
    ASSERT_NE(text, nullptr);
    text->ChangeValue("Naam");
    parts.main->LayoutMe();
    Settle();

    // The same word in both: its letters end on the baseline.
    const wxRect labelRect = Window(label)->GetScreenRect();
    wxRect fieldRect = Window(field)->GetScreenRect();
    fieldRect.Deflate(4, 1);
    const std::optional<int> labelLine = LowestTextRow(labelRect);
    const std::optional<int> fieldLine = LowestTextRow(fieldRect);
    ASSERT_TRUE(labelLine && fieldLine)
        << "no text on the screen: label " << labelRect.x << "," << labelRect.y << " "
        << labelRect.width << "x" << labelRect.height << ", field " << fieldRect.x << ","
        << fieldRect.y << " " << fieldRect.width << "x" << fieldRect.height;
    EXPECT_NEAR(*labelLine, *fieldLine, 1) << "the label stands above or below the field's text";
}

TEST_F(ScreenLayoutTest, ATextUnderASectionBandKeepsAGapToIt) {
    Row();
    PlatformControl* band =
        factory->CreateLabel(View().view(), 76, eTextAlignLeft, eTextStyleSection);
    band->SetText("Naam en geboortedatum");
    Pen().SetPos(1, 0);
    PlatformControl* label =
        factory->CreateLabel(View().view(), 30, eTextAlignLeft, eTextStylePlain);
    label->SetText("Naam");
    parts.main->LayoutMe();
    Settle();
    const wxRect bandRect = Window(band)->GetScreenRect();
    const wxRect labelRect = Window(label)->GetScreenRect();
    EXPECT_GE(labelRect.y, bandRect.GetBottom() + 3);
}

// The print options: a choice list and, on the next line, a section band. The band keeps a gap
// to the list's lower edge, as it does to a field.
TEST_F(ScreenLayoutTest, ASectionBandUnderAChoiceListKeepsAGapToIt) {
    parts = BuildMain();
    Pen().SetParentWindow(parts.contentPanel);
    Pen().SetPos(0, 0);
    PlatformControl* first = factory->CreateRow(View().view(), 1);
    Pen().SetParentWindow(first);
    Pen().SetPos(0, 0);
    PlatformControl* list = factory->CreateListbox(View().view(), 60, 0);
    ASSERT_NE(list, nullptr);
    Pen().SetParentWindow(parts.contentPanel);
    Pen().SetPos(1, 0);
    PlatformControl* second = factory->CreateRow(View().view(), 1);
    Pen().SetParentWindow(second);
    Pen().SetPos(0, 0);
    PlatformControl* band =
        factory->CreateLabel(View().view(), 76, eTextAlignLeft, eTextStyleSection);
    band->SetText("Waarheen?");
    parts.main->LayoutMe();
    Settle();
    const wxRect listRect = Window(list)->GetScreenRect();
    const wxRect rowRect = Window(second)->GetScreenRect();
    EXPECT_GE(rowRect.y, listRect.GetBottom() + 1 + WxMetrics::kFieldBorderY)
        << "list " << listRect.y << "+" << listRect.height << ", band row at " << rowRect.y;
}

// A line shown after the screen was laid out (a question that an answer brings up) gets its
// control then: it takes its place between the lines around it, on the screen and in the tab
// order (the order of its parent's children).
TEST_F(ScreenLayoutTest, ALineMadeAfterLayoutTakesItsPlaceOnScreenAndInTheTabOrder) {
    parts = BuildMain();
    auto line = [&](int row, const char* text) {
        Pen().SetParentWindow(parts.contentPanel);
        Pen().SetPos(row, 0);
        PlatformControl* made = factory->CreateRow(View().view(), 1);
        Pen().SetParentWindow(made);
        Pen().SetPos(0, 0);
        factory->CreateLabel(View().view(), 30, eTextAlignLeft, eTextStylePlain)->SetText(text);
        Pen().SetPos(0, 32);
        factory->CreateIText(View().view(), 20, 20, eInputFilterNone);
        return Window(made);
    };
    wxWindow* first = line(0, "Naam");
    wxWindow* last = line(2, "Woonplaats");
    parts.main->LayoutMe();
    Settle();
    wxWindow* middle = line(1, "Postcode");
    WxPlatformControl::getHandle(middle)->PlaceBefore(WxPlatformControl::getHandle(last));
    parts.main->LayoutMe();
    Settle();

    std::vector<wxWindow*> order;
    for (wxWindow* child : Window(parts.contentPanel)->GetChildren())
        if (child == first || child == middle || child == last) order.push_back(child);
    EXPECT_EQ(order, (std::vector<wxWindow*>{first, middle, last}));
    EXPECT_TRUE(middle->IsShown());
    EXPECT_GE(middle->GetPosition().y, first->GetRect().GetBottom());
    EXPECT_GE(last->GetPosition().y, middle->GetRect().GetBottom());
    EXPECT_GT(middle->GetSize().y, 0);
}

// The signing screen's code field: five digits in seven columns, masked.
TEST_F(ScreenLayoutTest, ACodeFieldShowsEveryMaskedDigit) {
    using EntryLayout = void* (*)(void*);
    using PixelSize = void (*)(void*, int*, int*);
    struct Area {
        int x, y, width, height;
    };
    using TextArea = void (*)(void*, Area*);
    const auto layoutOf =
        reinterpret_cast<EntryLayout>(dlsym(RTLD_DEFAULT, "gtk_entry_get_layout"));
    const auto pixelSize =
        reinterpret_cast<PixelSize>(dlsym(RTLD_DEFAULT, "pango_layout_get_pixel_size"));
    const auto textArea =
        reinterpret_cast<TextArea>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text_area"));
    if (!layoutOf || !pixelSize || !textArea) SKIP_OUTSIDE_CI("not the desktop toolkit");

    Row();
    Pen().SetPos(0, 32);
    PlatformControl* field = factory->CreateIPincode(View().view(), 5, 7, 0);
    ASSERT_NE(field, nullptr);
    auto* text = dynamic_cast<wxTextCtrl*>(Window(field));
    ASSERT_NE(text, nullptr);
    text->ChangeValue("12345");
    parts.main->LayoutMe();
    Settle();

    int shown = 0;
    int height = 0;
    pixelSize(layoutOf(text->GetHandle()), &shown, &height);
    Area area{};
    textArea(text->GetHandle(), &area);
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, area.width) << "the masked code is wider than the field shows";
}

}  // namespace
