// Leaving a content screen with and without its changes, OK and the next task, popups (and what
// the screen below shows after them), a button that hides itself, and a return that cannot be
// written.

#include <utility>
#include <vector>

#include "engine/controllers/ButtonController.h"
#include "tests/engine/screens/ScreensFixture.h"

TEST_F(ScreensTest, TheMenuOpensItsFirstTaskInAScreenTransaction) {
    Start();
    EXPECT_EQ(TaskController::ActiveTask(), Task("Eerste"));
    EXPECT_STREQ(main->getContent()->GetScriptName(), "EERSTE");
    EXPECT_TRUE(Field() != nullptr);
    EXPECT_EQ(MenuController::getTaskControllers().Count(), 3);
}

TEST_F(ScreensTest, LeavingWithoutChangesAsksNothingAndWritesNothing) {
    Start();
    ASSERT_TRUE(main->doTask(Task("Tweede")));
    EXPECT_TRUE(factory.messages().empty());
    EXPECT_EQ(appl.writes, 0);
    EXPECT_EQ(TaskController::ActiveTask(), Task("Tweede"));
    EXPECT_STREQ(main->getContent()->GetScriptName(), "TWEEDE");
}

TEST_F(ScreensTest, SwitchingTaskAfterAnEditAsksToSave) {
    struct Case {
        eMsgReply reply;
        bool left;
        const char* kept;  // the name in the model afterwards
        int writes;
    };
    for (const Case& c : {Case{eMsgReplyYes, true, "Jan", 1}, Case{eMsgReplyNo, true, "", 0},
                          Case{eMsgReplyCancel, false, "Jan", 0}}) {
        SCOPED_TRACE(c.reply);
        Start();
        ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
        factory.ScriptReplies({c.reply});
        const int before = static_cast<int>(factory.messages().size());
        EXPECT_EQ(main->doTask(Task("Tweede")), c.left);
        ASSERT_EQ(static_cast<int>(factory.messages().size()), before + 1);
        EXPECT_EQ(factory.messages().back().text, "melding 2403");
        EXPECT_EQ(factory.messages().back().style, eMsgStyleYesNoCancel);
        EXPECT_EQ(appl.writes, c.writes);
        EXPECT_EQ(Text(aangever->Voornaam()), c.kept);
        EXPECT_EQ(TaskController::ActiveTask(), Task(c.left ? "Tweede" : "Eerste"));
        // A new screen transaction is open for the screen shown now; leaving it keeps what was
        // committed.
        main->Cleanup();
        EXPECT_FALSE(CAppl::TxInTransaction());
        EXPECT_EQ(Text(aangever->Voornaam()), c.reply == eMsgReplyYes ? "Jan" : "");
        main.reset();
        aangever->Voornaam(EVariant(""));
        appl.writes = 0;
    }
}

TEST_F(ScreensTest, YesRunsTheSaveActionsAndClearsTheDoneMark) {
    aangever->Een(EVariant(true));
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    // The change on the screen already took the task's done mark away.
    EXPECT_FALSE(Bool(aangever->Een()));
    factory.ScriptReplies({eMsgReplyYes});
    ASSERT_TRUE(main->doTask(Task("Tweede")));
    EXPECT_EQ(Taak::goed, 1);
    EXPECT_EQ(appl.writes, 1);
    EXPECT_FALSE(Bool(aangever->Een()));
}

TEST_F(ScreensTest, OkRunsTheChecksSavesAndOpensTheNextTaskNotYetDone) {
    aangever->Twee(EVariant(true));
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    ASSERT_TRUE(main->doOk());
    EXPECT_EQ(Taak::goed, 1);
    EXPECT_EQ(appl.writes, 1);
    EXPECT_TRUE(Bool(aangever->Een()));
    // "Tweede" is done: OK moves on to the partner's task.
    EXPECT_EQ(TaskController::ActiveTask(), Task("Partner"));
    EXPECT_FALSE(GOMREF::GetContext());
    EXPECT_TRUE(CAppl::TxInTransaction());

    // On the partner's screen the required field is empty: its error keeps the user there.
    appl.writes = 0;
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(factory.messages().back().text, "Plaats ontbreekt");
    EXPECT_EQ(appl.writes, 0);
    EXPECT_EQ(TaskController::ActiveTask(), Task("Partner"));
}

