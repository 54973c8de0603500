// Check messages against the warnings mode, the checks of a field and the message box view.

#include "tests/engine/controllers/ScreenFixtures.h"

namespace {

// The fixture hangs one error message under the check controller of a count field, the way a
// script would. A test puts the model in a state with SetCount and reads the outcome with Applies,
// or runs the checks of the field or the screen and looks at the message stack.
class MessageTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        field = Add(new INumberController);
        field->SetGomDataRef("aangifte.wAantal");
        message = new MessageController(eMsgError, false);
        message->SetText("bericht");
        message->SetFocusController(field);
        // The check controller comes from the companion makers that ScreenTest::SetUp installs, so
        // the base SetUp has to run first.
        field->GetCheckController()->AddSubController(message, true);
        Show();
    }
    // The count, set inside the screen transaction (changed) or before it.
    void SetCount(double value, bool changed) {
        // SetUp and earlier calls leave a transaction open. It is rolled back first, so that the
        // next write becomes the value from before the screen instead of a change within it.
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        // A negative value stands for no value, an empty WS_GETAL. SetCount(6, true) writes empty
        // here and 6 after TxBeginGom, so the count is changed; SetCount(6, false) writes 6 here
        // and nothing afterwards.
        aangever->Aantal(changed || value < 0 ? EVariant(WS_GETAL) : EVariant(value));
        CAppl::TxBeginGom();
        if (changed) aangever->Aantal(value < 0 ? EVariant(WS_GETAL) : EVariant(value));
    }
    // Whether the message applies (and was queued).
    bool Applies() {
        // Cleared beforehand so that the count below reflects this call alone, and again
        // afterwards so that nothing leaks into the next case.
        MessageStack::ClearStack();
        const bool applies = message->CalcVisibility(nullptr, nullptr);
        EXPECT_EQ(MessageStack::getMessageCount(), applies ? 1 : 0);
        MessageStack::ClearStack();
        return applies;
    }

    INumberController* field = nullptr;
    MessageController* message = nullptr;
};

TEST_F(MessageTest, ConditionsAgainstTheWarningsMode) {
    // Groot holds for a count above 5, so in the table 6 meets the condition and 3 does not.
    message->AddCondition("aangifte.Groot()");
    struct Case {
        eMsgSeverity severity;
        eMsgWarnings mode;
        bool changed;
        double count;
        bool applies;
    };
    // An error ignores the mode. Warnings and infos are silent under None, apply under All, and
    // under Changed apply only if the count changed inside the transaction. The rows with 3 show
    // that a failed condition wins over a mode that would let the message through.
    const Case cases[] = {
        {eMsgError, eMsgWarningsNone, false, 6, true},
        {eMsgError, eMsgWarningsAll, false, 6, true},
        {eMsgError, eMsgWarningsChanged, false, 6, true},
        {eMsgError, eMsgWarningsAll, true, 3, false},
        {eMsgWarning, eMsgWarningsNone, true, 6, false},
        {eMsgWarning, eMsgWarningsAll, false, 6, true},
        {eMsgWarning, eMsgWarningsChanged, false, 6, false},
        {eMsgWarning, eMsgWarningsChanged, true, 6, true},
        {eMsgWarning, eMsgWarningsAll, true, 3, false},
        {eMsgInfo, eMsgWarningsNone, true, 6, false},
        {eMsgInfo, eMsgWarningsAll, false, 6, true},
        {eMsgInfo, eMsgWarningsChanged, true, 6, true},
        {eMsgInfo, eMsgWarningsChanged, false, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.severity) + " mode " + std::to_string(c.mode) +
                     (c.changed ? " changed " : " ") + std::to_string(c.count));
        message->SetSeverity(c.severity);
        // The mode is shared by all messages and outlives the test; ScreenTest::TearDown sets it
        // back to eMsgWarningsAll.
        MessageController::ShowWarnings(c.mode);
        SetCount(c.count, c.changed);
        EXPECT_EQ(Applies(), c.applies);
    }
}

// With no condition the message applies while its field has no value. The mode plays no part here:
// even an unchanged field under None gets its warning.
TEST_F(MessageTest, AMessageWithoutConditionAsksForAValue) {
    for (eMsgWarnings mode : {eMsgWarningsNone, eMsgWarningsAll, eMsgWarningsChanged}) {
        for (eMsgSeverity severity : {eMsgError, eMsgWarning}) {
            MessageController::ShowWarnings(mode);
            message->SetSeverity(severity);
            SetCount(-1, false);
            EXPECT_TRUE(Applies());
            // Zero is a value, so the field counts as filled.
            SetCount(0, false);
            EXPECT_FALSE(Applies());
        }
    }
}

TEST_F(MessageTest, AnEmptyConditionWantsAnEmptyField) {
    // The empty string is not stored as a condition but switches on OnlyWhenEmpty, which is why
    // ConditionCount stays at 1.
    message->AddCondition("");
    message->AddCondition("!aangifte.Groot()");
    EXPECT_TRUE(message->OnlyWhenEmpty());
    EXPECT_EQ(message->ConditionCount(), 1);
    SetCount(-1, false);
    EXPECT_TRUE(Applies());
    // For 2 the condition !Groot() still holds, so the refusal comes from the field being filled.
    SetCount(2, false);
    EXPECT_FALSE(Applies());
}

