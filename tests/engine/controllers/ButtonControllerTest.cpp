// Buttons, the commit panel and the toolbar.

#include "tests/engine/controllers/ScreenFixtures.h"

namespace {

using ButtonControllerTest = ScreenTest;

// Returns the type codes in the order FindAll yields the buttons, so a comparison with it checks
// order as well as content.
std::vector<int> Types(BaseController* parent) {
    std::vector<int> types;
    for (ButtonController* button : FindAll<ButtonController>(parent))
        types.push_back(button->GetType());
    return types;
}

// One commit panel goes through all cases in turn, so each SetButtons must replace what the
// previous case left. Five buttons made for one case may not show up in the next.
TEST_F(ButtonControllerTest, TheCommitPanelMakesItsButtonsFromTheButtonSet) {
    struct Case {
        unsigned int mask;
        bool main;
        bool previous;
        bool next;
        std::vector<int> buttons;
    };
    // The screen flags change the result as much as the mask does. Mask 0x40 gives 0x40 on the
    // main screen but 0x41 elsewhere; 0x800 | 0x10 keeps both bits off the main screen and only
    // 0x10 on it. Mask 0 still gives 0x10. The previous flag adds 0x4001 and the next flag 0x4000,
    // placed after 0x800 and before the closing button.
    const Case cases[] = {
        {0x10, true, false, false, {0x10}},
        {0, true, false, false, {0x10}},
        {0x40, true, false, false, {0x40}},
        {0x40, false, false, false, {0x41}},
        {0x800 | 0x10, false, false, false, {0x800, 0x10}},
        {0x800 | 0x10, true, false, false, {0x10}},
        {0x20 | 0x10, true, false, false, {0x20}},
        {0x8000 | 0x80, true, false, false, {0x8000}},
        {0x80 | 0x1000 | 0x2000, true, false, false, {0x80}},
        {0x10, true, true, false, {0x4001, 0x10}},
        {0x800 | 0x40, false, true, true, {0x800, 0x4001, 0x4000, 0x41}},
    };
    auto* panel = Add(new PanelController);
    auto* commit = Add(new CommitController(panel));
    EXPECT_EQ(commit->getPaneltoCommit(), panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // The flags must be set before SetButtons, which makes the buttons from them during the
        // call.
        commands.mainScreen = c.main;
        commands.previousScreen = c.previous;
        commands.nextScreen = c.next;
        commit->SetButtons(c.mask);
        // The mask is kept as given, even where the buttons differ from it: after SetButtons(0) it
        // reads 0 while a 0x10 button exists.
        EXPECT_EQ(commit->GetButtons(), c.mask);
        EXPECT_EQ(Types(commit), c.buttons);
        // This counts controls in the whole factory, not just under the panel. After the case with
        // 0x800 and 0x10 the count must drop from two to one.
        EXPECT_EQ(factory.controls("Button").size(), c.buttons.size());  // old ones are gone
    }
}

// The click travels from the button's view to its parent, the commit controller, which picks the
// command by type. Four types share "continue".
TEST_F(ButtonControllerTest, ACommitButtonRunsTheScreensCommand) {
    struct Case {
        eButtons type;
        const char* command;
    };
    const Case cases[] = {
        {eButtonOk, "ok"},
        {eButtonContinue, "continue"},
        {eButtonContinuePopup, "continue"},
        {eButtonSend, "continue"},
        {eButtonSign, "continue"},
        {eButtonNext, "next"},
        {eButtonPrevious, "previous"},
        {eButtonCancel, "cancel"},
    };
    auto* commit = Add(new CommitController(nullptr));
    for (const Case& c : cases) {
        // Cleared for each type, because the expected list holds just the one call of this press.
        commands.calls.clear();
        auto* button = Add(new ButtonController(c.type), commit);
        EXPECT_TRUE(button->View()->Clicked());
        EXPECT_EQ(commands.calls, (std::vector<std::string>{c.command})) << c.type;
    }
    commands.calls.clear();
    // Codes without a command are accepted with true and run nothing, so true does not prove that
    // a command ran.
    EXPECT_TRUE(commit->Act(0));
    EXPECT_TRUE(commit->Act(0x1234));
    EXPECT_TRUE(commands.calls.empty());
}

TEST_F(ButtonControllerTest, TheToolbarPlacesItsButtons) {
    auto* toolbar = Add(new ToolbarController);
    // Columns and types are compared by index, so the pairs matter: column 3 holds 0x4, column 17
    // holds 0x4002, and so on up to 0x200 at column 79.
    std::vector<int> columns;
    for (ButtonController* button : FindAll<ButtonController>(toolbar))
        columns.push_back(button->GetColumn());
    EXPECT_EQ(columns, (std::vector<int>{3, 17, 31, 53, 65, 79}));
    EXPECT_EQ(Types(toolbar), (std::vector<int>{0x4, 0x4002, 0x1, 0x2, 0x8, 0x200}));
    EXPECT_EQ(toolbar->GetPrintButton()->GetType(), eButtonPrint);
    EXPECT_EQ(toolbar->GetFilesButton()->GetType(), eButtonFiles);
}

TEST_F(ButtonControllerTest, ThePrintButtonShowsOnlyWhenTheModelAsks) {
    auto* toolbar = Add(new ToolbarController);
    Show();
    EXPECT_FALSE(toolbar->IsButtonShown(eButtonPrint));
    EXPECT_TRUE(toolbar->IsButtonShown(eButtonFiles));
    EXPECT_FALSE(toolbar->IsButtonShown(eButtonHelp));
    toolbar->ShowButtons(eButtonPrint, true);
    toolbar->ShowButtons(eButtonFiles, false);
    // A second pass before the checks shows that the choices made with ShowButtons survive Show.
    Show();
    EXPECT_TRUE(toolbar->IsButtonShown(eButtonPrint));
    EXPECT_FALSE(toolbar->IsButtonShown(eButtonFiles));
}

TEST_F(ButtonControllerTest, ToolbarPresses) {
    auto* toolbar = Add(new ToolbarController);
    Show();
    const std::vector<ButtonController*> buttons = FindAll<ButtonController>(toolbar);
    // The indexes follow the order fixed in TheToolbarPlacesItsButtons: 1, 4 and 5 are the types
    // 0x4002, 0x8 and 0x200. Inserting a toolbar button shifts them.
    for (int i : {1, 4, 5})
        EXPECT_TRUE(buttons[i]->View()->Clicked());
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"popup:SETTINGS", "popup:PRINT", "files"}));
    buttons[3]->View()->Clicked();  // help on the focused element
    EXPECT_EQ(factory.helpRequests().size(), 1u);
    buttons[0]->View()->Clicked();  // quit: the closing question is answered Yes
    EXPECT_TRUE(factory.terminated());

    // A field that refuses its text stops the press.
    auto* field = Add(new IPincodeController);
    field->SetGomDataRef("aangifte.sTekst");
    Show();
    Type(field, "12a");
    // The press saves the field of the active view first, so the field must be made active for its
    // refusal to count.
    BaseView::SetCurrentActiveView(field->View());
    commands.calls.clear();
    // The same button ran "files" above; only the refused text "12a" makes the difference.
    EXPECT_FALSE(buttons[5]->Act(""));  // saving the field fails
    EXPECT_TRUE(commands.calls.empty());
    EXPECT_EQ(Texts(factory).back(), "melding 1013");
}

