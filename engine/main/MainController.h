#pragma once

// The screen of the program's main window: the task menu, the content screen of the active
// task, the context bar, the toolbar and the note panel. It decides what happens to the changes
// of the content screen when the user leaves it, opens the chosen task's content screen inside
// a new screen transaction and moves on to the next task when a screen is confirmed with OK.
//
// GUI thread only.

#include <functional>

#include "engine/screens/ScreenController.h"

class NoteController;

class MainController : public ScreenController {
public:
    // Becomes the current screen and the main controller, with its context bar, toolbar and
    // note panel.
    MainController();
    ~MainController() override;

    void Flush() override;
    bool doOk() override;
    bool doContinue() override { return doOk(); }
    // The main screen cannot be cancelled: true.
    bool doCancel() override { return true; }
    bool doTask(TaskController* task) override;
    bool doPrevious() override;
    bool doNext() override;
    bool StartMe(const char*, const char*) override { return true; }
    void StopMe() override {}
    TaskController* getPreviousScreen() override;
    TaskController* getNextScreen() override;

    // Opens the active task's content script again (the screen scaling changed).
    void ReloadContent();
    // Whether the user may leave the content screen (for task, or for another reason when
    // null); handles its changes: nothing changed, discard, or save (checks, actions, commit and
    // the return written). False keeps the user on the screen.
    bool SaveChanges(TaskController* task, bool flag = false) override;
    // Leaving the program: SaveChanges's question, then confirm (the program's own question).
    // Changes the user discards are given up only once confirm agrees; until then the model is
    // without them (confirm sees the return as leaving would leave it), and a user who stays
    // keeps the screen as it was. True when the program may end.
    bool LeaveProgram(const std::function<bool()>& confirm) override;
    // The program is ended by the system (a signal, a logout): the open screen's changes are
    // kept as "Ja" to the question whether to keep them would keep them (actions, the return
    // written, the commit), when they pass the screen's checks; nothing is asked or shown.
    // Changes that do not pass them yet are written with the return all the same, the task
    // left not done (KeepUnfinished). A return that an earlier save could not write is written.
    // A popup open over the main window is closed first: one of the program's own ("Bestanden",
    // "Afdrukken", "Instellingen") keeps nothing of its own; the answers in a window of the
    // screen (a help's property window) are kept with the screen's values as unfinished ones.
    // True when changes were kept.
    bool KeepChangesUnasked();
    // As KeepChangesUnasked when the display is gone and the process ends right after: no
    // window is closed, shown or asked anything. A popup's changes are rolled back in the model
    // (its windows stay); the focused field's text is read from the toolkit's memory, and not
    // at all while a popup is open (the field is the popup's).
    bool KeepChangesWithoutDisplay();
    // The desktop's session manager asks the program to save (a checkpoint, or a logout that
    // may yet be cancelled) while it goes on, perhaps under a box or dialog whose code waits for
    // its answer further up: what the model holds, with the focused field's text where no window
    // stands over the screen, is written into the return's own file, the open screen's task not
    // done there when it has changes or a window stands over it. Nothing is decided for the
    // user: the model's frames, the queued messages and every window stay as they were, and
    // values written that the user then gives up leave the file again (RestoreOwnFile). True
    // when written (or nothing needed writing).
    bool KeepAtCheckpoint();
    NoteController* getNote() const override { return mNote; }
    bool IsMainWindow() const override { return true; }
    // At exit: the open screen transaction is rolled back, then the tree is flushed.
    void Cleanup();

private:
    // What the user's answer about the content screen's changes comes to.
    enum class Leaving {
        kStay,     // stays on the screen (Cancel, a refusal)
        kGo,       // nothing changed, or the changes kept
        kDiscard,  // the changes to be given up (No, or OK to leaving without them)
    };
    // SaveChanges up to the discard, which is the caller's (Discard).
    Leaving AskToLeave(TaskController* task);
    // The screen's changes given up: the screen transaction rolled back, the return's own file
    // brought back to what was kept (RestoreOwnFile), the screen recalculated, and a task that
    // is not available said so.
    void Discard(TaskController* task);
    // Values of the screen that a checkpoint wrote into the return's own file and that the user
    // has given up leave it again (CAppl::RestoreGomOwnFile), quietly.
    static void RestoreOwnFile();
    // Opens task's content screen in a new screen transaction and lays the screen out.
    void OpenTask(TaskController* task);
    // Keeps the screen's changes once they may be kept: the task's done mark cleared, the
    // untick table, the "ssave" actions, the return written, the commit. With tell, a refusal
    // is shown (the user stays on the screen); without, nothing is shown. True when kept.
    bool KeepChanges(TaskController* task, bool tell);
    // Keeps the values of a screen that does not pass its checks, unasked: written with the
    // return while the screen's task stays not done, so that the user is led back to it and its
    // checks run again; its "ssave" actions do not run. Written only into the return's own file
    // (CAppl::WriteGomOwnFile): a new return whose number gives no name yet writes nothing.
    // True when written.
    bool KeepUnfinished();
    // KeepChangesUnasked's keeping of the content screen, once no popup stands over it (or, for
    // KeepChangesWithoutDisplay, its changes are rolled back); with focusedField, the focused
    // field's text is taken into the model first.
    bool KeepOpenScreenUnasked(bool focusedField, bool windowKept = false);
    // Clears the active task's done mark and runs the untick table for its screen.
    static void UnmarkActiveTask();

    NoteController* mNote = nullptr;
};
