#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "platform/FocusHandler.h"
#include "platform/WxBitmaps.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/WxPlatformControl.h"
#include "platform/controls/WxCommitButton.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxControlScreen.h"
#include "platform/events/WxEventHandler.h"
#include "tests/platform/windows/WindowsHost.h"

// The X window of a top-level window; 0 before the toolkit made it. The toolkit's header is not
// part of the build, so its functions are looked up in the process.
inline unsigned long XWindowOf(wxWindow* window) {
    using WidgetWindow = void* (*)(void*);
    using Xid = unsigned long (*)(void*);
    static const auto widgetWindow =
        reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xid = reinterpret_cast<Xid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (!widgetWindow || !xid || !window) return 0;
    void* gdkWindow = widgetWindow(window->GetHandle());
    return gdkWindow ? xid(gdkWindow) : 0;
}

// A field that passes every key on, as a text field does with the program's own keys.
class FakeField : public wxPanel, public WxPlatformControl {
public:
    FakeField(wxWindow* parent, ControlListener* view) : WxPlatformControl(this, true) {
        wxPanel::Create(parent, GetId(), wxDefaultPosition, wxSize(40, 19), wxWANTS_CHARS);
        SetView(view);
    }
    bool AcceptsFocus() const override { return true; }
};

// A field of several lines, which takes Enter as a new line.
class FakeLines : public wxTextCtrl, public WxPlatformControl {
public:
    FakeLines(wxWindow* parent, ControlListener* view) : WxPlatformControl(this, true) {
        wxTextCtrl::Create(parent, GetId(), "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
        SetView(view);
    }
};

// A commit-bar button that counts its clicks.
class FakeButton : public wxButton, public WxPlatformControl, public WxCommitButton {
public:
    FakeButton(wxWindow* parent, eButtons kind, const char* label, ControlListener* view = nullptr)
        : WxPlatformControl(this, true), kind_(kind) {
        wxButton::Create(parent, GetId(), label);
        SetView(view);
    }
    eButtons GetButtonKind() const override { return kind_; }
    void DoClick() override { ++clicks; }
    int clicks = 0;

private:
    eButtons kind_;
};

// A factory with its event routing, a recording host and views that live for the test; every
// screen still open is ended afterwards.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = WxFactory::CreatePlatformFactory();
        WxEventHandler::Create();
        WxBitmaps::Refresh();
    }
    void TearDown() override {
        WxMessageDialog::SetModalHook({});
        while (WxControlScreen* screen = WxControlScreen::GetScreen(false))
            screen->DestroyControl();
        Flush();
        if (AbstractPlatformFactory::thePlatFact == factory)
            while (factory->IsBusy())
                factory->ShowBusy(nullptr, false);
        while (wxIsBusy())
            wxEndBusyCursor();
        WxEventHandler::Delete();
        if (AbstractPlatformFactory::thePlatFact) factory->DeletePlatformFactory();
    }
    // Lets the toolkit handle queued events and delete the windows destroyed meanwhile.
    static void Flush() {
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }
    FakeView& View() {
        views_.push_back(std::make_unique<FakeView>());
        return *views_.back();
    }
    WxPen& Pen() { return *WxFactory::pen; }
    template <class T>
    static T* As(PlatformControl* control) {
        return dynamic_cast<T*>(control);
    }
    // Processes a synthetic key event on a window; true when it was handled (not passed on).
    static bool Key(wxWindow* window, wxEventType type, int code, int modifiers = 0) {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.SetShiftDown(modifiers & keyStateShift);
        event.SetControlDown(modifiers & keyStateControl);
        event.SetAltDown(modifiers & keyStateAlt);
        event.SetEventObject(window);
        event.SetId(window->GetId());
        return window->GetEventHandler()->ProcessEvent(event);
    }
    static bool Mouse(wxWindow* window, wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetId(window->GetId());
        return window->GetEventHandler()->ProcessEvent(event);
    }

    // The main window with its panes, made through the factory as the screen engine does.
    struct MainParts {
        PlatformControl* main = nullptr;
        PlatformControl* menu = nullptr;
        PlatformControl* context = nullptr;
        PlatformControl* content = nullptr;
        PlatformControl* toolbar = nullptr;
        PlatformControl* menuPanel = nullptr;
        PlatformControl* contentPanel = nullptr;
        PlatformControl* commit = nullptr;
    };
    MainParts BuildMain() {
        MainParts p;
        p.main = factory->CreateMain(View().view(), "Velmora 2012");
        // The main view shows its window as soon as it is made, before its panes exist.
        p.main->Show();
        Pen().SetParentWindow(p.main);
        p.menu = factory->CreateMenu(View().view());
        p.context = factory->CreateContext(View().view());
        p.content = factory->CreateContent(View().view());
        p.toolbar = factory->CreateToolbar(View().view());
        Pen().SetParentWindow(p.menu);
        p.menuPanel = factory->CreatePanel(View().view());
        Pen().SetParentWindow(p.content);
        p.contentPanel = factory->CreatePanel(View().view());
        p.commit = factory->CreateCommit(View().view());
        Pen().SetParentWindow(p.main);
        return p;
    }
    static wxWindow* Window(PlatformControl* control) {
        auto* platform = dynamic_cast<WxPlatformControl*>(control);
        return platform ? platform->getWxHandle() : nullptr;
    }

    WindowsHost host;
    WxFactory* factory = nullptr;

private:
    std::vector<std::unique_ptr<FakeView>> views_;
};
