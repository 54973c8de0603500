#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// A text field full to its length: further characters are refused with a word to the user (in
// the singular for a field of one character), and leaving the field, whose text is wider than the
// field, gives no text-layout complaint.
TEST_F(RealTypingTest, AFullTextFieldTellsTheUserAndIsLeftQuietly) {
    host.texts[1021] = "In dit veld passen ten hoogste %d tekens.";
    host.texts[1023] = "In dit veld past ten hoogste 1 teken.";
    const struct {
        int length;
        const char* kept;
        const char* told;
    } cases[] = {
        {12, "abcdefghijkl", "In dit veld passen ten hoogste 12 tekens."},
        {1, "a", "In dit veld past ten hoogste 1 teken."},
    };
    // The views outlive the fields made for them.
    std::vector<std::unique_ptr<FakeView>> views;
    int x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        host.shown.clear();
        FakeView& nameView = *views.emplace_back(std::make_unique<FakeView>());
        nameView.plain = true;
        FakeView& otherView = *views.emplace_back(std::make_unique<FakeView>());
        otherView.plain = true;
        auto* name = dynamic_cast<WxControlIText*>(Make(nameView, x, 10, [&] {
            return WxFactory::Get()->CreateIText(nameView.view(), c.length, 6, eInputFilterNone);
        }));
        auto* other = dynamic_cast<WxControlIText*>(Make(otherView, x, 60, [&] {
            return WxFactory::Get()->CreateIText(otherView.view(), 12, 6, eInputFilterNone);
        }));
        x += 250;
        ASSERT_TRUE(name && other);
        frame->Raise();
        FocusHandler::SetFocus(name, false);
        if (!PumpUntil([&] { return wxWindow::FindFocus() == name; }, kLimit))
            SKIP_OUTSIDE_CI("the X server gives the frame no focus");
        wxUIActionSimulator keys;
        keys.Text("abcdefghijklmnop");
        if (!AwaitTyped(name, "")) SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
        PumpUntil([&] { return !host.shown.empty(); }, kLimit);
        EXPECT_EQ(ToModelText(name->GetValue()), c.kept);
        EXPECT_EQ(host.shown, (std::vector<std::string>{c.told}));
        EXPECT_EQ(wxWindow::FindFocus(), name);
        CapturedStderr errors;
        errors.Start();
        FocusHandler::SetFocus(other, false);
        PumpUntil([&] { return wxWindow::FindFocus() == other; }, kLimit);
        Pump(300);
        EXPECT_EQ(errors.Stop("Pango"), 0);
    }
}

// A kind of field with a value, and the keys it does not take (each typed over the selected value).
struct FieldKind {
    const char* name;
    std::function<PlatformControl*(ControlListener*)> make;
    // Numeric rules of its view; a field with a plain view shows the text as its model holds it.
    EngineNumericRules numeric;
    bool plain;
    const char* value;
    const char* refused;
};

// A view whose model takes what the field holds when Tab leaves it, as the screen engine saves a
// field before the focus moves on.
struct SavingView : FakeView {
    WxPlatformControl* next = nullptr;
    void OnTab(bool) override {
        OnSave();
        if (next) FocusHandler::SetFocus(next, false);
    }
    bool OnSave() override {
        if (control && control->IsModified()) text = control->GetText();
        return FakeView::OnSave();
    }
};

// Every field a return's value is typed into, holding a value, entered by the program (its text
// selected), and a key typed that the field does not take (a letter, a sign, a space and what else
// the kind refuses), then Tab: the key is ignored, and the field shows and its model holds the
// value as it was. The toolkit deletes a selection before it hands over the character that replaces
// it, so the field must refuse the key before that; the same after Insert, where the toolkit types
// over the character after the caret. A digit still replaces the selected value.
class RefusedKeyTest : public ControlsTest {
protected:
    wxUIActionSimulator keys;
};

