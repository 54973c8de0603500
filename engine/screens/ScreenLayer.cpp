// What the controller tree and the views ask of the current screen, and what the layers below
// start on the screen stack, answered by the screen stack.

#include "engine/screens/ScreenLayer.h"

#include "engine/appl/ScreenStack.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "engine/views/ScreenCommands.h"
#include "platform/api/DisplaySettings.h"
#include "platform/api/PlatformControl.h"
#include "runtime/model/Transaction.h"

namespace {

// Null while no screen exists. The screen is looked up afresh for each call instead of being kept,
// because the current screen changes whenever one starts or stops.
ScreenController* Current() {
    return ScreenController::getScreenController();
}

// The main controller when it is the main window.
ScreenController* Main() {
    ScreenController* main = ScreenController::getMainController();
    // A main controller that does not answer IsMainWindow with true counts as no main window, so
    // callers get null and take their fallback answer.
    return main && main->IsMainWindow() ? main : nullptr;
}

// Keeps no state of its own. Questions about the active member, content, title and refresh go to
// the screen on top of the stack; SaveChanges and the done marks of the menu go to the main
// window, also when a dialog lies over it.
class LayerHost : public ScreenHost {
public:
    BaseController* SetACTiveMember(BaseController* member) override {
        ScreenController* screen = Current();
        // Each screen has its own active member. A member set while a popup is current is
        // therefore not the one read after the popup has gone. Set and Get use the same test, so
        // without a screen both fall back to ScreenHost.
        return screen ? screen->SetACTiveMember(member) : ScreenHost::SetACTiveMember(member);
    }
    BaseController* GetACTiveMember() const override {
        ScreenController* screen = Current();
        return screen ? screen->GetACTiveMember() : ScreenHost::GetACTiveMember();
    }
    void Recalc(bool menu, bool content) override {
        if (ScreenController* screen = Current()) screen->Recalc(menu, content);
    }
    GOMREFTree* ContentTree() override {
        ScreenController* screen = Current();
        ContentController* content = screen ? screen->getContent() : nullptr;
        return content ? content->GetGomRefTree() : nullptr;
    }
    ParserController* ContentScreen() override {
        ScreenController* screen = Current();
        return screen ? screen->getContent() : nullptr;
    }
    // The work runs in any case; without a screen it simply has no transaction around it.
    void InScratchTransaction(const std::function<void()>& work) override {
        ScreenController* current = Current();
        if (current) current->StartTransaction("", false);
        work();
        // The work may itself start or stop screens. The remembered pointer is compared before it
        // is used, since a dialog deletes itself in StopMe, and the rollback is left out when
        // another screen is current by now.
        if (current && Current() == current) current->RollbackTransaction(false);
    }
    void UncheckActiveTask(BaseController* changed) override {
        TaskController* active = TaskController::ActiveTask();
        // The done marks of the menu's own tasks are no change of the user on a screen.
        if (!active || active == changed || dynamic_cast<TaskController*>(changed)) return;
        // Reached for a null changed as well: null is neither the active task nor a
        // TaskController, so the mark of the active task is cleared.
        active->SetGomTaskDoneRefValue(false);
        active->SetGomDataRefValue(false, false);
    }
    void ReleaseBackupActiveView(BaseView* view) override {
        // Every stacked screen has its own backup view, so asking only the current one would miss
        // a screen below that still holds this view. The walk ends at the bottom screen, which has
        // no previous one.
        for (ScreenController* screen = Current(); screen;
             screen = screen->GetPreviousScreenController())
            screen->ReleaseBackupActiveView(view);
    }
    void Refresh() override {
        if (ScreenController* screen = Current()) screen->Refresh(true, true);
    }
    void Restart() override {
        if (ScreenController* screen = Current()) screen->Restart(true);
    }
    bool HasCurrentScreen(bool* popup) override {
        ScreenController* screen = Current();
        // True for any screen that lies above another, so the file manager and the directory
        // chooser count as popups too. Without a screen the flag is set to false; the caller may
        // pass null when it does not need it.
        if (popup) *popup = screen && screen->IsPopupActive();
        return screen != nullptr;
    }
    void SetCurrentScreenTitle(const char* title) override {
        ScreenController* screen = Current();
        if (screen && screen->View()) screen->View()->SetText(title);
        // A view need not have a control of its own; then only the view gets the title.
        if (screen && screen->View() && screen->View()->GetOwnControl())
            screen->View()->GetOwnControl()->SetText(title);
    }
    bool SaveChanges() override {
        ScreenController* main = Main();
        // Without a main window there is nothing to ask about, and the caller may go on.
        return !main || main->SaveChanges(nullptr, false);
    }
    BaseController* TabIntoNeighbour(BaseController* pane, bool forward,
                                     bool (*accept)(BaseController*),
                                     bool (*skip)(BaseController*)) override {
        // The leading :: selects the free function. Without it the method would call itself
        // without end.
        return ::TabIntoNeighbour(pane, forward, accept, skip);
    }
    void UpdateMenuTaskDone(bool check) override {
        if (ScreenController* main = Main()) main->UpdateMenuTaskDone(check);
    }
    void UncheckMenuTaskDone() override {
        if (ScreenController* main = Main()) main->UncheckMenuTaskDone();
    }
};

// The commands of the user go to the current screen; without one the answer is false, except where
// a method below says otherwise.
class LayerCommands : public ScreenCommands {
public:
    bool doOk() override { return Current() && Current()->doOk(); }
    bool doContinue() override { return Current() && Current()->doContinue(); }
    bool doCancel() override { return Current() && Current()->doCancel(); }
    bool doNext() override { return Current() && Current()->doNext(); }
    bool doPrevious() override { return Current() && Current()->doPrevious(); }
    bool HasNextScreen() override { return Current() && Current()->getNextScreen(); }
    bool HasPreviousScreen() override { return Current() && Current()->getPreviousScreen(); }
    bool IsMainScreen() override {
        // Also true when there is no screen at all, unlike LayerStack::MainScreenIsCurrent, which
        // then answers false.
        return !Current() || Current() == ScreenController::getMainController();
    }
    // Leaving the program: a return whose last write failed is offered for writing first (the
    // write takes the screen's values along). Otherwise the current screen asks about its
    // changes: the main screen offers to keep them, as when the user goes to another task
    // (keep, discard or stay), and gives up discarded ones only once the user leaves; a popup
    // asks its usual question.
    bool LeaveProgram(const std::function<bool()>& confirm) override {
        // The order matters: confirm is asked only after the pending write has been settled. If
        // the user cancels there, the program stays open and confirm is not called.
        if (ScreenController::ReturnUnsaved())
            return ScreenController::OfferPendingWrite() && confirm();
        return Current() ? Current()->LeaveProgram(confirm) : confirm();
    }
    bool CtlTabbed(int direction) override { return Current() && Current()->CtlTabbed(direction); }
    bool StartPopup(const char* script, const char* scope) override {
        ScreenController::StartPopup(script, scope);
        // The stack's StartPopup returns nothing, so true means only that the request was passed
        // on.
        return true;
    }
    // Shows a script in a popup, a different path from LayerStack::OpenFileManager, which asks the
    // current screen's openFilemanager.
    bool OpenFileManagerPopup() override { return StartPopup("BESTAND", nullptr); }
    const char* ContentScriptName() override {
        ContentController* content = Current() ? Current()->getContent() : nullptr;
        return content ? content->GetScriptName() : nullptr;
    }
    bool UseScreenReaderMods() override {
        DisplaySettings* factory = DisplaySettings::Get();
        return factory && factory->UseScreenReader();
    }
    bool IsInMenu(BaseController* controller) override {
        ScreenController* main = Main();
        // Looks in the main window's menu, whichever screen is on top.
        return main && main->getMenu() && main->getMenu()->IsMember(controller);
    }
    bool ToolbarShowsButton(eButtons type) override {
        ScreenController* main = Main();
        return main && main->getToolbar() && main->getToolbar()->IsButtonShown(type);
    }
    bool HasNote() override { return ScreenLayer::Note() != nullptr; }
    BaseController* NoteInstruction() override {
        NoteController* note = ScreenLayer::Note();
        return note ? note->getInstruction() : nullptr;
    }
    bool NoteVisible() override {
        NoteController* note = ScreenLayer::Note();
        return note && note->IsVisibleFlag();
    }
    bool InstructionOfCurrentScreen(BaseController* instruction) override {
        ScreenController* screen = Current();
        // With the main controller on top, or no screen, any instruction is accepted without a
        // look at the content. A dialog accepts only instructions inside its own content, and none
        // when it has no content.
        if (!screen || screen == ScreenController::getMainController()) return true;
        return screen->getContent() && screen->getContent()->IsMember(instruction);
    }
    void NoteSetText(const char* text) override {
        NoteController* note = ScreenLayer::Note();
        if (note && note->View()) note->View()->SetText(text);
    }
    void NoteShowInstruction(BaseController* instruction) override {
        if (NoteController* note = ScreenLayer::Note()) note->ShowInstruction(instruction);
    }
    void NoteHideInstruction(BaseController* instruction) override {
        NoteController* note = ScreenLayer::Note();
        // Hides only the instruction that is still shown. If A was shown and then B, a late
        // request to hide A leaves B in place.
        if (note && note->getInstruction() == instruction) note->HideInstruction();
    }
};

// Serves the layers below the screens. It is installed before main, so a call can arrive when no
// screen exists yet.
class LayerStack : public ScreenStack {
public:
    void StartPopup(const char* script, const char* scope) override {
        ScreenController::StartPopup(script, scope);
    }
    bool OpenFileManager(const char* dir) override {
        ScreenController* screen = Current();
        return screen && screen->openFilemanager(dir);
    }
    bool MainScreenIsCurrent() override {
        ScreenController* main = ScreenController::getMainController();
        return main && Current() == main;
    }
    void OpenDirectoryDialog(const char* dir) override {
        ScreenController::StartDirectoryDialog(dir);
    }
    const char* GetDirectoryDialogKeuze() override {
        return ScreenController::GetDirectoryDialogKeuze();
    }
    void StopDirectoryDialog() override { ScreenController::StopDirectoryDialog(false); }
    void CreateProgressDialog() override { ScreenController::createProgressDialog(); }
    void ShowProgressDialog() override { ScreenController::showProgressDialog(); }
    void ExitProgressDialog() override { ScreenController::exitProgressDialog(); }
    void ShowToolbarButtons(unsigned int buttons, bool show) override {
        // The buttons belong to the main controller's toolbar, also while a dialog is current.
        ScreenController* main = ScreenController::getMainController();
        if (ToolbarController* toolbar = main ? main->getToolbar() : nullptr)
            toolbar->ShowButtons(static_cast<eButtons>(buttons), show);
    }
    bool DoTask(BaseController* screen, TaskController* task) override {
        // The task goes to the screen passed in, not to the current one. Null, or a controller
        // that is no screen, gives false.
        auto* stacked = dynamic_cast<ScreenController*>(screen);
        return stacked && stacked->doTask(task);
    }
};

LayerHost gHost;
LayerCommands gCommands;
// Must stay above the installing constant below: objects in one source file are initialised in the
// order of their definition.
LayerStack gStack;

}  // namespace

// Every program that links the engine keeps this object (engine/CMakeLists.txt), so the screen
// stack answers before main, with or without a screen.
extern "C" const bool velmora_screen_stack_installed = [] {
    ScreenStack::install(&gStack);
    return true;
}();

// Leaves gStack alone, since that one is already in place before main; Uninstall does not remove
// it either.
void ScreenLayer::Install() {
    ScreenHost::install(&gHost);
    ScreenCommands::install(&gCommands);
}

void ScreenLayer::Uninstall() {
    // Takes away only this layer's own objects, so a host or commands object that someone else
    // installed in the meantime stays.
    if (&ScreenHost::get() == &gHost) ScreenHost::install(nullptr);
    if (&ScreenCommands::get() == &gCommands) ScreenCommands::install(nullptr);
}

NoteController* ScreenLayer::Note() {
    ScreenController* main = Main();
    return main ? main->getNote() : nullptr;
}
