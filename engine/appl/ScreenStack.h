#pragma once

// The screen stack as the application object and the controller tree see it.
//
// GUI thread only.

class BaseController;
class TaskController;

// What the layers below the screens start and stop on the screen stack: popups, the file
// manager, the directory chooser, the progress screen, the main toolbar's hideable buttons and a
// task of a screen. Unlike ScreenHost (the current screen's answers, in force while a screen
// exists) these work with or without a current screen, as the screen stack's own class-wide
// operations do. The screen layer installs its answers before main
// (engine/screens/ScreenLayer.cpp). The default has no screens: nothing starts.
class ScreenStack {
public:
    virtual ~ScreenStack() = default;

    // A popup screen of script above the current screen; scope (null: none) is the path its
    // relative paths start at (ScreenController::StartPopup).
    virtual void StartPopup(const char* script, const char* scope) {}
    // The current screen opens the file manager on dir (null: the data directory); false
    // without a current screen or when the user stays (ScreenController::openFilemanager).
    virtual bool OpenFileManager(const char* dir) { return false; }
    // There is a main screen and no other screen stands over it.
    virtual bool MainScreenIsCurrent() { return false; }
    // The directory chooser above the current screen, opened on dir; the directory it shows
    // ("" without one); stopping it.
    virtual void OpenDirectoryDialog(const char* dir) {}
    virtual const char* GetDirectoryDialogKeuze() { return ""; }
    virtual void StopDirectoryDialog() {}
    // The progress screen above the current screen: started (its window made, hidden), shown,
    // and stopped.
    virtual void CreateProgressDialog() {}
    virtual void ShowProgressDialog() {}
    virtual void ExitProgressDialog() {}
    // The main screen's toolbar shows or hides the buttons of the set buttons (eButtons bits).
    virtual void ShowToolbarButtons(unsigned int buttons, bool show) {}
    // screen, when it is a screen of the stack, starts task (ScreenController::doTask); false
    // otherwise or when the task did not start.
    virtual bool DoTask(BaseController* screen, TaskController* task) { return false; }

    // The answers in force: the installed ones, else the default. Never null.
    static ScreenStack& get();
    // Installs answers (null restores the default). The caller keeps ownership.
    static void install(ScreenStack* stack);
};
