#pragma once

// What the views and the element controllers ask of the screen layer: the current screen's
// commands (OK, continue, cancel, next and previous screen), popups and the file manager, the
// main controller's note panel and toolbar, and the script of the content screen. The screen
// layer installs the object that answers for the current screen; tests install fakes. The
// default has no screens: every command refuses and every question answers no.
//
// GUI thread only.

#include <functional>

#include "platform/api/PlatformTypes.h"

class BaseController;
class ViewOwner;

class ScreenCommands {
public:
    virtual ~ScreenCommands() = default;

    // --- The current screen (ScreenController) ---
    virtual bool doOk() { return false; }
    virtual bool doContinue() { return false; }
    virtual bool doCancel() { return false; }
    virtual bool doNext() { return false; }
    virtual bool doPrevious() { return false; }
    // getNextScreen / getPreviousScreen give a screen.
    virtual bool HasNextScreen() { return false; }
    virtual bool HasPreviousScreen() { return false; }
    // The current screen is the main screen (not a popup).
    virtual bool IsMainScreen() { return true; }
    // Leaving the program (ScreenController::LeaveProgram): the current screen's question about
    // its changes, then confirm, the program's own question. True when the program may end.
    virtual bool LeaveProgram(const std::function<bool()>& confirm) { return confirm(); }
    // ScreenController::CtlTabbed: the focus moves between the frames of the main window.
    virtual bool CtlTabbed(int direction) { return true; }
    // Opens a popup screen script (ScreenController::StartPopup).
    virtual bool StartPopup(const char* script, const char* scope) { return false; }
    // Opens the file manager (CAppl::OpenFileManagerPopup).
    virtual bool OpenFileManagerPopup() { return false; }
    // The script name of the current screen's content screen; null without one.
    virtual const char* ContentScriptName() { return nullptr; }
    // The content screen uses the screen-reader modifications (ParserController).
    virtual bool UseScreenReaderMods() { return false; }
    // The controller lies inside the menu's panel.
    virtual bool IsInMenu(BaseController* controller) { return false; }

    // --- The main controller's toolbar and note panel ---
    // ToolbarController::IsButtonShown.
    virtual bool ToolbarShowsButton(eButtons type) { return false; }
    // There is a note panel.
    virtual bool HasNote() { return false; }
    // The instruction the note shows (null when none), and whether the note is visible.
    virtual ViewOwner* NoteInstruction() { return nullptr; }
    virtual bool NoteVisible() { return false; }
    // The instruction belongs to the current screen (or the current screen is the main screen).
    virtual bool InstructionOfCurrentScreen(BaseController* instruction) { return true; }
    virtual void NoteSetText(const char* text) {}
    virtual void NoteShowInstruction(BaseController* instruction) {}
    virtual void NoteHideInstruction(BaseController* instruction) {}

    // The object in force: the installed one, else the default. Never null.
    static ScreenCommands& get();
    // Installs one (null restores the default). The caller keeps ownership.
    static void install(ScreenCommands* commands);
};
