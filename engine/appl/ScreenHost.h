#pragma once

// The screens as the layers below them see them.
//
// GUI thread only.

#include <functional>

class BaseController;
class BaseView;
class GOMREFTree;
class ParserController;

// What the controller tree and the application object ask of the screens: the current screen's
// ACTive member (the controller whose actions are running), its recalculation, its content screen's
// reference tree, the active menu task and the focus memory of a screen. The screen layer installs
// a host that answers for the current screen; tests install fakes. The default host has no screens:
// it keeps the ACTive member itself and does nothing else.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // Stores the ACTive member and returns the previous one.
    virtual BaseController* SetACTiveMember(BaseController* member);
    virtual BaseController* GetACTiveMember() const;
    // The current screen recalculates the rule references of its menu and its content
    // (ScreenController::Recalc).
    virtual void Recalc(bool menu, bool content) {}
    // The reference tree of the current screen's content screen; null when there is none.
    virtual GOMREFTree* ContentTree() { return nullptr; }
    // The current screen's content screen (ScreenController::getContent); null when there is
    // none.
    virtual ParserController* ContentScreen() { return nullptr; }
    // work runs inside a screen transaction of the current screen's own (StartTransaction("",
    // false)), which is rolled back afterwards when that screen is still the current one. Without
    // a current screen work runs alone.
    virtual void InScratchTransaction(const std::function<void()>& work) { work(); }
    // A value bound to changed (not a transient one) was stored: the active menu task, when
    // there is one and it is not changed, is no longer done.
    virtual void UncheckActiveTask(BaseController* changed) {}
    // The view is destroyed: a screen that remembers it as the view to give the focus back to
    // forgets it (ScreenController::ReleaseBackupActiveView).
    virtual void ReleaseBackupActiveView(BaseView* view) {}
    // The current screen refreshes its elements (ScreenController::Refresh(true, true)).
    virtual void Refresh() {}
    // The current screen starts its first screen again (ScreenController::Restart(true)).
    virtual void Restart() {}
    // Whether there is a current screen and (popup) whether it has a screen below it.
    virtual bool HasCurrentScreen(bool* popup) { return false; }
    // The current screen shows title as its window title.
    virtual void SetCurrentScreenTitle(const char* title) {}
    // The main controller asks whether to save the changes of the open screen
    // (MainController::SaveChanges); false keeps the user on the screen. Default: true.
    virtual bool SaveChanges() { return true; }
    // Tab order of the main window (TabIntoNeighbour): for a pane of the main window (its content
    // or toolbar) the first (forward) or last element of the other pane that accept takes (skip:
    // containers passed by); null when the search stays inside the pane.
    virtual BaseController* TabIntoNeighbour(BaseController* pane, bool forward,
                                             bool (*accept)(BaseController*),
                                             bool (*skip)(BaseController*)) {
        return nullptr;
    }
    // The main controller's menu: every task compares (check) or takes (not check) the snapshot
    // of its done list; every task is marked not done.
    virtual void UpdateMenuTaskDone(bool check) {}
    virtual void UncheckMenuTaskDone() {}

    // The host in force: the installed one, else the default. Never null.
    static ScreenHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(ScreenHost* host);

private:
    BaseController* mActive = nullptr;
};