TEST_F(ButtonControllerTest, FunctionKeys) {
    auto* field = Add(new ITextController);
    Show();
    BaseView* view = field->View();
    struct Case {
        int key;
        bool shift;
        bool printShown;
        bool filesShown;
        std::vector<std::string> calls;
    };
    // Key 5 needs filesShown and key 7 needs printShown; shift suppresses both even when the
    // button is shown. Key 4 runs no command with either flag set.
    const Case cases[] = {
        {2, false, false, false, {"popup:SETTINGS"}},
        {3, false, false, false, {"ok"}},
        {4, false, true, true, {}},
        {5, false, false, false, {}},
        {5, false, false, true, {"files"}},
        {5, true, false, true, {}},
        {7, false, false, false, {}},
        {7, false, true, false, {"popup:PRINT"}},
        {7, true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.shift ? " shift" : ""));
        commands.calls.clear();
        commands.printShown = c.printShown;
        commands.filesShown = c.filesShown;
        // The key enters through the field's view and counts as handled even when it runs no
        // command.
        EXPECT_TRUE(view->FKey(c.key, c.shift));
        EXPECT_EQ(commands.calls, c.calls);
    }
}

TEST_F(ButtonControllerTest, ACounterAddsOneAndAToggleInverts) {
    ASSERT_TRUE(Parse(R"(ok {
        plus "Een meer" <aangifte.wAantal>
        toggle "Aan" <aangifte.bVink>
    })"));
    const std::vector<ButtonController*> buttons = Find<ButtonController>();
    ASSERT_EQ(buttons.size(), 2u);
    // Set after the parse, so the press must read the current model value: 9 becomes 10.
    aangever->Aantal(EVariant(9));
    EXPECT_TRUE(buttons[0]->View()->Clicked());
    EXPECT_EQ(Int(aangever->Aantal()), 10);
    EXPECT_EQ(script->acts, 1);

    EXPECT_TRUE(buttons[1]->View()->Clicked());
    EXPECT_TRUE(Bool(aangever->Vink()));
    // Calling Act directly inverts the value just as a click does, and it also counts as a script
    // act, which brings the total to three.
    EXPECT_TRUE(buttons[1]->Act(""));
    EXPECT_FALSE(Bool(aangever->Vink()));
    EXPECT_EQ(script->acts, 3);
}