TEST_F(ScreensTest, OkOnAnUnchangedScreenThatIsDoneWritesNothing) {
    aangever->Een(EVariant(true));
    Start();
    ASSERT_TRUE(main->doOk());
    EXPECT_EQ(appl.writes, 0);
    EXPECT_EQ(TaskController::ActiveTask(), Task("Tweede"));
}

// A screen's actions may change saved data where the user changed nothing (the take-over of
// pre-filled data is such a screen): OK writes the return, or a restart loses what they did.
TEST_F(ScreensTest, OkOnADoneScreenWhoseActionChangedSavedDataWritesIt) {
    aangever->Een(EVariant(true));
    Taak::schrijft = true;
    Start();
    ASSERT_TRUE(main->doOk());
    EXPECT_EQ(Taak::goed, 1);
    EXPECT_EQ(appl.writes, 1);
    EXPECT_EQ(Text(aangever->Extra()), "uit actie");
    EXPECT_TRUE(Bool(aangever->Een()));
}

TEST_F(ScreensTest, AChangeOnAScreenUnmarksItsTask) {
    Start();
    ASSERT_TRUE(main->doOk());
    ASSERT_TRUE(Bool(aangever->Een()));
    ASSERT_TRUE(main->doTask(Task("Eerste")));
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    EXPECT_FALSE(Bool(aangever->Een()));
}

TEST_F(ScreensTest, APopupCommitsOrRollsBackOnlyItsOwnFrame) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));

    ScreenController::StartPopup("POPUP", nullptr);
    auto* popup = dynamic_cast<PopupController*>(ScreenController::getScreenController());
    ASSERT_TRUE(popup != nullptr);
    ASSERT_TRUE(Field()->SetGomDataRefValue("binnen", true));
    factory.ScriptReplies({eMsgReplyOk});
    ASSERT_TRUE(popup->doCancel());
    EXPECT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Text(aangever->Extra()), "");
    EXPECT_EQ(Text(aangever->Voornaam()), "Jan");

    ScreenController::StartPopup("POPUP", nullptr);
    popup = dynamic_cast<PopupController*>(ScreenController::getScreenController());
    ASSERT_TRUE(popup != nullptr);
    ASSERT_TRUE(Field()->SetGomDataRefValue("bewaard", true));
    ASSERT_TRUE(popup->doOk());
    EXPECT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Text(aangever->Extra()), "bewaard");
    // The popup's changes joined the main screen's transaction: No on leaving drops both.
    factory.ScriptReplies({eMsgReplyNo});
    ASSERT_TRUE(main->doTask(Task("Tweede")));
    EXPECT_EQ(Text(aangever->Extra()), "");
    EXPECT_EQ(Text(aangever->Voornaam()), "");
}

// A popup that asks a question of the screen below it too: after OK the screen shows the answer
// given in the popup (the popup's write was told to the popup's fields only).
TEST_F(ScreensTest, TheScreenBelowShowsWhatItsPopupWrote) {
    appl.archive["SCR/POPNAAM.SCR"] = R"(ok annuleren "Naam"
{
    "Naam"
    (+) itekst 20 <aangifte.sVoornaam> 20
}
)";
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    ScreenController::StartPopup("POPNAAM", nullptr);
    auto* popup = dynamic_cast<PopupController*>(ScreenController::getScreenController());
    ASSERT_TRUE(popup != nullptr);
    ASSERT_TRUE(Field()->SetGomDataRefValue("Klaas", true));
    ASSERT_TRUE(popup->doOk());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Text(aangever->Voornaam()), "Klaas");
    EXPECT_STREQ(Field()->GetText(), "Klaas");
}

