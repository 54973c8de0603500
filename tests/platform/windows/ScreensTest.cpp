#include "tests/platform/windows/WindowsFixture.h"

#include <functional>
#include <optional>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/controls/WxControlButton.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlMain.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlPopup.h"
#include "platform/controls/WxControlToolbar.h"

#include <X11/Xlib.h>

namespace {

using ScreensTest = WindowsTest;

TEST_F(ScreensTest, ScreensStackAndPopWithThePenParentRestored) {
    MainParts parts = BuildMain();
    auto* main = As<WxControlScreen>(parts.main);
    EXPECT_EQ(WxControlScreen::GetScreen(), main);
    EXPECT_EQ(factory->GetMainScreen(), parts.main);
    EXPECT_EQ(main->Menu(nullptr), As<WxControlMenu>(parts.menu));
    EXPECT_EQ(main->Content(nullptr), As<WxControlContent>(parts.content));
    EXPECT_EQ(main->Context(nullptr), As<WxControlContext>(parts.context));
    EXPECT_EQ(main->Toolbar(nullptr), As<WxControlToolbar>(parts.toolbar));

    PlatformControl* popup = factory->CreatePopup(View().view(), "Rekenhulp");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(WxControlScreen::GetScreen(), As<WxControlScreen>(popup));
    EXPECT_EQ(As<WxControlScreen>(popup)->PreviousScreen(), main);
    Pen().SetParentWindow(popup);
    popup->DestroyControl();
    EXPECT_EQ(WxControlScreen::GetScreen(), main);
    EXPECT_EQ(Pen().GetParentWindow(), parts.main);

    parts.main->DestroyControl();
    EXPECT_EQ(WxControlScreen::GetScreen(), nullptr);
    Flush();
    EXPECT_EQ(factory->GetMainScreen(), nullptr);
}

TEST_F(ScreensTest, MainWindowLaysOutItsPanesAtTheWantedSize) {
    MainParts parts = BuildMain();
    parts.main->LayoutMe();
    wxWindow* main = Window(parts.main);
    EXPECT_TRUE(main->IsShown());
    EXPECT_EQ(main->GetMinSize(), wxSize(WxMetrics::wxAPP_MAIN_X(), WxMetrics::wxAPP_MAIN_Y()));
    // Menu one third, the panes at the right two thirds, stacked.
    const wxRect menu = Window(parts.menu)->GetRect();
    const wxRect content = Window(parts.content)->GetRect();
    EXPECT_EQ(menu.x, 0);
    EXPECT_GE(content.x, menu.GetRight());
    EXPECT_NEAR(menu.width * 2, content.width, 4);
    EXPECT_LT(Window(parts.context)->GetRect().y, content.y);
    EXPECT_GT(Window(parts.toolbar)->GetRect().y, content.y);
    EXPECT_EQ(Window(parts.toolbar)->GetSize().y, WxMetrics::wxAPP_TOOLBAR_Y());
}

// Whether a pixel of the picture is drawn (not transparent).
bool Drawn(const wxImage& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight()) return false;
    return !picture.HasMask() || picture.GetRed(x, y) != picture.GetMaskRed() ||
           picture.GetGreen(x, y) != picture.GetMaskGreen() ||
           picture.GetBlue(x, y) != picture.GetMaskBlue();
}

