#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/FocusHandler.h"
#include "platform/TextConv.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxInputControls.h"
#include "tests/platform/controls/ControlsTestSupport.h"
#include "tests/support/Skip.h"
#include "tests/support/TestFiles.h"
#include "tests/support_x/CapturedStderr.h"

namespace {

// Pumps the toolkit's events until the condition holds, at most the milliseconds given.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds);

// The longest wait for the X server's focus or keys to show: generous for a machine whose every
// core is busy. Whether they arrive is decided only then.
constexpr int kLimit = 30000;

// Pumps until the text control's text has changed from before and then stayed the same for a
// while (every key sent handled), at most kLimit; false when it never changed.
bool AwaitTyped(wxTextEntry* field, const wxString& before) {
    if (!PumpUntil([&] { return field->GetValue() != before; }, kLimit)) return false;
    wxString last = field->GetValue();
    wxStopWatch still;
    PumpUntil(
        [&] {
            if (field->GetValue() != last) {
                last = field->GetValue();
                still.Start();
            }
            return still.Time() >= 300;
        },
        kLimit);
    return true;
}

// Keys through the X server (XTest), so that the toolkit itself inserts the characters and
// moves the caret: the caret correction after a re-format must survive the toolkit's own move.
class RealTypingTest : public ControlsTest {
protected:
    // An amount field for the view (maxChars, columns, sign as CreateIValue takes them) with the
    // focus, the text typed into it. Leaves field null where the field is not made (a failure)
    // or where the X server gives no focus or delivers no keys (skipped; a failure under CI).
    void TypeInto(FakeView& view, int maxChars, int columns, bool negative, const char* text) {
        auto* made = dynamic_cast<WxControlIValue*>(Make(view, 100, 10, [&] {
            return WxFactory::Get()->CreateIValue(view.view(), maxChars, columns, negative);
        }));
        ASSERT_NE(made, nullptr);
        frame->Raise();
        FocusHandler::SetFocus(made, false);
        if (!PumpUntil([&] { return wxWindow::FindFocus() == made; }, kLimit))
            SKIP_OUTSIDE_CI("the X server gives the frame no focus");
        // The work the focus puts off (the field's text selected on entry) done before typing.
        Pump(200);
        const wxString before = made->GetValue();
        keys.Text(text);
        if (!AwaitTyped(made, before)) SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
        field = made;
    }
    // The keys pressed one after another at the caret; the field's text afterwards.
    std::string Press(std::initializer_list<int> codes) {
        const wxString before = field->GetValue();
        for (int code : codes)
            keys.Char(code);
        AwaitTyped(field, before);
        return ToModelText(field->GetValue());
    }

