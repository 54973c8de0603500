#include "app/AppController.h"

#include <glib-unix.h>
#include <glib.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <wx/apptrait.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

#include "app/EngineHost.h"
#include "app/appl/ZQCAppl.h"
#include "engine/appl/Appl.h"
#include "engine/appl/CmdLine.h"
#include "engine/appl/ExePath.h"
#include "engine/controllers/ActionControllers.h"
#include "engine/controllers/BaseController.h"
#include "engine/controllers/ParserController.h"
#include "engine/main/MainController.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "form/model/Secties.h"
#include "form/return/ZQCGOM.h"
#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxDesktopSession.h"
#include "platform/WxFactory.h"
#include "platform/WxToolkitDialogs.h"
#include "platform/WxToolkitTexts.h"
#include "platform/api/PlatformSession.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/events/WxEventHandler.h"
#include "runtime/model/GOM.h"
#include "runtime/text/Messages.h"
#include "submission/SendThread.h"
#include "submission/driver/VerzendController.h"
#include "submission/prefs/HttpPrefs.h"

wxIMPLEMENT_APP_NO_MAIN(wxAppController);

namespace {

const char* const msgTxtCantStart =
    "Kan programma niet starten.\nDe applicatie is mogelijk niet goed ge\xefnstalleerd!";

// The first line of the help text.
const char* const kHelpLogo = "De opdrachtregel ondersteunt de volgende opties.\n";
// The help text's last lines: what the file argument takes, and what it does not.
const char* const kHelpBestand =
    "\nbestand: een bestand met vooraf ingevulde gegevens (.ZQV2012) dat bij de start wordt "
    "ingelezen, net als met -o.\nEen opgeslagen aangifte (.ZQD) is zo'n bestand niet: die opent "
    "u in het programma via Bestanden en dan Aangifte openen.\n";

// The help text on standard output: the options, then the file argument explained.
void PrintHelp(wxCmdLineParser& parser) {
    parser.SetLogo(kHelpLogo);
    std::fputs(parser.GetUsageString().utf8_str(), stdout);
    std::fputs(kHelpBestand, stdout);
    std::fflush(stdout);
}

// While true, a failed start shows the can't-start text and ends with status 1.
bool exitWithError = true;

// The results of importing pre-filled data.
enum VoorinvulResultaat {
    VoorinvulNietOndersteund = 0,
    VoorinvulOnleesbaar = 1,
    VoorinvulVerkeerdJaar = 2,
    VoorinvulBestaandeAangifte = 3,
    VoorinvulGeenBestand = 4,
    VoorinvulGeimporteerd = 5,
};

// The message of a pre-filled-data file that cannot be read.
constexpr int kVoorinvulOnleesbaar = 2113;
// The message of a saved return named on the command line ("%s" the file).
constexpr int kAangifteBijStart = 16334;

EngineHost theEngineHost;
AppFileManagerHost theFileManagerHost;
// The submission driver the application object sends a return through.
VexaSubmission theSubmission;

// Texts of the application object are code page 1252; the toolkit wants its own strings.
wxString Wx(const char* text) {
    return FromModelText(text ? text : "");
}

void ShowQueued() {
    while (MessageStack::getMessageCount() > 0)
        MessageStack::ShowAllMessagesInStack(false);
}

// The toolkit's own texts in Dutch, as the program is: the help window, the print preview, the
// command-line usage (the toolkit's Dutch catalogue) and the system's print dialog (the Dutch
// messages of the system libraries). Only the language of messages is set: the number format
// is left alone, so that no amount is read or written with a decimal comma by this.
void UseDutchSystemTexts() {
    for (const char* name : {"nl_NL.UTF-8", "nl_NL.utf8", "nl_NL"}) {
        if (std::setlocale(LC_MESSAGES, name)) break;
    }
}

void UseDutchToolkitTexts() {
    UseDutchSystemTexts();
    UseDutchToolkitCatalogue();
}

// The toolkit's base without a display, for the help text.
class ConsoleOnly : public wxAppConsole {
public:
    int OnRun() override { return 0; }
};

}  // namespace

