// The result codes of actions and the order of an action list.

#include "tests/engine/screens/ScreensFixture.h"

namespace {

// Type, code and script are set before the action joins the list, so a list that orders on them
// finds them filled in; the rule is bound afterwards. The returned pointer serves to run or
// compare the action. The tests never delete it themselves, they end with Flush() on the list.
ActionController* MakeAction(ActionListController& list, eActionType type, int code,
                             const char* rule = nullptr, const char* script = nullptr) {
    auto* action = new ActionController;
    action->SetActionType(type);
    action->SetActionToPerform(code);
    if (script) action->SetScript(script);
    list.AddSubController(action, true);
    if (rule) action->SetGomDataRef(rule);
    return action;
}

}  // namespace

TEST_F(ScreensTest, ActionsAnswerByTheirCode) {
    GOMREFTree tree;
    GOMREF::SetActiveTree(&tree);
    ActionListController list;
    // `type` is what the action is made with, `asked` what DoIt is called with; only the first
    // case lets them differ.
    struct Case {
        const char* name;
        eActionType type;
        eActionType asked;
        int code;
        const char* rule;
        bool result;
    };
    // All cases add to the same list, but DoIt is called on the new action itself, so earlier ones
    // do not influence the result. With a rule bound, the rule's answer is the result: ACTGoed
    // gives true, ACTFout false. Without one, code -1 still succeeds.
    for (const Case& c : {
             Case{"other type", eActionSave, eActionOkay, -1, nullptr, false},
             Case{"type 0 never runs", eActionNone, eActionNone, -1, nullptr, false},
             Case{"no rule bound", eActionSave, eActionSave, -1, nullptr, true},
             Case{"rule yes", eActionSave, eActionSave, -1, "aangifte.ACTGoed()", true},
             Case{"rule no", eActionSave, eActionSave, -1, "aangifte.ACTFout()", false},
             Case{"select declarant", eActionClick, eActionClick, 1, nullptr, true},
             Case{"application code", eActionClick, eActionClick, 777, nullptr, true},
         }) {
        SCOPED_TRACE(c.name);
        ActionController* action = MakeAction(list, c.type, c.code, c.rule);
        EXPECT_EQ(action->DoIt(c.asked), c.result);
    }
    // Start from the declarant, so that only the action with code 2 can have selected the partner.
    CAppl::GOM::SelectAangever();
    MakeAction(list, eActionClick, 2)->DoIt(eActionClick);
    EXPECT_TRUE(CAppl::GOM::IsSelectedPartner());
    // The selection is not held by this test's locals, so it is put back for whatever runs next.
    CAppl::GOM::SelectAangever();
    list.Flush();
    GOMREF::SetActiveTree(nullptr);
}

TEST_F(ScreensTest, AnActionListStopsAtTheFirstFailureAndWhenTheScreenIsReplaced) {
    GOMREFTree tree;
    GOMREF::SetActiveTree(&tree);
    {
        ActionListController list;
        MakeAction(list, eActionSave, -1, "aangifte.ACTFout()");
        MakeAction(list, eActionSave, -1, "aangifte.ACTGoed()");
        MakeAction(list, eActionOkay, -1, "aangifte.ACTGoed()");
        // The first action refuses, so the second never runs: fout is 1 and goed still 0.
        EXPECT_FALSE(list.DoActions(eActionSave));
        EXPECT_EQ(Taak::fout, 1);
        EXPECT_EQ(Taak::goed, 0);
        // Only the third action has this type; both save actions are passed over, which leaves
        // fout at 1 and brings goed to 1.
        EXPECT_TRUE(list.DoActions(eActionOkay));
        EXPECT_EQ(Taak::goed, 1);
        list.Flush();
    }
    // Drops what the refusal above left on the stack before the second list runs.
    MessageStack::ClearStack();
    {
        ActionListController list;
        MakeAction(list, eActionSave, -1, "aangifte.ACTVervang()");
        MakeAction(list, eActionSave, -1, "aangifte.ACTFout()");
        // ACTVervang comes first and the list ends there with success. The count of 1 below is
        // still the one from the first block, so ACTFout did not run again.
        EXPECT_TRUE(list.DoActions(eActionSave));
        EXPECT_EQ(Taak::fout, 1);
        list.Flush();
    }
    // The tree is a local: the active pointer must be cleared before it goes out of scope.
    GOMREF::SetActiveTree(nullptr);
}

