// The installed program started as a separate process: the main window, the refused second
// copy, quitting with the closing question, the can't-start box after a missing resource and the
// command-line texts.

// gtest before Xlib, whose macros (None, Bool) clash with gtest's names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The display of the test run.
class Display_ {
public:
    Display_() : display_(XOpenDisplay(nullptr)) {}
    ~Display_() {
        if (display_) XCloseDisplay(display_);
    }
    Display* get() const { return display_; }

private:
    Display* display_;
};

long PidOf(Display* d, Window w) {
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

std::string TitleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

// The viewable top-level windows of a process, with their titles.
std::vector<std::pair<Window, std::string>> WindowsOf(Display* d, pid_t pid) {
    std::vector<std::pair<Window, std::string>> found;
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned count = 0;
    XSync(d, False);
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        if (PidOf(d, children[i]) == pid) found.emplace_back(children[i], TitleOf(d, children[i]));
    }
    if (children) XFree(children);
    return found;
}

// Asks a window to close, as the window manager does when the user closes it.
void Close(Display* d, Window w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &event);
    XFlush(d);
}

// Types a key, with a modifier held when one is given, into the window that has the focus.
void PressKey(Display* d, KeySym key, KeySym modifier = NoSymbol) {
    const KeyCode held = modifier == NoSymbol ? 0 : XKeysymToKeycode(d, modifier);
    const KeyCode code = XKeysymToKeycode(d, key);
    if (held) XTestFakeKeyEvent(d, held, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (held) XTestFakeKeyEvent(d, held, False, CurrentTime);
    XFlush(d);
}

// The whole screen as a binary PPM picture.
bool SaveScreen(Display* d, const std::string& path) {
    const Window root = DefaultRootWindow(d);
    XWindowAttributes attributes{};
    XGetWindowAttributes(d, root, &attributes);
    XImage* image =
        XGetImage(d, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << attributes.width << " " << attributes.height << "\n255\n";
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const char rgb[3] = {static_cast<char>((pixel & image->red_mask) >> 16),
                                 static_cast<char>((pixel & image->green_mask) >> 8),
                                 static_cast<char>(pixel & image->blue_mask)};
            out.write(rgb, 3);
        }
    XDestroyImage(image);
    return static_cast<bool>(out);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the installed program with its own HOME, its output kept in files.
class Program {
public:
    Program(const std::string& exe, const std::string& home, const std::string& out,
            std::vector<std::string> args = {})
        : out_(out) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const int stdoutFd = ::open((out + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int stderrFd = ::open((out + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(stdoutFd, 1);
            ::dup2(stderrFd, 2);
            std::vector<char*> argv{const_cast<char*>(exe.c_str())};
            for (auto& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The exit status once the process ended within the time, else -1.
    int Wait(std::chrono::milliseconds limit = 60s) {
        if (exited_) return status_;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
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
    std::pair<Window, std::string> AwaitWindow(Display* d, std::chrono::milliseconds limit = 60s,
                                               const std::vector<Window>& known = {}) {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::pair<Window, std::string> untitled{0, ""};
        while (std::chrono::steady_clock::now() < end && Running()) {
            for (const auto& window : WindowsOf(d, pid_)) {
                if (std::find(known.begin(), known.end(), window.first) != known.end()) continue;
                if (!window.second.empty()) return window;
                if (!untitled.first) untitled = window;
            }
            std::this_thread::sleep_for(100ms);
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

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(display.get(), nullptr) << "no X display";
        std::error_code error;
        fs::copy(InstallDir(), tree / "install", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        fs::create_directories(home.path());
    }
    std::string Exe() const { return tree / "install/bin/velmora"; }
    std::string Res(const std::string& name) const {
        return tree / ("install/share/Korvandel/zq2012/" + name);
    }
    std::string Log(const std::string& name) const { return tree / name; }

    Display_ display;
    TempDir tree;
    TempDir home;
};

TEST_F(StartupTest, StartsToTheMenuAndRefusesASecondCopy) {
    Program first(Exe(), home.path(), Log("first"), {"--onbekend"});
    const auto window = first.AwaitWindow(display.get());
    ASSERT_NE(window.first, 0u) << first.Err();
    EXPECT_EQ(window.second.rfind("Velmora 2012", 0), 0u) << window.second;
    // An unknown option prints the usage on standard error and the program starts anyway.
    EXPECT_NE(first.Err().find("screenreader"), std::string::npos) << first.Err();
    EXPECT_NE(first.Err().find("bestand"), std::string::npos);

    std::this_thread::sleep_for(1s);  // let the menu draw
    fs::create_directories(VELMORA_ARTEFACTS);
    EXPECT_TRUE(SaveScreen(display.get(), std::string(VELMORA_ARTEFACTS) + "/startup-menu.ppm"));

    // A second copy is refused with its reason and ends with status 1 (a box it shows is closed).
    {
        Program second(Exe(), home.path(), Log("second"));
        const auto box = second.AwaitWindow(display.get(), 10s);
        if (box.first) Close(display.get(), box.first);
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_NE(second.Err().find("U hebt het programma al gestart."), std::string::npos)
            << second.Err();
    }
    EXPECT_TRUE(first.Running());
}

TEST_F(StartupTest, SettingsConfirmedHelpOpenThenQuittingEndsWithStatusZeroAndLeavesTheHistory) {
    Program program(Exe(), home.path(), Log("quit"));
    const auto window = program.AwaitWindow(display.get());
    ASSERT_NE(window.first, 0u) << program.Err();
    std::this_thread::sleep_for(1s);  // let the menu settle
    const std::string history = home.path() + "/.Korvandel/zq2012.dat";
    EXPECT_FALSE(fs::exists(history));  // nothing was opened, started or set yet

    // F2 opens the settings popup, F3 confirms it: the settings are applied and the history
    // written.
    XSetInputFocus(display.get(), window.first, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(200ms);
    PressKey(display.get(), XK_F2);
    const auto popup = program.AwaitWindow(display.get(), 30s, {window.first});
    ASSERT_NE(popup.first, 0u) << "no settings popup";
    EXPECT_EQ(popup.second, "Instellingen");
    std::this_thread::sleep_for(500ms);
    SaveScreen(display.get(), std::string(VELMORA_ARTEFACTS) + "/startup-settings.ppm");
    XSetInputFocus(display.get(), popup.first, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(200ms);
    PressKey(display.get(), XK_F3);
    for (int i = 0; i < 100 && !fs::exists(history); ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(fs::exists(history));
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(program.AwaitWindow(display.get(), 1s, {window.first}).first, 0u)
        << "the settings popup is still open";

    // F1 opens the help book at its contents.
    XSetInputFocus(display.get(), window.first, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(200ms);
    PressKey(display.get(), XK_F1);
    const auto help = program.AwaitWindow(display.get(), 30s, {window.first});
    ASSERT_NE(help.first, 0u) << "no help window";
    EXPECT_NE(help.second.find("Velmora 2012"), std::string::npos) << help.second;

    // Closing the main window asks the closing question (Yes/No, No has the focus); the help
    // window goes with the program.
    std::this_thread::sleep_for(500ms);
    Close(display.get(), window.first);
    const auto question = program.AwaitWindow(display.get(), 30s, {window.first, help.first});
    ASSERT_NE(question.first, 0u) << "no closing question; status " << program.Wait(1s);
    std::this_thread::sleep_for(500ms);
    XSetInputFocus(display.get(), question.first, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(200ms);
    PressKey(display.get(), XK_Tab, XK_Shift_L);  // to Yes
    std::this_thread::sleep_for(200ms);
    PressKey(display.get(), XK_space);

    EXPECT_EQ(program.Wait(), 0) << program.Err();
    EXPECT_TRUE(fs::exists(history));
}

TEST_F(StartupTest, AMissingResourceFileGivesTheCantStartBoxAndStatusOne) {
    ASSERT_TRUE(fs::remove(Res("zq2012.scr")));
    Program program(Exe(), home.path(), Log("missing"));
    const auto box = program.AwaitWindow(display.get());
    ASSERT_NE(box.first, 0u) << program.Err();
    EXPECT_EQ(box.second, "Fout!");
    Close(display.get(), box.first);
    EXPECT_EQ(program.Wait(), 1);
}

TEST_F(StartupTest, HelpPrintsTheOptionsAndEnds) {
    Program program(Exe(), home.path(), Log("help"), {"--help"});
    EXPECT_EQ(program.Wait(), 0);
    const std::string out = program.Out();
    EXPECT_NE(out.find("De opdrachtregel ondersteunt de volgende opties."), std::string::npos)
        << out << program.Err();
    for (const char* option : {"screenreader", "bestand", "font"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

}  // namespace
