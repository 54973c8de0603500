/*
 * Passes the palette and the display switches on to WxColors and WxSettings, and tells windows
 * about new fonts or colours. Each switch setter first compares with the current state, so
 * repeating a call changes nothing, and returns the state read back afterwards, not the value
 * asked for. Methods that need the main window find it through mainScreen and allow for there
 * being none.
 */
#include "platform/WxDisplaySettings.h"

#include <wx/toplevel.h>

#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxPlatformControl.h"
#include "platform/WxSettings.h"
#include "platform/api/PlatformHost.h"

namespace {

// The main window's control, kept by the controls' part of the same factory.
PlatformControl* mainScreen(WxDisplaySettings& part) {
    // A cast across the bases of the factory object: null when this part does not belong to an
    // object that is also a WxControlFactory.
    auto* controls = dynamic_cast<WxControlFactory*>(&part);
    return controls ? controls->MainScreen() : nullptr;
}

}  // namespace

void WxDisplaySettings::SetColor(eColoredItems item, int red, int green, int blue) {
    // The casts keep the low eight bits of each value: 256 becomes 0 and -1 becomes 255.
    WxColors::SetColor(item,
                       wxColour(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                static_cast<unsigned char>(blue)));
}

bool WxDisplaySettings::UseRescaling() {
    return WxSettings::UseRescaling();
}

bool WxDisplaySettings::SetRescaling(bool on) {
    if (on != UseRescaling()) {
        auto* main = dynamic_cast<WxPlatformControl*>(mainScreen(*this));
        auto* frame = main ? dynamic_cast<wxTopLevelWindow*>(main->getWxHandle(false)) : nullptr;
        // Without a frame the setting still changes and the content is still reloaded; only the
        // full-screen switch and the repaint are skipped.
        if (frame) frame->ShowFullScreen(on, wxFULLSCREEN_ALL);
        WxSettings::SetRescaling(on);
        PlatformHost::get().ReloadContent();
        if (frame) frame->Refresh(true);
    }
    return UseRescaling();
}

bool WxDisplaySettings::UseSystemColors() {
    return WxSettings::UseSystemColours();
}

bool WxDisplaySettings::SetSystemColors(bool on) {
    if (on != UseSystemColors()) {
        if (on)
            WxSettings::ChangeColourSettings();
        else
            WxSettings::RestoreColourSettings();
        // Keep takes both values, so the unchanged tooltip switch is passed along.
        WxSettings::Keep(UseSystemColors(), UseTooltipInfo());
    }
    return UseSystemColors();
}

bool WxDisplaySettings::UseScreenReader() {
    return WxSettings::UseScreenReader();
}

bool WxDisplaySettings::SetScreenReader(bool on) {
    if (on != UseScreenReader()) WxSettings::SetScreenReader(on);
    return UseScreenReader();
}

bool WxDisplaySettings::UseTooltipInfo() {
    return WxSettings::UseTooltipInfo();
}

bool WxDisplaySettings::SetTooltipInfo(bool on) {
    if (on != UseTooltipInfo()) {
        WxSettings::SetTooltipInfo(on);
        WxSettings::Keep(UseSystemColors(), UseTooltipInfo());
    }
    return UseTooltipInfo();
}

void WxDisplaySettings::UseKeptSettings() {
    bool systemColours = false;
    bool tooltips = true;
    if (!WxSettings::Kept(systemColours, tooltips)) return;
    if (systemColours != UseSystemColors()) WxSettings::SetSystemColours(systemColours);
    if (tooltips != UseTooltipInfo()) WxSettings::SetTooltipInfo(tooltips);
}

void WxDisplaySettings::ReloadFonts() {
    WxFonts* fonts = WxFactory::_theFonts;
    if (!fonts) return;
    fonts->Unload();
    fonts->Init();
    // The lambda cannot call itself by name, so it is handed itself as the second argument; a
    // window handles the event before its children do.
    auto notify = [](wxWindow* window, auto& self) -> void {
        wxCommandEvent event(wxEVT_MY_FONT_CHANGED);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        for (wxWindow* child : window->GetChildren())
            self(child, self);
    };
    for (wxWindow* top : wxTopLevelWindows)
        notify(top, notify);
    // The main window gets the event by itself after the walk, once the windows visited there have
    // handled theirs.
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen(*this));
    if (wxWindow* window = main ? main->getWxHandle(false) : nullptr) {
        wxCommandEvent event(wxEVT_MY_FONT_CHANGED);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

void WxDisplaySettings::RefreshColors() {
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen(*this));
    wxWindow* window = main ? main->getWxHandle(false) : nullptr;
    if (!window) return;
    wxSysColourChangedEvent event;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}
