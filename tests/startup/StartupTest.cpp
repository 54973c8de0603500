// The installed program started as a separate process: the main window, the refused second
// copy, quitting with the closing question, the can't-start box after a missing resource and the
// command-line texts.

// gtest before Xlib, whose macros (None, Bool) clash with gtest's names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramProcess.h"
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
