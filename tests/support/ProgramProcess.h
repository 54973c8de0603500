#pragma once

// The installed program started as a separate process with its own HOME, and its top-level
// windows on the X display. Shared by the start-up tests and the start-up benchmark. Include
// gtest before this header: Xlib's macros (None, Bool) clash with gtest's names.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/Spawn.h"

// The process id a top-level window carries (_NET_WM_PID); -1 when it carries none.
inline long PidOf(Display* d, Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

inline std::string TitleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

// Visits the top-level windows of a process below parent, each with the window it sits in and
// its attributes. Under a window manager the root's children are the manager's frames and the
// program's windows sit inside them: those are searched too, to the given depth. With
// viewableOnly, a window that is not shown is left out with everything inside it.
template <class Visit>
void VisitWindowsOf(Display* d, Window parent, pid_t pid, int depth, bool viewableOnly,
                    Visit&& visit) {
    Window root = 0, above = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &above, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d, children[i], &attributes) ||
            (viewableOnly && attributes.map_state != IsViewable))
            continue;
        if (PidOf(d, children[i]) == pid)
            visit(children[i], parent, attributes);
        else if (depth > 0)
            VisitWindowsOf(d, children[i], pid, depth - 1, viewableOnly, visit);
    }
    if (children) XFree(children);
}

// A window can go between the moment the tree is listed and the moment it is asked about (a
// program ending, a tooltip closed): Xlib's own handler would end the process on that error, so
// the search ignores errors while it runs and then puts the caller's handler back.
inline int IgnoreVanishedWindow(Display*, XErrorEvent*) {
    return 0;
}

inline std::vector<std::pair<Window, std::string>> WindowsOf(Display* d, pid_t pid) {
    std::vector<std::pair<Window, std::string>> found;
    if (pid <= 0) return found;  // no process (a window without _NET_WM_PID reads as -1)
    XSync(d, False);
    const auto previous = XSetErrorHandler(&IgnoreVanishedWindow);
    // The viewable ones, with their titles. A tooltip (a window the window manager does not
    // manage) is none: the pointer resting on a button of a screen brings one up, and a walk
    // would take it for a box of the program and close it with the key meant for the screen.
    VisitWindowsOf(d, DefaultRootWindow(d), pid, 2, true,
                   [&](Window window, Window, const XWindowAttributes& attributes) {
                       if (!attributes.override_redirect)
                           found.emplace_back(window, TitleOf(d, window));
                   });
    XSync(d, False);
    XSetErrorHandler(previous);
    return found;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the installed program with its own HOME (and the given environment variables); its
// standard output and error go to <out>.out and <out>.err, or to /dev/null when out is empty.
// Ended (SIGKILL) when the object goes unless it ended before; one that could not be started
// counts as ended with status 127, as a shell reports it.
class Program {
public:
    Program(const std::string& exe, const std::string& home, const std::string& out,
            const std::vector<std::string>& args = {},
            std::vector<std::pair<std::string, std::string>> environment = {})
        : out_(out) {
        environment.insert(environment.begin(), {"HOME", home});
        environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
        pid_ = Spawn(exe, args, environment, out.empty() ? "" : out + ".out",
                     out.empty() ? "" : out + ".err");
        if (pid_ < 0) {
            exited_ = true;
            status_ = 127;
        }
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    // The exit status once the process ended within the time, else -1.
    int Wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        if (exited_) return status_;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (!Running()) return status_;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    bool Running() {
        int status = 0;
        if (exited_) return false;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return !exited_;
    }
    // The first window of the process that is none of the known ones, waited for. A window can
    // be mapped before the toolkit gives it its title: one without a title is returned only when
    // no title comes before the limit.
    std::pair<Window, std::string> AwaitWindow(
        Display* d, std::chrono::milliseconds limit = std::chrono::seconds(60),
        const std::vector<Window>& known = {}) {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::pair<Window, std::string> untitled{0, ""};
        while (std::chrono::steady_clock::now() < end && Running()) {
            for (const auto& window : WindowsOf(d, pid_)) {
                if (std::find(known.begin(), known.end(), window.first) != known.end()) continue;
                if (!window.second.empty()) return window;
                if (!untitled.first) untitled = window;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return untitled;
    }
    std::string Out() const { return ReadAll(out_ + ".out"); }
    std::string Err() const { return ReadAll(out_ + ".err"); }

private:
    std::string out_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = -1;
};
