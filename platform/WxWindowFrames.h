#pragma once

#include <wx/eventfilter.h>

// Keeps what the toolkit knows of the desktop's window frames while windows come and go.
//
// The toolkit learns the size of a window's frame (title bar and borders) from the window
// manager's notice on the window (_NET_FRAME_EXTENTS), and keeps one size for every window of
// a kind: the main window, the popups and the boxes share it. Some window managers (openbox)
// set that notice to nothing on a window they stop managing, as each popup and box is hidden
// when it closes, and the toolkit took the nothing as the frame of every window of the kind:
// - the next popup was made as a window of 2 by 1 at the top left of the screen, where the
//   window manager showed it for a moment before it moved to the middle (long enough to see on
//   a busy machine);
// - the main window's place was read as that of its inside, a title bar lower, so that every
//   later popup stood that much below the middle.
// A hidden top-level window therefore does not listen to those notices; shown again, it does.
// Made once with the platform factory; registered for the life of the object.
class WxWindowFrames : public wxEventFilter {
public:
    WxWindowFrames();
    ~WxWindowFrames() override;
    WxWindowFrames(const WxWindowFrames&) = delete;
    WxWindowFrames& operator=(const WxWindowFrames&) = delete;

    int FilterEvent(wxEvent& event) override;
};