// The commit buttons, made before the main window is first shown: no drawn pixel of the
// picture lies under the caption (a confirm button centres its caption over its picture, the
// next button puts the picture after the caption), and the face is measured in the device it
// is drawn in.
TEST_F(ScreensTest, NoPictureOfACommitButtonCoversItsCaption) {
    WxFonts fonts;
    ASSERT_TRUE(fonts.Init());
    MainParts parts = BuildMain();
    struct Case {
        eButtons kind;
        const char* caption;
    };
    const Case cases[] = {{eButtonOk, "OK"},
                          {eButtonContinue, "Verder"},
                          {eButtonSign, "Ondertekenen"},
                          {eButtonNext, "Volgende"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Pen().SetParentWindow(parts.commit);
        auto* button = As<WxControlButton>(factory->CreateButton(View().view(), c.kind, ""));
        Pen().SetParentWindow(parts.main);
        ASSERT_NE(button, nullptr);
        button->SetText(c.caption);
        ASSERT_TRUE(button->Face().IsOk());
        wxBitmap scratch(1, 1);
        wxMemoryDC dc(scratch);
        dc.SetFont(button->GetFont());
        wxCoord tw = 0;
        wxCoord th = 0;
        dc.GetMultiLineTextExtent(c.caption, &tw, &th);
        const wxBitmap& bitmap = c.kind == eButtonNext   ? WxBitmaps::ButtonCommitNext()
                                 : c.kind == eButtonSign ? WxBitmaps::ButtonCommitOnderteken()
                                                         : WxBitmaps::ButtonCommitOkay();
        const wxImage picture = bitmap.ConvertToImage();
        const ButtonFaceLayout l =
            WxControlButton::FaceLayout(c.kind, tw, th, picture.GetWidth(), picture.GetHeight());
        EXPECT_EQ(button->Face().GetSize(), l.face);
        int covered = 0;
        for (int y = l.text.y; y < l.text.y + th; ++y)
            for (int x = l.text.x; x < l.text.x + tw; ++x)
                if (Drawn(picture, x - l.picture.x, y - l.picture.y)) ++covered;
        EXPECT_EQ(covered, 0);
    }
}

TEST_F(ScreensTest, UserCloseIsVetoedWhileTheMainViewRefusesToExit) {
    FakeView& view = View();
    PlatformControl* main = factory->CreateMain(view.view(), "Velmora 2012");
    view.exitAllowed = false;
    wxCloseEvent close(wxEVT_CLOSE_WINDOW);
    close.SetCanVeto(true);
    close.SetEventObject(Window(main));
    Window(main)->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto());
    EXPECT_EQ(WxControlScreen::GetScreen(), As<WxControlScreen>(main));
    EXPECT_FALSE(As<WxControlMain>(main)->IsClosing());

    view.exitAllowed = true;
    wxCloseEvent again(wxEVT_CLOSE_WINDOW);
    again.SetCanVeto(true);
    again.SetEventObject(Window(main));
    Window(main)->GetEventHandler()->ProcessEvent(again);
    EXPECT_FALSE(again.GetVeto());
    EXPECT_EQ(WxControlScreen::GetScreen(), nullptr);
    Flush();
}

// Activated again, the main window and a popup give the focus back to the control that had it
// when they were deactivated, unless the focus was moved to another control of the same window
// meanwhile: the question a refusing box points at is focused as the box closes, and on X the
// window manager hands the activation back only a moment later.
TEST_F(ScreensTest, ActivationRestoresTheFocusOfAControlThatStillExists) {
    MainParts parts = BuildMain();
    auto* elsewhere = new wxFrame(nullptr, wxID_ANY, "Elders");
    auto* outside = new FakeField(elsewhere, View().view());
    auto check = [&](wxWindow* window, const std::function<void(wxActivateEvent&)>& handle) {
        auto* field = new FakeField(window, View().view());
        auto* other = new FakeField(window, View().view());
        auto activate = [&](bool on) {
            wxActivateEvent event(wxEVT_ACTIVATE, on, window->GetId());
            event.SetEventObject(window);
            handle(event);
        };
        // Moved to a control of another window meanwhile: back to the field.
        FocusHandler::SetFocus(field, false);
        activate(false);
        FocusHandler::SetFocus(outside, false);
        activate(true);
        EXPECT_EQ(FocusHandler::getFocusControl(), field);
        // Moved to another control of this window meanwhile: that one keeps it.
        activate(false);
        FocusHandler::SetFocus(other, false);
        activate(true);
        EXPECT_EQ(FocusHandler::getFocusControl(), other);
        // The remembered control ended meanwhile.
        FocusHandler::SetFocus(field, false);
        activate(false);
        field->DestroyControl();
        FocusHandler::SetFocus(other, false);
        activate(true);
        EXPECT_EQ(FocusHandler::getFocusControl(), other);
    };
    {
        SCOPED_TRACE("main window");
        auto* main = As<WxControlMain>(parts.main);
        check(Window(parts.contentPanel), [&](wxActivateEvent& e) { main->WxOnActivate(e); });
    }
    {
        SCOPED_TRACE("popup");
        auto* popup = As<WxControlPopup>(factory->CreatePopup(View().view(), "Hypotheek"));
        check(Window(popup), [&](wxActivateEvent& e) { popup->WxOnActivate(e); });
    }
    outside->DestroyControl();
    elsewhere->Destroy();
}

