#pragma once

#include <wx/window.h>

#include "platform/WxPlatformControl.h"

// When the desktop's colours change, the control applies its colours again and repaints; the
// event travels on.
inline void FollowSystemColours(wxWindow& window, WxPlatformControl& control) {
    window.Bind(wxEVT_SYS_COLOUR_CHANGED, [&window, &control](wxSysColourChangedEvent& event) {
        control.SetupColors();
        window.Refresh();
        event.Skip();
    });
}