// A button whose press hides it (a row removed) hands the focus on to the next field, so that
// the keyboard goes on working.
TEST_F(ScreensTest, AButtonThatHidesItselfHandsTheFocusOn) {
    appl.archive["SCR/EERSTE.SCR"] = R"(ok "Rijen"
{
    (+) [!aangifte.bVerberg]
    {
        (+) "Rij"
        (+) popup "Verwijderen" click <aangifte.ACTVerberg()>
    }
    (+) itekst 20 <aangifte.sPlaats> 20
}
)";
    Start();
    ButtonController* button = nullptr;
    std::vector<BaseController*> open{ScreenController::getScreenController()->getContent()};
    while (!open.empty() && !button) {
        BaseController* at = open.back();
        open.pop_back();
        auto* found = dynamic_cast<ButtonController*>(at);
        if (found && found->GetType() == eButtonPopup) button = found;
        BaseControllerList* children = at->GetSubControllers();
        for (int i = 0; children && i < children->Count(); ++i)
            open.push_back(children->GetItem(i));
    }
    ASSERT_TRUE(button != nullptr);
    ASSERT_TRUE(button->View()->SetFocus());
    EXPECT_TRUE(button->Act(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(Bool(aangever->Verberg()));
    EXPECT_FALSE(BaseController::AcceptFocus(button));
    ASSERT_TRUE(Field() != nullptr);
    EXPECT_EQ(BaseView::GetCurrentActiveView(), Field()->View());
}

TEST_F(ScreensTest, AFailedWriteIsNoCommitAndLeavingOffersItAgain) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    appl.failWrites = true;
    factory.ScriptReplies({eMsgReplyYes});
    EXPECT_FALSE(main->doTask(Task("Tweede")));
    EXPECT_EQ(factory.messages().back().text, "melding 2406");
    EXPECT_EQ(TaskController::ActiveTask(), Task("Eerste"));
    EXPECT_TRUE(CAppl::TxHasChangedGom(-1, -1, true));
    EXPECT_TRUE(ScreenController::ReturnUnsaved());

    // OK on the screen tries again and fails again: the user stays.
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(TaskController::ActiveTask(), Task("Eerste"));

    // Leaving the program offers the write; Cancel stays, Yes writes.
    factory.ScriptReplies({eMsgReplyCancel});
    EXPECT_FALSE(ScreenCommands::get().LeaveProgram([] { return true; }));
    EXPECT_EQ(factory.messages().back().text, "melding 2405");
    appl.failWrites = false;
    const int writes = appl.writes;
    factory.ScriptReplies({eMsgReplyYes});
    EXPECT_TRUE(ScreenCommands::get().LeaveProgram([] { return true; }));
    EXPECT_EQ(appl.writes, writes + 1);
    EXPECT_FALSE(ScreenController::ReturnUnsaved());
}

// After a failed write, OK writes again before the screen is left, also when the screen's
// changes were committed meanwhile (a popup's transaction commits them): it never goes on
// without a word while the return is not written.
TEST_F(ScreensTest, AfterAFailedWriteOkWritesAgainEvenWithNothingPending) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    appl.failWrites = true;
    EXPECT_FALSE(main->doOk());
    main->CommitTransaction(false);
    main->StartTransaction("EERSTE", false);
    ASSERT_FALSE(CAppl::TxHasChangedGom(-1, -1, true));

    const int writes = appl.writes;
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(appl.writes, writes + 1);
    EXPECT_EQ(factory.messages().back().text, "melding 2406");
    EXPECT_EQ(TaskController::ActiveTask(), Task("Eerste"));

    appl.failWrites = false;
    EXPECT_TRUE(main->doOk());
    EXPECT_EQ(appl.writes, writes + 2);
    EXPECT_FALSE(ScreenController::ReturnUnsaved());
    EXPECT_NE(TaskController::ActiveTask(), Task("Eerste"));
}

// Ended by the system: the screen's changes are kept (actions, write, commit) without a box, as
// "Ja" to keeping them would; one of the program's own popups ("Afdrukken") open over the screen
// is closed and keeps nothing of its own, while the screen below keeps its changes as without it.
TEST_F(ScreensTest, EndedByTheSystemTheScreensChangesAreKeptUnasked) {
    appl.archive["SCR/PRINT.SCR"] = kPopup;
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    const int writes = appl.writes;
    const int goed = Taak::goed;
    const std::size_t shown = factory.messages().size();
    EXPECT_TRUE(main->KeepChangesUnasked());
    EXPECT_EQ(appl.writes, writes + 1);
    EXPECT_EQ(Taak::goed, goed + 1);
    EXPECT_FALSE(CAppl::TxHasChangedGom(-1, -1, true));
    EXPECT_EQ(Text(aangever->Voornaam()), "Jan");
    EXPECT_EQ(factory.messages().size(), shown);

    main->StartTransaction("EERSTE", false);
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    ScreenController::StartPopup("PRINT", nullptr);
    ASSERT_NE(ScreenController::getScreenController(), main.get());
    ASSERT_TRUE(Field()->SetGomDataRefValue("uit venster", true));
    EXPECT_TRUE(main->KeepChangesUnasked());
    EXPECT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(appl.writes, writes + 2);
    EXPECT_EQ(Taak::goed, goed + 2);
    EXPECT_FALSE(CAppl::TxInTransaction());
    EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
    EXPECT_EQ(Text(aangever->Extra()), "");
    EXPECT_EQ(factory.messages().size(), shown);
}

