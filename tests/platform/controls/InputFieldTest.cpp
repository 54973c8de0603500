#include <gtest/gtest.h>

#include "platform/FocusHandler.h"
#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxSettings.h"
#include "platform/controls/WxInputControls.h"
#include "tests/platform/controls/ControlsTestSupport.h"

namespace {

class InputFieldTest : public ControlsTest {
protected:
    WxControlIValue* Amount(FakeView& view, int digits, int decimals, bool negative) {
        view.numeric = EngineNumericRules(digits, decimals, negative);
        auto* field = dynamic_cast<WxControlIValue*>(Make(view, 100, 10, [&] {
            return WxFactory::Get()->CreateIValue(view.view(), 12, 10, negative);
        }));
        EXPECT_NE(field, nullptr);
        return field;
    }
    // Gives the field the focus as a click or Tab would.
    static void Focus(WxPlatformControl* control) {
        FocusHandler::SetFocus(control, false);
        Pump(20);
    }
};

std::string textOf(wxTextCtrl* field) {
    return ToModelText(field->GetValue());
}

TEST_F(InputFieldTest, TypedAmountIsGroupedAndSavedOnFocusLoss) {
    FakeView view;
    WxControlIValue* field = Amount(view, 9, 2, true);
    Focus(field);
    TypeText(field, "1234");
    EXPECT_EQ(textOf(field), "1.234");
    EXPECT_EQ(field->GetInsertionPoint(), 5);
    Type(field, '.');
    TypeText(field, "5");
    EXPECT_EQ(textOf(field), "1.234,5");
    Type(field, '-');
    EXPECT_EQ(textOf(field), "-1.234,5");
    // What the engine receives: the typed text through the view's save.
    EXPECT_TRUE(field->IsModified());
    EXPECT_TRUE(view.OnSave());
    ASSERT_EQ(view.saved.size(), 1u);
    EXPECT_EQ(view.saved[0], "-1.234,5");
    EXPECT_FALSE(field->IsModified());
}

TEST_F(InputFieldTest, CommaInFieldWithoutDecimalsShowsWarning1019) {
    host.texts[1019] = "Dit bedrag heeft geen decimalen.";
    FakeView view;
    WxControlIValue* field = Amount(view, 9, 0, true);
    Focus(field);
    TypeText(field, "12,");
    EXPECT_EQ(textOf(field), "12");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], "Dit bedrag heeft geen decimalen.");
}

TEST_F(InputFieldTest, BalanceFieldRefusesMinusWhateverTheFlag) {
    FakeView view;
    view.numeric = EngineNumericRules(9, 0, true);
    auto* field = dynamic_cast<WxControlIBalance*>(Make(view, 100, 10, [&] {
        return WxFactory::Get()->CreateIBalance(view.view(), 11, 10, true);
    }));
    ASSERT_NE(field, nullptr);
    Focus(field);
    TypeText(field, "12-");
    EXPECT_EQ(textOf(field), "12");
}

TEST_F(InputFieldTest, PauseInTypingSavesOnceAndEnterStopsTheTimer) {
    FakeView view;
    WxControlIValue* field = Amount(view, 9, 0, false);
    Focus(field);
    ASSERT_EQ(wxWindow::FindFocus(), field) << "the virtual X server gives no focus";
    TypeText(field, "5");
    EXPECT_TRUE(field->TimerRunning());
    Pump(1300);
    ASSERT_EQ(view.saved.size(), 1u);
    EXPECT_EQ(view.saved[0], "5");
    Pump(1300);
    EXPECT_EQ(view.saved.size(), 1u);

    TypeText(field, "6");
    EXPECT_TRUE(field->TimerRunning());
    Type(field, WXK_RETURN);
    EXPECT_FALSE(field->TimerRunning());
}

TEST_F(InputFieldTest, TimerSaveDiscardsMessagesAndKeepsFieldModified) {
    FakeView view;
    WxControlIValue* field = Amount(view, 9, 0, false);
    Focus(field);
    view.refuseSave = true;
    TypeText(field, "7");
    Pump(1300);
    EXPECT_TRUE(view.saved.empty());
    EXPECT_TRUE(host.queued.empty()) << "messages of a timer save are never shown";
    EXPECT_TRUE(field->IsModified()) << "the field is saved again when it is left";
}

TEST_F(InputFieldTest, PlainTextFieldHasNoTimerAndDigitsFilter) {
    FakeView view;
    auto* field = dynamic_cast<WxControlIText*>(Make(view, 10, 10, [&] {
        return WxFactory::Get()->CreateIText(view.view(), 20, 20, eInputFilterDigit);
    }));
    ASSERT_NE(field, nullptr);
    Focus(field);
    TypeText(field, "1.2-3e");
    EXPECT_EQ(textOf(field), "123");
    EXPECT_FALSE(field->TimerRunning());
    EXPECT_STREQ(field->GetText(), "123");
}

