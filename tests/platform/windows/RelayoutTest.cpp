// A refresh lays the screen out anew only when something a layout reads has changed: a value
// typed into a field keeps the layout as it is, while a line shown or hidden, a text that grows
// and a row added to or taken from a block move the lines below it exactly as a full layout does.

#include "tests/platform/windows/WindowsFixture.h"

#include <functional>
#include <string>

#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

class RelayoutTest : public WindowsTest {
protected:
    struct Line {
        FakeView* view = nullptr;
        PlatformControl* row = nullptr;
        PlatformControl* label = nullptr;
        PlatformControl* field = nullptr;
    };
    // A line of the content panel: a label and a field beside it.
    Line MakeLine(int at, const char* text) {
        Line line;
        line.view = &View();
        Pen().SetParentWindow(parts.contentPanel);
        Pen().SetPos(at, 0);
        line.row = factory->CreateRow(line.view->view(), 1);
        Pen().SetParentWindow(line.row);
        Pen().SetPos(0, 0);
        line.label = factory->CreateLabel(View().view(), 30, eTextAlignLeft, eTextStylePlain);
        line.label->SetText(text);
        Pen().SetPos(0, 32);
        line.field = factory->CreateIText(View().view(), 20, 20, eInputFilterNone);
        return line;
    }
    // The main window with three lines, the middle one hidden, shown and laid out.
    void MakeScreen() {
        parts = BuildMain();
        first = MakeLine(0, "Naam");
        middle = MakeLine(1, "Postcode");
        last = MakeLine(2, "Woonplaats");
        middle.view->visible = false;
        parts.main->LayoutMe();
        Settle();
        // The window has its size on the display now: the refresh after that lays it out.
        parts.main->LayoutMe();
        Settle();
    }
    // Lets the display map, size and paint the windows.
    static void Settle() {
        for (int i = 0; i < 10; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
    }
    // Where every window inside the window stands, and whether it is shown.
    static void Places(wxWindow* window, std::vector<std::string>& out) {
        const wxRect r = window->GetRect();
        out.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                      std::to_string(r.width) + "x" + std::to_string(r.height) +
                      (window->IsShown() ? "" : " hidden"));
        for (wxWindow* child : window->GetChildren())
            if (!child->IsTopLevel()) Places(child, out);
    }
    std::vector<std::string> Places() {
        std::vector<std::string> out;
        Places(Window(parts.main), out);
        return out;
    }
    static int Top(const Line& line) { return Window(line.row)->GetPosition().y; }

    MainParts parts;
    Line first, middle, last;
};

TEST_F(RelayoutTest, ARefreshThatChangesNoSizeLaysNothingOut) {
    MakeScreen();
    const std::vector<std::string> before = Places();
    const unsigned long passes = WxPlatformControl::LayoutPasses();

    parts.main->LayoutMe();
    auto* text = dynamic_cast<wxTextCtrl*>(Window(first.field));
    ASSERT_NE(text, nullptr);
    text->ChangeValue("320001");
    parts.main->LayoutMe();
    Settle();
    parts.main->LayoutMe();

    EXPECT_EQ(WxPlatformControl::LayoutPasses(), passes);
    EXPECT_EQ(Places(), before);
}

// Each change, made after the screen was laid out, and whether it moves the last line down (or
// else up). After the refresh every window stands where a full layout puts it.
TEST_F(RelayoutTest, TheLayoutFollowsEachChangeOfSizeOrVisibility) {
    struct Case {
        const char* change;
        std::function<void()> make;
        bool lastMovesDown;
    };
    const Case cases[] = {
        {"a line shown by a typed value", [this] { middle.view->visible = true; }, true},
        {"a line hidden", [this] { first.view->visible = false; }, false},
        {"a text grown over more lines",
         [this] {
             first.label->SetText(
                 "Naam zoals die in het paspoort staat, met alle voornamen en de "
                 "achternaam van de geboorte, ook wanneer u een andere naam gebruikt");
         },
         true},
        {"a row added to the block",
         [this] {
             const Line added = MakeLine(2, "Land");
             added.row->PlaceBefore(last.row);
         },
         true},
        {"a row taken from the block", [this] { first.row->DestroyControl(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        MakeScreen();
        const int lastTop = Top(last);
        const unsigned long passes = WxPlatformControl::LayoutPasses();

        c.make();
        parts.main->LayoutMe();
        Settle();

        EXPECT_GT(WxPlatformControl::LayoutPasses(), passes);
        if (c.lastMovesDown)
            EXPECT_GT(Top(last), lastTop);
        else
            EXPECT_LT(Top(last), lastTop);
        const std::vector<std::string> followed = Places();
        auto* screen = dynamic_cast<WxPlatformControl*>(WxControlScreen::GetScreen(false));
        ASSERT_NE(screen, nullptr);
        WxPlatformControl::DoLayoutMe(screen);
        Settle();
        EXPECT_EQ(followed, Places()) << "a full layout puts the windows elsewhere";

        parts.main->DestroyControl();
        Flush();
    }
}

}  // namespace
