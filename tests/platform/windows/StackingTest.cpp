// Windows that the program opens over its main window (an explanation, the print preview) come up
// in front of it, as the X server stacks them, also when the main window takes the focus back
// afterwards (a click on the instruction button gives the focus back to the field; the print
// popup that started a preview closes).

#include "tests/platform/windows/WindowsFixture.h"
#include "tests/support/Skip.h"

#include <algorithm>

#include <X11/Xlib.h>

#include "platform/FocusHandler.h"
#include "platform/print/WxPreviewFrame.h"
#include "platform/print/WxPrint.h"

namespace {

class StackingTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        display = XOpenDisplay(nullptr);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
        WindowsTest::TearDown();
    }
    // Lets the toolkit and the X server settle.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            wxTheApp->Yield(true);
            Flush();
            if (display) XSync(display, False);
            wxMilliSleep(10);
        }
    }
    // The place of the window's top-level X window in the stacking order of the screen (higher
    // is in front); -1 when it is not found.
    int StackPlace(wxWindow* window) {
        const unsigned long wanted = XWindowOf(window);
        if (!display || !wanted) return -1;
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
            return -1;
        int place = -1;
        for (unsigned i = 0; i < count; ++i) {
            // A window manager puts each top-level window in a frame of its own.
            ::Window w = children[i];
            if (w == wanted || Contains(w, wanted)) place = static_cast<int>(i);
        }
        if (children) XFree(children);
        return place;
    }
    bool Contains(::Window frame, ::Window wanted) {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count)) return false;
        bool found = false;
        for (unsigned i = 0; i < count && !found; ++i)
            found = children[i] == wanted || Contains(children[i], wanted);
        if (children) XFree(children);
        return found;
    }
    // The main window shown, the focus in a field of it.
    MainParts ShownMain() {
        MainParts parts = BuildMain();
        field = new FakeField(Window(parts.contentPanel), View().view());
        parts.main->LayoutMe();
        FocusHandler::SetFocus(field, false);
        Settle();
        return parts;
    }

    Display* display = nullptr;
    FakeField* field = nullptr;
};

TEST_F(StackingTest, TheExplanationOpensInFrontOfTheMainWindow) {
    if (!display) SKIP_OUTSIDE_CI("no X server");
    MainParts parts = ShownMain();
    FakeView& instruction = View();
    instruction.control = factory->CreateInstruction(instruction.view());
    FakeView& noteView = View();
    noteView.instruction = &instruction;
    Pen().SetParentWindow(parts.main);
    PlatformControl* note = factory->CreateNote(noteView.view());
    ASSERT_NE(note, nullptr);
    note->SetText("Vul hier uw naam in.");
    note->Show();
    // The instruction button gives the focus back to the field.
    FocusHandler::SetFocus(field, false);
    Settle();
    ASSERT_GE(StackPlace(Window(parts.main)), 0);
    EXPECT_GT(StackPlace(Window(note)), StackPlace(Window(parts.main)));
}

TEST_F(StackingTest, ThePrintPreviewOpensInFrontOfTheMainWindow) {
    if (!display) SKIP_OUTSIDE_CI("no X server");
    MainParts parts = ShownMain();
    // The print popup, the focus in it.
    PlatformControl* popup = factory->CreatePopup(View().view(), "Afdrukken");
    auto* choice = new FakeField(Window(popup), View().view());
    popup->Show();
    FocusHandler::SetFocus(choice, false);
    Settle();
    auto* job = new WxControlPrint;
    ASSERT_TRUE(job->Create(nullptr, nullptr, true));
    {
        WxControlPrintString text;
        text.Create(nullptr, "Voorbeeld", 0, 0, 0);
        text.Print();
    }
    job->Show();
    // The print popup closes: the focus goes back to the field of the main window, which the
    // toolkit then presents.
    popup->DestroyControl();
    FocusHandler::SetFocus(field, false);
    Settle();
    WxPreviewFrame* frame = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<WxPreviewFrame*>(window)) frame = preview;
    ASSERT_NE(frame, nullptr);
    ASSERT_GE(StackPlace(Window(parts.main)), 0);
    EXPECT_GT(StackPlace(frame), StackPlace(Window(parts.main)));
    frame->Close(true);
    Settle();
}

}  // namespace