TEST_F(InputFieldTest, ReadOnlyFieldTakesNoTypingAndReportsNoChange) {
    FakeView view;
    WxControlIValue* field = Amount(view, 9, 0, false);
    field->SetText("12");
    field->Disable();
    EXPECT_TRUE(field->HasFlag(wxTE_READONLY));
    EXPECT_EQ(field->GetBackgroundColour(), WxColors::GetColor(static_cast<eColoredItems>(23)));
    Focus(field);
    TypeText(field, "3");
    EXPECT_EQ(textOf(field), "12");
    EXPECT_FALSE(field->IsModified());
    EXPECT_TRUE(view.OnSave());
    EXPECT_TRUE(view.saved.empty());
    field->Enable();
    EXPECT_FALSE(field->HasFlag(wxTE_READONLY));
    EXPECT_EQ(field->GetBackgroundColour(), WxColors::GetColor(static_cast<eColoredItems>(22)));
}

TEST_F(InputFieldTest, DateHintReadsEmptyAndClearsOnFocus) {
    FakeView view;
    auto* field = dynamic_cast<WxControlIDate*>(
        Make(view, 10, 10, [&] { return WxFactory::Get()->CreateIDate(view.view(), 8, 10, 0); }));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(textOf(field), "ddmmjjjj");
    EXPECT_TRUE(field->HintShown());
    field->MarkDirty();
    EXPECT_STREQ(field->GetText(), "");
    EXPECT_TRUE(field->IsValid());
    Focus(field);
    EXPECT_EQ(textOf(field), "");
}

TEST_F(InputFieldTest, MultiLineFieldAtItsMaximumRefusesLettersOnly) {
    FakeView view;
    auto* field = dynamic_cast<WxControlIMulti*>(
        Make(view, 10, 10, [&] { return WxFactory::Get()->CreateIMulti(view.view(), 3, 20, 3); }));
    ASSERT_NE(field, nullptr);
    field->ChangeValue("abc");
    for (int key :
         {static_cast<int>('d'), static_cast<int>(WXK_BACK), static_cast<int>(WXK_DELETE)}) {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        field->WxOnKeyDown(down);
        EXPECT_EQ(down.GetSkipped(), key != 'd') << key;
    }
}

TEST_F(InputFieldTest, NumericFieldKeepsCaretWhenViewSetsSameText) {
    FakeView view;
    WxControlIValue* field = Amount(view, 9, 0, false);
    Focus(field);
    TypeText(field, "1234");
    field->SetInsertionPoint(2);
    field->SetText(field->GetText());
    EXPECT_EQ(field->GetInsertionPoint(), 2);
}

// --- Tooltips ---

struct TipCase {
    const char* name;
    int digits;
    int decimals;
    bool negative;
    const char* amount;
    const char* factor;
    const char* percentage;
};

class TypedFieldTips : public InputFieldTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TypedFieldTips, DescribeDigitsAndDecimals) {
    const TipCase& c = GetParam();
    host.texts[1302] = " (hele euro's)";
    host.texts[1303] = " (euro's en centen)";
    host.texts[1305] = ", zonder centen";
    FakeView view;
    view.numeric = EngineNumericRules(c.digits, c.decimals, c.negative);
    WxFactory& factory = *WxFactory::Get();
    auto tipOf = [](PlatformControl* control) {
        auto* window = dynamic_cast<wxWindow*>(control);
        return window && window->GetToolTip() ? ToModelText(window->GetToolTipText())
                                              : std::string();
    };
    EXPECT_EQ(tipOf(factory.CreateIValue(view.view(), 12, 10, c.negative)), c.amount);
    EXPECT_EQ(tipOf(factory.CreateIFactor(view.view(), 12, 10, c.negative)), c.factor);
    EXPECT_EQ(tipOf(factory.CreateIPerc(view.view(), 5, 0)), c.percentage);
}