TEST_F(RefusedKeyTest, AKeyTheFieldRefusesLeavesTheSelectedValueAsItWas) {
    host.texts[1019] = "Dit bedrag heeft geen decimalen.";
    host.texts[16330] = "Dit bedrag kan niet negatief zijn.";
    auto* factory = WxFactory::Get();
    const FieldKind kinds[] = {
        {"amount", [&](ControlListener* v) { return factory->CreateIValue(v, 12, 10, false); },
         EngineNumericRules(9, 0, false), false, "12.000", "a+ -,/"},
        {"amount with decimals and a sign",
         [&](ControlListener* v) { return factory->CreateIValue(v, 14, 12, true); },
         EngineNumericRules(9, 2, true), false, "-1.500,25", "a+ /"},
        {"balance", [&](ControlListener* v) { return factory->CreateIBalance(v, 12, 10, true); },
         EngineNumericRules(9, 0, false), false, "20.000", "a+ -"},
        {"percentage", [&](ControlListener* v) { return factory->CreateIPerc(v, 3, 3); },
         EngineNumericRules(3, 0, false), false, "50", "a+ -,"},
        {"whole number", [&](ControlListener* v) { return factory->CreateINumber(v, 4, 4); },
         EngineNumericRules(4, 0, false), true, "12", "a+ -,"},
        {"date", [&](ControlListener* v) { return factory->CreateIDate(v, 8, 10, 0); },
         EngineNumericRules(8, 0, false), true, "01061960", "a+ -,"},
        {"citizen number", [&](ControlListener* v) { return factory->CreateISoFi(v, 9, 11, 0); },
         EngineNumericRules(9, 0, false), true, "111222333", "a+ -."},
    };
    int row = 0;
    for (const FieldKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        SavingView view;
        view.numeric = kind.numeric;
        view.plain = kind.plain;
        FakeView nextView;
        nextView.plain = true;
        auto* field = dynamic_cast<WxControlIText*>(
            Make(view, 100, 10 + 40 * row, [&] { return kind.make(view.view()); }));
        auto* next = dynamic_cast<WxControlIText*>(Make(nextView, 400, 10 + 40 * row, [&] {
            return WxFactory::Get()->CreateIText(nextView.view(), 12, 6, eInputFilterNone);
        }));
        ++row;
        ASSERT_TRUE(field && next);
        view.next = next;
        frame->Raise();
        // The keys reach the program: a letter typed into the neighbour.
        FocusHandler::SetFocus(next, false);
        if (!PumpUntil([&] { return wxWindow::FindFocus() == next; }, kLimit))
            SKIP_OUTSIDE_CI("the X server gives the frame no focus");
        Pump(200);
        keys.Text("x");
        if (!AwaitTyped(next, "")) SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
        // The field holding the value and entered by the program (the value selected), the keys
        // typed, then Tab; what the field shows and its model holds once Tab has left it.
        const auto typeAndLeave = [&](const std::function<void()>& type) {
            view.text = kind.value;
            field->SetText(kind.value);
            FocusHandler::SetFocus(field, false);
            ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }, kLimit));
            // The work the focus puts off (the text selected on entry) done before typing.
            Pump(100);
            long from = 0;
            long to = 0;
            field->GetSelection(&from, &to);
            ASSERT_EQ(to - from, field->GetLastPosition()) << "the value is not selected";
            type();
            keys.Char(WXK_TAB);
            ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == next; }, kLimit))
                << "Tab did not leave the field";
            Pump(50);
        };
        for (const char* key = kind.refused; *key; ++key) {
            SCOPED_TRACE(std::string("key '") + *key + "'");
            typeAndLeave([&] { keys.Char(*key); });
            EXPECT_EQ(ToModelText(field->GetValue()), kind.value);
            EXPECT_EQ(view.text, kind.value);
        }
        // Insert, the caret after the first character, a letter; Insert again.
        typeAndLeave([&] {
            field->SetInsertionPoint(1);
            keys.Char(WXK_INSERT);
            keys.Char('a');
            keys.Char(WXK_INSERT);
        });
        EXPECT_EQ(ToModelText(field->GetValue()), kind.value) << "typed over after Insert";
        EXPECT_EQ(view.text, kind.value) << "typed over after Insert";
        typeAndLeave([&] { keys.Char('7'); });
        EXPECT_EQ(ToModelText(field->GetValue()), "7");
        EXPECT_EQ(view.text, "7");
        FocusHandler::NoFocus(FocusHandler::getFocusControl());
        view.control = nullptr;
        field->SetView(nullptr);
        next->SetView(nullptr);
    }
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
