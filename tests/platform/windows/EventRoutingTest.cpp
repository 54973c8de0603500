#include "tests/platform/windows/WindowsFixture.h"

#include "platform/controls/WxControlCommit.h"
#include "platform/controls/WxControlContent.h"

namespace {

class EventRoutingTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        parts = BuildMain();
        fieldView = &View();
        field = new FakeField(Window(parts.contentPanel), fieldView->view());
        other = new FakeField(Window(parts.contentPanel), View().view());
        FocusHandler::SetFocus(field, false);
    }
    MainParts parts;
    FakeView* fieldView = nullptr;
    FakeField* field = nullptr;
    FakeField* other = nullptr;
};

TEST_F(EventRoutingTest, TabAndShiftTabMoveThroughTheViewAltTabIsTheToolkits) {
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB));
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB, keyStateShift));
    EXPECT_FALSE(Key(field, wxEVT_KEY_DOWN, WXK_TAB, keyStateAlt));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Tabbed 0", "Tabbed 1"}));
    EXPECT_FALSE(factory->IsBusy());
}

// Control+Tab and Control+Shift+Tab move between the task menu and the screen, not through the
// screen as Tab does.
TEST_F(EventRoutingTest, ControlTabMovesBetweenTheMenuAndTheScreen) {
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB, keyStateControl));
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB, keyStateControl | keyStateShift));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"CtlTabbed 0", "CtlTabbed 1"}));
}

// While a view works on a key, input is held (the program is busy) but the busy cursor stays
// down: putting it up walks every window, too dear for each key. Work the key starts through
// ShowBusy (opening a screen) puts it up, and it goes down with that work.
TEST_F(EventRoutingTest, AKeyHoldsInputWithoutTheBusyCursorWorkItStartsShowsIt) {
    struct Seen {
        bool busy, cursor;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    auto look = [&] { seen.push_back({factory->IsBusy(), wxIsBusy()}); };
    const int shows = factory->CursorShows();
    fieldView->duringTab = look;
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB));
    EXPECT_EQ(seen, (std::vector<Seen>{{true, false}}));
    EXPECT_EQ(factory->CursorShows(), shows);

    seen.clear();
    fieldView->duringTab = [&] {
        look();
        factory->ShowBusy(nullptr, true);
        look();
        factory->ShowBusy(nullptr, false);
        look();
    };
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB));
    EXPECT_EQ(seen, (std::vector<Seen>{{true, false}, {true, true}, {true, false}}));
    EXPECT_EQ(factory->CursorShows(), shows + 1);
    EXPECT_FALSE(factory->IsBusy());
    EXPECT_FALSE(wxIsBusy());
}

// A mouse press holds input as a key does, without the busy cursor (each press would walk every
// window twice to put it up and take it down).
TEST_F(EventRoutingTest, APressHoldsInputWithoutTheBusyCursor) {
    std::vector<std::pair<bool, bool>> seen;
    const int shows = factory->CursorShows();
    fieldView->duringPress = [&] { seen.emplace_back(factory->IsBusy(), wxIsBusy()); };
    EXPECT_TRUE(MouseHandler::HandleMouse(field, false));
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(factory->CursorShows(), shows);
    EXPECT_FALSE(factory->IsBusy());
}

TEST_F(EventRoutingTest, FunctionKeysCarryTheKeyStateOnlyDuringTheCall) {
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F2));
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F2, keyStateControl));
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F7, keyStateShift | keyStateAlt));
    EXPECT_FALSE(Key(field, wxEVT_CHAR, WXK_F4));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"FKey 2", "FKey 2", "FKey 7 shift"}));
    EXPECT_EQ(host.keyStatesDuringFKey, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(factory->GetKeyState(), 0);

    fieldView->fkeyAllowed = false;
    EXPECT_FALSE(Key(field, wxEVT_CHAR, WXK_F3));
    EXPECT_EQ(host.calls.size(), 3u);
}

TEST_F(EventRoutingTest, F1AsksForHelpShiftF1OnlyKeepsTheFocus) {
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F1));
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F1, keyStateShift));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Help"}));
    EXPECT_EQ(FocusHandler::getFocusControl(), field);
}

TEST_F(EventRoutingTest, EscapeClicksTheLastCancelButtonOfTheCommitBar) {
    wxWindow* bar = Window(parts.commit);
    auto* first = new FakeButton(bar, eButtonCancel, "Annuleren");
    auto* ok = new FakeButton(bar, eButtonOk, "OK");
    auto* second = new FakeButton(bar, eButtonCancel, "Stoppen");
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_ESCAPE));
    EXPECT_EQ(first->clicks, 0);
    EXPECT_EQ(ok->clicks, 0);
    EXPECT_EQ(second->clicks, 1);
}

// A popup whose only button is OK closes with it on Escape; the main window, whose screens may
// have OK alone, never does.
TEST_F(EventRoutingTest, EscapeLeavesTheMainWindowsOnlyOkButtonAlone) {
    auto* ok = new FakeButton(Window(parts.commit), eButtonOk, "OK");
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_ESCAPE));
    EXPECT_EQ(ok->clicks, 0);
}

