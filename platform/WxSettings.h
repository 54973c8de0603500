#pragma once

#include <memory>

class wxFileConfig;
class wxString;
class wxWindow;

// The display settings of the run: colour scheme, rescaling, tooltips and screen reader. The
// flags are process-wide; the factory owns the one instance and forwards its settings
// operations here.
class WxSettings {
public:
    static bool UseRescaling() { return _useRescaling; }
    static bool UseTooltipInfo() { return _useTooltipInfo; }
    static bool UseScreenReader() { return _useScreenReader; }
    static bool UseSystemColours() { return _useSystemColours; }
    static bool UseNoColours() { return _useNoColours; }

    // When the value changes: stores it, empties the bitmap cache and reloads the fonts.
    static void SetRescaling(bool on);
    // Stores the value and switches the toolkit's tooltips on or off, also those of the windows
    // made meanwhile (ShowToolTip).
    static void SetTooltipInfo(bool on);
    // The window's tooltip, shown while tooltips are on and kept for when they are switched on
    // again; an empty text removes it. Every control's tooltip goes through here: the toolkit's
    // own switch does not reach all of them.
    static void ShowToolTip(wxWindow* window, const wxString& tip);
    // There is no screen-reader mode on this platform: the flag stays false whatever is given,
    // and value fields are told not to take the focus.
    static void SetScreenReader(bool on);
    // Store the value; true when it changed.
    static bool SetSystemColours(bool on);
    static bool SetNoColours(bool on);
    // Switch the system-colours scheme on or off; when that changed the flag the main window
    // fetches its colours again. True when it changed.
    static bool ChangeColourSettings();
    static bool RestoreColourSettings();

    // Back to the initial values (for a new factory).
    static void Reset();

    // The user's settings file of the platform ("Korvandel.conf" in the home directory), which
    // also keeps the system colours and tooltips across runs (group "Weergave").
    static std::unique_ptr<wxFileConfig> SettingsFile();
    // The kept system colours and tooltips: written, and read (false, the values unchanged, when
    // the file keeps none).
    static void Keep(bool systemColours, bool tooltips);
    static bool Kept(bool& systemColours, bool& tooltips);

private:
    static bool _useRescaling;
    static bool _useTooltipInfo;
    static bool _useScreenReader;
    static bool _useSystemColours;
    static bool _useNoColours;
};
