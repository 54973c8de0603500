// Balance groups, radio groups, dynamically filled choices and periods.

#include "tests/engine/controllers/ScreenFixtures.h"

namespace {

using GroupControllerTest = ScreenTest;

// Nil becomes -1 so that a missing amount differs from a stored 0, which matters where one side
// takes the whole total. The tests store no amount of -1, so the two cannot be confused.
double Amount(const EVariant& value) {
    return value.IsNil() ? -1 : Double(value);
}

// Two amounts that share a total of 100. Each test starts with both amounts empty and the group
// and its fields looked up.
class BalanceTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        aangever->Totaal(EVariant(100));
        // On a parse error ASSERT_TRUE leaves SetUp before at(0) can throw, and GoogleTest then
        // skips the test body, so no test runs with the null pointers.
        ASSERT_TRUE(
            Parse("ok { verdeling <aangifte.wTotaal> { iverdeell <aangifte.wLinks> "
                  "iverdeelr <aangifte.wRechts> } }"));
        group = Find<BalanceGroupController>().at(0);
        left = Find<IBalanceController>().at(0);
        right = Find<IBalanceController>().at(1);
    }
    // The user types an amount into a field and leaves it.
    bool Enter(IBalanceController* field, const char* text) {
        // Typing changes the field alone; SaveModification is the step that validates and stores,
        // and its result tells whether the text was accepted.
        Type(field, text);
        return field->View()->SaveModification();
    }

    BalanceGroupController* group = nullptr;
    IBalanceController* left = nullptr;
    IBalanceController* right = nullptr;
};

TEST_F(BalanceTest, TheFieldsRegisterWhenTheirViewsAreMade) {
    EXPECT_EQ(group->GetFirstAmount(), left);
    EXPECT_EQ(group->GetSecondAmount(), right);
    // Registering left a second time must not replace the first amount with another field.
    script->CreateView();  // made again: nothing changes
    EXPECT_EQ(group->GetFirstAmount(), left);
}

TEST_F(BalanceTest, OneAmountMakesTheOtherTheRestOfTheTotal) {
    EXPECT_TRUE(Enter(left, "30"));
    EXPECT_EQ(Amount(aangever->Links()), 30);
    EXPECT_EQ(Amount(aangever->Rechts()), 70);
    EXPECT_EQ(ControlOf(right)->text, "70");
    // Two members were written, 30 and the rest 100 - 30 = 70, but the screen hears of it once.
    EXPECT_EQ(script->acts, 1);

    // A click steps the amount up by one.
    EXPECT_TRUE(right->Act("Clicked"));
    // Right held 70, so the click makes it 71 and left becomes 100 - 71 = 29.
    EXPECT_EQ(Amount(aangever->Rechts()), 71);
    EXPECT_EQ(Amount(aangever->Links()), 29);

    // Stepped beyond the total it stays at the total and the other becomes 0.
    Type(left, "100");
    EXPECT_TRUE(left->Act("Clicked"));
    EXPECT_EQ(Amount(aangever->Links()), 100);
    EXPECT_EQ(Amount(aangever->Rechts()), 0);

    // Emptying one empties the other.
    EXPECT_TRUE(Enter(left, ""));
    EXPECT_TRUE(aangever->Links().IsNil());
    EXPECT_TRUE(aangever->Rechts().IsNil());
    EXPECT_EQ(ControlOf(right)->text, "");
}

TEST_F(BalanceTest, AmountsThatNoLongerAddUpAreCleared) {
    ASSERT_TRUE(Enter(left, "40"));
    ShowScript();  // still adding up: kept
    EXPECT_EQ(Amount(aangever->Links()), 40);

    // The stored 40 and 60 still make 100 and no longer match. The amounts are checked when the
    // script is shown, so ShowScript is needed before they are cleared.
    aangever->Totaal(EVariant(200));
    ShowScript();
    EXPECT_TRUE(aangever->Links().IsNil());
    EXPECT_TRUE(aangever->Rechts().IsNil());

    // Only one of the two filled: cleared as well.
    aangever->Rechts(EVariant(15));
    ShowScript();
    EXPECT_TRUE(aangever->Rechts().IsNil());
}

TEST_F(BalanceTest, TheGroupAcceptsBothEmptyOrASumEqualToTheTotal) {
    EXPECT_TRUE(group->Validate(nullptr));
    // Type is used here instead of Enter because saving 60 would make the group fill in 40 itself,
    // and the unequal sums below could not be set up.
    Type(left, "60");
    EXPECT_FALSE(group->Validate(nullptr));
    Type(right, "40");
    // The text argument plays no part: the group adds up what the two fields show, 60 + 40 = 100.
    EXPECT_TRUE(group->Validate("ignored"));
    Type(right, "41");
    EXPECT_FALSE(group->Validate(nullptr));
}

class RadioTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The letter after "&" is what JumpTo looks for: J, N and o. The third radio stores 'X',
        // which differs from its letter, so a test can tell a stored choice from a matched letter.
        ASSERT_TRUE(Parse(R"(ok { keuzegroep <aangifte.sKeuze> {
            'J' "&Ja" 'N' "&Nee" 'X' "N&ooit" } })"));
        group = Find<RadioGroupController>().at(0);
        const std::vector<RadioController*> radios = Find<RadioController>();
        ja = radios.at(0);
        nee = radios.at(1);
        nooit = radios.at(2);
    }
    // Reads the model, not the controls, so it shows a new choice without Update or ShowScript.
    std::string Choice() { return aangever->Keuze().Get(); }

    RadioGroupController* group = nullptr;
    RadioController* ja = nullptr;
    RadioController* nee = nullptr;
    RadioController* nooit = nullptr;
};