TEST_F(EventRoutingTest, EnterClicksTheDefaultButtonOfTheCommitBar) {
    wxWindow* bar = Window(parts.commit);
    auto* cancel = new FakeButton(bar, eButtonCancel, "Annuleren");
    auto* previous = new FakeButton(bar, eButtonPrevious, "Vorige");
    auto* next = new FakeButton(bar, eButtonContinue, "Verder");
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_RETURN));
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_NUMPAD_ENTER));
    EXPECT_EQ(next->clicks, 2);
    EXPECT_EQ(cancel->clicks + previous->clicks, 0);
}

TEST_F(EventRoutingTest, EnterWithoutDefaultButtonOrInAFieldOfLinesIsPassedOn) {
    new FakeButton(Window(parts.commit), eButtonCancel, "Annuleren");
    // A stop button is no default: Enter in a field never ends the program.
    auto* stop = new FakeButton(Window(parts.commit), eButtonStop, "Stoppen");
    EXPECT_FALSE(Key(field, wxEVT_CHAR, WXK_RETURN));
    auto* lines = new FakeLines(Window(parts.contentPanel), View().view());
    auto* ok = new FakeButton(Window(parts.commit), eButtonOk, "OK");
    FocusHandler::SetFocus(lines, false);
    EXPECT_FALSE(Key(lines, wxEVT_CHAR, WXK_RETURN));
    EXPECT_EQ(ok->clicks, 0);
    EXPECT_EQ(stop->clicks, 0);
}

TEST_F(EventRoutingTest, EscapeWithoutCommitBarDoesNothing) {
    parts.commit->DestroyControl();
    EXPECT_EQ(As<WxControlContent>(parts.content)->Commit(nullptr), nullptr);
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_ESCAPE));
}

TEST_F(EventRoutingTest, AltArrowsReachTheContentPaneAsShortcuts) {
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_LEFT, keyStateAlt));
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_RIGHT, keyStateAlt));
    // A plain arrow is the program's too (ArrowKeysTest): the toolkit never moves the focus by it.
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_RIGHT));
    Flush();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ShortCut 2", "ShortCut 1"}));
}

TEST_F(EventRoutingTest, BusyStateSwallowsKeysClicksAndHelp) {
    factory->ShowBusy(nullptr, true);
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F2));
    EXPECT_TRUE(Key(field, wxEVT_KEY_DOWN, WXK_TAB));
    EXPECT_TRUE(Key(field, wxEVT_CHAR, WXK_F1));
    EXPECT_TRUE(Mouse(other, wxEVT_LEFT_DOWN));
    EXPECT_FALSE(MessageHandler::SaveMessages());
    factory->ShowBusy(nullptr, false);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(factory->IsBusy());
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(EventRoutingTest, RightClickOnlyOnTheFocusedControl) {
    EXPECT_FALSE(Mouse(field, wxEVT_RIGHT_DOWN));
    EXPECT_TRUE(Mouse(other, wxEVT_RIGHT_DOWN));
}

// Every message raised during one press is shown after the release, newest first (also
// beyond ten), and the focus returns to the control that had it at the last error.
TEST_F(EventRoutingTest, MessagesRaisedDuringAPressAreAllShownNewestFirst) {
    std::vector<std::string> shown;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        shown.push_back(box.Text().ToStdString());
        box.Press(wxID_OK);
        return box.Answer();
    });
    Mouse(other, wxEVT_LEFT_DOWN);
    ASSERT_TRUE(MessageHandler::SaveMessages());
    auto raise = [&](const std::string& text) {
        PlatformControl* message =
            factory->CreateMessage(nullptr, text.c_str(), eMsgError, eMsgStyleDefault, nullptr, 0);
        message->Show();
        EXPECT_EQ(factory->GetLastResult(), eMsgReplyOk);
        message->DestroyControl();
    };
    for (int i = 1; i <= 11; ++i)
        raise("fout " + std::to_string(i));
    FocusHandler::SetFocus(other, false);
    raise("fout 12");
    FocusHandler::SetFocus(field, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(MessageHandler::HeldCount(), 12u);

    Mouse(other, wxEVT_LEFT_UP);
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown.front(), "fout 12");
    EXPECT_EQ(shown[1], "fout 11");
    EXPECT_EQ(shown.back(), "fout 1");
    EXPECT_EQ(FocusHandler::getFocusControl(), other);
    EXPECT_EQ(MessageHandler::HeldCount(), 0u);
}

TEST_F(EventRoutingTest, AHeldFocusControlThatEndedIsNotFocusedAgain) {
    WxMessageDialog::SetModalHook([](WxMessageDialog& box) {
        box.Press(wxID_OK);
        return box.Answer();
    });
    Mouse(other, wxEVT_LEFT_DOWN);
    FocusHandler::SetFocus(other, false);
    PlatformControl* message =
        factory->CreateMessage(nullptr, "fout", eMsgError, eMsgStyleDefault, nullptr, 0);
    message->Show();
    message->DestroyControl();
    other->DestroyControl();
    FocusHandler::SetFocus(field, false);
    Key(field, wxEVT_KEY_UP, 'a');
    EXPECT_EQ(FocusHandler::getFocusControl(), field);
}

}  // namespace