TEST_F(MessageTest, AMessageOnAHiddenFieldNeverApplies) {
    SetCount(-1, false);
    // The empty count would make the message apply, so only the hidden view can hold it back.
    field->View()->Hide();
    EXPECT_FALSE(Applies());
    // The message still sits under the hidden field's check controller, and losing its focus
    // controller does not make it apply.
    message->SetFocusController(nullptr);
    EXPECT_FALSE(Applies());
}

TEST_F(MessageTest, AnErrorEndsTheFieldsChecks) {
    auto* warning = new MessageController(eMsgWarning, false);
    warning->SetText("waarschuwing");
    warning->SetFocusController(field);
    // Added after the fixture's message, so it is checked second. The error before it applies and
    // ends the pass, and this one is never queued.
    field->GetCheckController()->AddSubController(warning, true);
    SetCount(-1, false);
    EXPECT_TRUE(field->GetCheckController()->CalcVisibility(nullptr, nullptr));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"bericht"}));

    // The warning first: both are queued.
    message->SetSeverity(eMsgWarning);
    // Only the severities swap; the order of checking stays. The warning "bericht" lets the pass
    // go on to the error, and TakeQueued lists the newest first.
    warning->SetSeverity(eMsgError);
    EXPECT_TRUE(field->GetCheckController()->CalcVisibility(nullptr, nullptr));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"waarschuwing", "bericht"}));
}

TEST_F(MessageTest, QueuedChecksLeaveTheStackWithTheirScreen) {
    SetCount(-1, false);
    EXPECT_TRUE(screen->CalcChecks());
    EXPECT_EQ(MessageStack::getMessageCount(), 1);
    // This message is made directly on the stack and belongs to no controller of the screen, so it
    // has to survive the reset.
    MessageStack::CreateMessage(eMsgInfo, "eigen");
    screen.reset();
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"eigen"}));
}

TEST_F(MessageTest, ShownMessagesGiveTheFocusToTheirField) {
    SetCount(-1, false);
    screen->CalcChecks();
    factory.ScriptReplies({eMsgReplyOk});
    MessageStack::ShowAllMessagesInStack(false);
    EXPECT_EQ(Texts(factory), (std::vector<std::string>{"bericht"}));
    EXPECT_EQ(factory.focused(), ControlOf(field));
}

// The scripts tie the checks of a block of rows to its "add a row" button: after the box the
// focus stays where it was, so that the next Enter adds no row.
TEST_F(MessageTest, AMessageAboutTheAddRowButtonLeavesTheFocusWhereItWas) {
    auto* plus = Add(new ButtonController(eButtonPlus));
    plus->SetText("Regel toevoegen");
    // The button was added after the Show in SetUp, so the views are made again to include it.
    Show();
    // Shows that the button could take the focus, so the result below is not due to a button that
    // refuses it.
    ASSERT_TRUE(BaseController::AcceptFocus(plus));
    ASSERT_TRUE(field->View()->SetFocus());
    MessageController box(eMsgError, false);
    box.SetText("rijen");
    box.SetFocusController(plus);
    factory.ScriptReplies({eMsgReplyOk});
    box.Show();
    EXPECT_EQ(factory.focused(), ControlOf(field));
}

TEST_F(MessageTest, FootersOfTheMessageBox) {
    // ScreenAppl looks in texts before it falls back to "melding <n>", which gives the footers
    // known wording.
    appl.texts[2404] = " [ja/nee]";
    appl.texts[2408] = " [help]";
    struct Case {
        eMsgStyle style;
        bool footer;
        int topic;
        const char* shown;
        int shownTopic;
    };
    // The help footer needs a topic and comes before the yes/no footer. The default style of a
    // warning gets the yes/no footer too. Without footers the text stays bare, but the topic still
    // reaches the box.
    const Case cases[] = {
        {eMsgStyleOk, true, 12, "tekst [help]", 12},
        {eMsgStyleOk, true, 0, "tekst", 0},
        {eMsgStyleDefault, true, 0, "tekst [ja/nee]", 0},
        {eMsgStyleYesNo, true, 7, "tekst [help] [ja/nee]", 7},
        {eMsgStyleYesNo, false, 7, "tekst", 7},
    };
    for (const Case& c : cases) {
        MessageController box(eMsgWarning, c.footer);
        box.SetText("tekst");
        box.SetStyle(c.style);
        if (c.topic) box.SetHelpTopic(c.topic);
        box.Show();
        ASSERT_FALSE(factory.messages().empty());
        EXPECT_EQ(factory.messages().back().text, c.shown);
        EXPECT_EQ(factory.messages().back().helpTopic, c.shownTopic);
    }
    // Without a topic of its own the box takes its field's.
    field->SetHelpTopic(33);
    MessageController about(eMsgInfo, false);
    about.SetText("veld");
    about.SetFocusController(field);
    about.Show();
    EXPECT_EQ(factory.messages().back().helpTopic, 33);
    EXPECT_EQ(factory.controls("Message").size(), 0u);  // each box lives for one Show
}

}  // namespace