TEST_F(RadioTest, AClickStoresTheChoiceAndGivesTheRadioTheFocus) {
    EXPECT_TRUE(nee->View()->Clicked());
    EXPECT_EQ(Choice(), "N");
    EXPECT_EQ(factory.focused(), ControlOf(nee));
    EXPECT_EQ(script->acts, 1);
    // The views follow the model.
    script->Update();
    ShowScript();
    EXPECT_TRUE(ControlOf(nee)->selected);
    EXPECT_FALSE(ControlOf(ja)->selected);
}

TEST_F(RadioTest, JumpToFindsTheNextRadioWithTheLetterWrappingAround) {
    // The search begins after the radio passed in and ignores case, so 'n' finds "Nee".
    group->JumpTo(ja, 'n');  // from "Ja" on: "Nee"
    EXPECT_EQ(Choice(), "N");
    const int acts = script->acts;
    // "N&ooit" answers to o and not to its first letter, so the search comes round to "Nee"
    // itself, which is already chosen. The count is compared with the one saved above because the
    // first jump has raised it.
    group->JumpTo(nee, 'N');  // the selected radio's own letter: nothing changes
    EXPECT_EQ(Choice(), "N");
    EXPECT_EQ(script->acts, acts);
    // The search starts from the radio passed in, not from the stored choice, which is still "N"
    // here.
    group->JumpTo(nooit, 'j');  // wraps to the first
    EXPECT_EQ(Choice(), "J");
    group->JumpTo(ja, 'o');  // the letter after "&" anywhere in the text
    EXPECT_EQ(Choice(), "X");
    group->JumpTo(ja, 'q');  // no radio with that letter
    EXPECT_EQ(Choice(), "X");
}

TEST_F(RadioTest, DeleteChecksStoresABlankChoice) {
    // A choice has to be stored first; the value starts out nil, and the check below would
    // otherwise prove nothing.
    ASSERT_TRUE(ja->Act("Clicked"));
    EXPECT_TRUE(group->DeleteChecks(ja));
    EXPECT_TRUE(aangever->Keuze().IsNil());
}

TEST_F(GroupControllerTest, DynamicChoicesAreMadeFromTheNextRule) {
    // In each usable entry the first character is dropped and the tab parts choice from text:
    // "xJ\tJa" gives J and Ja. "zonder tab" has no tab and is passed over, and "Later", behind the
    // bare "x", does not arrive, which leaves two radios.
    aangever->choices = {"xJ\tJa", "zonder tab", "xN\tNee", "x", "xL\tLater"};
    auto* group = Add(new RadioGroupController(30, 3));
    group->SetGomDataRef("aangifte.sKeuze");
    group->DynamicGroupSetInit("aangifte.KeuzeStart()");
    group->DynamicGroupSetNext("aangifte.KeuzeVolgende()");
    // Both rules must be set by now, since filling calls them to collect the choices.
    group->FillDynamicGroup();
    BaseControllerList* radios = group->GetSubControllers();
    ASSERT_NE(radios, nullptr);
    ASSERT_EQ(radios->Count(), 2);
    auto* first = static_cast<RadioController*>(radios->GetItem(0));
    auto* second = static_cast<RadioController*>(radios->GetItem(1));
    EXPECT_STREQ(first->GetChoice(), "J");
    EXPECT_STREQ(first->GetText(), "Ja");
    EXPECT_STREQ(second->GetChoice(), "N");
    EXPECT_STREQ(second->GetText(), "Nee");

    // A start rule that says there are none fills nothing; lists fill themselves alike.
    aangever->choices.clear();
    auto* list = Add(new ListboxController(20, 4));
    list->DynamicGroupSetInit("aangifte.KeuzeStart()");
    list->DynamicGroupSetNext("aangifte.KeuzeVolgende()");
    list->FillDynamicGroup();
    EXPECT_FALSE(list->HasSubControllers());
}

TEST_F(GroupControllerTest, APeriodWithTheEndBeforeTheStartIsRefused) {
    aangever->Start(EVariant(1, 7));
    aangever->Einde(EVariant(1, 3));
    ASSERT_TRUE(Parse("ok { periode { idagmnd <aangifte.dStart> idagmnd <aangifte.dEinde> } }"));
    auto* period = Find<PeriodGroupController>().at(0);
    auto* start = Find<IDayMonthController>().at(0);
    auto* end = Find<IDayMonthController>().at(1);
    EXPECT_EQ(period->GetStart(), start);
    EXPECT_EQ(period->GetEnd(), end);
    EXPECT_TRUE(period->GomHasValue());
    EXPECT_TRUE(period->GomModified());

    // A text argument means one field is being checked by itself; null asks for the comparison of
    // start and end.
    EXPECT_TRUE(period->Validate("0103"));  // one field alone passes
    EXPECT_FALSE(period->Validate(nullptr));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"melding 1002"}));
    // The active view decides the message: with the end field active it is 1003 instead of 1002,
    // and the focus goes to that field.
    BaseView::SetCurrentActiveView(end->View());
    EXPECT_FALSE(period->Validate(nullptr));
    // Popped by hand because the test needs the message object for its focus controller, not just
    // its text.
    Message* message = MessageStack::Pop();
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->GetText(), "melding 1003");
    EXPECT_EQ(message->GetFocusController(), end);

    aangever->Einde(EVariant(31, 12));
    script->Update();
    ShowScript();
    EXPECT_TRUE(period->Validate(nullptr));
}

}  // namespace
