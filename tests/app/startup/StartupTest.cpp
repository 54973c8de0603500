// The installed program started as a separate process: the main window, the refused second
// copy, quitting with the closing question, the can't-start box after a missing resource and the
// command-line texts.

// gtest before Xlib, whose macros (None, Bool) clash with gtest's names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProgramProcess.h"
#include "tests/support/Skip.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Windows of the program may go between a look-up and the next request: such errors are
// ignored, not fatal.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The display of the test run. The X server may refuse a connection for a moment while
// programs of the test end: the connection is tried again for a few seconds.
class Display_ {
public:
    Display_() {
        XSetErrorHandler(&IgnoreXError);
        for (int i = 0; i < 50 && !display_; ++i) {
            display_ = XOpenDisplay(nullptr);
            if (!display_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~Display_() {
        if (display_) XCloseDisplay(display_);
    }
    Display* get() const { return display_; }

private:
    Display* display_ = nullptr;
};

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

// The colour of the button bar under each screen.
constexpr unsigned long kBarRed = 155, kBarGreen = 155, kBarBlue = 205;

// Whether the window shows the button bar under its screen with a button on its right side
// (where "Verder" stands): a band of at least 20 rows of the bar's colour across the right two
// thirds of the window, with something else than the bar's colour in its right half.
bool ShowsButtonBar(Display* d, Window w) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, w, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(d, w, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    const auto isBar = [&](int x, int y) {
        const unsigned long pixel = XGetPixel(image, x, y);
        return ((pixel & image->red_mask) >> 16) == kBarRed &&
               ((pixel & image->green_mask) >> 8) == kBarGreen &&
               (pixel & image->blue_mask) == kBarBlue;
    };
    const int left = attributes.width / 3;
    int barRows = 0;
    bool button = false;
    for (int y = 0; y < attributes.height; ++y) {
        int bar = 0;
        for (int x = left; x < attributes.width; ++x)
            bar += isBar(x, y) ? 1 : 0;
        if (bar * 2 < attributes.width - left) continue;  // not a row of the bar
        ++barRows;
        for (int x = attributes.width / 2; x < attributes.width - 20 && !button; ++x)
            button = !isBar(x, y);
    }
    XDestroyImage(image);
    return barRows >= 20 && button;
}

// Waits until the window shows its button bar; false when it does not within the limit.
bool AwaitButtonBar(Display* d, Window w, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ShowsButtonBar(d, w)) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// A window manager on the display for the life of the object, when openbox is installed.
class WindowManager {
public:
    WindowManager() {
        pid_ = Spawn("openbox", {"--sm-disable"}, {}, "", "");
        if (pid_ > 0) std::this_thread::sleep_for(1s);  // it takes over the display
    }
    ~WindowManager() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool Running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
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
    // The program draws without OpenGL: its start loads no OpenGL driver.
    const std::string libraries = ReadAll("/proc/" + std::to_string(first.pid()) + "/maps");
    EXPECT_EQ(libraries.find("/libGL"), std::string::npos);

    std::this_thread::sleep_for(1s);  // let the menu draw
    fs::create_directories(VELMORA_ARTEFACTS);
    EXPECT_TRUE(SaveScreen(display.get(), std::string(VELMORA_ARTEFACTS) + "/startup-menu.ppm"));

    // A second copy is refused with its reason in a box, and ends with status 1 once the box
    // is closed.
    {
        Program second(Exe(), home.path(), Log("second"));
        const auto box = second.AwaitWindow(display.get(), 30s);
        ASSERT_NE(box.first, 0u) << "no box; status " << second.Wait(1s);
        EXPECT_EQ(box.second, "Fout!");
        EXPECT_TRUE(second.Running());  // the box waits for the user
        Close(display.get(), box.first);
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
    // The popup closes once F3 is handled; a loaded machine may take its time to unmap it.
    bool closed = false;
    for (int i = 0; i < 300 && !closed; ++i)
        closed = program.AwaitWindow(display.get(), 100ms, {window.first}).first == 0;
    ASSERT_TRUE(closed) << "the settings popup is still open";

    // F1 in the first field shows the explanation of its part of the screen.
    XSetInputFocus(display.get(), window.first, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(200ms);
    PressKey(display.get(), XK_F1);
    const auto help = program.AwaitWindow(display.get(), 30s, {window.first});
    ASSERT_NE(help.first, 0u) << "no explanation window";
    std::string helpTitle = help.second;
    for (int i = 0; i < 50 && helpTitle != "Toelichting"; ++i) {
        std::this_thread::sleep_for(100ms);
        helpTitle = TitleOf(display.get(), help.first);
    }
    EXPECT_EQ(helpTitle, "Toelichting");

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

// The help text lists the options and says what -o takes, with a display and without one.
TEST_F(StartupTest, HelpPrintsTheOptionsAndEnds) {
    const std::string saved = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    for (const bool withDisplay : {true, false}) {
        SCOPED_TRACE(withDisplay);
        if (!withDisplay) ::unsetenv("DISPLAY");
        Program program(Exe(), home.path(), Log("help"), {"--help"});
        ::setenv("DISPLAY", saved.c_str(), 1);
        EXPECT_EQ(program.Wait(), 0) << program.Err();
        const std::string out = program.Out();
        EXPECT_NE(out.find("De opdrachtregel ondersteunt de volgende opties."), std::string::npos)
            << out << program.Err();
        // The file argument is explained too: what it takes, and where a saved return opens.
        for (const char* option :
             {"--screenreader", "--bestand", "--font", "bestand met vooraf ingevulde gegevens",
              "de herkenning van een schermlezer omkeren", "naam van het lettertype",
              "bestand: een bestand met vooraf ingevulde gegevens (.ZQV2012)",
              "Een opgeslagen aangifte (.ZQD)", "via Bestanden en dan Aangifte openen"})
            EXPECT_NE(out.find(option), std::string::npos) << option;
        // Plain Dutch: none of the words a user would not understand.
        for (const char* jargon : {"facename", "screenreaderdetectie", "vooringevulde"})
            EXPECT_EQ(out.find(jargon), std::string::npos) << jargon << "\n" << out;
        // The toolkit's own words of the usage are Dutch too, from its Dutch catalogue.
        EXPECT_NE(out.find("Gebruik:"), std::string::npos) << out;
        EXPECT_NE(out.find("dit helpbericht weergeven"), std::string::npos) << out;
        EXPECT_EQ(out.find("Usage:"), std::string::npos) << out;
    }
}

}  // namespace

// The first screen comes up whole whatever the order of the events at start-up: its button bar
// with "Verder" is there at every start, and stays there; half of the starts under a window
// manager of their own when openbox is installed and none runs yet.
TEST_F(StartupTest, TheFirstScreenHasItsButtonBarAtEveryStart) {
    fs::create_directories(VELMORA_ARTEFACTS);
    std::unique_ptr<WindowManager> manager;
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        if (run == 4) manager = std::make_unique<WindowManager>();
        Program program(Exe(), home.path(), Log("bar" + std::to_string(run)));
        const auto window = program.AwaitWindow(display.get());
        ASSERT_NE(window.first, 0u) << program.Err();
        bool shown = AwaitButtonBar(display.get(), window.first);
        if (shown) {
            std::this_thread::sleep_for(1s);
            shown = ShowsButtonBar(display.get(), window.first);
        }
        if (!shown)
            SaveScreen(display.get(), std::string(VELMORA_ARTEFACTS) + "/startup-no-bar-" +
                                          std::to_string(run) + ".ppm");
        EXPECT_TRUE(shown);
    }
}

// A file named with -o or as the argument that cannot be read (a folder, a broken file, a file
// that is not there) is no pre-filled data: the user is told so in an error box. A saved return (by
// its header or by its name) is not damaged: a notice says what it is and where it opens, and it
// stays as it was. The first screen is whole afterwards.
TEST_F(StartupTest, AFileOnTheCommandLineThatCannotBeReadIsSaidSo) {
    const std::string folder = home.path() + "/map";
    fs::create_directories(folder);
    const std::string broken = home.path() + "/afgebroken.ZQV2012";
    std::ofstream(broken, std::ios::binary) << "<?xml version=\"1.0\"?><ZQPV2012><Naam";
    const std::string aangifte = home.path() + "/aangifte.ZQD";
    const std::string bytes = "Aangifte ZQ2012\r\n\x1a" + std::string(64, '\0');
    std::ofstream(aangifte, std::ios::binary) << bytes;
    const std::string hernoemd = home.path() + "/aangifte-kopie";
    std::ofstream(hernoemd, std::ios::binary) << bytes;
    const std::string anders = home.path() + "/ANDER.zqd";
    std::ofstream(anders, std::ios::binary) << "niet te lezen";
    struct Case {
        std::vector<std::string> args;
        const char* title;
    };
    const Case cases[] = {
        {{"-o", folder}, "Fout!"},
        {{"-o", broken}, "Fout!"},
        {{"-o", aangifte}, "Let op!"},
        {{aangifte}, "Let op!"},
        {{hernoemd}, "Let op!"},
        {{anders}, "Let op!"},
        // A return's name of a file that is not there names no saved return.
        {{home.path() + "/weg.ZQD"}, "Fout!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Program program(Exe(), home.path(), Log("bestand"), c.args);
        const auto window = program.AwaitWindow(display.get());
        ASSERT_NE(window.first, 0u) << program.Err();
        const auto box = program.AwaitWindow(display.get(), 30s, {window.first});
        ASSERT_NE(box.first, 0u) << "no box; status " << program.Wait(1s);
        EXPECT_EQ(box.second, c.title);
        std::this_thread::sleep_for(300ms);
        Close(display.get(), box.first);
        EXPECT_TRUE(AwaitButtonBar(display.get(), window.first));
        EXPECT_TRUE(program.Running());
    }
    for (const std::string& file : {aangifte, hernoemd}) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << file;
    }
}

// Under a window manager, with another window active, a question of the program waits for the
// user: nothing answers it in his place.
TEST_F(StartupTest, UnderAWindowManagerAQuestionWaitsForTheUser) {
    WindowManager manager;
    if (!manager.Running()) SKIP_OUTSIDE_CI("openbox is not installed");
    Program program(Exe(), home.path(), Log("wm"));
    const auto window = program.AwaitWindow(display.get());
    ASSERT_NE(window.first, 0u) << program.Err();
    EXPECT_TRUE(AwaitButtonBar(display.get(), window.first));

    // The user works in another window.
    Display* d = display.get();
    const Window other = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 100, 0, 0, 0);
    XStoreName(d, other, "elders");
    XMapRaised(d, other);
    XSync(d, False);
    std::this_thread::sleep_for(500ms);
    XSetInputFocus(d, other, RevertToParent, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(500ms);

    Close(d, window.first);
    const auto question = program.AwaitWindow(d, 30s, {window.first});
    ASSERT_NE(question.first, 0u) << "no closing question; status " << program.Wait(1s);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(program.AwaitWindow(d, 1s, {window.first}).first, question.first);

    // Yes ends the program.
    XSetInputFocus(d, question.first, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(300ms);
    PressKey(d, XK_Tab, XK_Shift_L);
    std::this_thread::sleep_for(200ms);
    PressKey(d, XK_space);
    EXPECT_EQ(program.Wait(), 0) << program.Err();
    XDestroyWindow(d, other);
    XSync(d, False);
}

// How the tests start a program: it gets the given variables over those of this process (each
// once, the last value given), writes to the given files, and one that does not exist is reported,
// not waited for.
TEST(Spawn, TheProgramGetsItsVariablesAndFilesAndAMissingOneIsReported) {
    TempDir dir;
    const std::string out = dir.file("run.out"), err = dir.file("run.err");
    ::setenv("VELMORA_SPAWN_PROBE", "oud", 1);
    const pid_t pid =
        Spawn("sh",
              {"-c",
               "printf '%s %s' \"$VELMORA_SPAWN_PROBE\" "
               "\"$(env | grep -c '^VELMORA_SPAWN_PROBE=')\"; printf fout >&2"},
              {{"VELMORA_SPAWN_PROBE", "tussen"}, {"VELMORA_SPAWN_PROBE", "nieuw"}}, out, err);
    ::unsetenv("VELMORA_SPAWN_PROBE");
    ASSERT_GT(pid, 0);
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadAll(out), "nieuw 1");
    EXPECT_EQ(ReadAll(err), "fout");

    EXPECT_EQ(Spawn("velmora-bestaat-niet", {}, {}, "", ""), -1);
    Program missing(dir.file("velmora-bestaat-niet"), dir.path(), "");
    EXPECT_FALSE(missing.Running());
    EXPECT_EQ(missing.Wait(std::chrono::seconds(1)), 127);
}
