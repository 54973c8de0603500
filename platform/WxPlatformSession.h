#pragma once

#include <string>

#include "platform/api/PlatformSession.h"

// The toolkit's session in WxFactory: start-up (fonts, the single-instance lock, help), the
// event loop and its end, the busy state with its cursor and the recorded modifier keys.
class WxPlatformSession : public virtual PlatformSession {
public:
    WxPlatformSession();
    ~WxPlatformSession() override;

    void DeletePlatformFactory() override;
    bool Init() override;
    void Run() override;
    void ShowBusy(PlatformControl* control, bool on) override;
    bool IsBusy() override;
    void Terminate() override;
    int GetKeyState() override;
    void SetKeyState(int bits) override;

    // --- Outside the interface ---
    // An input hold: a busy level (IsBusy answers true, so further input is swallowed) that does
    // not put up the busy cursor. The event routing holds input around each key it hands to a
    // control; ShowBusy's levels are the ones that show the cursor. Holds and ShowBusy levels
    // nest in one count; off ends one level, and one too many is harmless.
    void HoldInput(bool on);
    // How often the toolkit's busy cursor was put up since the factory was made.
    int CursorShows() const { return cursorShows_; }
    // Pops and discards every queued message.
    void ClearMessageStack();
    // Init's step: the single-instance check (true when another copy runs for this program and
    // user).
    bool SecondInstance();
    // The name of the single-instance lock in the user's home directory: ".<program>-<login>".
    static std::string InstanceLockName();

protected:
    // Ends the session's hold on the toolkit: the probes of the modifier keys and the settings
    // file, a busy cursor still up, and the part in the desktop's session (WxDesktopSession).
    void EndSession();

private:
    // The busy state: every level (input holds and ShowBusy's), the levels that show the busy
    // cursor (never more than busyLevels_), and how often the cursor was put up.
    int busyLevels_ = 0;
    int cursorLevels_ = 0;
    int cursorShows_ = 0;
    // Puts the toolkit's busy cursor up when the cursor levels become positive, down at zero.
    void SetCursorLevels(int levels);
};