TEST_F(ScreensTest, ClickActionsRunBeforeThePopupOfTheirElement) {
    ActionListController list;
    ActionController* popup = MakeAction(list, eActionClick, 3, nullptr, "POPUP");
    ActionController* focus = MakeAction(list, eActionSetFocus, 5);
    ActionController* click = MakeAction(list, eActionClick, 777);
    // Added as popup, focus, click, but expected as click, popup, focus: the click action with
    // code 777 moves ahead of the popup, which has code 3.
    BaseControllerList* order = list.GetSubControllers();
    ASSERT_EQ(order->Count(), 3);
    EXPECT_EQ(order->GetItem(0), click);
    EXPECT_EQ(order->GetItem(1), popup);
    EXPECT_EQ(order->GetItem(2), focus);
    list.Flush();
}

TEST_F(ScreensTest, SubScopesOfPopupsArePrefixedWithTheScope) {
    GOMREFTree tree;
    GOMREF::SetActiveTree(&tree);
    GOMREF::SetScope("aangever");
    ActionController action;
    // A reference with a leading slash is kept as given; the one without it below gets the root's
    // full name and a dot in front.
    action.SetGomSubScopeRef("/partner.sVoornaam");
    EXPECT_STREQ(action.GetGomSubScopeRef(), "/partner.sVoornaam");
    action.SetGomSubScopeRef("sVoornaam");
    EXPECT_EQ(std::string(action.GetGomSubScopeRef()), GOMREF::GetRootFullName() + ".sVoornaam");
    GOMREF::SetScope(nullptr);
    GOMREF::SetActiveTree(nullptr);
}

TEST_F(ScreensTest, AnElementsPopupActionOpensThePopupScriptAsAScreen) {
    Start();
    ActionListController list;
    MakeAction(list, eActionClick, 3, nullptr, "POPUP");
    EXPECT_TRUE(list.DoActions(eActionClick));
    EXPECT_TRUE(dynamic_cast<PopupController*>(ScreenController::getScreenController()));
    list.Flush();
}

// A field's action that refuses with a message about no field of its own (another return has
// the typed number) puts the focus in that field when the box closes, not where OK was given.
TEST_F(ScreensTest, AFieldsRefusingActionPutsTheFocusInThatField) {
    // Replaces the script of the first task, so it has to be in place before Start() opens that
    // screen. Only the first field has a save action.
    appl.archive["SCR/EERSTE.SCR"] = R"(ok "Velden"
{
    (+) itekst 20 <aangifte.sVoornaam> 20
        ssave <aangifte.ACTFout()>
    (+) itekst 20 <aangifte.sPlaats> 20
}
)";
    Start();
    std::vector<BaseController*> fields;
    // Walks the controllers breadth first, taking from the front and adding children at the back,
    // so that fields at the same depth come out in script order: fields[0] is sVoornaam, fields[1]
    // sPlaats.
    std::vector<BaseController*> open{ScreenController::getScreenController()->getContent()};
    while (!open.empty()) {
        BaseController* at = open.front();
        open.erase(open.begin());
        if (dynamic_cast<ITextController*>(at)) fields.push_back(at);
        BaseControllerList* children = at->GetSubControllers();
        for (int i = 0; children && i < children->Count(); ++i)
            open.push_back(children->GetItem(i));
    }
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(fields[0]->SetGomDataRefValue("Jan", true));
    // The focus is put in the other field first; otherwise the last check could pass without the
    // focus having moved.
    ASSERT_TRUE(fields[1]->View()->SetFocus());
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(Taak::fout, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"actie mislukt"});
    EXPECT_EQ(BaseView::GetCurrentActiveView(), fields[0]->View());
}