const char* const wxAppController::accessibilitySwitch = "A";
const char* const wxAppController::fileArgOption = "o";
const char* const wxAppController::fontFaceNameOption = "L";
wxAppController* wxAppController::_instance = nullptr;
MainController* wxAppController::myMain = nullptr;
int wxAppController::startupStatus = -1;

// clang-format off
wxBEGIN_EVENT_TABLE(wxAppController, wxApp)
    EVT_QUERY_END_SESSION(wxAppController::WxOnQueryEndSession)
    EVT_MENU(wxID_ABOUT, wxAppController::WxOnAbout)
    EVT_MENU(wxID_HELP_CONTENTS, wxAppController::WxOnHelpContents)
wxEND_EVENT_TABLE()

wxAppController::wxAppController() {
    systemEnd.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        ++systemEndTries;
        endBySystem();
    });
}
// clang-format on

wxAppController::~wxAppController() {
    if (_instance == this) _instance = nullptr;
}

void wxAppController::ReloadContent() {
    if (myMain) myMain->ReloadContent();
}

bool wxAppController::IsProgramActive() const {
    return IsActive();
}

// --- Command line ---

void wxAppController::stopMessageOutput() {
    savedMessageOutput = wxMessageOutput::Set(new wxMessageOutputStderr);
}

void wxAppController::restartMessageOutput() {
    delete wxMessageOutput::Set(savedMessageOutput);
    savedMessageOutput = nullptr;
}

