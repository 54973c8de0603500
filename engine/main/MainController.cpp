// The main window's screen: leaving a content screen with or without its changes, opening a
// task, OK and the move to the next task, the task history's buttons and the exit.

#include "engine/main/MainController.h"

#include <functional>
#include <string>

#include "engine/appl/Appl.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "engine/views/ElementViews.h"
#include "platform/api/DisplaySettings.h"
#include "platform/api/PlatformSession.h"
#include "runtime/model/Transaction.h"

namespace {

constexpr int kSchermVerlaten = 2402;
constexpr int kWijzigingenBewaren = 2403;
constexpr unsigned int kKeepByOk = 0x1000;

const char* MeldingText(int number) {
    CAppl* appl = CAppl::getAppl();
    const char* text = appl ? appl->GetMelding(number, nullptr) : nullptr;
    return text ? text : "";
}

void Busy(bool on) {
    if (PlatformSession* factory = PlatformSession::Get()) factory->ShowBusy(nullptr, on);
}

bool ScreenReader() {
    DisplaySettings* factory = DisplaySettings::Get();
    return factory && factory->UseScreenReader();
}

// The task that an action of the screen just confirmed asked to open next (CAppl::VolgendeTaak),
// forgotten once read; null when none was asked or the menu does not offer it.
TaskController* GevraagdeVolgendeTaak() {
    CAppl* appl = CAppl::getAppl();
    const std::string script = appl ? appl->NeemVolgendeTaak() : std::string();
    if (script.empty()) return nullptr;
    for (TaskController* task : MenuController::getTaskControllers())
        if (task->IsAangeverTask() && script == task->GetScriptName() && task->IsAvailable())
            return task;
    return nullptr;
}

}  // namespace

MainController::MainController() {
    mContext = new ContextController;
    AddSubController(mContext, true);
    mToolbar = new ToolbarController;
    AddSubController(mToolbar, true);
    mNote = new NoteController;
    AddSubController(mNote, true);
    SetView(std::make_unique<MainView>(this));
    _theMainController = this;
}

MainController::~MainController() {
    if (_theCurrentScreen) _theCurrentScreen->Flush();
    mNote = nullptr;
    _theMainController = nullptr;
}

void MainController::Flush() {
    mNote = nullptr;
    ScreenController::Flush();
}

TaskController* MainController::getPreviousScreen() {
    return TaskHistory::Previous();
}

TaskController* MainController::getNextScreen() {
    return TaskHistory::Next();
}

bool MainController::doPrevious() {
    return TaskHistory::goPrevious(this);
}

bool MainController::doNext() {
    return TaskHistory::goNext(this);
}

bool MainController::SaveChanges(TaskController* task, bool) {
    switch (AskToLeave(task)) {
        case Leaving::kGo:
            return true;
        case Leaving::kDiscard:
            Discard(task);
            return true;
        case Leaving::kStay:
            break;
    }
    return false;
}