    WxControlIValue* field = nullptr;
    wxUIActionSimulator keys;
};

TEST_F(RealTypingTest, AmountFieldGroupsAndKeepsTheCaretAfterTheTypedDigit) {
    FakeView view;
    view.numeric = EngineNumericRules(9, 0, false);
    TypeInto(view, 12, 10, false, "1234");
    if (!field) return;
    EXPECT_EQ(ToModelText(field->GetValue()), "1.234");
    EXPECT_EQ(field->GetInsertionPoint(), 5);
    field->SetInsertionPoint(1);
    EXPECT_EQ(Press({'5'}), "15.234");
    EXPECT_EQ(field->GetInsertionPoint(), 2);
    EXPECT_EQ(Press({'6', '7'}), "1.567.234");
    EXPECT_EQ(field->GetInsertionPoint(), 5);
    EXPECT_TRUE(field->IsModified());
}

TEST_F(RealTypingTest, SeparatorsMinusAndCommaWithRealKeys) {
    FakeView view;
    view.numeric = EngineNumericRules(9, 2, true);
    TypeInto(view, 14, 12, true, "1234567");
    if (!field) return;
    ASSERT_EQ(ToModelText(field->GetValue()), "1.234.567");
    // Backspace just after a separator removes the digit before it.
    field->SetInsertionPoint(2);
    EXPECT_EQ(Press({WXK_BACK}), "234.567");
    // Delete just before a separator removes the digit after it.
    field->SetInsertionPoint(3);
    EXPECT_EQ(Press({WXK_DELETE}), "23.467");
    // "." inserts the decimal comma at the end; minus toggles the sign.
    field->SetInsertionPointEnd();
    EXPECT_EQ(Press({'.', '5', '-'}), "-23.467,5");
    EXPECT_EQ(field->GetInsertionPoint(), field->GetLastPosition());
}

TEST_F(RealTypingTest, AmountSelectedAndTypedOverIsReplacedDigitByDigit) {
    // The engine's own answer to "does another digit fit": 9 digits, typed over "40.000".
    FakeView view;
    view.numeric = EngineNumericRules(9, 0, false);
    TypeInto(view, 12, 10, false, "40000");
    if (!field) return;
    ASSERT_EQ(ToModelText(field->GetValue()), "40.000");
    field->SelectAll();
    EXPECT_EQ(Press({'3', '5', '0', '0', '0'}), "35.000");
    // A full field takes no further digit, with or without the caret at the end.
    field->SelectNone();
    field->SetInsertionPointEnd();
    EXPECT_EQ(Press({'1', '2', '3', '4', '5', '6'}), "350.001.234");
}

// Twelve digits typed into an amount of ten: the last two are refused, and the user is told why
// (message 1022, once while the field has the focus), not with a beep alone.
TEST_F(RealTypingTest, DigitsWithoutRoomAreRefusedWithAWord) {
    host.texts[1022] = "Ten hoogste %d cijfers voor de komma.";
    FakeView view;
    view.numeric = EngineNumericRules(10, 0, false);
    TypeInto(view, 13, 12, false, "123456789012");
    if (!field) return;
    EXPECT_EQ(ToModelText(field->GetValue()), "1.234.567.890");
    EXPECT_EQ(host.shown, (std::vector<std::string>{"Ten hoogste 10 cijfers voor de komma."}));
}

// The program moves the focus into a field (Tab, a screen opening, a refusal): the field's text
// is selected, so that what the user types replaces it instead of being appended to it.
TEST_F(RealTypingTest, AFieldEnteredByTheProgramHasItsTextSelectedAndTypedOver) {
    FakeView view;
    view.numeric = EngineNumericRules(9, 0, false);
    TypeInto(view, 12, 10, false, "40000");
    if (!field) return;
    FakeView otherView;
    otherView.plain = true;
    auto* other = dynamic_cast<WxControlIText*>(Make(otherView, 10, 60, [&] {
        return WxFactory::Get()->CreateIText(otherView.view(), 12, 6, eInputFilterNone);
    }));
    ASSERT_NE(other, nullptr);
    FocusHandler::SetFocus(other, false);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == other; }, kLimit));
    FocusHandler::SetFocus(field, false);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }, kLimit));
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, field->GetLastPosition());
    EXPECT_EQ(Press({'3', '5', '0', '0', '0'}), "35.000");
}

// A text field full to its length: further characters are refused with a word to the user, and
// leaving the field, whose text is wider than the field, gives no text-layout complaint.
TEST_F(RealTypingTest, AFullTextFieldTellsTheUserAndIsLeftQuietly) {
    host.texts[1021] = "In dit veld passen ten hoogste %d tekens.";
    FakeView nameView;
    nameView.plain = true;
    FakeView otherView;
    otherView.plain = true;
    auto* name = dynamic_cast<WxControlIText*>(Make(nameView, 10, 10, [&] {
        return WxFactory::Get()->CreateIText(nameView.view(), 12, 6, eInputFilterNone);
    }));
    auto* other = dynamic_cast<WxControlIText*>(Make(otherView, 10, 60, [&] {
        return WxFactory::Get()->CreateIText(otherView.view(), 12, 6, eInputFilterNone);
    }));
    ASSERT_TRUE(name && other);
    frame->Raise();
    FocusHandler::SetFocus(name, false);
    if (!PumpUntil([&] { return wxWindow::FindFocus() == name; }, kLimit))
        SKIP_OUTSIDE_CI("the X server gives the frame no focus");
    wxUIActionSimulator keys;
    keys.Text("abcdefghijklmnop");
    if (!AwaitTyped(name, "")) SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
    PumpUntil([&] { return !host.shown.empty(); }, kLimit);
    EXPECT_EQ(ToModelText(name->GetValue()), "abcdefghijkl");
    EXPECT_EQ(host.shown, (std::vector<std::string>{"In dit veld passen ten hoogste 12 tekens."}));
    EXPECT_EQ(wxWindow::FindFocus(), name);
    CapturedStderr errors;
    errors.Start();
    FocusHandler::SetFocus(other, false);
    PumpUntil([&] { return wxWindow::FindFocus() == other; }, kLimit);
    Pump(300);
    EXPECT_EQ(errors.Stop("Pango"), 0);
}

}  // namespace

