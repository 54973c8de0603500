#include "platform/WxSettings.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/tooltip.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "platform/WxBitmaps.h"
#include "platform/WxFactory.h"
#include "platform/api/PlatformHost.h"

bool WxSettings::_useRescaling = false;
bool WxSettings::_useTooltipInfo = true;
bool WxSettings::_useScreenReader = false;
bool WxSettings::_useSystemColours = false;
bool WxSettings::_useNoColours = false;

namespace {

// The tooltips of the living windows, shown or not as the setting says, by window. An entry of
// a window that has ended is dropped when its address is reused or in a sweep; a sweep runs once
// the table has doubled since the last one, so that a control made costs a constant time however
// many windows have tooltips.
struct KeptToolTip {
    wxWeakRef<wxWindow> window;
    wxString tip;
};
std::unordered_map<const wxWindow*, KeptToolTip> gToolTips;
std::size_t gSweepAt = 64;

void sweepToolTips() {
    std::erase_if(gToolTips, [](const auto& entry) { return !entry.second.window; });
    gSweepAt = std::max<std::size_t>(64, 2 * gToolTips.size());
}

void applyToolTip(wxWindow* window, const wxString& tip) {
    if (WxSettings::UseTooltipInfo() && !tip.empty())
        window->SetToolTip(tip);
    else
        window->UnsetToolTip();
}

const char* const kGroup = "/Weergave";
const char* const kSystemColoursKey = "Systeemkleuren";
const char* const kTooltipsKey = "Hulpteksten";

}  // namespace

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
    sweepToolTips();
    for (const auto& entry : gToolTips)
        applyToolTip(entry.second.window.get(), entry.second.tip);
}

void WxSettings::ShowToolTip(wxWindow* window, const wxString& tip) {
    if (!window) return;
    if (tip.empty()) {
        gToolTips.erase(window);
    } else {
        gToolTips.insert_or_assign(window, KeptToolTip{window, tip});
        if (gToolTips.size() >= gSweepAt) sweepToolTips();
    }
    applyToolTip(window, tip);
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

std::unique_ptr<wxFileConfig> WxSettings::SettingsFile() {
    return std::make_unique<wxFileConfig>(wxString(), wxString(), "Korvandel.conf", wxString(),
                                          wxCONFIG_USE_LOCAL_FILE);
}

void WxSettings::Keep(bool systemColours, bool tooltips) {
    // The settings apply to this run whether or not they could be kept; the toolkit's
    // complaint about an unwritable file would only interrupt the user.
    wxLogNull quiet;
    std::unique_ptr<wxFileConfig> file = SettingsFile();
    file->SetPath(kGroup);
    file->Write(kSystemColoursKey, systemColours);
    file->Write(kTooltipsKey, tooltips);
    file->Flush();
}

bool WxSettings::Kept(bool& systemColours, bool& tooltips) {
    wxLogNull quiet;
    std::unique_ptr<wxFileConfig> file = SettingsFile();
    if (!file->HasGroup(kGroup)) return false;
    file->SetPath(kGroup);
    bool found = file->Read(kSystemColoursKey, &systemColours);
    found = file->Read(kTooltipsKey, &tooltips) && found;
    return found;
}
