// The controller tree: building and views, the visibility, checks and actions passes, focus
// order and teardown.

#include "tests/engine/controllers/ControllerFixtures.h"

namespace {

using ControllerTreeTest = ControllerTest;

TEST_F(ControllerTreeTest, ViewsArePlacedUnderTheirParentAtTheCursor) {
    Group* row = AddGroup("row");
    // The cursor is set before the child is added, and the child already reports column 7, row 2
    // and the colour before a view exists.
    Cursor* cursor = row->getCursor();
    cursor->SetPos(7, 2);
    cursor->SetColor(colorRef{colorKindPurple, 0});
    Element* field = Add("field", row);
    EXPECT_EQ(field->GetColumn(), 7);
    EXPECT_EQ(field->GetRow(), 2);
    EXPECT_EQ(field->GetColor().kind, colorKindPurple);

    screen->CreateView();
    TestPlatformControl* control = field->control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parent, static_cast<TestView*>(row->View())->control());
    EXPECT_EQ(control->row, 2);
    EXPECT_EQ(control->col, 7);
    EXPECT_EQ(control->penColour.kind, colorKindPurple);
    EXPECT_EQ(field->GetView(), field->View());
    // An element without a view of its own answers with the view of its container.
    EXPECT_EQ(Add("plain", row, false)->GetView(), row->View());

    // Flushing deletes the children with their controls and releases their references.
    field->SetGomDataRef("aangifte.wBedrag");
    // Binding the field creates nodes in the reference tree. Once the last reference is released
    // the data root must be gone as well, which is checked after the flush.
    ASSERT_NE(tree->GetDataRoot(), nullptr);
    screen->Flush();
    EXPECT_FALSE(screen->HasSubControllers());
    EXPECT_EQ(tree->GetDataRoot(), nullptr);
    EXPECT_TRUE(factory.controls().empty());
}

// Visibility comes from the model here: Sectie::Valid returns the flag of its own person, so x
// depends on aangever and y on partner. A container with bound children shows only while one of
// them shows, and it takes its unbound label along. Containers with no bound child, or no child,
// stay visible.
TEST_F(ControllerTreeTest, AContainerShowsWhileABoundChildShows) {
    Group* bound = AddGroup("bound");
    Element* x = Add("x", bound);
    Element* y = Add("y", bound);
    Element* label = Add("label", bound);
    x->SetGomDataRef("/aangever.sectie.wWaarde");
    y->SetGomDataRef("/partner.sectie.wWaarde");
    Group* labels = AddGroup("labels");
    Add("l1", labels);
    Group* empty = AddGroup("empty");
    Show();
    // Both bound children are hidden (their sections do not apply): the label does not count.
    EXPECT_FALSE(x->View()->Visible());
    EXPECT_FALSE(bound->View()->Visible());
    EXPECT_FALSE(label->View()->Visible());
    EXPECT_TRUE(labels->View()->Visible());
    EXPECT_TRUE(empty->View()->Visible());

    // Only aangever's flag is set, so y stays hidden; one showing child is enough for the group.
    aangever->Vlag(EVariant(true));
    Show();
    EXPECT_TRUE(x->View()->Visible());
    EXPECT_FALSE(y->View()->Visible());
    EXPECT_TRUE(bound->View()->Visible());
    EXPECT_TRUE(label->View()->Visible());

    // The group answers data-bound to its parent.
    bool hasData = false;
    bound->CalcVisibility(&hasData, nullptr);
    EXPECT_TRUE(hasData);
    // hasData is still true from the call before, so this also proves that the group writes false
    // and does not merely leave the argument alone.
    labels->CalcVisibility(&hasData, nullptr);
    EXPECT_FALSE(hasData);
}

// Both elements share the same enabling flag and differ only in their data: Dubbel() is a
// calculated rule, wBedrag a stored member. With the flag true only the stored member can be
// edited.
TEST_F(ControllerTreeTest, AnElementBoundToARuleIsAlwaysDisabled) {
    Element* rule = Add("rule");
    Element* field = Add("field");
    rule->SetGomDataRef("aangifte.Dubbel()");
    rule->SetGomEnabledRef("aangifte.bVlag");
    field->SetGomDataRef("aangifte.wBedrag");
    field->SetGomEnabledRef("aangifte.bVlag");
    aangever->Vlag(EVariant(true));
    Show();
    EXPECT_TRUE(rule->View()->Visible());
    EXPECT_FALSE(rule->control()->enabled);
    EXPECT_TRUE(field->control()->enabled);

    aangever->Vlag(EVariant(false));
    Show();
    EXPECT_FALSE(field->control()->enabled);
    EXPECT_FALSE(BaseController::Enabled(field));
    EXPECT_FALSE(field->GomEnabled());
}

