#pragma once

// The program's toolkit application: the command line, the start-up sequence (application
// object, platform factory, system and installation checks, main screen, model, the file named
// on the command line), the failure path and the ordered shutdown.

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include <memory>
#include <string>

class MainController;
class PlatformControl;

class wxAppController : public wxApp {
public:
    wxAppController();
    ~wxAppController() override;

    static wxAppController* getInstance() { return _instance; }
    // The face name given with the font option; null when the option was not given.
    const char* getLArg() const { return fontFaceName ? fontFaceName->c_str() : nullptr; }
    bool getToggleAccessibility() const { return toggleAccessibility; }
    // Rebuilds the content screen of the active task (the screen scaling changed).
    void ReloadContent();
    // Whether one of the program's windows is the active one.
    bool IsProgramActive() const;

    // The program's options, with the text of an unrecognised command line.
    static void DescribeCommandLine(wxCmdLineParser& parser);
    // When the command line asks for help, prints the help text and answers true; before the
    // toolkit starts, so that it needs no display.
    static bool HelpWithoutToolkit(int argc, char** argv);

    // The toolkit's start, without its OpenGL probe (see the source).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int FilterEvent(wxEvent& event) override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;
    bool OnCmdLineError(wxCmdLineParser& parser) override;
    void OnUnhandledException() override;
    // A failed assertion of the toolkit: written to the log on stderr, never shown as a box.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override;

    // The process exit status the start-up decided: -1 when the event loop ran normally (the
    // toolkit's own status stands), 1 after a failed start, 0 when the user left to fetch
    // pre-filled data or asked for the help text.
    static int StartupStatus() { return startupStatus; }

    // The signals with which the system ends the program (TERM at logout or shutdown, HUP when
    // the terminal it was started from closes, INT for Ctrl+C there) are caught from here on and
    // delivered on the main loop (endBySystem): called before the toolkit starts, so that a
    // signal during the start ends the program too, once it has started.
    static void CatchSystemEnd();
    // The system ends the program now: the open screen's changes are kept unasked and the
    // program ends without a box, with status 0. Callable from the event loop at any moment
    // after CatchSystemEnd, any number of times: the program ends once. Open boxes and dialogs
    // (the program's and the toolkit's) are answered first with the answer that changes nothing;
    // the end goes on once the code that showed them is done and the program is back in its
    // main loop (during the start: once the start is done).
    void endBySystem();

    static const char* const accessibilitySwitch;
    static const char* const fileArgOption;
    static const char* const fontFaceNameOption;

private:
    void WxOnQueryEndSession(wxCloseEvent& event);
    void WxOnAbout(wxCommandEvent& event);
    void WxOnHelpContents(wxCommandEvent& event);

    bool initAppController();
    bool initDebug();
    bool initAppl();
    bool systemCheck();
    bool resourceCheck();
    bool initGui();
    bool initGom();
    bool startGui();
    bool startGom(const std::string& file);
    // The menu's first screen as the menu opens it, before a return is opened or started; once,
    // for a box at start-up to stand in front of (the return's own start builds it again).
    void showFirstScreenBehindBox();
    // Shows what went wrong, tears down what was built and records the exit status; OnInit then
    // answers false so that the toolkit ends without running its event loop.
    bool failStartup();
    void stopMessageOutput();
    void restartMessageOutput();
    void teardown();
    // A signal of CatchSystemEnd, as the main loop hands it on (a GLib source function).
    static int OnSystemSignal(void* data);
    // The program runs its main loop and is back in it: no box, dialog or other loop of its own
    // is open further up the call chain.
    bool AtMainLoop() const;
    // Answers or closes every modal box and dialog that is open, the toolkit's own dialogs
    // (print, page setup, choosers) with Cancel; whether one was.
    static bool closeModalWindows();

    wxMessageOutput* savedMessageOutput = nullptr;
    wxFileName commandLineFile;
    std::unique_ptr<std::string> fontFaceName;
    bool toggleAccessibility = false;
    PlatformControl* splash = nullptr;
    bool tornDown = false;
    bool firstScreenShown = false;
    wxTimer systemEnd;  // the end by the system, tried again until the program is back
    int systemEndTries = 0;
    bool endedBySystem = false;

    static wxAppController* _instance;
    static MainController* myMain;
    static int startupStatus;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(wxAppController);