TEST_F(ScreensTest, AnUnavailableTaskIsRefusedWith1602) {
    Start();
    aangever->Verberg(EVariant(true));
    EXPECT_FALSE(main->doTask(Task("Tweede")));
    EXPECT_EQ(factory.messages().back().text, "niet beschikbaar: Tweede");
    EXPECT_EQ(TaskController::ActiveTask(), Task("Eerste"));
}

TEST_F(ScreensTest, AScreenKeptOnlyByItsOwnOkOffersOnlyToDiscard) {
    appl.archive["SCR/EIGEN.SCR"] = R"(ok save "Eigen"
{
    "Plaats"
    (+) itekst 20 <aangifte.sPlaats> 20 error "Plaats ontbreekt"
}
)";
    Start();
    main->RollbackTransaction(false);
    ASSERT_TRUE(main->OpenContent("EIGEN", true, nullptr));
    main->StartTransaction("EIGEN", false);
    ASSERT_TRUE(Field()->SetGomDataRefValue("Utrecht", true));
    factory.ScriptReplies({eMsgReplyOk});
    ASSERT_TRUE(main->doTask(Task("Tweede")));
    // No checks ran (the empty-field error was not shown), only the discard question.
    ASSERT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.messages().back().text, "melding 2402");
    EXPECT_EQ(factory.messages().back().style, eMsgStyleOkCancel);
    EXPECT_EQ(Text(aangever->Plaats()), "");
    EXPECT_EQ(appl.writes, 0);
}

// A change on a screen whose checks refuse it (a field left empty): leaving it for another
// window (as "Bestanden" does) asks only whether to leave without the changes; for another task
// the refusal is shown first.
TEST_F(ScreensTest, LeavingAScreenItsChecksRefuseForAnotherWindowAsksOnlyToDiscard) {
    appl.archive["SCR/TWEEVELD.SCR"] = kTweeVelden;
    for (const bool viaTaak : {true, false}) {
        SCOPED_TRACE(viaTaak ? "another task" : "another window");
        Start();
        main->RollbackTransaction(false);
        ASSERT_TRUE(main->OpenContent("TWEEVELD", true, nullptr));
        main->StartTransaction("TWEEVELD", false);
        ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
        factory.ScriptReplies({eMsgReplyOk});
        const size_t before = factory.messages().size();
        EXPECT_TRUE(viaTaak ? main->doTask(Task("Tweede")) : main->SaveChanges(nullptr));
        ASSERT_EQ(factory.messages().size(), before + (viaTaak ? 2 : 1));
        if (viaTaak) {
            EXPECT_EQ(factory.messages()[before].text, "Plaats ontbreekt");
        }
        EXPECT_EQ(factory.messages().back().text, "melding 2402");
        EXPECT_EQ(factory.messages().back().style, eMsgStyleOkCancel);
        EXPECT_EQ(Text(aangever->Voornaam()), "");
        main->Cleanup();
        main.reset();
    }
}

TEST_F(ScreensTest, OkToContinueAsksOnlyWhenThereIsSomethingToLose) {
    Start();
    EXPECT_TRUE(main->OkToContinue(-1, true));
    EXPECT_TRUE(factory.messages().empty());
    factory.ScriptReplies({eMsgReplyCancel});
    EXPECT_FALSE(main->OkToContinue(-1, false));
    EXPECT_EQ(factory.messages().back().text, "melding 2402");
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    factory.ScriptReplies({eMsgReplyOk});
    EXPECT_TRUE(main->OkToContinue(-1, true));
    EXPECT_EQ(factory.messages().size(), 2u);
}

TEST_F(ScreensTest, ShowingTheInstructionTheNoteShowsHidesTheNote) {
    Start();
    NoteController* note = main->getNote();
    ASSERT_TRUE(note != nullptr);
    BaseController first;
    BaseController second;
    note->ShowInstruction(&first);
    EXPECT_TRUE(note->IsVisibleFlag());
    note->ShowInstruction(&second);
    EXPECT_TRUE(note->IsVisibleFlag());
    EXPECT_EQ(note->getInstruction(), &second);
    note->ShowInstruction(&second);
    EXPECT_FALSE(note->IsVisibleFlag());
    EXPECT_EQ(note->getInstruction(), nullptr);
}