// clang-format off
const TipCase kTips[] = {
    {"WholeEuros", 9, 0, false,
     "Bedrag invoerveld (hele euro's), maximaal 9 cijfers, zonder centen",
     "Factor invoerveld, maximaal 9 cijfers",
     "Percentage invoerveld, maximaal 9 cijfers"},
    {"Cents", 7, 2, true,
     "Bedrag invoerveld (euro's en centen), mag negatief zijn, maximaal 7 cijfers voor de komma "
     "en 2 cijfers achter de komma",
     "Factor invoerveld, mag negatief zijn, maximaal 7 cijfers voor de komma en 2 cijfers achter "
     "de komma",
     "Percentage invoerveld, maximaal 7 cijfers voor de komma en 2 cijfers achter de komma"},
    {"OneDigit", 1, 1, false,
     "Bedrag invoerveld (euro's en centen), maximaal 1 cijfer voor de komma en 1 cijfer achter "
     "de komma",
     "Factor invoerveld, maximaal 1 cijfer voor de komma en 1 cijfer achter de komma",
     "Percentage invoerveld, maximaal 1 cijfer voor de komma en 1 cijfer achter de komma"},
    {"NoDigits", 0, 0, false,
     "Bedrag invoerveld (hele euro's), maximaal 0 cijfer, zonder centen",
     "Factor invoerveld, maximaal 0 cijfer",
     "Percentage invoerveld, maximaal 0 cijfer"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tips, TypedFieldTips, ::testing::ValuesIn(kTips),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(InputFieldTest, OtherTypedFieldsTooltips) {
    host.texts[1301] = "Burgerservicenummer, 9 cijfers";
    FakeView view;
    WxFactory& factory = *WxFactory::Get();
    auto tipOf = [](PlatformControl* control) {
        auto* window = dynamic_cast<wxWindow*>(control);
        return window && window->GetToolTip() ? ToModelText(window->GetToolTipText())
                                              : std::string();
    };
    EXPECT_EQ(tipOf(factory.CreateINumber(view.view(), 1, 0)),
              "Numeriek invoerveld, maximaal 1 cijfer");
    EXPECT_EQ(tipOf(factory.CreateINumber(view.view(), 4, 0)),
              "Numeriek invoerveld, maximaal 4 cijfers");
    EXPECT_EQ(tipOf(factory.CreateIDate(view.view(), 8, 10, 0)),
              "Datum invoerveld, 8 cijfers ddmmjjjj");
    EXPECT_EQ(tipOf(factory.CreateIDayMonth(view.view(), 4, 5, 0)),
              "Datum invoerveld, 4 cijfers ddmm");
    EXPECT_EQ(tipOf(factory.CreateIPincode(view.view(), 5, 5, 0)),
              "Pincode invoerveld, 5-cijferige code");
    EXPECT_EQ(tipOf(factory.CreateISoFi(view.view(), 9, 11, 0)), "Burgerservicenummer, 9 cijfers");
    EXPECT_EQ(tipOf(factory.CreateIPasswd(view.view(), 8, 8, 0)), "");
    // With tooltips off no field gets one.
    WxSettings::SetTooltipInfo(false);
    EXPECT_EQ(tipOf(factory.CreateINumber(view.view(), 4, 0)), "");
    WxSettings::SetTooltipInfo(true);
}

TEST_F(InputFieldTest, PinFieldIsMaskedAndTakesDigitsOnly) {
    FakeView view;
    auto* pin = dynamic_cast<WxControlIPincode*>(
        Make(view, 10, 10, [&] { return WxFactory::Get()->CreateIPincode(view.view(), 5, 5, 0); }));
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->HasFlag(wxTE_PASSWORD));
    Focus(pin);
    TypeText(pin, "1a2");
    EXPECT_EQ(textOf(pin), "12");

    FakeView other;
    auto* password = dynamic_cast<WxControlIPasswd*>(Make(
        other, 10, 40, [&] { return WxFactory::Get()->CreateIPasswd(other.view(), 8, 8, 0); }));
    Focus(password);
    TypeText(password, "a1.");
    EXPECT_EQ(textOf(password), "a1.");
}

TEST_F(InputFieldTest, FactorIsAsWideAndIndentedAsAmount) {
    FakeView a;
    FakeView f;
    auto* amount = Amount(a, 9, 0, false);
    auto* factor = dynamic_cast<WxControlIFactor*>(
        Make(f, 100, 40, [&] { return WxFactory::Get()->CreateIFactor(f.view(), 12, 10, false); }));
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(amount->GetPosition().x, factor->GetPosition().x);
    EXPECT_EQ(amount->GetSize().x, factor->GetSize().x);
    EXPECT_GT(amount->GetPosition().x, 100);
}

}  // namespace

namespace {

TEST_F(InputFieldTest, InstructionClickLeavesTheFocusInTheField) {
    FakeView fieldView;
    WxControlIValue* field = Amount(fieldView, 9, 0, false);
    Focus(field);
    FakeView view;
    auto* instruction = dynamic_cast<WxControlInstruction*>(
        Make(view, 300, 10, [&] { return WxFactory::Get()->CreateInstruction(view.view()); }));
    ASSERT_NE(instruction, nullptr);
    EXPECT_FALSE(instruction->AcceptsFocus());
    EXPECT_EQ(instruction->GetToolTipText(), "Toelichting weergeven");
    wxCommandEvent click(wxEVT_BUTTON, instruction->GetId());
    click.SetEventObject(instruction);
    instruction->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(view.clicks, 1);
    EXPECT_EQ(FocusHandler::getFocusControl(), field);
    // The view opens the instruction text and tells the button.
    instruction->Select();
    EXPECT_EQ(instruction->GetToolTipText(), "Toelichting verbergen");
    host.texts[2510] = "Toon de toelichting";
    instruction->Deselect();
    EXPECT_EQ(instruction->GetToolTipText(), "Toon de toelichting");
}

}  // namespace