// A message box takes the focus from the window below it, which the window manager activates
// again once the box has gone, when it gets round to it: perhaps only after the box's caller has
// put the focus on another control (the question a refused screen asks for). That control keeps
// it, in the main window and in a popup alike.
TEST_F(ScreensTest, TheFocusMovedAfterAMessageBoxOutlivesALateActivation) {
    MainParts parts = BuildMain();
    const auto check = [&](WxControlScreen* screen, wxWindow* window,
                           const std::function<void(wxActivateEvent&)>& handle) {
        auto* field = new FakeField(window, View().view());
        auto* question = new FakeField(window, View().view());
        const auto activate = [&](bool on) {
            wxActivateEvent event(wxEVT_ACTIVATE, on, window->GetId());
            event.SetEventObject(window);
            handle(event);
        };
        FocusHandler::SetFocus(field, false);
        WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
            activate(false);  // the box has the focus
            box.Press(wxID_OK);
            return box.Answer();
        });
        PlatformControl* box = factory->CreateMessage(nullptr, "Geef antwoord op de vraag.",
                                                      eMsgError, eMsgStyleOk, nullptr, 0);
        box->Show();
        box->DestroyControl();
        FocusHandler::SetFocus(question, false);
        activate(true);
        EXPECT_EQ(FocusHandler::getFocusControl(), question) << screen->Title();
    };
    auto* main = As<WxControlMain>(parts.main);
    check(main, main, [&](wxActivateEvent& event) { main->WxOnActivate(event); });
    auto* popup = As<WxControlPopup>(factory->CreatePopup(View().view(), "Hypotheek"));
    check(popup, popup, [&](wxActivateEvent& event) { popup->WxOnActivate(event); });
}

struct PopupCase {
    int content;  // height of the content pane
    int expected;
};

TEST_F(ScreensTest, PopupTakesItsContentHeightWithinItsLimits) {
    BuildMain();
    const int py = WxMetrics::wxAPP_POPUP_Y();
    const int toolbar = WxMetrics::wxAPP_TOOLBAR_Y();
    const PopupCase cases[] = {
        {10, py},
        {py - toolbar - 9 + 40, py + 40},
        // No cap at a fixed height: a long screen opens whole, and the popup keeps to the
        // desktop's work area once it is laid out (FitToContent).
        {2 * py, 2 * py + toolbar + 9},
    };
    for (const PopupCase& c : cases) {
        PlatformControl* popup = factory->CreatePopup(View().view(), "Rekenhulp");
        Pen().SetParentWindow(popup);
        PlatformControl* content = factory->CreateContent(View().view());
        Window(content)->SetMinSize(wxSize(-1, c.content));
        As<WxControlPopup>(popup)->InitializeSizer();
        EXPECT_EQ(Window(popup)->GetSize().y, c.expected) << c.content;
        EXPECT_EQ(Window(popup)->GetSize().x, WxMetrics::wxAPP_POPUP_X());
        EXPECT_EQ(Window(popup)->GetMaxSize(), wxDefaultSize);
        popup->DestroyControl();
    }
    // A pane that holds a panel: the panel's height counts, not the pane's own minimum (the
    // height the popup was made with), so that a long screen opens at the maximum height.
    for (const PopupCase& c : cases) {
        PlatformControl* popup = factory->CreatePopup(View().view(), "Hypotheek");
        Pen().SetParentWindow(popup);
        PlatformControl* content = factory->CreateContent(View().view());
        Pen().SetParentWindow(content);
        PlatformControl* panel = factory->CreatePanel(View().view());
        Window(content)->SetMinSize(wxSize(-1, py));
        Window(panel)->SetMinSize(wxSize(-1, c.content));
        WxPlatformControl::DoLayoutMe(As<WxPlatformControl>(popup));
        EXPECT_EQ(Window(popup)->GetSize().y, c.expected) << "panel " << c.content;
        popup->DestroyControl();
    }
}

