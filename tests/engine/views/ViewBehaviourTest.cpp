// What the base views do with clicks, Tab and mouse presses, and the text they keep.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/controllers/BaseController.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseViewText.h"
#include "engine/views/ContainerViews.h"
#include "engine/views/InputViews.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// A field whose saving the test decides.
class SavingField : public BaseController {
public:
    // The view is made here, so the test can give it the focus once the screen has created its
    // views.
    SavingField() { SetView(std::make_unique<ITextView>(this)); }
    // Counts refused calls too, so saves shows how often a save was tried. A refusal leaves a
    // message on the stack for the view to show.
    bool SaveModification() override {
        ++saves;
        if (!accept) MessageStack::CreateMessage(eMsgError, "niet bewaard");
        return accept;
    }
    bool accept = true;
    int saves = 0;
};

class Screen : public BaseController {
public:
    Screen() { SetView(std::make_unique<PanelView>(this)); }
};

class ViewBehaviourTest : public ::testing::Test {
protected:
    // Each test starts with the focus on first, so a click, Tab or press on second has a field to
    // leave. ASSERT stops the test here if that focus is not reached, as later results would mean
    // nothing.
    void SetUp() override {
        screen.AddSubController(first, true);
        screen.AddSubController(second, true);
        screen.CreateView();
        bool hasData = false;
        screen.CalcVisibility(&hasData, nullptr);
        ASSERT_TRUE(first->View()->SetFocus());
    }
    // The active view and the message stack are static and outlive the fixture. They are reset
    // while the controllers still exist, so the next test does not meet a view or message of this
    // one.
    void TearDown() override {
        BaseView::SetCurrentActiveView(nullptr);
        MessageStack::Delete();
    }
    TestPlatformControl* ControlOf(BaseController* c) {
        // The cast is unchecked: it holds only while the controls come from the test factory.
        return static_cast<TestPlatformControl*>(c->View()->GetOwnControl());
    }

    // Members are constructed in this order and destroyed in reverse, so the factory is there
    // before the screen and its fields and outlives the screen.
    TestPlatformFactory factory;
    Screen screen;
    SavingField* first = new SavingField;
    SavingField* second = new SavingField;
};

TEST_F(ViewBehaviourTest, ACancelledMessageDropsTheRestAndKeepsTheFocus) {
    for (const char* text : {"een", "twee", "drie"})
        MessageStack::CreateMessage(eMsgWarning, text);
    // The first message is accepted and the second cancelled, so "drie" is never shown: two
    // messages reach the factory, yet the stack ends up empty.
    factory.ScriptReplies({eMsgReplyOk, eMsgReplyCancel});
    EXPECT_FALSE(second->View()->Clicked());
    EXPECT_EQ(factory.messages().size(), 2u);
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    EXPECT_EQ(factory.focused(), ControlOf(first));

    // Without refusals a click gives the view the focus.
    EXPECT_TRUE(second->View()->Clicked());
    EXPECT_EQ(factory.focused(), ControlOf(second));
}

TEST_F(ViewBehaviourTest, TabSavesAndMovesTheFocusUnlessAMessageIsRefused) {
    ControlOf(first)->modified = true;
    MessageStack::CreateMessage(eMsgWarning, "doorgaan?");
    // Tabbed returns the result of the save, not of the move. The refused message therefore keeps
    // the focus on first although the call returns true.
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_TRUE(first->View()->Tabbed(false));  // the save succeeded
    EXPECT_EQ(first->saves, 1);
    EXPECT_EQ(factory.focused(), ControlOf(first));

    ControlOf(first)->modified = true;
    EXPECT_TRUE(first->View()->Tabbed(false));
    EXPECT_EQ(factory.focused(), ControlOf(second));
    // The argument true moves backwards, from second to first.
    EXPECT_TRUE(second->View()->Tabbed(true));
    EXPECT_EQ(factory.focused(), ControlOf(first));
}

TEST_F(ViewBehaviourTest, AMousePressSavesTheActiveFieldOnce) {
    EXPECT_TRUE(first->View()->LD_Clicked());  // the active view itself: nothing saved
    EXPECT_EQ(first->saves, 0);

    ControlOf(first)->modified = true;
    // The refused save puts its own message on the stack. That one message is shown, the press
    // fails and the focus stays on the field that could not be saved.
    first->accept = false;
    EXPECT_FALSE(second->View()->LD_Clicked());
    EXPECT_EQ(first->saves, 1);
    EXPECT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.focused(), ControlOf(first));

    first->accept = true;
    EXPECT_TRUE(second->View()->LD_Clicked());
    // The count includes the refused attempt, so the accepted press adds exactly one save.
    // Acceptance also clears the modified mark.
    EXPECT_EQ(first->saves, 2);
    EXPECT_FALSE(ControlOf(first)->modified);
}

TEST_F(ViewBehaviourTest, ScriptTextsAreKeptUpTo2047Characters) {
    BaseViewText view(nullptr);
    view.SetText(std::string(3000, 'x').c_str());
    EXPECT_EQ(std::string(view.GetText()).size(), 2047u);
    view.SetText("");  // an empty text keeps the old one
    EXPECT_EQ(std::string(view.GetText()).size(), 2047u);
}

}  // namespace