void wxAppController::DescribeCommandLine(wxCmdLineParser& parser) {
    static const wxCmdLineEntryDesc table[] = {
        {wxCMD_LINE_SWITCH, "A", "screenreader",
         "de herkenning van een schermlezer omkeren (aan wordt uit, uit wordt aan)",
         wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_OPTION, "o", "bestand",
         "bestand met vooraf ingevulde gegevens (.ZQV2012) dat bij de start wordt ingelezen",
         wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_OPTION, "L", "font", "naam van het lettertype voor de schermen",
         wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "bestand", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    parser.SetDesc(table);
    parser.SetLogo("De opdrachtregel kan niet worden herkend en wordt genegeerd.\n");
}

bool wxAppController::HelpWithoutToolkit(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i)
        asked = std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0;
    if (!asked) return false;
    // The toolkit's base only, as a console application: the program's own application object
    // would open the display.
    const wxAppInitializerFunction program = wxApp::GetInitializerFunction();
    wxApp::SetInitializerFunction(nullptr);
    wxApp::SetInstance(new ConsoleOnly);  // ended with the toolkit's base
    bool shown = false;
    {
        wxInitializer base(argc, argv);
        if (base.IsOk()) {
            wxLogNull quiet;  // a mistake on the command line is reported after the start
            UseDutchToolkitTexts();
            wxCmdLineParser parser(argc, argv);
            DescribeCommandLine(parser);
            // The toolkit's own switches, so that the text is the one the started program gives.
            parser.AddSwitch("h", "help", wxGetTranslation("show this help message"),
                             wxCMD_LINE_OPTION_HELP);
            parser.AddSwitch("", "verbose", wxGetTranslation("generate verbose log messages"));
            if (parser.Parse(false) == -1) {
                PrintHelp(parser);
                shown = true;
            }
        }
    }
    wxApp::SetInitializerFunction(program);
    return shown;
}

void wxAppController::OnInitCmdLine(wxCmdLineParser& parser) {
    DescribeCommandLine(parser);
    stopMessageOutput();
    wxApp::OnInitCmdLine(parser);
}

bool wxAppController::OnCmdLineError(wxCmdLineParser& parser) {
    restartMessageOutput();
    // The usage goes to standard error: the program then starts as if no arguments were given.
    std::fputs(parser.GetUsageString().utf8_str(), stderr);
    std::fflush(stderr);
    return true;
}

bool wxAppController::OnCmdLineHelp(wxCmdLineParser& parser) {
    restartMessageOutput();
    PrintHelp(parser);
    startupStatus = 0;
    return false;
}

bool wxAppController::OnCmdLineParsed(wxCmdLineParser& parser) {
    restartMessageOutput();
    wxString value;
    if (parser.Found(fileArgOption, &value) && !value.empty())
        commandLineFile.Assign(value);
    else if (parser.GetParamCount() > 0)
        commandLineFile.Assign(parser.GetParam(0));
    if (parser.Found(fontFaceNameOption, &value))
        fontFaceName = std::make_unique<std::string>(ToModelText(value));
    if (parser.Found(accessibilitySwitch)) toggleAccessibility = true;
    return wxApp::OnCmdLineParsed(parser);
}

// --- Start-up ---

bool wxAppController::initAppController() {
    if (_instance) {
        _instance = nullptr;
        return false;
    }
    _instance = this;
    return true;
}

bool wxAppController::initDebug() {
    wxLog::EnableLogging(false);
    return true;
}

bool wxAppController::initAppl() {
    const char* program = argc > 0 ? static_cast<const char*>(argv[0].c_str()) : "";
    std::string programName = argc > 0 ? std::string(argv[0].utf8_str()) : std::string();
    std::string path;
    int error = 0;
    if (xLJk62403994232878_br_init(&error) || error == BR_INIT_ERROR_DISABLED) {
        if (char* found = xLJk62403994232878_br_find_exe(programName.c_str())) {
            path = found;
            std::free(found);
        }
    }
    (void)program;
    if (path.empty()) path = programName;
    if (path.empty() || ::access(path.c_str(), F_OK) != 0) {
        MessageStack::CreateMessage(eMsgError, msgTxtCantStart);
        return false;
    }
    std::string dir;
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) dir = path.substr(0, slash);
    while (!dir.empty() && dir.back() == ' ')
        dir.pop_back();
    if (dir.empty()) dir = ".";
    dir += '/';
    return CAppl::Create(dir.c_str());
}

bool wxAppController::systemCheck() {
    // The toolkit's version as the running library gives it: the platform description
    // (wxPlatformInfo) would start shells to describe the system as well.
    int major = 0;
    int minor = 0;
    if (wxAppTraits* traits = GetTraits()) traits->GetToolkitVersion(&major, &minor);
    if (major < 1 || (major == 1 && minor < 2)) {
        MessageStack::CreateMessage(eMsgError, "Dit programma vereist GTK versie 1.2 of hoger.");
        return false;
    }
    if (wxSystemSettings::GetMetric(wxSYS_MOUSE_BUTTONS) == 0) {
        MessageStack::CreateMessage(eMsgError, "Zonder muis kunt u de applicatie niet gebruiken!");
        return false;
    }
    if (wxSystemSettings::GetMetric(wxSYS_NETWORK_PRESENT) == 0)
        MessageStack::ShowMessage(
            eMsgInfo,
            "Voor dit besturingssysteem kunt u de aangifte alleen via Internet verzenden!");
    const wxSize screen = wxGetDisplaySize();
    if (!(screen.GetWidth() > 799 && screen.GetHeight() > 599)) {
        MessageStack::CreateMessage(
            eMsgError,
            "Om dit programma te kunnen gebruiken moet\nde computer zo zijn ingesteld dat minimaal "
            "de beeldscherm-resolutie 800x600x256 (Super-VGA) ondersteund wordt.",
            nullptr, eMsgStyleOk);
        return false;
    }
    return true;
}

bool wxAppController::resourceCheck() {
    return CAppl::getAppl()->ResourceCheck();
}