MainController::Leaving MainController::AskToLeave(TaskController* task) {
    ContentController* content = mContent;
    const bool keepByOk =
        content && content->GetCommitController() && (content->GetButtons() & kKeepByOk) != 0;
    bool saveFailed = !BaseView::SaveCurrentActive();
    BaseView* active = BaseView::GetCurrentActiveView();
    const bool changed = CTransaction::HasChanged(-1, -1, true) || (active && active->IsModified());

    if (task && !task->IsAvailable()) {
        TaskController::ShowNotAvailable(task);
        return Leaving::kStay;
    }
    if (saveFailed && !changed) return Leaving::kStay;

    eMsgSeverity severity = MessageStack::getSeverity();
    if (changed && !keepByOk && !saveFailed && content) {
        saveFailed = content->CalcChecks();
        severity = MessageStack::getSeverity();
        // For another task the first refusal is shown before the question (its field gets the
        // focus back when the user stays). Leaving the screen for another window ("Bestanden")
        // asks only whether to leave without the changes.
        if (severity == eMsgError && task)
            if (Message* first = MessageStack::Pop())
                MessageStack::ShowMessage(first, eMsgStyleDefault);
    }
    if (!saveFailed && !changed) {
        RollbackTransaction(false);
        // Nothing is pending: what the return's own file holds beyond what was kept goes.
        RestoreOwnFile();
        return Leaving::kGo;
    }

    MessageStack::ClearStack();
    const bool discardOnly = severity == eMsgError || keepByOk;
    const eMsgReply reply = MessageStack::ShowMessage(
        eMsgWarning, MeldingText(discardOnly ? kSchermVerlaten : kWijzigingenBewaren), nullptr,
        discardOnly ? eMsgStyleOkCancel : eMsgStyleYesNoCancel);
    if (reply == eMsgReplyOk || reply == eMsgReplyNo) return Leaving::kDiscard;
    if (reply != eMsgReplyYes) return Leaving::kStay;
    return KeepChanges(task, true) ? Leaving::kGo : Leaving::kStay;
}

void MainController::Discard(TaskController* task) {
    RollbackTransaction(false);
    RestoreOwnFile();
    if (ScreenController* current = getScreenController()) current->Recalc(true, true);
    if (task && !task->IsAvailable()) TaskController::ShowNotAvailable(task);
}

void MainController::RestoreOwnFile() {
    const int queued = MessageStack::getMessageCount();
    if (CAppl* appl = CAppl::getAppl()) appl->RestoreGomOwnFile();
    // What the write queued is nobody's question: the user just gave those values up.
    while (MessageStack::getMessageCount() > queued)
        MessageStack::Pop();
}

bool MainController::LeaveProgram(const std::function<bool()>& confirm) {
    const Leaving leaving = AskToLeave(nullptr);
    if (leaving == Leaving::kStay) return false;
    bool leave = true;
    if (leaving == Leaving::kDiscard) {
        // The program's question is answered on the return without the screen's changes (is it
        // complete?); they are given up only once the user leaves. A user who stays has the
        // screen as it was, holding what it shows.
        CTransaction::StartUndo();
        leave = confirm();
        CTransaction::End(false);
        if (leave) Discard(nullptr);
    }
    // The screen stays open until the program ends, and for good when the user decides to stay:
    // what is changed from here on is a new screen transaction.
    if (mContent && !CTransaction::InTransaction())
        StartTransaction(mContent->GetScriptName(), false);
    return leaving == Leaving::kDiscard ? leave : confirm();
}

void MainController::UnmarkActiveTask() {
    TaskController* activeTask = TaskController::ActiveTask();
    if (activeTask && activeTask->GomDone()) activeTask->SetGomDataRefValue(false, false);
    if (CAppl* appl = CAppl::getAppl())
        appl->DoOntvinkGom(activeTask ? activeTask->GetScriptName() : "");
}

bool MainController::KeepChanges(TaskController* task, bool tell) {
    ContentController* content = mContent;
    UnmarkActiveTask();
    if (task && !task->IsAvailable()) {
        TaskController::ShowNotAvailable(task);
        return false;
    }
    if (content && !content->DoActions(eActionSave)) {
        if (tell)
            MessageStack::ShowError();
        else
            MessageStack::ClearStack();
        return false;
    }
    // Written before the commit: a write that fails keeps the changes pending and the user on
    // the screen (the write messages were shown).
    if (!WriteReturn(tell)) return false;
    CommitTransaction(false);
    return true;
}

namespace {

// The program's own popups: their choices (a file to open, what to print, the settings) are no
// part of the return and take effect only through their OK.
bool IsProgramPopup(ScreenController* popup) {
    ContentController* content = popup->getContent();
    const std::string script = content ? content->GetScriptName() : "";
    return script == "BESTAND" || script == "PRINT" || script == "SETTINGS";
}

}  // namespace

