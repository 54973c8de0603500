#pragma once

// The screens: window-level controllers that form a stack (the main window at the bottom, a
// popup, the file manager, the directory chooser or the progress dialog above it). A screen
// opens screen scripts into its content and menu roots, runs a content screen's checks and
// actions when it is left, commits or rolls back the screen's changes (one undo transaction per
// content screen) and writes the return. Also the fixed parts of the main window that a screen
// owns or uses: the content root, the context bar and the note panel with instruction texts.
//
// The screen layer answers what the controller tree and the views ask of the current screen
// (ScreenHost, ScreenCommands); it installs itself while a screen exists.
//
// GUI thread only.

#include <functional>
#include <string>

#include "engine/controllers/BaseController.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"

class BaseView;
class ButtonController;
class CommitController;
class ContentController;
class ContextController;
class MenuController;
class NoteController;
class PanelController;
class TaskController;
class ToolbarController;

class ScreenController : public BaseController {
public:
    // The new screen becomes the current screen; the one current before is its previous screen.
    ScreenController();
    // The previous screen becomes current again and the pen's parent window its control.
    ~ScreenController() override;

    void Flush() override;
    // The screen's visibility pass, then the content's layout. True.
    bool Act(BaseController* c) override;
    using BaseController::Act;
    // With no element and a menu, the focus goes to the menu's first element.
    BaseController* SetNextFocus(BaseController* c) override;

    virtual bool doOk() { return false; }
    virtual bool doContinue() { return false; }
    virtual bool doCancel() { return false; }
    virtual bool doTask(TaskController* task) { return false; }
    virtual bool doPrevious() { return false; }
    virtual bool doNext() { return false; }
    virtual bool StartMe(const char* a, const char* b) { return false; }
    virtual void StopMe() {}
    virtual TaskController* getPreviousScreen() { return nullptr; }
    virtual TaskController* getNextScreen() { return nullptr; }
    // The main window's own answers (MainController): whether this screen is the main window,
    // its note panel, and whether the user may leave its content screen, whose changes it
    // handles. Any other screen: no, none, and yes.
    virtual bool IsMainWindow() const { return false; }
    virtual NoteController* getNote() const { return nullptr; }
    virtual bool SaveChanges(TaskController* task, bool flag = false) { return true; }
    // Leaving the program from this screen: its question whether to leave it (OkToContinue),
    // then confirm, the program's own question. True when the program may end.
    virtual bool LeaveProgram(const std::function<bool()>& confirm) {
        return OkToContinue(-1, true) && confirm();
    }
    // Shows a dialog screen that was started hidden. True.
    virtual bool ShowMe(const char* a, const char* b) { return true; }

    // --- The stack ---
    static void StartScreen(ScreenController* screen, const char* a, const char* b);
    static void StopScreen(ScreenController* screen);
    static void StartPopup(const char* script, const char* scope);
    static void StopPopup(bool refresh);
    static void StartFileManager(const char* name);
    static void StopFileManager(bool ok);
    static void StartDirectoryDialog(const char* name);
    // The directory chosen in the directory chooser (the current screen's text).
    static const char* GetDirectoryDialogKeuze();
    static void StopDirectoryDialog(bool flag);
    // The progress screen (ProgressDialogController) above the current screen: started hidden,
    // shown, stopped. Stopping does nothing unless the current screen is the progress screen
    // (its Cancel may have stopped it while the operation still runs).
    static void StartProgressDialog();
    static void ShowProgressDialog();
    static void StopProgressDialog(bool flag);
    static void createProgressDialog() { StartProgressDialog(); }
    static void showProgressDialog() { ShowProgressDialog(); }
    static void exitProgressDialog() { StopProgressDialog(false); }
    static ScreenController* getMainController() { return _theMainController; }
    static ScreenController* getScreenController() { return _theCurrentScreen; }
    bool IsPopupActive() const { return mPrevious != nullptr; }
    ScreenController* GetPreviousScreenController() const { return mPrevious; }

    void SetBackupActiveView();
    BaseView* GetBackupActiveView();
    void ReleaseBackupActiveView(BaseView* view);

    MenuController* getMenu() const { return mMenu; }
    ContentController* getContent() const { return mContent; }
    ToolbarController* getToolbar() const { return mToolbar; }
    ContextController* getContext() const { return mContext; }
    bool hasMenu() const { return mMenu != nullptr; }
    bool hasContent() const { return mContent != nullptr; }
    BaseController* SetACTiveMember(BaseController* c) {
        BaseController* previous = mActive;
        mActive = c;
        return previous;
    }
    BaseController* GetACTiveMember() const { return mActive; }

    // --- Scripts and transactions ---
    // The menu script and an empty content pane; a restart (Restart, or the application's
    // RestartFirstScreen) or OpenFirstTask then shows the first task's screen.
    bool OpenMenu(const char* name);
    bool OpenFirstTask();
    bool OpenContent(const char* name, bool declarant, const char* scope);
    bool Open(ParserController* root, const char* name, const char* scope, bool rowMode);
    bool CloseMenu();
    bool StartTransaction(const char* name, bool flag);
    bool CommitTransaction(bool flag);
    bool RollbackTransaction(bool flag);
    void UpdateMenuTaskDone(bool check);
    void UncheckMenuTaskDone();
    // The checks with the warnings mode, the confirmation of warnings, the "ssave" and "sokay"
    // actions; false when the screen may not be left.
    bool ChecksAndActions(int warnings);
    // Leaves the content screen with OK: checks and actions, the task marked done, the commit
    // and, when needed, the return written. False when the screen may not be left, or when the
    // return could not be written (the changes then stay pending: see ReturnUnsaved).
    bool CommitContent();
    // Asks message number (2402 when negative) with OK/Cancel; with check only when something
    // changed. True when not asked or OK.
    bool OkToContinue(int number, bool check);
    void Recalc(bool menu, bool content);
    void Refresh(bool menu, bool content);
    void Restart(bool first);
    bool SetContextProperties(bool visible, bool shared, const char* text);
    bool openFilemanager(const char* name);
    // Control+Tab between the menu, the content and the toolbar.
    bool CtlTabbed(int backward);
    BaseController* GetNextAvailablePanel(BaseController* from);
    BaseController* GetPreviousAvailablePanel(BaseController* from);