bool wxAppController::initGui() {
    if (!AbstractPlatformFactory::thePlatFact->Init()) return false;
    myMain = new MainController();
    myMain->CreateView();
    return myMain->GetView() != nullptr && BaseController::GetLastResult() == 0;
}

bool wxAppController::initGom() {
    CAppl* appl = CAppl::getAppl();
    const bool result = appl->SetupGOM();
    appl->ReadHistoryGom();
    // Copies of returns that a save cut short left in the returns folder (the return itself
    // stayed whole: a save replaces it only once its copy is complete). No other copy of the
    // program uses the folder now: the single-instance check has passed.
    const char* folder = appl->GetDatDir();
    if (folder && *folder) CGOMrw::RemoveLeftCopies(folder, appl->AangifteFile().Extension());
    return result;
}

bool wxAppController::startGui() {
    if (!myMain->OpenMenu("menu")) return false;
    if (ParserController* menu = reinterpret_cast<ParserController*>(myMain->getMenu()))
        menu->SetDirty();
    myMain->CalcVisibility(nullptr, nullptr);
    myMain->LayoutMe();
    return true;
}

void wxAppController::showFirstScreenBehindBox() {
    if (firstScreenShown || !myMain) return;
    firstScreenShown = true;
    myMain->OpenFirstTask();
    myMain->CalcVisibility(nullptr, nullptr);
    myMain->LayoutMe();
    myMain->SetNextFocus(nullptr);
}

