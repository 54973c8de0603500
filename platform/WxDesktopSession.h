#pragma once

// The program's part in the end of the desktop session it runs in. At a logout the desktop's
// session manager (the X11 session-management protocol, through libSM and libICE) asks the
// program to save and then to end; the program keeps what was typed when asked to save, answers,
// and ends when told to. When the X server ends under the program without asking (its
// connection breaks), the toolkit would end the process at once with status 1: the program keeps
// what was typed first, without touching a window, and ends with status 0.

#include <functional>

class WxDesktopSession {
public:
    struct Hooks {
        // The session manager asks the program to save: what was typed is kept, unasked, and
        // the program goes on (the logout may still be cancelled). True when kept (or nothing
        // needed keeping).
        std::function<bool()> keep;
        // As keep while a box or dialog of the program or the toolkit stands (its code waits for
        // the answer further up): what the model and the focused field hold is kept without
        // changing what that code finds when it goes on, and the box stays. True when kept.
        std::function<bool()> keepUnderWindow;
        // The session manager tells the program to end: it ends as ended by the system.
        std::function<void()> end;
        // The display is gone: what the model and the focused field hold is kept without a
        // call to the X server (no window is shown, moved, closed or asked anything); the
        // process ends right after.
        std::function<void()> keepWithoutDisplay;
    };

    // Takes part in the desktop's session (when the environment names a session manager) and
    // takes over the end at a broken display connection. Once the toolkit has opened the
    // display: its own handler of the broken connection is replaced.
    static void Follow(Hooks hooks);
    // Leaves the desktop's session (the program ends by itself): the session manager is told
    // the connection closes. The broken display is still handled (the process then ends with
    // nothing left to keep).
    static void Leave();
};