bool MainController::KeepChangesUnasked() {
    // A popup open over the screen is closed first. One of the program's own ("Bestanden",
    // "Afdrukken", "Instellingen") keeps nothing, as "Annuleren" without its questions would. A
    // window of the screen (a help's property window, a list's row) holds answers of the return
    // that nobody confirmed yet: they join the screen's changes, its focused field's text with
    // them, and are kept as the screen's unfinished values (its checks and OK not run).
    bool windowKept = false;
    for (ScreenController* top = getScreenController(); top && top != this;
         top = getScreenController()) {
        if (auto* popup = dynamic_cast<PopupController*>(top)) {
            if (IsProgramPopup(popup)) {
                popup->RollbackTransaction(true);
            } else {
                BaseView::SaveCurrentActive();
                windowKept = windowKept || CTransaction::HasChanged(-1, -1, true);
                popup->CommitTransaction(true);
            }
        }
        StopScreen(top);
        if (getScreenController() == top) return false;
    }
    return KeepOpenScreenUnasked(true, windowKept);
}

bool MainController::KeepChangesWithoutDisplay() {
    // No window may be touched: a popup's changes are rolled back in the model alone and its
    // windows stay as they are; the focused field is the popup's, so nothing is read from it.
    // A window of the screen keeps the answers it already holds, as at the system's end.
    bool popup = false;
    bool windowKept = false;
    for (ScreenController* top = getScreenController(); top && top != this;
         top = top->GetPreviousScreenController()) {
        if (auto* shown = dynamic_cast<PopupController*>(top)) {
            if (IsProgramPopup(shown)) {
                shown->RollbackTransaction(true);
            } else {
                windowKept = windowKept || CTransaction::HasChanged(-1, -1, true);
                shown->CommitTransaction(true);
            }
        }
        popup = true;
    }
    if (popup && mContent) GOMREF::SetActiveTree(mContent->GetGomRefTree());
    return KeepOpenScreenUnasked(!popup, windowKept);
}

bool MainController::KeepAtCheckpoint() {
    const bool windowOver = getScreenController() != this;
    const int queued = MessageStack::getMessageCount();
    // The field's text joins the screen's changes as when the focus leaves it.
    if (!windowOver) BaseView::SaveCurrentActive();
    const bool unfinished = windowOver || CTransaction::HasChanged(-1, -1, true);
    // The task's mark (and what its untick table clears) is changed for the write alone, in a
    // frame of its own that is undone afterwards.
    CTransaction::Start();
    if (unfinished) UnmarkActiveTask();
    // Values nobody kept yet leave the file again when the user gives them up.
    CAppl* appl = CAppl::getAppl();
    const bool written =
        appl && (unfinished ? appl->WriteGomOwnFileUnkept() : appl->WriteGomOwnFile());
    CTransaction::End(false);
    // What the field or the write queued is nobody's question now; a box still standing keeps
    // its own message alive.
    while (MessageStack::getMessageCount() > queued)
        MessageStack::Pop();
    return written || (!unfinished && !ReturnUnsaved());
}

bool MainController::KeepOpenScreenUnasked(bool focusedField, bool windowKept) {
    ContentController* content = mContent;
    const bool keepByOk =
        content && content->GetCommitController() && (content->GetButtons() & kKeepByOk) != 0;
    // A text that the focused field refuses stays out of the model; the rest is kept as on a
    // screen whose checks do not pass.
    const bool saved = !focusedField || BaseView::SaveCurrentActive();
    bool kept = false;
    bool unfinished = false;
    if (!keepByOk && content && CTransaction::HasChanged(-1, -1, true)) {
        if (saved && !windowKept) content->CalcChecks();
        unfinished = !saved || windowKept || MessageStack::getSeverity() == eMsgError;
        MessageStack::ClearStack();
        kept = unfinished ? KeepUnfinished() : KeepChanges(nullptr, false);
    }
    MessageStack::ClearStack();
    // A return that an earlier save could not write is written now (as "Ja" to 2405 would);
    // not after unfinished values were refused a file that is not the return's own.
    if (!kept && !unfinished && ReturnUnsaved()) WriteReturn(false);
    return kept;
}