bool wxAppController::startGom(const std::string& file) {
    CAppl* appl = CAppl::getAppl();
    CGOM* gom = CAppl::GetGOM();
    if (!gom) return false;
    // A saved return named on the command line is no pre-filled data: the user is told what it
    // is and where returns are opened, and the program starts as without a file (reading it as
    // pre-filled data would put a new return in place of the last one).
    std::string prefilled = file;
    if (IsSavedReturnFile(*appl, file)) {
        const char* format = appl->GetMelding(kAangifteBijStart, nullptr);
        const std::string text = FormatMeldingText(format, file.c_str());
        MessageStack::CreateMessage(eMsgWarning, text.c_str(), nullptr, eMsgStyleOk);
        prefilled.clear();
    }
    const char* name = prefilled.c_str();
    // A file named on the command line that this edition cannot read: the user is told so, and
    // the program goes on as without it.
    const auto notRead = [&](int result) {
        if (result == VoorinvulNietOndersteund && !prefilled.empty())
            MessageStack::CreateMessage(eMsgError, eMsgStyleOk, nullptr, kVoorinvulOnleesbaar);
    };
    // A box shown before the return's first screen stands in front of the first screen.
    const auto showQueued = [&] {
        if (MessageStack::getMessageCount() > 0) showFirstScreenBehindBox();
        MessageStack::ShowAllMessagesInStack(true);
    };
    const auto ask = [&](eMsgStyle style, int number) {
        showFirstScreenBehindBox();
        return MessageStack::ShowMessage(eMsgInfo, style, nullptr, number);
    };
    bool done = false;
    int lastError = CGOMrw::kOk;
    if (gom->CheckVorigeAangifte(&lastError)) {
        const int result = appl->ImportVoorinvulGegevens(name);
        notRead(result);
        if (result == VoorinvulVerkeerdJaar) return false;
        if (result != VoorinvulGeimporteerd) {
            showQueued();
            if (result == VoorinvulOnleesbaar) {
                appl->OpenNieuweAangifte();
                appl->GeenVoorinvulGegevens();
            } else {
                const char* current = gom->GetBestandNaam();
                const std::string last = current ? current : "";
                if (!appl->OpenBestaandeAangifte(last.c_str(), true)) appl->OpenNieuweAangifte();
            }
        }
        done = true;
    } else {
        // A last return that is there but cannot be read is reported (a missing one is not).
        if (lastError != CGOMrw::kOk && lastError != CGOMrw::kErrNoFile)
            gom->VergeetOnleesbareVorigeAangifte(lastError);
        gom->SetBestandNaam("");
        if (!appl->SupportsVoorinvullen()) {
            notRead(VoorinvulNietOndersteund);
            showQueued();
            done = true;
        } else {
            const int result = appl->ImportVoorinvulGegevens(name);
            notRead(result);
            if (result == VoorinvulVerkeerdJaar) return false;
            if (result == VoorinvulGeimporteerd) {
                done = true;
            } else {
                showQueued();
                if (result == VoorinvulOnleesbaar) {
                    appl->GeenVoorinvulGegevens();
                    done = true;
                } else if (result != VoorinvulGeenBestand) {
                    done = true;
                }
            }
        }
    }
    if (!done) {
        int count = 0;
        std::string path;
        gom->AnalyseOvixDataFiles(count, path);
        // A found path longer than any path the system takes names no file of ours.
        constexpr std::size_t kMaxPath = 4095;
        if (path.size() > kMaxPath) count = 0;
        if (count == 1) {
            appl->ImportVoorinvulGegevens(path.c_str());
            done = true;
        } else if (count > 1) {
            if (ask(eMsgStyleOkCancel, 2112) == eMsgReplyOk)
                OpenNieuwMetVoorinvullen(false, path.c_str());
            else
                appl->GeenVoorinvulGegevens();
            done = true;
        }
    }
    if (!done) {
        // Before the pre-fill deadline the user may leave to fetch the data first.
        const char* deadline = appl->GetOVIXUitersteDatum();
        bool before = false;
        if (deadline && std::strlen(deadline) == 8) {
            const int day = std::atoi(std::string(deadline, 2).c_str());
            const int month = std::atoi(std::string(deadline + 2, 2).c_str());
            const int year = std::atoi(deadline + 4);
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            const long today =
                (local.tm_year + 1900) * 10000L + (local.tm_mon + 1) * 100L + local.tm_mday;
            before = today < year * 10000L + month * 100L + day;
        }
        if (before && ask(eMsgStyleYesNo, 2116) == eMsgReplyYes &&
            ask(eMsgStyleOkCancel, 2117) == eMsgReplyOk) {
            AbstractPlatformFactory::thePlatFact->startBrowser(appl->GetOVIXStartURL(), true);
            AbstractPlatformFactory::thePlatFact->Terminate();
            exitWithError = false;
            return false;
        }
        appl->GeenVoorinvulGegevens();
    }
    appl->RestartFirstScreen();
    return true;
}

bool wxAppController::failStartup() {
    const bool shown = MessageStack::getMessageCount() > 0;
    ShowQueued();
    if (!shown && exitWithError) {
        if (splash) {
            splash->DestroyControl();
            splash = nullptr;
        }
        wxSafeShowMessage("Fout!", Wx(msgTxtCantStart));
    }
    startupStatus = exitWithError ? 1 : 0;
    teardown();
    return false;
}

// Opening the display, the toolkit loads the system's OpenGL driver to choose visuals for
// OpenGL drawing, which this program never does: about a fifth of the work before the menu
// shows. The probe is off for the toolkit's start unless the user set the toolkit's OpenGL
// switch himself. Afterwards the switch is emptied (the toolkit's default), so that programs
// started later, such as the browser, keep their OpenGL; emptied rather than removed, which
// would shift the environment under threads the toolkit may have started.
bool wxAppController::Initialize(int& argc, wxChar** argv) {
    static const char* const kToolkitOpenGL = "GDK_GL";
    const bool ours = std::getenv(kToolkitOpenGL) == nullptr;
    if (ours) ::setenv(kToolkitOpenGL, "disable", 1);
    const bool started = wxApp::Initialize(argc, argv);
    if (ours) ::setenv(kToolkitOpenGL, "", 1);
    return started;
}

