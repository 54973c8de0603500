// The display settings of WxFactory: the palette, full-screen rescaling, the system's colours,
// the screen reader and the tooltips, and telling the windows about new fonts and colours.

#include <wx/toplevel.h>

#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxPlatformControl.h"
#include "platform/WxSettings.h"
#include "platform/api/PlatformHost.h"

void WxFactory::SetColor(eColoredItems item, int red, int green, int blue) {
    WxColors::SetColor(item,
                       wxColour(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                static_cast<unsigned char>(blue)));
}

bool WxFactory::UseRescaling() {
    return WxSettings::UseRescaling();
}

bool WxFactory::SetRescaling(bool on) {
    if (on != UseRescaling()) {
        auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
        auto* frame = main ? dynamic_cast<wxTopLevelWindow*>(main->getWxHandle(false)) : nullptr;
        if (frame) frame->ShowFullScreen(on, wxFULLSCREEN_ALL);
        WxSettings::SetRescaling(on);
        PlatformHost::get().ReloadContent();
        if (frame) frame->Refresh(true);
    }
    return UseRescaling();
}

bool WxFactory::UseSystemColors() {
    return WxSettings::UseSystemColours();
}

bool WxFactory::SetSystemColors(bool on) {
    if (on != UseSystemColors()) {
        if (on)
            WxSettings::ChangeColourSettings();
        else
            WxSettings::RestoreColourSettings();
    }
    return UseSystemColors();
}

bool WxFactory::UseScreenReader() {
    return WxSettings::UseScreenReader();
}

bool WxFactory::SetScreenReader(bool on) {
    if (on != UseScreenReader()) WxSettings::SetScreenReader(on);
    return UseScreenReader();
}

bool WxFactory::UseTooltipInfo() {
    return WxSettings::UseTooltipInfo();
}

bool WxFactory::SetTooltipInfo(bool on) {
    if (on != UseTooltipInfo()) WxSettings::SetTooltipInfo(on);
    return UseTooltipInfo();
}

void WxFactory::ReloadFonts() {
    if (!_theFonts) return;
    _theFonts->Unload();
    _theFonts->Init();
    auto notify = [](wxWindow* window, auto& self) -> void {
        wxCommandEvent event(wxEVT_MY_FONT_CHANGED);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        for (wxWindow* child : window->GetChildren())
            self(child, self);
    };
    for (wxWindow* top : wxTopLevelWindows)
        notify(top, notify);
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
    if (wxWindow* window = main ? main->getWxHandle(false) : nullptr) {
        wxCommandEvent event(wxEVT_MY_FONT_CHANGED);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

void WxFactory::RefreshColors() {
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
    wxWindow* window = main ? main->getWxHandle(false) : nullptr;
    if (!window) return;
    wxSysColourChangedEvent event;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}
