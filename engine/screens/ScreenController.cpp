// The screen stack, opening scripts into the content and menu roots, the screen transaction,
// the checks and actions on leaving a content screen, tabbing between the panes, and the
// content, context and note parts of the main window.

#include "engine/screens/ScreenController.h"

#include <string>

#include "engine/appl/Appl.h"
#include "engine/controllers/ActionControllers.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/messages/MessageStack.h"
#include "engine/screens/ProgressDialog.h"
#include "engine/screens/ScreenLayer.h"
#include "engine/script/ScriptParser.h"
#include "engine/views/BaseView.h"
#include "engine/views/ContainerViews.h"
#include "engine/views/ElementViews.h"
#include "engine/views/ScreenCommands.h"
#include "platform/api/ControlFactory.h"
#include "platform/api/DisplaySettings.h"
#include "platform/api/Pen.h"
#include "platform/api/PlatformSession.h"
#include "runtime/model/Transaction.h"

namespace {

constexpr int kSchermVerlaten = 2402;
constexpr int kAangifteNietOpgeslagen = 2405;
constexpr int kOpslaanMislukt = 2406;
// Bits of the button mask that ContentController::SetButtons receives: the first decides whether
// the context bar is visible, the second lets SetNextFocus fall back on the screen's last button.
constexpr unsigned int kButtonContext = 0x2000;
constexpr unsigned int kButtonVerder = 0x40;

void SetParentWindow(PlatformControl* control) {
    if (ControlFactory* factory = ControlFactory::Get())
        if (Pen* pen = factory->GetPen()) pen->SetParentWindow(control);
}

// Gives null when the controller, its view or the view's control is missing, so callers may pass a
// screen that has not made its window yet.
PlatformControl* ControlOf(BaseController* c) {
    BaseView* view = c ? c->View() : nullptr;
    return view ? view->GetPlatformControl() : nullptr;
}

void Busy(bool on) {
    if (PlatformSession* factory = PlatformSession::Get()) factory->ShowBusy(nullptr, on);
}

bool ScreenReader() {
    DisplaySettings* factory = DisplaySettings::Get();
    return factory && factory->UseScreenReader();
}

// Never null: without an application object or a text for the number the result is "", which can
// go straight to the message functions.
const char* MeldingText(int number) {
    CAppl* appl = CAppl::getAppl();
    const char* text = appl ? appl->GetMelding(number, nullptr) : nullptr;
    return text ? text : "";
}

// The view that had the focus when a screen that is being stopped was started; forgotten when
// it is destroyed meanwhile.
BaseView* gPendingFocus = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The stack

ScreenController::ScreenController() : mPrevious(_theCurrentScreen) {
    // Constructing a screen already puts it on top of the stack, before StartMe runs: mPrevious
    // took the old top in the initialiser list, so this assignment must stay after it.
    _theCurrentScreen = this;
    ScreenLayer::Install();
}

ScreenController::~ScreenController() {
    // Pops by restoring the screen that was on top at construction, so screens have to be
    // destroyed in the reverse order of their creation. The pen's parent moves back along with it,
    // or becomes null after the last screen.
    _theCurrentScreen = mPrevious;
    SetParentWindow(mPrevious ? ControlOf(mPrevious) : nullptr);
    // These pointers are dropped before the base class takes down its children, so that nothing
    // called meanwhile can reach a pane through them.
    mMenu = nullptr;
    mContent = nullptr;
    mContext = nullptr;
    mToolbar = nullptr;
    if (!_theCurrentScreen) ScreenLayer::Uninstall();
}

void ScreenController::Flush() {
    // As in the destructor, the pane pointers go first and the base class clears the children
    // after that. OpenMenu and MakeContent see the null pointers and build new panes.
    mMenu = nullptr;
    mContent = nullptr;
    mContext = nullptr;
    mToolbar = nullptr;
    BaseController::Flush();
}

bool ScreenController::Act(BaseController*) {
    bool hasData = false;
    CalcVisibility(&hasData, nullptr);
    if (mContent) mContent->LayoutMe();
    return true;
}

BaseController* ScreenController::SetNextFocus(BaseController* c) {
    // Without a starting point the focus goes to the menu, when there is one, and not to whichever
    // child the general search would find first.
    if (!c && mMenu) return mMenu->SetNextFocus(nullptr);
    return BaseController::SetNextFocus(c);
}

// Expects a screen that was just constructed and is therefore on the stack already; that is why
// the screen below is read from mPrevious and not from the current screen. The screen may be gone
// on return, when its StartMe failed.
void ScreenController::StartScreen(ScreenController* screen, const char* a, const char* b) {
    if (!screen) return;
    ScreenController* below = screen->mPrevious;
    SetParentWindow(ControlOf(below));
    Busy(true);
    // The focused view is noted before the screen below is disabled, since disabling can take the
    // focus away and StopScreen needs to know where it was.
    screen->SetBackupActiveView();
    if (below && below->View()) below->View()->Disable();
    // A failed start goes through the normal stop, which enables the screen below again and gives
    // it back the focus.
    if (!screen->StartMe(a, b)) StopScreen(screen);
    Busy(false);
}

void ScreenController::StopScreen(ScreenController* screen) {
    if (!screen) return;
    Busy(true);
    // The screen below is made visible and enabled before the top one goes, so that there is a
    // usable window to return to when StopMe destroys the top.
    if (ScreenController* below = screen->mPrevious) {
        if (BaseView* view = below->View()) {
            if (!view->Visible()) view->Show();
            view->Enable();
        }
    }
    // The view moves to a file-level variable because the screen that remembered it is about to be
    // destroyed. If the view itself is destroyed during StopMe, ReleaseBackupActiveView clears the
    // variable and no focus is restored.
    gPendingFocus = screen->GetBackupActiveView();
    screen->StopMe();
    // Read again after StopMe: the destructor has popped the stack, so this is now the screen
    // below.
    ScreenController* current = _theCurrentScreen;
    if (current && current->mContent) GOMREF::SetActiveTree(current->mContent->GetGomRefTree());
    if (current && current->View()) SetParentWindow(ControlOf(current));
    if (BaseView* view = gPendingFocus) {
        gPendingFocus = nullptr;
        // A view can refuse the focus, for example when it has been hidden meanwhile. The search
        // then goes on from its controller within the parent, or from the start of the screen when
        // there is no parent.
        if (!view->SetFocus()) {
            BaseController* controller = view->GetController();
            if (controller && controller->GetParent())
                controller->GetParent()->SetNextFocus(controller);
            else if (current)
                current->SetNextFocus(nullptr);
        }
    }
    Busy(false);
}

void ScreenController::StartPopup(const char* script, const char* scope) {
    StartScreen(new PopupController, script, scope);
}

void ScreenController::StopPopup(bool refresh) {
    // StopScreen changes the current screen, so the refresh on the next line applies to the one
    // that was below the popup. Only its content is refreshed, not the menu.
    StopScreen(_theCurrentScreen);
    if (refresh && _theCurrentScreen) _theCurrentScreen->Refresh(false, true);
}

void ScreenController::StartFileManager(const char* name) {
    CAppl* appl = CAppl::getAppl();
    // Notes whether data of the previous year were present before the file manager opens.
    // StopFileManager compares this with the state afterwards and forces a transaction only when
    // it differs, in either direction.
    _bGegOvergenomen = appl && appl->HeeftGegVorigJaar();
    StartScreen(new FileManagerController, name, nullptr);
}

void ScreenController::StopFileManager(bool ok) {
    // The file manager leaves the stack first, so that restarting the first screen works on the
    // main screen and not on the chooser.
    StopScreen(_theCurrentScreen);
    CAppl* appl = CAppl::getAppl();
    if (!appl) return;
    if (ok) appl->RestartFirstScreen();
    appl->AllHeadersValid();
    if (appl->HeeftGegVorigJaar() != _bGegOvergenomen) CTransaction::ForceTransaction(false);
    if (CGOM* gom = CGOM::getGOM()) gom->StopFileManager(ok);
}

void ScreenController::StartDirectoryDialog(const char* name) {
    StartScreen(new DirectoryDialogController, name, nullptr);
    // StartMe of the directory chooser only creates its window; this second call makes it visible.
    if (_theCurrentScreen) _theCurrentScreen->ShowMe("", "");
}

const char* ScreenController::GetDirectoryDialogKeuze() {
    // Reads the text of whatever screen is on top, so it gives the chosen directory only while the
    // chooser is still open.
    return _theCurrentScreen ? _theCurrentScreen->GetText() : "";
}

void ScreenController::StopDirectoryDialog(bool) {
    if (!_theCurrentScreen) return;
    // The screen below is refreshed while the chooser still covers it; StopScreen then enables it
    // and removes the chooser.
    if (ScreenController* below = _theCurrentScreen->mPrevious) below->Refresh(false, true);
    StopScreen(_theCurrentScreen);
}

void ScreenController::StartProgressDialog() {
    StartScreen(new ProgressDialogController, nullptr, nullptr);
}

void ScreenController::ShowProgressDialog() {
    if (_theCurrentScreen) _theCurrentScreen->ShowMe("", "");
}

void ScreenController::StopProgressDialog(bool) {
    // The type is tested because another screen may be on top, or the progress screen may have
    // ended already; without the test the wrong screen would be closed.
    if (dynamic_cast<ProgressDialogController*>(_theCurrentScreen)) StopScreen(_theCurrentScreen);
}

void ScreenController::SetBackupActiveView() {
    mBackupActiveView = BaseView::GetCurrentActiveView();
}

BaseView* ScreenController::GetBackupActiveView() {
    // Hands the view out once: a second call gives null, so the focus is not restored twice from
    // the same note.
    BaseView* view = mBackupActiveView;
    mBackupActiveView = nullptr;
    return view;
}

void ScreenController::ReleaseBackupActiveView(BaseView* view) {
    // A view to be focused later is kept in one of two places: in the screen while it runs, or in
    // gPendingFocus while it is being stopped. Both are cleared, so that StopScreen does not use a
    // view that no longer exists.
    if (mBackupActiveView == view) mBackupActiveView = nullptr;
    if (gPendingFocus == view) gPendingFocus = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scripts

bool ScreenController::OpenMenu(const char* name) {
    // The menu pane is made once and reused; opening another menu script only replaces what is in
    // it.
    if (!mMenu) {
        mMenu = new MenuController;
        AddSubController(mMenu, true);
        mMenu->CreateView();
    }
    GOMREF::SetActiveTree(mMenu->GetGomRefTree());
    const bool opened = Open(mMenu, name, nullptr, false);
    if (opened) MenuController::InitialiseTask();
    // The content pane is there from the start, so that the window is laid out with it; its
    // first screen waits for the return (OpenFirstTask, or a restart when a return is opened).
    MakeContent();
    // Open left the menu's tree active. From here on references belong to the content, also when
    // the menu script could not be opened.
    GOMREF::SetActiveTree(mContent->GetGomRefTree());
    return opened;
}

bool ScreenController::OpenFirstTask() {
    TaskController* first = MenuController::GetFirstTask();
    // The task is selected only after its screen has opened, so a missing or faulty script does
    // not leave a selected task without its content.
    if (!first ||
        !OpenContent(first->GetScriptName(), first->IsAangeverTask(), first->GetGomSubScopeRef()))
        return false;
    first->Select();
    return true;
}

void ScreenController::MakeContent() {
    // May be called repeatedly: an existing pane is kept, with its view and references.
    if (mContent) return;
    mContent = new ContentController;
    AddSubController(mContent, true);
    mContent->CreateView();
}

bool ScreenController::OpenContent(const char* name, bool declarant, const char* scope) {
    MakeContent();
    // The frame forgets its last focused view before Open empties the panel that view may be in.
    if (auto* frame = dynamic_cast<FrameView*>(mContent->View())) frame->ResetLastFocus();
    // The tree and the declarant context have to be in force before Open, because the script is
    // parsed and its init actions run there.
    GOMREF::SetActiveTree(mContent->GetGomRefTree());
    GOMREF::SetContext(declarant);
    return Open(mContent, name, scope, true);
}

bool ScreenController::Open(ParserController* root, const char* name, const char* scope,
                            bool rowMode) {
    // Returns false without touching the present screen when the root, the name, the application
    // or the script is missing. Later failures come after the old screen has been cleared.
    CAppl* appl = CAppl::getAppl();
    if (!root || !name || !appl) return false;
    // The script's entry in the archive is the name with its extension: "PRINT" is looked up as
    // "PRINT.SCR".
    const std::string entry = std::string(name) + ".SCR";
    const char* stream = appl->GetReposStream(entry.c_str(), "SCR", nullptr);
    if (!stream) return false;
    // The archive's buffer may be reused by the actions below: keep a copy.
    const std::string text = stream;

    // The leave actions run while the old screen's controllers and references still exist. Their
    // result is not used, so they cannot hold back the new screen.
    root->DoActions(eActionLeave);
    GOMREFTree* previousTree = GOMREF::SetActiveTree(root->GetGomRefTree());
    if (BaseController* panel = root->GetPanel()) {
        // The panel is hidden before it is emptied, so that its controls do not disappear one by
        // one in sight. References are released last, when the controllers that used them are
        // gone.
        if (panel->View()) panel->View()->Hide();
        panel->Flush();
        panel->ReleaseGomRefs();
    }
    if (mContext) mContext->ReleaseGomRefs();
    root->SetScriptName(name);
    root->SetScope(scope && *scope ? scope : "");
    const bool parsed = ScriptParser::Parse(text.c_str(), root, rowMode);
    // The old screen is gone by now. After a failed parse no view is made and no init action runs,
    // and the caller gets false.
    if (!parsed) {
        GOMREF::SetActiveTree(previousTree == root->GetGomRefTree() ? previousTree
                                                                    : root->GetGomRefTree());
        return false;
    }
    // The order matters: the views are made from the parsed controllers, then the init actions may
    // set values, and only then is the visibility worked out, so that it takes those values into
    // account.
    if (BaseController* panel = root->GetPanel()) panel->CreateView();
    if (mContext && mContext->View()) mContext->View()->SetDirty();
    root->SetDirty();
    root->DoActions(eActionInit);
    bool hasData = false;
    root->CalcVisibility(&hasData, nullptr);
    SetParentWindow(ControlOf(this));
    return true;
}

bool ScreenController::CloseMenu() {
    if (mMenu) mMenu->Flush();
    return true;
}

bool ScreenController::StartTransaction(const char* name, bool) {
    CTransaction::Start();
    // A null name is treated as an empty one, which marks a scratch transaction.
    if (CAppl* appl = CAppl::getAppl()) appl->InitOntvinkListGom(name ? name : "");
    // The tasks the screen's answers bring back are told apart at its end (a scratch frame,
    // without a name, leaves the screen's note alone).
    if (mMenu && name && *name) MenuController::RememberAvailable();
    return true;
}

bool ScreenController::CommitTransaction(bool) {
    // Ending without an open transaction is no error, so callers need not keep track of whether
    // one was started. True commits, and false in RollbackTransaction discards.
    if (CTransaction::InTransaction()) CTransaction::End(true);
    return true;
}

bool ScreenController::RollbackTransaction(bool) {
    if (CTransaction::InTransaction()) CTransaction::End(false);
    return true;
}

void ScreenController::UpdateMenuTaskDone(bool check) {
    if (mMenu) MenuController::UpdateTaskDone(check);
}

void ScreenController::UncheckMenuTaskDone() {
    if (!mMenu) return;
    // The unchecking is wrapped in a small transaction of its own. The empty name keeps
    // StartTransaction from replacing the note of available tasks.
    StartTransaction("", false);
    MenuController::UncheckMenuTaskDone();
    CommitTransaction(false);
}

// ---------------------------------------------------------------------------------------------
// Leaving a screen

bool ScreenController::ChecksAndActions(int warnings) {
    // True means that the screen may be left. The checks come first, then the save actions, then
    // the okay actions, and each stage is reached only when the one before it passed. Without
    // content there is nothing to check.
    ContentController* content = mContent;
    if (!content) return true;
    const eMsgWarnings previous =
        MessageController::ShowWarnings(static_cast<eMsgWarnings>(warnings));
    const bool raised = content->CalcChecks();
    // The former warning mode is restored before the outcome is looked at, so that none of the
    // returns below can leave the temporary mode switched on.
    MessageController::ShowWarnings(previous);
    // An error keeps the user on the screen. When the checks raised only warnings, the user may
    // accept them in the next step and go on.
    if (raised && MessageStack::getSeverity() == eMsgError) {
        MessageStack::ShowError();
        return false;
    }
    if (!MessageStack::ConfirmWarnings()) return false;

    // An action that replaces the screen ends the pass: this screen may be gone then.
    ScreenHost& host = ScreenHost::get();
    // The active member is noted here and compared after each kind of action; a difference means
    // that the screen was replaced. The function then returns true without touching content again,
    // so a caller has to make the same comparison before using its own members, as
    // PopupController::doOk does.
    BaseController* acting = host.GetACTiveMember();
    if (!content->DoActions(eActionSave)) {
        MessageStack::ShowError();
        return false;
    }
    if (host.GetACTiveMember() != acting) return true;
    if (!content->DoActions(eActionOkay)) {
        MessageStack::ShowError();
        return false;
    }
    if (host.GetACTiveMember() != acting) return true;
    // The actions may have raised warnings of their own after the first confirmation, so the
    // question is put again.
    return MessageStack::ConfirmWarnings();
}

bool ScreenController::CommitContent() {
    // Without an active task there is nothing to mark or write: the open transaction is discarded
    // and leaving is allowed.
    TaskController* active = TaskController::ActiveTask();
    if (!active) {
        RollbackTransaction(false);
        return true;
    }
    GOMREF* doneRef = active->HasGomDataRef() ? active->GetGomDataRef() : nullptr;
    // A task without a reference for its done mark counts as done. It then gets only the warnings
    // for changed data, and no mark is set for it below.
    const bool doneBefore = !doneRef || doneRef->GetValueBool();
    // Taken before the checks and actions, so that it reflects what happened on the screen and not
    // what the actions add. The later test of saved data comes after them on purpose.
    const bool changed = CTransaction::HasChanged(-1, -1, false);
    if (!ChecksAndActions(doneBefore ? eMsgWarningsChanged : eMsgWarningsAll)) return false;

    CAppl* appl = CAppl::getAppl();
    bool mustWrite = false;
    // On a first visit without input, doneBefore is false, so this step runs, the done mark is set
    // and the return is written. On a second visit without input, doneBefore is true and changed
    // is false: this step is skipped, and nothing is written unless an action changed saved data
    // or an earlier save failed.
    if (!doneBefore || changed) {
        if (appl) appl->DoOntvinkGom(active->GetScriptName());
    }
    // Saved data that changed in the transaction are written, also when only the screen's
    // actions changed them on a task already done (the take-over of pre-filled data): otherwise
    // they would be committed in memory and lost at the next start.
    if (CTransaction::HasChanged(-1, -1, true)) mustWrite = true;
    // A save that failed is tried again before the screen is left, also when the changes it
    // had to write were committed meanwhile: never on without a word after a failed save.
    if (_returnUnsaved) mustWrite = true;
    // A done mark of the transient type is not set here, and so never causes a write by itself.
    if (!doneBefore && doneRef && doneRef->GetType() != GRT_TRANSIENT) {
        active->SetGomDataRefValue(true, true);
        mustWrite = true;
    }
    // The return is written before the transaction is committed: a write that fails leaves the
    // screen's changes pending (the user stays on the screen and was told why).
    if (mustWrite && !WriteReturn()) return false;
    CommitTransaction(false);
    return true;
}

bool ScreenController::WriteReturn(bool tell) {
    CAppl* appl = CAppl::getAppl();
    const bool written = appl && appl->WriteGom();
    // Remembered whether or not the user is told, so that a silent failure still makes
    // CommitContent try again and OfferPendingWrite ask.
    _returnUnsaved = !written;
    // In silent mode the messages of the write are thrown away, so that they do not turn up with a
    // later, unrelated message.
    if (!tell) MessageStack::ClearStack();
    if (written || !tell) return written;
    // The general text is added only when the write gave no reason itself; otherwise the user
    // would get two messages for one failure.
    if (MessageStack::getMessageCount() == 0)
        MessageStack::CreateMessage(eMsgError, MeldingText(kOpslaanMislukt));
    MessageStack::ShowAllMessagesInStack(false);
    return false;
}

bool ScreenController::OfferPendingWrite() {
    // True means that the caller may go on: nothing is pending, the user chose No, or the new
    // attempt succeeded. After No the return stays marked as unsaved, so the question can come
    // back.
    if (!_returnUnsaved) return true;
    const eMsgReply reply = MessageStack::ShowMessage(
        eMsgWarning, MeldingText(kAangifteNietOpgeslagen), nullptr, eMsgStyleYesNoCancel);
    if (reply == eMsgReplyNo) return true;
    if (reply != eMsgReplyYes) return false;
    return WriteReturn();
}

bool ScreenController::OkToContinue(int number, bool check) {
    // With check set, the question is left out when nothing would be lost. That takes two tests:
    // the transaction knows the saved data that changed, while text still being typed in the
    // active field is known only to its view.
    if (check && !CTransaction::HasChanged(-1, -1, true)) {
        BaseView* active = BaseView::GetCurrentActiveView();
        if (!active || !active->IsModified()) return true;
    }
    // A negative number asks for the standard question about leaving the screen.
    const char* text = MeldingText(number < 0 ? kSchermVerlaten : number);
    return MessageStack::ShowMessage(eMsgWarning, text, nullptr, eMsgStyleOkCancel) == eMsgReplyOk;
}

void ScreenController::Recalc(bool menu, bool content) {
    if (menu && mMenu) mMenu->Recalc();
    if (content && mContent) mContent->Recalc();
}

void ScreenController::Refresh(bool menu, bool content) {
    // Everything is marked first, then values are recalculated, then visibility follows from the
    // values and the layout from the visibility. In another order the layout would be based on old
    // visibility.
    if (menu && mMenu) mMenu->SetDirty();
    if (content && mContent) mContent->SetDirty();
    Recalc(menu, content);
    bool hasData = false;
    CalcVisibility(&hasData, nullptr);
    LayoutMe();
}

void ScreenController::Restart(bool first) {
    if (auto* note = ScreenLayer::Note()) note->HideInstruction();
    if (mMenu) mMenu->Reset();
    TaskHistory::Delete();
    TaskController* task = nullptr;
    // Either the first task is opened or the active one again. When there is no task, no content
    // is opened, but the recalculation, the layout and a transaction without a name still follow.
    if (first)
        task = mMenu ? MenuController::GetFirstTask() : TaskController::FirstTask();
    else
        task = TaskController::ActiveTask();
    if (task) {
        task->Select();
        if (task->View()) task->View()->SetFocus();
        OpenContent(task->GetScriptName(), task->IsAangeverTask(), task->GetGomSubScopeRef());
    }
    if (mMenu) mMenu->SetDirty();
    Recalc(true, true);
    bool hasData = false;
    CalcVisibility(&hasData, nullptr);
    LayoutMe();
    // The first field gets the focus once the screen's controls exist (before the layout the
    // focus stayed on the menu's task, out of sight, where the first keys were lost).
    if (mContent) mContent->SetNextFocus(nullptr);
    // The new transaction starts last, so that what opening and recalculating the screen write
    // falls before it and not among the user's changes.
    StartTransaction(task ? task->GetScriptName() : "", false);
}

bool ScreenController::SetContextProperties(bool visible, bool shared, const char* text) {
    if (!mContext) return false;
    mContext->SetProperties(visible, shared, text);
    return true;
}

bool ScreenController::openFilemanager(const char* name) {
    // When the active field cannot be saved, its messages are shown one by one. Cancel on any of
    // them stops here and drops the rest; OK on all of them opens the file manager without that
    // field's input.
    if (!BaseView::SaveCurrentActive()) {
        while (Message* message = MessageStack::Pop())
            if (MessageStack::ShowMessage(message, eMsgStyleOkCancel) == eMsgReplyCancel) {
                MessageStack::ClearStack();
                return false;
            }
    }
    StartFileManager(name);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Panels and tabbing

bool ScreenController::IsAvailablePanel(BaseController* panel) const {
    return panel && panel->View() && panel->View()->Enabled();
}

// The forward order is menu, content, toolbar and round again, passing over panes that are missing
// or disabled. With a screen reader the menu is never the target. For example, from the content
// with the toolbar disabled the result is the menu, or null with a screen reader. A null start
// equals the first pane that does not exist: without a menu the search begins at the content.
BaseController* ScreenController::GetNextAvailablePanel(BaseController* from) {
    BaseController* menu = mMenu;
    BaseController* content = mContent;
    BaseController* toolbar = mToolbar;
    const bool reader = ScreenReader();
    if (from == menu) {
        if (IsAvailablePanel(content)) return content;
        if (IsAvailablePanel(toolbar)) return toolbar;
        return nullptr;
    }
    if (from == content) {
        if (IsAvailablePanel(toolbar)) return toolbar;
        if (!reader && IsAvailablePanel(menu)) return menu;
        return nullptr;
    }
    if (from == toolbar) {
        if (!reader && IsAvailablePanel(menu)) return menu;
        if (IsAvailablePanel(content)) return content;
    }
    return nullptr;
}

// The reverse of GetNextAvailablePanel: from the menu to the toolbar, from there to the content,
// and from there to the menu. The two have to be changed together, or tabbing back would not
// retrace tabbing forward.
BaseController* ScreenController::GetPreviousAvailablePanel(BaseController* from) {
    BaseController* menu = mMenu;
    BaseController* content = mContent;
    BaseController* toolbar = mToolbar;
    const bool reader = ScreenReader();
    if (from == menu) {
        if (IsAvailablePanel(toolbar)) return toolbar;
        if (IsAvailablePanel(content)) return content;
        return nullptr;
    }
    if (from == content) {
        if (!reader && IsAvailablePanel(menu)) return menu;
        if (IsAvailablePanel(toolbar)) return toolbar;
        return nullptr;
    }
    if (from == toolbar) {
        if (IsAvailablePanel(content)) return content;
        if (!reader && IsAvailablePanel(menu)) return menu;
    }
    return nullptr;
}

bool ScreenController::CtlTabbed(int backward) {
    // The field being left is saved first; when its value is refused, the messages are shown and
    // the focus stays where it is.
    if (!BaseView::SaveCurrentActive()) {
        BaseView::ShowQueuedMessages();
        return false;
    }
    BaseView* active = BaseView::GetCurrentActiveView();
    BaseController* pane = active ? active->GetController() : nullptr;
    // Climbs from the focused element to the pane directly under this screen, which is what the
    // panel functions compare with. Focus outside this screen ends in null.
    while (pane && pane->GetParent() != this)
        pane = pane->GetParent();
    BaseController* target =
        backward ? GetPreviousAvailablePanel(pane) : GetNextAvailablePanel(pane);
    if (!target || !target->View()) return false;
    // The explanation window stands over the task menu: it closes, as when a task opens, so
    // that the focused task and the keys' effect on it can be seen.
    NoteController* note = target == mMenu ? getNote() : nullptr;
    if (note && note->IsVisibleFlag()) note->HideInstruction();
    // While this flag is set, TabIntoNeighbour gives null, so the focus lands in the chosen pane
    // and does not move on to a neighbour. It must be cleared again, or normal tabbing between
    // content and toolbar would stop working.
    FrameView::SetTabbing(true);
    const bool moved = target->View()->SetFocus();
    FrameView::SetTabbing(false);
    return moved;
}

// ---------------------------------------------------------------------------------------------
// Content

ContentController::ContentController() {
    SetView(std::make_unique<ContentView>(this));
    mPanel = new PanelController;
    mPanel->getCursor()->SetBounds(64, 50);
    mCommit = new CommitController(mPanel);
    // The panel is added before the buttons, so that a walk over the children meets the fields
    // first and the buttons last. SetNextFocus and the tab functions depend on this order.
    AddSubController(mPanel, true);
    AddSubController(mCommit, true);
}

ContentController::~ContentController() {
    // Called with the class name because virtual dispatch no longer reaches derived classes in a
    // destructor. It clears the two pointers before the base class removes what they point to.
    ContentController::Flush();
}

void ContentController::Flush() {
    mPanel = nullptr;
    mCommit = nullptr;
    ParserController::Flush();
}

void ContentController::SetColor(const colorRef& colour) {
    ParserController::SetColor(colour);
    if (View() && View()->GetOwnControl()) View()->GetOwnControl()->SetColor(colour);
}

bool ContentController::Act(BaseController*) {
    SetDirty();
    bool hasData = false;
    CalcVisibility(&hasData, nullptr);
    LayoutMe();
    return true;
}

BaseController* ContentController::SetNextFocus(BaseController* from) {
    // A screen opens with its first field focused, so that what the user types first lands in
    // it; a screen without fields focuses its continue button.
    if (!from && mPanel && View() && View()->GetOwnControl()) {
        BaseController* first =
            GetNextInMe(nullptr, BaseController::AcceptFocus, BaseController::IsHidden);
        // The search covers the buttons too, so membership of the panel is checked: a button found
        // first does not count as the screen's first field.
        if (first && mPanel->IsMember(first) && first->View() && first->View()->SetFocus())
            return first;
    }
    // Reached when no field took the focus, and also when the search starts from a given element.
    // With a screen reader this shortcut is skipped and the general search below decides.
    if (mCommit && (mCommit->GetButtons() & kButtonVerder) && !ScreenReader()) {
        BaseController* last = GetLastLeafController(BaseController::IsHidden);
        if (last && last->View()) {
            last->View()->SetFocus();
            return last;
        }
    }
    if (View() && View()->GetOwnControl()) return ParserController::SetNextFocus(from);
    return nullptr;
}

BaseController* ContentController::GetNextController(BaseController* from, Predicate accept,
                                                     Predicate skip) {
    // Tabbing past the last element first tries the toolbar. When that has nothing to offer, or a
    // popup is open, the search stays within this pane.
    if (from && IsLastInList(from))
        if (BaseController* next = TabIntoNeighbour(this, true, accept, skip)) return next;
    return GetNextInMe(from, accept, skip);
}

BaseController* ContentController::GetPrevController(BaseController* from, Predicate accept,
                                                     Predicate skip) {
    if (from && IsFirstInList(from))
        if (BaseController* previous = TabIntoNeighbour(this, false, accept, skip)) return previous;
    return PreviousInFrame(this, from, accept, skip);
}

namespace {

// The first (or last) element inside c, in focus order, that the search accepts; containers
// that skip holds for are passed by.
BaseController* EdgeFocusable(BaseController* c, bool first, BaseController::Predicate accept,
                              BaseController::Predicate skip) {
    // Searches depth first, from the front or from the back: with three children and first false
    // the order is 2, 1, 0. A container in which nothing is accepted does not end the search; the
    // next sibling is tried.
    BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
    const int count = children ? children->Count() : 0;
    for (int k = 0; k < count; ++k) {
        BaseController* child = children->GetItem(first ? k : count - 1 - k);
        if (!child || (skip && skip(child))) continue;
        if (!child->HasSubControllers()) {
            if (accept(child)) return child;
            continue;
        }
        if (BaseController* found = EdgeFocusable(child, first, accept, skip)) return found;
    }
    return nullptr;
}

}  // namespace

BaseController* TabIntoNeighbour(BaseController* pane, bool forward,
                                 BaseController::Predicate accept, BaseController::Predicate skip) {
    ScreenController* main = ScreenController::getMainController();
    // Crossing to another pane is allowed only while the main screen is on top, since a popup must
    // keep the focus inside itself, and not during a jump between panes by CtlTabbed.
    if (!accept || !main || ScreenController::getScreenController() != main ||
        FrameView::IsTabbing())
        return nullptr;
    BaseController* content = main->getContent();
    BaseController* toolbar = main->getToolbar();
    // Only content and toolbar are each other's neighbours; for any other pane the result is null.
    // Going forward enters the neighbour at its first element, going back at its last.
    BaseController* other = pane == content ? toolbar : pane == toolbar ? content : nullptr;
    if (!other || !other->View() || !other->View()->Enabled()) return nullptr;
    return EdgeFocusable(other, forward, accept, skip);
}

void ContentController::SetScope(const char* text) {
    // The old scope is cleared first. The panel's own reference is then made with the tree's scope
    // set to -1, so that the text is not taken relative to a previous scope, and the tree's value
    // is put back afterwards.
    GOMREF::SetScope(nullptr);
    if (mPanel && text && *text) {
        GOMREFTree* tree = GOMREF::GetActiveTree();
        const int scope = tree ? tree->GetScope() : -1;
        if (tree) tree->SetScope(-1);
        mPanel->SetGomDataRef(text);
        if (tree) tree->SetScope(scope);
    }
    // Whether the scope is shared is kept for the context bar. SetContextProperties uses it, so
    // the scope has to be set before the buttons of the same screen.
    mScopeShared = GOMREF::SetScope(text);
}

void ContentController::SetButtons(unsigned int bits) {
    ScreenController* current = ScreenController::getScreenController();
    ScreenController* main = ScreenController::getMainController();
    // The context bar belongs to the main screen. A popup's script also sets buttons, but must not
    // show or hide the bar of the screen underneath; its own buttons are still set below.
    if (current && main && current->getContent() == main->getContent())
        SetContextProperties((bits & kButtonContext) != 0, nullptr);
    if (mCommit) mCommit->SetButtons(bits);
}

void ContentController::SetContextProperties(bool visible, const char* text) {
    if (ScreenController* main = ScreenController::getMainController())
        main->SetContextProperties(visible, mScopeShared, text);
}

unsigned int ContentController::GetButtons() {
    return mCommit ? mCommit->GetButtons() : 0;
}

// ---------------------------------------------------------------------------------------------
// Context bar

ContextController::ContextController() {
    SetView(std::make_unique<ContextView>(this));
}

ContextController::~ContextController() = default;

bool ContextController::SetProperties(bool visible, bool shared, const char* text) {
    mVisible = visible;
    CGOM* gom = CGOM::getGOM();
    const bool joint = gom && gom->Gezamenlijk();
    // Layout 0 is used when the data are shared or the return is not a joint one; a joint return
    // with individual data gives 1, or 2 when the partner is selected. So joint and shared gives 0
    // with the joint text, and a return that is not joint gives 0 with the individual text.
    int layout = 0;
    if (!shared && joint) layout = CAppl::GOM::IsSelectedPartner() ? 2 : 1;
    std::string shown;
    if (text) {
        shown = text;
    } else {
        // Filled with zeros, so that the text is empty and properly ended even when nothing is
        // written into it.
        char buffer[1024] = {};
        if (layout == 0 && joint)
            CAppl::GOM::ContextGezamenlijk(buffer, sizeof buffer);
        else
            CAppl::GOM::ContextIndividueel(buffer, sizeof buffer);
        shown = buffer;
    }
    if (auto* view = dynamic_cast<ContextView*>(View())) {
        view->SetText(shown.c_str());
        view->SetLayout(layout);
        view->SetDirty();
    }
    return mVisible;
}

bool ContextController::CalcVisibility(bool*, BaseController**) {
    if (View()) {
        if (mVisible)
            View()->Show();
        else
            View()->Hide();
    }
    return mVisible;
}

// ---------------------------------------------------------------------------------------------
// Note

NoteController::NoteController() {
    mHelp = new ButtonController(static_cast<eButtons>(0x8006));
    AddSubController(mHelp, true);
    SetView(std::make_unique<NoteView>(this));
}

NoteController::~NoteController() = default;

void NoteController::ShowInstruction(BaseController* instruction) {
    // Works as a switch: asking for the instruction that is already shown closes the note. For
    // another instruction the note is hidden, filled anew and shown again.
    if (mVisible) {
        if (View()) View()->Hide();
        mVisible = false;
        if (instruction == mInstruction) {
            mInstruction = nullptr;
            return;
        }
    }
    if (instruction != mInstruction && View()) View()->SetDirty();
    mInstruction = instruction;
    if (mInstruction && mHelp && mHelp->View()) {
        // The help button appears only for an instruction with a help topic; a negative topic
        // means that there is none.
        if (mInstruction->GetHelpTopic(false) >= 0)
            mHelp->View()->Show();
        else
            mHelp->View()->Hide();
    }
    if (View()) View()->Show();
    mVisible = true;
}

void NoteController::HideInstruction() {
    if (View()) View()->Hide();
    mVisible = false;
    // Because the instruction is forgotten, the next ShowInstruction marks the view for redrawing,
    // even for the same instruction.
    mInstruction = nullptr;
}

bool NoteController::Act(int) {
    if (View()) View()->Help();
    return true;
}

bool NoteController::CalcVisibility(bool*, BaseController**) {
    // Whether the note is visible is decided by ShowInstruction and HideInstruction; this only
    // reports it and leaves a visible note enabled.
    if (View() && View()->Visible()) {
        View()->Disable();
        View()->Enable();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Popup

PopupController::PopupController() {
    SetView(std::make_unique<PopupView>(this));
}

PopupController::~PopupController() = default;

bool PopupController::StartMe(const char* script, const char* scope) {
    // The window is created first, so that the pen can make the popup's controls inside it and not
    // in the screen below.
    if (View()) View()->Create();
    SetParentWindow(ControlOf(this));
    // The popup takes over the declarant context of the screen that opened it. On failure no
    // transaction has been started yet, and StartScreen removes the popup.
    if (!OpenContent(script, GOMREF::GetContext(), scope)) return false;
    StartTransaction(script, true);
    bool hasData = false;
    CalcVisibility(&hasData, nullptr);
    LayoutMe();
    // The window is shown only after the layout, so that it appears complete. The focus comes
    // after that, and the info actions last, when the user can see the screen they belong to.
    if (View() && View()->GetOwnControl()) View()->GetOwnControl()->Show();
    if (mContent) mContent->SetNextFocus(nullptr);
    if (mContent) mContent->DoActions(eActionInfo);
    return true;
}

bool PopupController::doOk() {
    if (!BaseView::SaveCurrentActive()) {
        MessageStack::ShowError();
        return false;
    }
    // Makes the popup the active member, so that ChecksAndActions and the comparison after it can
    // tell whether an action replaced it.
    SetACTiveMember(this);
    if (!ChecksAndActions(eMsgWarningsAll)) return false;
    // An action replaced the screen: this popup may be gone.
    if (ScreenHost::get().GetACTiveMember() != this) return true;
    const std::string script = mContent ? mContent->GetScriptName() : "";
    const bool keepByOk = mContent && (mContent->GetButtons() & 0x1000) != 0;
    // These two screens, when their button mask has this bit, discard their transaction on OK:
    // their answers serve the moment and are not committed to the return.
    if ((script == "PRINT" || script == "SETTINGS") && keepByOk) {
        RollbackTransaction(true);
    } else {
        // Has to be read before the commit, which ends the transaction. StopMe uses it to decide
        // whether the screen below must be recalculated.
        mCommitted = CTransaction::HasChanged(-1, -1, true);
        CommitTransaction(true);
    }
    // Destroys this popup, so no member may be used after it.
    StopPopup(true);
    return true;
}

bool PopupController::doCancel() {
    // Disabled while the cancel actions and the question run, so that the popup cannot be operated
    // meanwhile. Each return that keeps the popup open has to enable it again.
    if (View()) View()->Disable();
    if (mContent && !mContent->DoActions(eActionCancel)) {
        if (View()) View()->Enable();
        return false;
    }
    const bool keepByOk = mContent && (mContent->GetButtons() & 0x1000) != 0;
    // The user is asked only when there are changes to lose, and not at all when the button mask
    // has the bit tested above.
    if (!keepByOk && !OkToContinue(-1, true)) {
        if (View()) View()->Enable();
        return false;
    }
    RollbackTransaction(true);
    StopPopup(false);
    return true;
}

void PopupController::StopMe() {
    // Copied first because the next line destroys the object. From there on only locals and the
    // new current screen may be used.
    const bool committed = mCommitted;
    delete this;
    ScreenController* current = ScreenController::getScreenController();
    ContentController* content = current ? current->getContent() : nullptr;
    // The popup's content had its own tree; the references of the screen below work again only
    // when its tree is active.
    if (content) GOMREF::SetActiveTree(content->GetGomRefTree());
    if (committed && content) {
        content->SetDirty();
        // The popup's writes were told to its own fields only: the screen below shows every
        // value anew (an answer given in the popup that the screen asks too).
        content->Recalc(true);
        bool hasData = false;
        content->CalcVisibility(&hasData, nullptr);
        content->LayoutMe();
    }
}

// ---------------------------------------------------------------------------------------------
// File manager and directory chooser

FileManagerController::FileManagerController() {
    SetView(std::make_unique<FileManagerView>(this));
}

FileManagerController::~FileManagerController() = default;

bool FileManagerController::StartMe(const char* directory, const char*) {
    std::string start = directory ? directory : "";
    CAppl* appl = CAppl::getAppl();
    // The starting point is chosen in steps: the given directory, otherwise the data directory
    // when the indicator is set, otherwise the name of the open file. When that is empty as well,
    // the data directory is used after all.
    if (start.empty() && appl) {
        if (appl->GetInstelbaarPadIndicator()) {
            start = appl->GetDatDir();
        } else if (CGOM* gom = CGOM::getGOM()) {
            const char* name = gom->GetBestandNaam();
            start = name ? name : "";
        }
        if (start.empty()) start = appl->GetDatDir();
    }
    constexpr std::size_t kMaxPath = 4095;
    // A longer path is cut off and not refused: 5000 characters become 4095.
    if (start.size() > kMaxPath) start.resize(kMaxPath);
    SetText(start.c_str());
    if (View()) View()->Create();
    SetParentWindow(ControlOf(this));
    SetNextFocus(nullptr);
    if (View()) View()->Show();
    return true;
}

bool FileManagerController::doOk() {
    // This closes the screen the call came from, so nothing of this object may be used afterwards.
    ScreenController::StopFileManager(true);
    return true;
}

bool FileManagerController::doCancel() {
    ScreenController::StopFileManager(false);
    return true;
}

DirectoryDialogController::DirectoryDialogController() {
    SetView(std::make_unique<DirectoryDialogView>(this));
}

DirectoryDialogController::~DirectoryDialogController() = default;

bool DirectoryDialogController::StartMe(const char* directory, const char*) {
    // The text holds the starting directory and is also what GetDirectoryDialogKeuze reads back.
    // The window is only created here and stays hidden until ShowMe.
    SetText(directory ? directory : "");
    if (View()) View()->Create();
    SetParentWindow(ControlOf(this));
    return true;
}

bool DirectoryDialogController::ShowMe(const char*, const char*) {
    if (View()) View()->Show();
    return true;
}

bool DirectoryDialogController::doOk() {
    // Like the file manager's buttons, this ends the screen itself; only the return may follow.
    ScreenController::StopDirectoryDialog(true);
    return true;
}

bool DirectoryDialogController::doCancel() {
    ScreenController::StopDirectoryDialog(false);
    return true;
}