bool wxAppController::OnInit() {
    UseDutchSystemTexts();
    // The command line's usage and its complaints are in the toolkit's words.
    if (argc > 1) UseDutchToolkitCatalogue();
    if (!initAppController() || !initDebug()) return failStartup();
    if (!wxAppConsole::OnInit()) return false;
    InstallHttpPrefsReader();
    RegistreerSecties();
    ZQCAppl::SetGOMMaker(&ZQCGOM::Make);
    PlatformHost::install(&theEngineHost);
    FileManagerHost::install(&theFileManagerHost);
    Submission::install(&theSubmission);
    WxFactory::CreatePlatformFactory();
    if (!AbstractPlatformFactory::thePlatFact) return failStartup();
    if (!initAppl() || !systemCheck()) return failStartup();
    splash = AbstractPlatformFactory::thePlatFact->CreateSplash();
    if (!resourceCheck() || !initGui()) return failStartup();
    const bool gom = initGom();
    CAppl::getAppl()->SetStartingGUI(true);
    const bool gui = gom && startGui();
    CAppl::getAppl()->SetStartingGUI(false);
    if (!gui) return failStartup();
    std::string file;
    if (commandLineFile.IsOk() && !commandLineFile.GetFullPath().empty())
        file = ToModelText(commandLineFile.GetFullPath());
    if (!startGom(file)) return failStartup();
    ShowQueued();
    // The desktop's logout handshake, and the display that goes away without asking.
    WxDesktopSession::Follow({[] { return !myMain || myMain->KeepAtCheckpoint(); },
                              [] { return !myMain || myMain->KeepAtCheckpoint(); },
                              [this] { endBySystem(); },
                              [this] {
                                  if (myMain && !endedBySystem) myMain->KeepChangesWithoutDisplay();
                              }});
    return true;
}

// --- Ended by the system ---

void wxAppController::CatchSystemEnd() {
    // GLib catches the signal (its handler only notes it, as a signal handler may) and hands it
    // to the main loop: one call for any number of signals that came meanwhile, to whichever
    // thread each came. The sources stay for the life of the process: a signal while the
    // program ends finds them and changes nothing.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        g_unix_signal_add(signal, &wxAppController::OnSystemSignal, nullptr);
}

int wxAppController::OnSystemSignal(void*) {
    if (_instance) _instance->endBySystem();
    return G_SOURCE_CONTINUE;
}

bool wxAppController::AtMainLoop() const {
    // A modal box or dialog runs a loop of the toolkit's; the toolkit's own print dialog, a
    // yield and a dialog of the toolkit's run the main loop's library again from within one of
    // its calls, which it counts. A yield (a progress window kept drawn while a send or a print
    // runs) also hands on the calls queued for later (CallAfter, as the session manager's "die")
    // from outside the library's calls, where only the loop's own count tells.
    return m_mainLoop && wxEventLoopBase::GetActive() == m_mainLoop && g_main_depth() <= 1 &&
           !m_mainLoop->IsYielding();
}

bool wxAppController::closeModalWindows() {
    // The toolkit's own dialogs first: a chooser that the toolkit shows for a dialog of the
    // program's is then closed as its Cancel closes it.
    bool open = CancelToolkitDialogs();
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (!dialog || !dialog->IsModal()) continue;
        open = true;
        // A box is answered with the answer that loses nothing: Cancel where it has it, else
        // No, else OK. Another dialog is closed as its close button would.
        if (auto* box = dynamic_cast<WxMessageDialog*>(dialog)) {
            box->Press(box->AnswerChangingNothing());
        } else {
            dialog->Close();
        }
    }
    return open;
}