TEST_F(ScreensTest, PopupRefusingToExitStaysOpen) {
    BuildMain();
    FakeView& view = View();
    PlatformControl* popup = factory->CreatePopup(view.view(), "Rekenhulp");
    view.exitAllowed = false;
    wxCloseEvent close(wxEVT_CLOSE_WINDOW);
    close.SetCanVeto(true);
    As<WxControlPopup>(popup)->WxOnClose(close);
    EXPECT_TRUE(close.GetVeto());
    EXPECT_EQ(WxControlScreen::GetScreen(), As<WxControlScreen>(popup));
}

TEST_F(ScreensTest, ContextTextKeepsOnePrefixAndFollowsTheLayout) {
    MainParts parts = BuildMain();
    auto* context = As<WxControlContext>(parts.context);
    context->SetText("Inkomen");
    context->SetText("Inkomen");
    EXPECT_EQ(context->ContextText(), "   Inkomen");
}

TEST_F(ScreensTest, ToolbarSpreadsItsButtonsOverItsWidth) {
    MainParts parts = BuildMain();
    wxWindow* bar = Window(parts.toolbar);
    auto* first = new FakeButton(bar, eButtonQuit, "Stop", View().view());
    auto* second = new FakeButton(bar, eButtonHelp, "Help", View().view());
    parts.main->LayoutMe();
    EXPECT_EQ(first->GetPosition().x, 0);
    EXPECT_EQ(second->GetRect().GetRight() + 1, bar->GetClientSize().x);
}

TEST_F(ScreensTest, ALineScrollMovesOneControlHeightAndStopsAtTheEnd) {
    MainParts parts = BuildMain();
    WxControlScrolledFrame* content = As<WxControlContent>(parts.content)->ScrollArea();
    Window(parts.contentPanel)->SetMinSize(wxSize(50, 2000));
    parts.main->LayoutMe();
    auto scroll = [&](wxEventType type) {
        wxScrollWinEvent event(type, 0, wxVERTICAL);
        event.SetEventObject(content);
        content->GetEventHandler()->ProcessEvent(event);
        int x = 0, y = 0;
        content->GetViewStart(&x, &y);
        return y;
    };
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEDOWN), WxMetrics::wxAPP_CONTROL_Y());
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEUP), 0);
    EXPECT_EQ(scroll(wxEVT_SCROLLWIN_LINEUP), 0);
    EXPECT_LE(content->GetVirtualSize().x, content->GetSize().x);
}

}  // namespace

