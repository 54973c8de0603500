#pragma once

#include "platform/api/DisplaySettings.h"

// The display settings of WxFactory: the palette, full-screen rescaling, the system's colours,
// the screen reader and the tooltips, and telling the windows about new fonts and colours.
class WxDisplaySettings : public virtual DisplaySettings {
public:
    void SetColor(eColoredItems item, int red, int green, int blue) override;
    bool UseRescaling() override;
    bool SetRescaling(bool on) override;
    bool UseSystemColors() override;
    bool SetSystemColors(bool on) override;
    bool UseScreenReader() override;
    bool SetScreenReader(bool on) override;
    bool UseTooltipInfo() override;
    bool SetTooltipInfo(bool on) override;

    // SetSystemColors and SetTooltipInfo keep both values in the user's settings file
    // (WxSettings::Keep), so that the next run starts with them.

    // --- Outside the interface ---
    // Takes up the system colours and tooltips kept by an earlier run, before any window is
    // made (the session's start-up).
    void UseKeptSettings();
    // Reloads the fonts and tells every window (font-changed event).
    void ReloadFonts();
    // Makes the main window fetch its colours again.
    void RefreshColors();
};