TEST_F(ControllerTreeTest, ChecksStopAtTheFirstError) {
    Element* warned = Add("warned");
    Element* failing = Add("failing");
    Element* later = Add("later");
    Element* hidden = Add("hidden");
    // The check controller comes from the makers set in the fixture, hence the cast to FakeChecks.
    static_cast<FakeChecks*>(warned->GetCheckController())->severity = eMsgWarning;
    failing->validate = [](const char*) {
        Note("validate:failing");
        MessageStack::CreateMessage(eMsgError, "fout");
        return false;
    };
    later->validate = [](const char*) {
        Note("validate:later");
        return true;
    };
    // It shares later's function, so a check of the hidden element would show up as a second
    // "validate:later" in the log.
    hidden->validate = later->validate;
    Show();

    EXPECT_TRUE(screen->CalcChecks());
    // The warning does not stop the pass, the error does: later is never reached. Both messages
    // stay queued, which gives the count of 2, and the focus goes to the failing element.
    EXPECT_EQ(Log(), (std::vector<std::string>{"checks:warned", "validate:failing"}));
    EXPECT_EQ(factory.focused(), failing->control());
    EXPECT_EQ(MessageStack::getMessageCount(), 2);
    MessageStack::ClearStack();

    // Warnings alone let the pass run on; hidden elements are not checked.
    failing->validate = nullptr;
    hidden->View()->Hide();
    Log().clear();
    EXPECT_FALSE(screen->CalcChecks());
    EXPECT_EQ(Log(), (std::vector<std::string>{"checks:warned", "validate:later"}));
    MessageStack::ClearStack();

    // A control that refuses its own text is an error on its element.
    later->control()->valid = false;
    EXPECT_TRUE(screen->CalcChecks());
    EXPECT_EQ(MessageStack::getSeverity(), eMsgError);
    EXPECT_EQ(factory.focused(), later->control());
}

TEST_F(ControllerTreeTest, ActionsStopWhenAnActionReplacesTheActiveController) {
    Group* row = AddGroup("row");
    Element* first = Add("first", row);
    Element* second = Add("second", row);
    Element* third = Add("third");
    // Asking for the action list creates it; an element that never had one would log nothing.
    for (Element* e : {first, second, third})
        e->GetActionListController();
    // It stands outside the tree, so the pass can neither reach it nor delete it.
    Element outside("outside", false);
    auto* replacing = static_cast<FakeActions*>(second->GetActionListController());
    replacing->replaceWith = &outside;
    Show();

    // Being cut short by a replacement is not a failure: the pass answers true although third did
    // not run, and the replacement stays the ACTive member.
    EXPECT_TRUE(screen->DoActions(eActionClick));
    EXPECT_EQ(Log(), (std::vector<std::string>{"action7:first", "action7:second"}));
    EXPECT_EQ(ScreenHost::get().GetACTiveMember(), &outside);

    // Without a replacement the whole tree runs and the ACTive member is restored.
    replacing->replaceWith = nullptr;
    // Cleared first, so that the null checked after the pass is the value restored by it and not
    // the earlier replacement.
    ScreenHost::get().SetACTiveMember(nullptr);
    Log().clear();
    EXPECT_TRUE(screen->DoActions(eActionClick));
    EXPECT_EQ(Log().size(), 3u);
    EXPECT_EQ(ScreenHost::get().GetACTiveMember(), nullptr);

    // The first failure ends the pass.
    replacing->result = false;
    Log().clear();
    EXPECT_FALSE(screen->DoActions(eActionClick));
    EXPECT_EQ(Log(), (std::vector<std::string>{"action7:first", "action7:second"}));
    replacing->result = true;

    // A hidden element runs only the actions of leaving with OK and of the parse.
    first->View()->Hide();
    Log().clear();
    screen->DoActions(eActionClick);
    screen->DoActions(eActionSave);
    EXPECT_EQ(Log(), (std::vector<std::string>{"action7:second", "action7:third", "action1:first",
                                               "action1:second", "action1:third"}));

    // A controller deleted while it is the ACTive member clears the mark.
    ScreenHost::get().SetACTiveMember(third);
    screen->Flush();
    EXPECT_EQ(ScreenHost::get().GetACTiveMember(), nullptr);
}