bool MainController::KeepUnfinished() {
    UnmarkActiveTask();
    CAppl* appl = CAppl::getAppl();
    const bool written = appl && appl->WriteGomOwnFile();
    MessageStack::ClearStack();
    if (written) SetReturnUnsaved(false);
    return written;
}

void MainController::OpenTask(TaskController* task) {
    task->Select();
    if (task->View()) task->View()->SetFocus();
    if (!OpenContent(task->GetScriptName(), task->IsAangeverTask(), task->GetGomSubScopeRef()))
        MessageStack::ShowAllMessagesInStack(false);
    StartTransaction(task->GetScriptName(), false);
    if (mMenu) mMenu->SetDirty();
    bool hasData = false;
    CalcVisibility(&hasData, nullptr);
    LayoutMe();
}

bool MainController::doTask(TaskController* task) {
    if (task && !task->DoActions(eActionClick)) {
        MessageStack::ShowAllMessagesInStack(false);
        return false;
    }
    if (!SaveChanges(task)) return false;
    if (mNote) mNote->HideInstruction();
    if (!task || !task->IsAvailable()) task = TaskController::ActiveTask();
    if (!task) return false;
    OpenTask(task);
    if (!ScreenReader() && mContent) mContent->SetNextFocus(nullptr);
    DoActions(eActionInfo);
    return true;
}

bool MainController::doOk() {
    BaseController* panel = mContent ? mContent->GetPanel() : nullptr;
    if (panel && panel->DoFirstAction(eActionBeheer)) return true;
    if (!BaseView::SaveCurrentActive()) {
        MessageStack::ShowAllMessagesInStack(false);
        return false;
    }
    while (Message* message = MessageStack::Pop()) {
        const eMsgStyle style =
            message->GetStyle() == eMsgStyleOk ? eMsgStyleOkCancel : message->GetStyle();
        const eMsgReply reply = MessageStack::ShowMessage(message, style);
        if (reply == eMsgReplyNo || reply == eMsgReplyCancel) {
            MessageStack::ClearStack();
            return false;
        }
    }
    if (mNote) mNote->HideInstruction();
    // Only the actions of a confirmation that succeeds choose the task that follows it.
    CAppl* appl = CAppl::getAppl();
    if (appl) appl->VolgendeTaak(nullptr);
    if (!CommitContent()) {
        if (appl) appl->VolgendeTaak(nullptr);
        return false;
    }

    if (mMenu) {
        mMenu->SetDirty();
        mMenu->Recalc();
        bool hasData = false;
        mMenu->CalcVisibility(&hasData, nullptr);
    }
    TaskController* next = GevraagdeVolgendeTaak();
    if (!next) next = MenuController::GetNextTask(true);
    if (!next) next = TaskController::ActiveTask();
    Busy(true);
    if (next) {
        OpenTask(next);
        if (!next->IsDone()) {
            if (mContent) mContent->SetNextFocus(nullptr);
        } else if (mContent) {
            BaseController* last = mContent->GetLastLeafController(BaseController::IsHidden);
            if (last && last->View()) last->View()->SetFocus();
        }
    } else {
        StartTransaction("", false);
    }
    Busy(false);
    DoActions(eActionInfo);
    return true;
}

void MainController::ReloadContent() {
    TaskController* task = TaskController::ActiveTask();
    if (!task) return;
    if (mNote) mNote->HideInstruction();
    OpenContent(task->GetScriptName(), task->IsAangeverTask(), task->GetGomSubScopeRef());
    if (task->View()) {
        task->View()->Select();
        task->View()->SetFocus();
    }
}

void MainController::Cleanup() {
    if (mContent) RollbackTransaction(false);
    Flush();
}