void wxAppController::endBySystem() {
    if (endedBySystem) return;
    // A send that runs is given up (the return stays not sent, as after a failed send): its
    // wait for the service ends, and the program gets back to its main loop from it.
    SendThread::AbandonSends();
    // From now on no question is asked: each box that the code on its way out would show (the
    // one that was open asked again, the backup error, the write's own questions) is answered
    // at once with the answer that changes nothing (no rename, no replace).
    WxMessageDialog::AnswerUnasked(true);
    // A box or dialog open is answered first; the end goes on once the program is back in its
    // main loop from the code that showed it (tried again every moment). Keeping the screen or
    // closing the main window from within that code would pull the screens from under it. A
    // start goes on to its end first (its boxes answered so); a few seconds after it the end
    // goes on wherever the program is.
    constexpr int kPauseMs = 50;
    constexpr int kTries = 80;
    const bool open = closeModalWindows();
    if (!IsMainLoopRunning() || ((open || !AtMainLoop()) && systemEndTries < kTries)) {
        if (!systemEnd.IsRunning()) systemEnd.StartOnce(kPauseMs);
        return;
    }
    endedBySystem = true;
    systemEnd.Stop();
    // As "Afsluiten" with "Ja" to keeping the screen's changes: kept where they pass the
    // screen's checks, and the program ends without a further question.
    if (myMain) myMain->KeepChangesUnasked();
    if (PlatformSession* session = PlatformSession::Get())
        session->Terminate();
    else
        ExitMainLoop();
}

// The first key, click or command of the user (a key reaches the window first as a key hook; a
// command or a close request may come without either, from the desktop's assistive tools or its
// window manager): what it opens may show the toolkit's words.
int wxAppController::FilterEvent(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN ||
        type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_BUTTON ||
        type == wxEVT_MENU || type == wxEVT_CLOSE_WINDOW)
        UseDutchToolkitCatalogue();
    return wxApp::FilterEvent(event);
}

// --- Shutdown ---

void wxAppController::teardown() {
    if (tornDown) return;
    tornDown = true;
    fontFaceName.reset();
    if (myMain) {
        myMain->Cleanup();
        delete myMain;
        myMain = nullptr;
    }
    if (CAppl::hasAppl()) CAppl::DeleteGom();
    // The event routing of the controls goes before the factory that made it.
    WxEventHandler::Delete();
    if (AbstractPlatformFactory::thePlatFact)
        AbstractPlatformFactory::thePlatFact->DeletePlatformFactory();
    if (CAppl::hasAppl()) CAppl::Delete();
    WxBitmaps::Refresh();
    Submission::install(nullptr);
    FileManagerHost::install(nullptr);
    PlatformHost::install(nullptr);
    _instance = nullptr;
}

int wxAppController::OnExit() {
    teardown();
    return 0;
}

// --- Events ---

void wxAppController::WxOnQueryEndSession(wxCloseEvent&) {}

void wxAppController::WxOnAbout(wxCommandEvent&) {
    char buffer[1024] = {};
    if (CAppl::hasAppl()) CAppl::getAppl()->GetVersionInfoString(buffer, sizeof buffer);
    MessageStack::ShowMessage(eMsgInfo, buffer, nullptr, eMsgStyleOk, "Informatie");
}

void wxAppController::WxOnHelpContents(wxCommandEvent&) {
    if (myMain && myMain->GetView()) myMain->GetView()->Help();
}

void wxAppController::OnAssertFailure(const wxChar* file, int line, const wxChar* func,
                                      const wxChar* cond, const wxChar* msg) {
    // A failed check of the toolkit is a fault of the program, not a question for the user: it
    // goes to the log on stderr and the program goes on. A box in the toolkit's English would
    // stop the program (also while it ends) until someone answers it.
    const wxString text =
        wxString::Format("%s(%d): assert \"%s\" failed in %s(): %s\n", file ? file : L"", line,
                         cond ? cond : L"", func ? func : L"", msg ? msg : L"");
    std::fputs(text.utf8_str(), stderr);
    std::fflush(stderr);
}

void wxAppController::OnUnhandledException() {
    wxSafeShowMessage("Fout!", "Er is een fout opgetreden");
}