class FocusTest : public ControllerTest {
protected:
    // screen: row1 (a, b hidden, c), group2 hidden (d, e), row3 (f)
    void SetUp() override {
        // The base fixture comes first, since it builds the model and installs the companion
        // makers and the screen layer that the elements work with.
        ControllerTest::SetUp();
        row1 = AddGroup("row1");
        a = Add("a", row1);
        b = Add("b", row1);
        c = Add("c", row1);
        group2 = AddGroup("group2");
        d = Add("d", group2);
        e = Add("e", group2);
        row3 = AddGroup("row3");
        f = Add("f", row3);
        Show();
        // Hiding comes after Show, because the visibility pass sets the visibility of views itself
        // and could undo it.
        b->View()->Hide();
        group2->Hide();
    }
    // The search starts at the given leaf, not at the element that has the focus, and it moves the
    // focus to what it finds.
    BaseController* Next(BaseController* from) { return from->SetNextFocus(nullptr); }
    BaseController* Previous(BaseController* from) { return from->SetPreviousFocus(nullptr); }

    Group* row1 = nullptr;
    Group* group2 = nullptr;
    Group* row3 = nullptr;
    Element *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr, *f = nullptr;
};

TEST_F(FocusTest, ForwardOrderSkipsHiddenElementsAndWraps) {
    EXPECT_EQ(screen->SetNextFocus(nullptr), a);
    EXPECT_EQ(factory.focused(), a->control());
    EXPECT_EQ(BaseView::GetCurrentActiveView(), a->View());
    EXPECT_EQ(Next(a), c);
    EXPECT_EQ(Next(c), f);  // the hidden group is skipped as a whole
    EXPECT_EQ(Next(f), a);  // wraps at the root
    // The argument is the child to continue after. As c is the last in row1, the search leaves the
    // row and reaches f.
    EXPECT_EQ(row1->SetNextFocus(c), f);
}

TEST_F(FocusTest, BackwardOrderSkipsHiddenElementsAndWraps) {
    EXPECT_EQ(Previous(a), f);  // wraps to the last leaf
    EXPECT_EQ(Previous(f), c);
    EXPECT_EQ(Previous(c), a);
    EXPECT_EQ(factory.focused(), a->control());
}

TEST_F(FocusTest, LastLeafAndMembership) {
    EXPECT_EQ(screen->GetLastLeafController(nullptr), f);
    row3->Hide();
    // The predicate stops the descent: row3 is hidden, so the row itself is returned instead of
    // its leaf f.
    EXPECT_EQ(screen->GetLastLeafController(BaseController::IsHidden), row3);
    // Membership looks through all levels and ignores visibility: e sits in a hidden group and
    // still counts.
    EXPECT_TRUE(screen->IsMember(e));
    EXPECT_FALSE(row1->IsMember(e));
    EXPECT_TRUE(a->IsFirstInList(nullptr));
    EXPECT_FALSE(c->IsFirstInList(nullptr));
    EXPECT_TRUE(f->IsLastInList(nullptr));
    EXPECT_TRUE(BaseController::Disabled(b));
    EXPECT_FALSE(BaseController::Disabled(a));

    // Focus cycles inside a container.
    EXPECT_EQ(row1->GetNextInMe(c, BaseController::AcceptFocus, BaseController::IsHidden), a);
    EXPECT_EQ(row1->GetPrevInMe(a, BaseController::AcceptFocus, nullptr), c);
}

TEST_F(FocusTest, ASearchWithoutAFocusableElementEnds) {
    // With these three hidden only containers remain visible, and they refuse the focus. Each
    // search must then end with null instead of wrapping round for ever.
    for (Element* element : {a, c, f})
        element->View()->Hide();
    EXPECT_EQ(screen->SetNextFocus(nullptr), nullptr);
    EXPECT_EQ(a->SetNextFocus(nullptr), nullptr);
    EXPECT_EQ(f->SetPreviousFocus(nullptr), nullptr);
    EXPECT_EQ(row1->GetNextInMe(nullptr, BaseController::AcceptFocus, nullptr), nullptr);
    EXPECT_EQ(factory.focused(), nullptr);
}

TEST_F(FocusTest, FocusActionsRunAndAFailureKeepsTheFocus) {
    for (Element* element : {a, c})
        element->GetActionListController();
    a->View()->SetFocus();
    // Drops what focusing a has logged, so that only the move from a to c remains: first the
    // focus-lost actions (8) of a, then the focus-gained actions (9) of c.
    Log().clear();
    ASSERT_TRUE(c->View()->SetFocus());
    EXPECT_EQ(Log(), (std::vector<std::string>{"action8:a", "action9:c"}));

    static_cast<FakeActions*>(a->GetActionListController())->result = false;
    Log().clear();
    EXPECT_FALSE(a->View()->SetFocus());  // c's focus-lost actions pass, a's focus-gained fail
    EXPECT_EQ(Log(), (std::vector<std::string>{"action8:c", "action9:a"}));
    // The active view is c again although its focus-lost actions have run. The log shows that its
    // focus-gained actions are not run a second time.
    EXPECT_EQ(BaseView::GetCurrentActiveView(), c->View());
}

}  // namespace