// An add-row button offers no row beyond its block's last. The block holds one to three rows:
// the press that takes the third greys the button out and hands the focus to that row's first
// field (the button no longer takes it); a further press adds nothing. A row given back (the
// count lowered, as the block's clean-up does) makes the button usable again. A button whose
// count is no block's is never greyed out (ACounterAddsOneAndAToggleInverts).
TEST_F(ButtonControllerTest, AnAddRowButtonGoesOutWhenItsBlockIsFull) {
    ASSERT_TRUE(Parse(R"(ok {
        #for i = 0 #to 2
        (+) [aangifte.posten.regels(#i#)]
        {
            (+) itekst 20 <aangifte.posten.regels(#i#).sOmschrijving> 20
            (, 30) ibedrag 10 <aangifte.posten.regels(#i#).wBedrag> 10
        }
        #next
        (+, 2) plus "Post toevoegen" <aangifte.posten.iAantalZichtbareRegels>
        (+) ibedrag 10 <aangifte.wTotaal> 10
    })"));
    script->recalc = true;
    CBlokSpec* posten = aangever->posten(0);
    ASSERT_NE(posten, nullptr);
    const std::vector<ButtonController*> buttons = Find<ButtonController>();
    // Find also yields the amount fields, which the cast filters out. That leaves one field per
    // row, so names[2] belongs to the third row.
    std::vector<ITextController*> names;  // the rows' description fields
    for (ITextController* field : Find<ITextController>())
        if (!dynamic_cast<INumericController*>(field)) names.push_back(field);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_EQ(names.size(), 3u);
    BaseView* plus = buttons[0]->View();
    const struct {
        int rows;
        bool enabled;
        BaseView* focus;
    } presses[] = {
        {2, true, plus},
        {3, false, names[2]->View()},
    };
    // The presses build on each other: the block starts with one row, the first press makes two
    // and the second three. ShowScript is not called in between, so the press itself must update
    // the button and the focus.
    for (const auto& p : presses) {
        SCOPED_TRACE(p.rows);
        EXPECT_TRUE(plus->Clicked());
        EXPECT_EQ(Int(posten->AantalZichtbareRegels()), p.rows);
        EXPECT_EQ(plus->Enabled(), p.enabled);
        EXPECT_EQ(BaseView::GetCurrentActiveView(), p.focus);
    }
    // Act goes past the greyed-out view, so the limit has to hold in the controller too: it
    // answers false and the count stays 3.
    EXPECT_FALSE(buttons[0]->Act(""));
    EXPECT_EQ(Int(posten->AantalZichtbareRegels()), 3);

    posten->AantalZichtbareRegels(EVariant(2));
    // Lowering the count in the model is followed by a new pass, after which the button is
    // checked.
    ShowScript();
    EXPECT_TRUE(plus->Enabled());
}

TEST_F(ButtonControllerTest, ButtonCaptionsComeFromTheMessages) {
    // The caption of eButtonOk is looked up under message 2525; text given with SetText is used as
    // it is.
    appl.texts[2525] = "OK";
    auto* ok = Add(new ButtonController(eButtonOk));
    auto* own = Add(new ButtonController(eButtonPopup));
    own->SetText("Meer");
    Show();
    EXPECT_EQ(factory.controls("Button").at(0)->title, "OK");
    EXPECT_EQ(factory.controls("Button").at(1)->title, "Meer");
    EXPECT_STREQ(ok->GetText(), "OK");
}

}  // namespace
