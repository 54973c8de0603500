#pragma once

// Drives the installed program on the X display as a user does: real key and button events
// through the XTest extension, waits for what the program shows (a window, a window gone, the
// program having handled the keys, a screen at rest) and pictures of the screen as PNG files.
// This header names no Xlib type, so that it can be included beside the engine's headers (Xlib's
// names Cursor, None, Bool and Status clash with theirs); XDriver.cpp holds the Xlib side.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xdrive {

using std::chrono::milliseconds;
using WindowId = unsigned long;  // an X window

// Polls the condition until it holds or the limit passes; true when it held.
bool WaitUntil(const std::function<bool()>& done, milliseconds limit,
               milliseconds poll = milliseconds(50));

// The keys the walkthroughs press besides printable text.
enum class Key {
    kTab,
    kSpace,
    kReturn,
    kEscape,
    kBackSpace,
    kDelete,
    kHome,
    kEnd,
    kUp,
    kDown,
    kLeft,
    kRight,
    kF1,
    kF2,
    kF3,
    kF4,
    kF5,
    kF6,
    kF7,
    kF8,
    kF9,
    kF10,
    kPageUp,
    kPageDown,
};
// Modifiers held while a key is pressed.
enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4 };

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Writes RGB rows (3 bytes a pixel) as a PNG file.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<unsigned char>& rgb);

class ProgramRun;

// Text on the display's clipboard, as another program that copied it offers it: while the object
// lives it owns the CLIPBOARD selection on its own connection and hands the text, as it is (line
// breaks and tabs included), to whoever pastes it.
class ClipboardText {
public:
    explicit ClipboardText(std::string text);
    ~ClipboardText();
    ClipboardText(const ClipboardText&) = delete;
    ClipboardText& operator=(const ClipboardText&) = delete;

    // The selection is owned (the display took it).
    bool ok() const;
    // How many times the text was handed out.
    int Given() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One connection to the X display of the test run ($DISPLAY).
class XDriver {
public:
    XDriver();
    ~XDriver();
    XDriver(const XDriver&) = delete;
    XDriver& operator=(const XDriver&) = delete;

    // A display with the XTest extension.
    bool ok() const;
    // A window manager runs on the display (it announces itself on the root window).
    bool WindowManagerRunning() const;

    // Presses and releases a key with the modifiers held.
    void Press(Key key, unsigned modifiers = 0);
    // Presses and releases the key of a printable ASCII character with the modifiers held
    // (Control+V: the character 'v' with kControl).
    void PressChar(char c, unsigned modifiers);
    // Types printable ASCII text key by key (Shift for capitals and shifted signs).
    void Type(const std::string& text);
    // Moves the pointer to the point of the screen and clicks the (left) button there.
    void Click(int x, int y, unsigned button = 1);
    // Moves the pointer to the point of the screen without clicking (a hover).
    void Move(int x, int y);

    // Waits until the program that owns the window has handled every event sent before: the
    // toolkit answers a _NET_WM_PING only when it reads it, after the events queued before it
    // were handled. Twice, so that what the first round posted for later has run too.
    bool Sync(WindowId window, milliseconds limit = milliseconds(20000));
    // Waits until the screen stops changing (the same picture twice in a row at a short
    // interval): what the keys started has been drawn.
    bool AwaitRest(milliseconds limit = milliseconds(20000));

    // Gives a top-level window the keyboard focus and raises it: through the window manager
    // (as a click on it does) when one runs, else directly.
    void Activate(WindowId window);
    // The window has the keyboard focus: the focus is on it or on a window inside it (the
    // toolkit focuses a small window of its own inside the top-level window).
    bool HasFocus(WindowId window) const;
    // Asks a window to close, as the window manager's close button does.
    void Close(WindowId window);
    Area AreaOf(WindowId window) const;
    std::string TitleOf(WindowId window) const;
    // The window's role (WM_WINDOW_ROLE); empty when it has none.
    std::string RoleOf(WindowId window) const;

    // The screen's pixels as RGB rows (the whole screen when the area is empty).
    std::vector<unsigned char> Grab(Area area = {}) const;
    bool SavePng(const std::string& path) const;

private:
    friend class ProgramRun;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One run of the installed program as its own process, with its own HOME and the given
// environment variables; its standard output and error go to <out>.out and <out>.err. Ended
// (SIGKILL) when the object goes unless it ended before.
class ProgramRun {
public:
    ProgramRun(const std::string& exe, const std::string& home, const std::string& out,
               std::vector<std::string> args,
               const std::vector<std::pair<std::string, std::string>>& environment);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    int pid() const;
    bool Running();
    // The exit status once the process ended within the time, else -1.
    int Wait(milliseconds limit = milliseconds(60000));
    // Waits until the program's main thread sleeps in its event loop's wait for something to
    // happen: whatever it had to do, work put off for idle time included (a focus handed back,
    // a queued activation or navigation), is done. Answers to a ping alone do not show that: the
    // toolkit answers them before it runs the work of idle time. False when the limit passed
    // first (the program is busy, or waits for something else, as a network reply).
    bool AwaitIdle(milliseconds limit = milliseconds(20000)) const;
    // The viewable top-level windows of the program with their titles (inside the window
    // manager's frames).
    std::vector<std::pair<WindowId, std::string>> Windows(const XDriver& x) const;
    // The first titled window of the program that is none of the known ones, waited for.
    std::pair<WindowId, std::string> AwaitWindow(const XDriver& x, milliseconds limit,
                                                 const std::vector<WindowId>& known = {});
    std::string Out() const;
    std::string Err() const;
    // What a failed wait for a window needs to be understood: the state of each of the program's
    // threads and the system call it sleeps in, every window of the program whether shown or not
    // (with the window manager's marks on it), and the window manager: whether its check window
    // is there and the state of its process. Read when a wait failed, never to decide anything.
    std::string Describe(const XDriver& x) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace xdrive