namespace {

TEST_F(ScreensTest, PopupSitsRightOfCentreAtAQuarterOfTheFreeHeight) {
    PlatformControl* main = factory->CreateMain(View().view(), "Velmora 2012");
    Window(main)->SetSize(100, 50, 800, 600);
    PlatformControl* popup = factory->CreatePopup(View().view(), "Rekenhulp");
    const wxRect p = Window(main)->GetRect();
    const int px = WxMetrics::wxAPP_POPUP_X();
    const int py = WxMetrics::wxAPP_POPUP_Y();
    EXPECT_EQ(Window(popup)->GetPosition(),
              wxPoint(p.x + 30 + (p.width - 1 - px) / 2, p.y + (p.height - 1 - py) / 4));
    EXPECT_EQ(Window(popup)->GetParent(), Window(main));
}

// A window centred on the main window stays on the desktop's work area: the file manager,
// widened for its columns beyond the main window, began left of the screen's edge.
TEST_F(ScreensTest, AWindowCentredOnTheMainWindowStaysOnTheScreen) {
    PlatformControl* main = factory->CreateMain(View().view(), "Velmora 2012");
    Window(main)->SetSize(0, 0, 800, 600);
    Window(main)->Show();
    const wxRect over = Window(main)->GetScreenRect();
    const wxRect work = wxDisplay(0u).GetClientArea();
    struct Case {
        wxSize size;
        wxPoint at;
    };
    const Case cases[] = {
        {{400, 300}, {over.x + 200, over.y + 150}},  // smaller: centred
        {{work.width - 10, 300}, {work.x, over.y + 150}},
        {{400, work.height - 10}, {over.x + 200, work.y}},
    };
    for (const Case& c : cases) {
        wxDialog dialog(Window(main), wxID_ANY, "Aangifte openen", wxDefaultPosition, c.size);
        WxControlScreen::CentreOnMainWindow(dialog);
        EXPECT_EQ(dialog.GetPosition(), c.at) << c.size.x << "x" << c.size.y;
        EXPECT_TRUE(work.Contains(dialog.GetRect())) << c.size.x << "x" << c.size.y;
    }
}

}  // namespace

namespace {

// Where the window's inside stands on the screen while the X server shows it; none while it
// is not shown.
std::optional<wxPoint> ShownAt(Display* display, wxWindow* window) {
    const unsigned long xWindow = XWindowOf(window);
    if (!display || !xWindow) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xWindow, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, xWindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return wxPoint(x, y);
}

// A popup closes as the program closes it (hidden first, ended a moment later): the next
// popups show where they are placed from the moment they show, and the main window's place
// stays its own. The window manager sets a hidden window's frame to nothing; taken as the
// frame of every window, it made the next popup show for a moment at the top left of the
// screen, and the main window's place read a title bar too low, so that every later popup
// stood that much below the middle.
TEST_F(ScreensTest, PopupsOpenedOneAfterAnotherShowWhereTheyArePlaced) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // Lets the toolkit, the X server and the window manager settle for the time given; each
    // place where the window showed meanwhile is kept.
    const auto settle = [display](int milliseconds, wxWindow* watched,
                                  std::vector<wxPoint>* places) {
        for (int waited = 0; waited < milliseconds; waited += 5) {
            wxTheApp->Yield(true);
            XSync(display, False);
            if (watched && places)
                if (const auto at = ShownAt(display, watched);
                    at && (places->empty() || places->back() != *at))
                    places->push_back(*at);
            wxMilliSleep(5);
        }
    };
    PlatformControl* main = factory->CreateMain(View().view(), "Velmora 2012");
    Window(main)->SetSize(100, 50, 800, 600);
    main->Show();
    settle(300, nullptr, nullptr);
    for (int opening = 1; opening <= 3; ++opening) {
        PlatformControl* popup = factory->CreatePopup(View().view(), "Bestanden");
        wxWindow* window = Window(popup);
        std::vector<wxPoint> places;
        popup->Show();
        const wxPoint placed = window->GetPosition();
        settle(400, window, &places);
        ASSERT_FALSE(places.empty()) << "opening " << opening << " never showed";
        // One place, inside the frame at the place the program gave it.
        for (const wxPoint& at : places)
            EXPECT_EQ(at, places.front())
                << "opening " << opening << " showed at " << at.x << "," << at.y << " and at "
                << places.front().x << "," << places.front().y;
        const wxPoint inside = places.back() - placed;
        EXPECT_TRUE(inside.x >= 0 && inside.x <= 10 && inside.y >= 0 && inside.y <= 40)
            << "opening " << opening << " placed at " << placed.x << "," << placed.y
            << ", shown at " << places.back().x << "," << places.back().y;
        window->Hide();
        settle(200, nullptr, nullptr);
        popup->DestroyControl();
        Flush();
    }
    // Moved by the program, the main window reads the place it was given.
    Window(main)->Move(120, 70);
    settle(300, nullptr, nullptr);
    EXPECT_EQ(Window(main)->GetPosition(), wxPoint(120, 70));
    XCloseDisplay(display);
}

}  // namespace
