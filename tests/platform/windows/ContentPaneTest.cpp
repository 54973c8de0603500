// The content pane lays out the panel of each content script, scrolled, and the commit bar fixed
// under it with the screen's buttons, also when the pane was laid out before the panel existed
// (the program's start-up) and when the next script replaces the panel.

#include "tests/platform/windows/WindowsFixture.h"

#include <chrono>
#include <thread>

#include <wx/sizer.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/WxMetrics.h"
#include "platform/controls/WxControlContent.h"

namespace {

class ContentPaneTest : public WindowsTest {
protected:
    // Lets the toolkit handle what the X server sends until the condition holds or the time is
    // up.
    template <class Condition>
    static void Pump(Condition done, int milliseconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        do {
            wxTheApp->Yield(true);
            Flush();
            if (done()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
    }
};

TEST_F(ContentPaneTest, EachNewPanelIsLaidOutWithTheCommitBar) {
    PlatformControl* main = factory->CreateMain(View().view(), "Velmora 2012");
    Pen().SetParentWindow(main);
    factory->CreateMenu(View().view());
    factory->CreateContext(View().view());
    PlatformControl* content = factory->CreateContent(View().view());
    factory->CreateToolbar(View().view());
    Pen().SetParentWindow(content);
    PlatformControl* commit = factory->CreateCommit(View().view());
    // The main window is laid out before the first script has made its panel and buttons.
    main->LayoutMe();
    Flush();

    wxWindow* pane = Window(content);
    for (int script = 0; script < 2; ++script) {
        SCOPED_TRACE(script);
        Pen().SetParentWindow(content);
        PlatformControl* panel = factory->CreatePanel(View().view());
        Pen().SetParentWindow(panel);
        Pen().SetPos(0, 0);
        PlatformControl* row = factory->CreateRow(View().view(), 1);
        new FakeField(Window(row), View().view());
        // Each screen's header makes its own buttons in the commit bar.
        auto* ok = new FakeButton(Window(commit), eButtonOk, "Bevestigen", View().view());
        main->LayoutMe();
        Flush();

        wxSizer* sizer = pane->GetSizer();
        ASSERT_NE(sizer, nullptr);
        wxWindow* area = As<WxControlContent>(content)->ScrollArea();
        ASSERT_NE(area->GetSizer(), nullptr);
        EXPECT_NE(area->GetSizer()->GetItem(Window(panel)), nullptr)
            << "the panel is not in the pane";
        EXPECT_NE(sizer->GetItem(area), nullptr);
        EXPECT_NE(sizer->GetItem(Window(commit)), nullptr) << "the commit bar is not in the pane";
        ASSERT_NE(Window(commit)->GetSizer(), nullptr);
        EXPECT_NE(Window(commit)->GetSizer()->GetItem(ok, true), nullptr)
            << "the button is not in the commit bar";
        EXPECT_GT(ok->GetSize().x, 10);
        // The panel takes the pane's width, and the commit bar lies under it.
        EXPECT_GE(Window(panel)->GetSize().x, pane->GetClientSize().x - 1);
        EXPECT_GE(Window(commit)->GetPosition().y, area->GetPosition().y + area->GetSize().y);
        // The next script ends this panel and makes its own.
        panel->DestroyControl();
        ok->Destroy();
        Flush();
    }
}

// A screen taller than the pane: its panel scrolls, its commit bar stays at the bottom of the pane
// (in sight however far the user scrolled), and a page or a line moves the panel only.
TEST_F(ContentPaneTest, CommitBarStaysAtTheBottomWhileTheScreenScrolls) {
    MainParts parts = BuildMain();
    auto* ok = new FakeButton(Window(parts.commit), eButtonOk, "Verder", View().view());
    Window(parts.contentPanel)->SetMinSize(wxSize(50, 3000));
    parts.main->LayoutMe();
    Flush();

    auto* content = As<WxControlContent>(parts.content);
    wxWindow* pane = Window(parts.content);
    wxWindow* bar = Window(parts.commit);
    WxControlScrolledFrame* area = content->ScrollArea();
    ASSERT_NE(area, nullptr);
    // Measured in the toolkit's own layout of the pane (the bar is the pane's child), not in
    // screen positions: the X server applies a new layout later than the toolkit makes it, and on
    // a loaded machine a screen position may still be that of the layout before.
    ASSERT_EQ(bar->GetParent(), pane);
    ASSERT_EQ(area->GetParent(), pane);
    auto barBottom = [&] { return bar->GetPosition().y + bar->GetSize().y; };
    auto viewStart = [&] {
        int x = 0, y = 0;
        area->GetViewStart(&x, &y);
        return y;
    };
    // The window manager may size the frame after the layout; the pane lays itself out again
    // when the size arrives, so wait (bounded; a loaded machine may take seconds) for that before
    // measuring.
    for (int i = 0; i < 500 && barBottom() != pane->GetClientSize().y; ++i) {
        wxYield();
        Flush();
        wxMilliSleep(20);
    }
    const int client = pane->GetClientSize().y;
    EXPECT_GT(bar->GetSize().y, 0);
    EXPECT_GE(ok->GetSize().x, 10);
    EXPECT_EQ(barBottom(), client) << "the commit bar lies after the end of the screen";
    // The panel scrolls above the bar, not under it.
    EXPECT_LE(area->GetPosition().y + area->GetSize().y, client - bar->GetSize().y);

    wxScrollWinEvent down(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    down.SetEventObject(pane);
    pane->GetEventHandler()->ProcessEvent(down);
    Flush();
    EXPECT_GT(viewStart(), 0);
    EXPECT_EQ(barBottom(), client);
    area->Scroll(-1, 100000);
    Flush();
    EXPECT_EQ(barBottom(), client);
}

// Wheel notches through the X server: each notch moves the screen as many line steps (one
// control height each) as the toolkit gives lines per notch, not three pixels.
TEST_F(ContentPaneTest, AWheelNotchScrollsLinesOfOneControlHeight) {
    MainParts parts = BuildMain();
    Window(parts.contentPanel)->SetMinSize(wxSize(50, 3000));
    parts.main->LayoutMe();
    Window(parts.main)->Raise();
    Flush();
    auto* content = As<WxControlContent>(parts.content);
    WxControlScrolledFrame* area = content->ScrollArea();
    ASSERT_NE(area, nullptr);
    auto viewStart = [&] {
        int x = 0, y = 0;
        area->GetViewStart(&x, &y);
        return y;
    };

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // Over the panel, as a user's pointer is.
    const wxPoint at = Window(parts.contentPanel)->GetScreenPosition() + wxPoint(20, 40);
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XSync(display, False);
    Pump([] { return false; }, 100);
    auto notch = [&](unsigned button) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
        XSync(display, False);
    };
    const int step = WxMetrics::wxAPP_CONTROL_Y();
    notch(5);
    Pump([&] { return viewStart() != 0; }, 2000);
    const int one = viewStart();
    ASSERT_GT(one, 0) << "the wheel did not scroll the screen";
    EXPECT_EQ(one % step, 0) << one;
    EXPECT_GE(one, step);
    notch(5);
    Pump([&] { return viewStart() != one; }, 2000);
    EXPECT_EQ(viewStart(), 2 * one);
    notch(4);
    Pump([&] { return viewStart() != 2 * one; }, 2000);
    EXPECT_EQ(viewStart(), one);
    XCloseDisplay(display);
}

// A field that takes the focus below the part of a tall screen in sight (Tab from the last field
// in sight) is scrolled into sight, so that the user sees what he types.
TEST_F(ContentPaneTest, AFieldTakingTheFocusOutOfSightIsScrolledIntoSight) {
    MainParts parts = BuildMain();
    wxWindow* panel = Window(parts.contentPanel);
    panel->SetMinSize(wxSize(50, 3000));
    auto* first = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 10), wxSize(80, 24));
    auto* low = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 2500), wxSize(80, 24));
    parts.main->LayoutMe();
    Window(parts.main)->Raise();
    Flush();
    WxControlScrolledFrame* area = As<WxControlContent>(parts.content)->ScrollArea();
    ASSERT_NE(area, nullptr);
    auto inSight = [&](wxWindow* field) {
        const wxRect rect(area->ScreenToClient(field->GetScreenPosition()), field->GetSize());
        return wxRect(area->GetClientSize()).Contains(rect);
    };
    first->SetFocus();
    Pump([&] { return wxWindow::FindFocus() == first; }, 2000);
    ASSERT_FALSE(inSight(low));

    low->SetFocus();
    Pump([&] { return wxWindow::FindFocus() == low && inSight(low); }, 2000);
    EXPECT_EQ(wxWindow::FindFocus(), low);
    EXPECT_TRUE(inSight(low)) << "the focused field stays out of sight";
    first->SetFocus();
    Pump([&] { return inSight(first); }, 2000);
    EXPECT_TRUE(inSight(first));
}

}  // namespace
