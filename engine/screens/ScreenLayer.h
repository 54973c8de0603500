#pragma once

// The screen layer's answers to the controller tree (ScreenHost) and to the views and elements
// (ScreenCommands), for the current screen of the screen stack. Installed while a screen
// exists.

class NoteController;

class ScreenLayer {
public:
    // Installs the host and the commands (when a screen is made).
    static void Install();
    // Restores the defaults when they are still the installed ones (when the last screen goes).
    static void Uninstall();
    // The main controller's note panel, or null.
    static NoteController* Note();
};
