#include "platform/WxSettings.h"

#include <wx/tooltip.h>

#include "platform/WxBitmaps.h"
#include "platform/WxFactory.h"
#include "platform/api/PlatformHost.h"

bool WxSettings::_useRescaling = false;
bool WxSettings::_useTooltipInfo = true;
bool WxSettings::_useScreenReader = false;
bool WxSettings::_useSystemColours = false;
bool WxSettings::_useNoColours = false;

void WxSettings::Reset() {
    _useRescaling = false;
    _useTooltipInfo = true;
    _useScreenReader = false;
    _useSystemColours = false;
    _useNoColours = false;
}

void WxSettings::SetRescaling(bool on) {
    if (on == _useRescaling) return;
    _useRescaling = on;
    WxBitmaps::Refresh();
    if (auto* factory = WxFactory::Get()) factory->ReloadFonts();
}

void WxSettings::SetTooltipInfo(bool on) {
    _useTooltipInfo = on;
    wxToolTip::Enable(on);
}

void WxSettings::SetScreenReader(bool /*on*/) {
    _useScreenReader = false;
    PlatformHost::get().SetValueFieldsAcceptFocus(false);
}

bool WxSettings::SetSystemColours(bool on) {
    if (on == _useSystemColours) return false;
    _useSystemColours = on;
    return true;
}

bool WxSettings::SetNoColours(bool on) {
    if (on == _useNoColours) return false;
    _useNoColours = on;
    return true;
}

bool WxSettings::ChangeColourSettings() {
    const bool changed = SetSystemColours(true);
    if (changed)
        if (auto* factory = WxFactory::Get()) factory->RefreshColors();
    return changed;
}

bool WxSettings::RestoreColourSettings() {
    const bool changed = SetSystemColours(false);
    if (changed)
        if (auto* factory = WxFactory::Get()) factory->RefreshColors();
    return changed;
}