    // --- The return file ---
    // Writes the return data file. A failure shows every queued message (with tell; without,
    // nothing is shown and the queue is emptied), keeps the return marked as not written (so
    // that leaving the program offers the write again) and answers false; a success clears the
    // mark.
    static bool WriteReturn(bool tell = true);
    // The last write of the return failed and no write succeeded since.
    static bool ReturnUnsaved() { return _returnUnsaved; }
    static void SetReturnUnsaved(bool unsaved) { _returnUnsaved = unsaved; }
    // Before the program ends: when the return is not written, asks whether to write it now
    // (Yes/No/Cancel). True when the program may end.
    static bool OfferPendingWrite();

protected:
    MenuController* mMenu = nullptr;
    ContextController* mContext = nullptr;
    ContentController* mContent = nullptr;
    ToolbarController* mToolbar = nullptr;
    ScreenController* mPrevious = nullptr;
    BaseView* mBackupActiveView = nullptr;
    BaseController* mActive = nullptr;

    static inline ScreenController* _theCurrentScreen = nullptr;
    static inline ScreenController* _theMainController = nullptr;
    static inline bool _bGegOvergenomen = false;
    static inline bool _returnUnsaved = false;

private:
    bool IsAvailablePanel(BaseController* panel) const;
    // The content pane, made once.
    void MakeContent();
};

// Tab order of the main window: past the last element of the content the focus goes on to the
// toolbar and past the last toolbar button back to the content (backwards the other way round).
// For a pane of the main window (its content or toolbar) the first (forward) or last element
// that accepts the focus of the other pane; null when the search stays inside the pane (another
// screen is on top, the other pane has nothing to focus, or a Control+Tab move is going on).
BaseController* TabIntoNeighbour(BaseController* pane, bool forward,
                                 BaseController::Predicate accept, BaseController::Predicate skip);

// The root of a content screen script.
class ContentController : public ParserController {
public:
    ContentController();
    ~ContentController() override;

    void Flush() override;
    void SetColor(const colorRef& colour) override;
    bool Act(BaseController* c) override;
    using ParserController::Act;
    BaseController* SetNextFocus(BaseController* from) override;
    BaseController* GetNextController(BaseController* from, Predicate accept,
                                      Predicate skip) override;
    BaseController* GetPrevController(BaseController* from, Predicate accept,
                                      Predicate skip) override;
    int GetOffset() override { return 3; }
    void SetScope(const char* text) override;
    void SetButtons(unsigned int bits) override;
    void SetContextProperties(bool visible, const char* text) override;
    unsigned int GetButtons() override;
    BaseController* GetPanel() override { return mPanel; }
    void EndScope() override {}
    CommitController* GetCommitController() const { return mCommit; }
    bool IsScopeShared() const { return mScopeShared; }

private:
    PanelController* mPanel = nullptr;
    CommitController* mCommit = nullptr;
    bool mScopeShared = false;
};

// The context bar of the main window: whose return the content screen shows.
class ContextController : public BaseController {
public:
    ContextController();
    ~ContextController() override;
    bool SetProperties(bool visible, bool shared, const char* text);
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    bool IsVisibleFlag() const { return mVisible; }

private:
    bool mVisible = false;
};

// The note panel of the main window that shows an instruction text.
class NoteController : public BaseController {
public:
    NoteController();
    ~NoteController() override;
    // Shows the instruction; showing the one already shown hides the note.
    void ShowInstruction(BaseController* instruction);
    void HideInstruction();
    bool Act(int number) override;
    using BaseController::Act;
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    BaseController* getInstruction() const { return mInstruction; }
    bool IsVisibleFlag() const { return mVisible; }

private:
    BaseController* mInstruction = nullptr;
    ButtonController* mHelp = nullptr;
    bool mVisible = false;
};

// A screen script shown in a modal window over the main screen.
class PopupController : public ScreenController {
public:
    PopupController();
    ~PopupController() override;

    bool StartMe(const char* script, const char* scope) override;
    bool doOk() override;
    bool doContinue() override { return doOk(); }
    bool doCancel() override;
    bool doTask(TaskController*) override { return false; }
    bool doPrevious() override { return false; }
    bool doNext() override { return false; }
    void StopMe() override;
    bool CommittedChanges() const { return mCommitted; }

private:
    bool mCommitted = false;
};

// The file manager dialog over the main screen.
class FileManagerController : public ScreenController {
public:
    FileManagerController();
    ~FileManagerController() override;
    // Starts in directory; without one in the data folder the user chose, else beside the
    // current return file, else in the data directory.
    bool StartMe(const char* directory, const char* scope) override;
    bool doOk() override;
    bool doContinue() override { return true; }
    bool doCancel() override;
    void StopMe() override { delete this; }
};

// The directory chooser.
class DirectoryDialogController : public ScreenController {
public:
    DirectoryDialogController();
    ~DirectoryDialogController() override;
    bool StartMe(const char* directory, const char* scope) override;
    bool ShowMe(const char* a, const char* b) override;
    bool doOk() override;
    bool doContinue() override { return true; }
    bool doCancel() override;
    void StopMe() override { delete this; }
};