namespace {

// A one-of-several question and a yes/no question answered with the keyboard: Space on the
// focused box must reach the view exactly as a click does, or the model never hears of it.
class RealChoiceKeysTest : public ControlsTest {};

TEST_F(RealChoiceKeysTest, SpaceOnAFocusedRadioOrCheckboxReachesItsView) {
    YesNoGroup q;
    MakeYesNo(q);
    ASSERT_NE(q.group, nullptr);
    WxControlRadio* yes = q.yes;
    WxControlRadio* no = q.no;
    FakeView& yesView = q.yesView;
    FakeView boxView;
    auto* box = dynamic_cast<WxControlCheckbox*>(Make(boxView, 10, 60, [&] {
        return WxFactory::Get()->CreateCheckbox(boxView.view(), 30, eTextStylePlain);
    }));
    ASSERT_TRUE(yes && no && box);
    frame->Raise();
    yes->Focus();
    if (!PumpUntil([&] { return wxWindow::FindFocus() == yes; }, kLimit))
        SKIP_OUTSIDE_CI("the X server gives the frame no focus");
    wxUIActionSimulator keys;
    keys.Char(' ');
    if (!PumpUntil([&] { return yes->GetValue() || yesView.clicks > 0; }, kLimit))
        SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
    EXPECT_TRUE(yes->GetValue());
    EXPECT_TRUE(yes->IsSelected());
    EXPECT_EQ(yesView.clicks, 1);

    FocusHandler::SetFocus(box, false);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box; }, kLimit));
    keys.Char(' ');
    PumpUntil([&] { return box->GetValue(); }, kLimit);
    EXPECT_TRUE(box->GetValue());
    EXPECT_EQ(boxView.clicks, 1);
}

// A choice whose click shows a box (as the PIN signature on the send screen does): the box is
// closed with Enter, and the next key must reach the choice again. Keys typed while the box
// closes wait for the program instead of going to a window that no longer has the focus.
struct BoxOnClickView : FakeView {
    bool OnClick() override {
        FakeView::OnClick();
        WxControlMessage box;
        box.Create(nullptr, "U ondertekent met uw pincode.", eMsgInfo, eMsgStyleOk, "", 0);
        box.Show();
        return true;
    }
};

// Presses Enter on the first message box that opens, from inside its modal loop.
class EnterOnBox : public wxTimer {
public:
    void Notify() override {
        for (wxWindow* top : wxTopLevelWindows)
            if (dynamic_cast<WxMessageDialog*>(top) && top->IsShown()) {
                pressed = true;
                wxUIActionSimulator().Char(WXK_RETURN);
                return;
            }
        StartOnce(20);
    }
    bool pressed = false;
};

bool PumpUntil(const std::function<bool()>& condition, int milliseconds) {
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > milliseconds) return false;
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

TEST_F(RealChoiceKeysTest, AfterABoxShownByItsClickTheNextKeyReachesTheChoice) {
    YesNoGroup q;
    BoxOnClickView yesView;
    q.group = dynamic_cast<WxControlRadioGroup*>(Make(q.groupView, 10, 10, [&] {
        return WxFactory::Get()->CreateRadioGroup(q.groupView.view());
    }));
    ASSERT_NE(q.group, nullptr);
    WxFactory::pen->SetParentWindow(q.group);
    auto* yes = dynamic_cast<WxControlRadio*>(
        Make(yesView, 0, 0, [&] { return WxFactory::Get()->CreateRadio(yesView.view(), 10); }));
    WxFactory::pen->SetParentWindow(panel);
    ASSERT_NE(yes, nullptr);
    frame->Raise();
    FocusHandler::SetFocus(yes, false);
    if (!PumpUntil([&] { return wxWindow::FindFocus() == yes; }, kLimit))
        SKIP_OUTSIDE_CI("the X server gives the frame no focus");
    EnterOnBox closer;
    closer.StartOnce(20);
    wxUIActionSimulator keys;
    keys.Char(' ');
    if (!PumpUntil([&] { return yesView.clicks > 0; }, kLimit))
        SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
    ASSERT_TRUE(PumpUntil([&] { return closer.pressed; }, kLimit)) << "no box";
    ASSERT_TRUE(PumpUntil(
        [] {
            for (wxWindow* top : wxTopLevelWindows)
                if (dynamic_cast<WxMessageDialog*>(top)) return false;
            return true;
        },
        kLimit))
        << "the box stays open";
    keys.Char('n');
    EXPECT_TRUE(PumpUntil(
        [&] {
            return std::find(yesView.keys.begin(), yesView.keys.end(), 'n') != yesView.keys.end();
        },
        kLimit))
        << "the key after the box reached nothing";
}

}  // namespace
