#include "platform/WxFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/cshelp.h>
#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_filter.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxPlatformControl.h"
#include "platform/WxSettings.h"
#include "platform/WxToolkitTexts.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/WxCompactStyle.h"
#include "platform/controls/WxControlCommit.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlMain.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxControlNote.h"
#include "platform/controls/WxControlPanel.h"
#include "platform/controls/WxControlPopup.h"
#include "platform/controls/WxControlTask.h"
#include "platform/controls/WxControlToolbar.h"
#include "platform/controls/WxDirectoryDialog.h"
#include "platform/controls/WxFileManager.h"
#include "platform/controls/WxInputControls.h"
#include "platform/controls/WxProgressDialog.h"
#include "platform/events/WxEventHandler.h"
#include "platform/print/WxPrint.h"

WxPen* WxFactory::pen = nullptr;
wxSingleInstanceChecker* WxFactory::_instChecker = nullptr;
int WxFactory::_status = 0;
int WxFactory::_keyState = 0;
WxBitmaps* WxFactory::_theBitmaps = nullptr;
WxFonts* WxFactory::_theFonts = nullptr;
WxColors* WxFactory::_theColors = nullptr;
WxSettings* WxFactory::_theSettings = nullptr;

namespace {

const char* const kFontFailure =
    "Het programma kan het eigen lettertype niet installeren en ook geen alternatief "
    "lettertype kiezen.\nStart het programma (opnieuw) met -L '' als argument om een (ander) "
    "lettertype te kiezen.";
const char* const kSecondInstance = "U hebt het programma al gestart.";
const char* const kHelpFailure = "Het programma kan het helpsysteem niet initialiseren.";

// Closes the help window through its close event, which detaches the window from the
// controller, and then deletes the controller. Deleting the controller while the window lives
// (or right after Quit, which only schedules the window's destruction) leaves the window to
// write into the freed controller when it is finally destroyed.
void closeHelp(wxHtmlHelpController*& controller) {
    if (!controller) return;
    if (wxHtmlHelpFrame* frame = controller->GetFrame()) frame->Close(true);
    delete controller;
    controller = nullptr;
}

// The help book's path without its extension: the program's name in the resource folder.
wxString helpBookName() {
    PlatformHost& host = PlatformHost::get();
    return FromModelText(host.ResourceDir() + host.ProgramName());
}

bool keyHeld(eVirtualKeyCode key) {
    switch (key) {
        case eVirtualKeyShift:
            return wxGetKeyState(WXK_SHIFT);
        case eVirtualKeyControl:
            return wxGetKeyState(WXK_RAW_CONTROL) || wxGetKeyState(WXK_CONTROL);
        case eVirtualKeyAlt:
            return wxGetKeyState(WXK_ALT) || wxGetKeyState(WXK_MENU);
    }
    return false;
}

// One key of a group of the local settings file "Korvandel.conf".
void readIniSetting(const char* section, const char* key, char* buffer, int length) {
    wxLogNull quiet;
    wxFileConfig config(wxString(), wxString(), "Korvandel.conf", wxString(),
                        wxCONFIG_USE_LOCAL_FILE);
    const wxString group = "/" + FromModelText(section);
    if (!config.HasGroup(group)) return;
    config.SetPath(group);
    wxString value;
    if (!config.Read(FromModelText(key), &value)) return;
    const std::string text = ToModelText(value);
    const size_t size = std::min(text.size(), static_cast<size_t>(length - 1));
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

}  // namespace

// --- Life ---

WxFactory::WxFactory() {
    _status = 0;
    _keyState = 0;
    pen = new WxPen;
    _theBitmaps = new WxBitmaps;
    _theFonts = new WxFonts;
    _theColors = new WxColors;
    WxSettings::Reset();
    _theSettings = new WxSettings;
    SetToolkitProbes(keyHeld, readIniSetting);
}

WxFactory::~WxFactory() {
    SetToolkitProbes(nullptr, nullptr);
    if (cursorLevels_ > 0 && wxIsBusy()) wxEndBusyCursor();
    delete _theSettings;
    _theSettings = nullptr;
    delete _theBitmaps;
    _theBitmaps = nullptr;
    delete pen;
    pen = nullptr;
    delete _theFonts;
    _theFonts = nullptr;
    delete _theColors;
    _theColors = nullptr;
    closeHelp(helpController_);
}

WxFactory* WxFactory::CreatePlatformFactory() {
    auto* factory = new WxFactory;
    thePlatFact = factory;
    return factory;
}

WxFactory* WxFactory::Get() {
    return dynamic_cast<WxFactory*>(thePlatFact);
}

void WxFactory::DeletePlatformFactory() {
    if (thePlatFact == this) thePlatFact = nullptr;
    delete _instChecker;
    _instChecker = nullptr;
    delete this;
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    wxLog::FlushActive();
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

// --- Start-up ---

bool WxFactory::Init() {
    SetStatus(0);
    PlatformHost& host = PlatformHost::get();
    if (const char* face = host.FontFaceName()) _theFonts->SetExternalFaceName(face);
    if (!_theFonts->Init()) {
        host.QueueMessage(eMsgError, kFontFailure, eMsgStyleDefault, nullptr, 0);
        SetStatus(1);
        return false;
    }
    if (SecondInstance()) {
        host.QueueMessage(eMsgError, kSecondInstance, eMsgStyleDefault, nullptr, 0);
        SetStatus(2);
        return false;
    }
    if (!InitHelp()) {
        host.QueueMessage(eMsgError, kHelpFailure, eMsgStyleDefault, nullptr, 0);
        SetStatus(3);
        // With Shift held the program starts without help.
        if (!getKeyState(eVirtualKeyShift)) return false;
    }
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxUpdateUIEvent::SetUpdateInterval(-1);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    wxSystemOptions::SetOption("msw.window.no-clip-children", 1);
    return true;
}

std::string WxFactory::InstanceLockName() {
    return "." + PlatformHost::get().ProgramName() + "-" + ToModelText(wxGetUserId());
}

bool WxFactory::SecondInstance() {
    SetStatus(0);
    wxLogNull quiet;
    delete _instChecker;
    _instChecker = new wxSingleInstanceChecker(FromModelText(InstanceLockName()));
    return _instChecker->IsAnotherRunning();
}

bool WxFactory::InitHelp() {
    static bool handlersAdded = false;
    if (!handlersAdded) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM)) wxImage::AddHandler(new wxXPMHandler);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        wxFileSystem::AddHandler(new wxFilterFSHandler);
        handlersAdded = true;
    }
    closeHelp(helpController_);
    // Reading the book is a large part of a start (the toolkit reads the system's file-type
    // database for it), so it is read on the first use of help; here only its file is looked
    // for, by the names the help controller tries.
    const wxString book = helpBookName();
    for (const char* extension : {".zip", ".htb", ".hhp"})
        if (wxFileExists(book + extension)) return true;
    return false;
}

bool WxFactory::LoadHelp() {
    if (helpController_) return true;
    UseDutchToolkitCatalogue();
    auto controller = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
    bool loaded = false;
    {
        wxLogNull quiet;
        loaded = controller->Initialize(helpBookName());
    }
    if (!loaded) {
        PlatformHost::get().ShowMessage(eMsgError, kHelpFailure, eMsgStyleOk, nullptr, 0);
        return false;
    }
    helpController_ = controller.release();
    return true;
}

void WxFactory::Run() {
    SetStatus(0);
}

void WxFactory::Terminate() {
    SetStatus(0);
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
    wxWindow* window = main ? main->getWxHandle(false) : nullptr;
    if (!window) return;
    delete wxHelpProvider::Set(nullptr);
    closeHelp(helpController_);
    window->Close(true);
}

// --- Controls ---

void WxFactory::PrepareControls() {
    SetStatus(0);
    WxEventHandler::Create();
    InstallCompactStyle();
}

PlatformControl* WxFactory::CreateSplash() {
    SetStatus(0);
    return nullptr;
}

PlatformControl* WxFactory::GetSplashScreen() {
    SetStatus(0);
    return nullptr;
}

// The controls of the screens, panes, input fields and message boxes, the progress dialog and
// the file manager.
PlatformControl* WxFactory::CreateMain(ControlListener* view, const char* title) {
    mainScreen_ = Make<WxControlMain>(view, title);
    return mainScreen_;
}
PlatformControl* WxFactory::CreatePopup(ControlListener* view, const char* title) {
    return Make<WxControlPopup>(view, title);
}
PlatformControl* WxFactory::CreateFileManager(ControlListener* view, const char* path) {
    SetStatus(0);
    UseDutchToolkitCatalogue();
    auto* dialog = new WxFileManagerDialog(path);
    dialog->Create(view);
    return dialog;
}
PlatformControl* WxFactory::CreateProgressDialog(ControlListener* view, const char* title) {
    return Make<WxProgressDialog>(view, title);
}
PlatformControl* WxFactory::CreateDirectoryDialog(ControlListener* view, const char*) {
    UseDutchToolkitCatalogue();
    return Make<WxDirectoryDialog>(view);
}
PlatformControl* WxFactory::CreateMenu(ControlListener* view) {
    return Make<WxControlMenu>(view);
}
PlatformControl* WxFactory::CreateContext(ControlListener* view) {
    return Make<WxControlContext>(view);
}
PlatformControl* WxFactory::CreateContent(ControlListener* view) {
    return Make<WxControlContent>(view);
}
PlatformControl* WxFactory::CreateCommit(ControlListener* view) {
    return Make<WxControlCommit>(view);
}
PlatformControl* WxFactory::CreateToolbar(ControlListener* view) {
    return Make<WxControlToolbar>(view);
}
PlatformControl* WxFactory::CreatePanel(ControlListener* view) {
    return Make<WxControlPanel>(view);
}
PlatformControl* WxFactory::CreateNote(ControlListener* view) {
    return Make<WxControlNote>(view);
}
PlatformControl* WxFactory::CreateRow(ControlListener* view, int rows) {
    return Make<WxControlRow>(view, rows);
}
PlatformControl* WxFactory::CreateGroup(ControlListener* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxFactory::CreatePeriodGroup(ControlListener* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxFactory::CreateBalanceGroup(ControlListener* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxFactory::CreateRadioGroup(ControlListener* view) {
    return Make<WxControlRadioGroup>(view);
}
PlatformControl* WxFactory::CreateListbox(ControlListener* view, int width, int rows) {
    return Make<WxControlListbox>(view, width, rows);
}
PlatformControl* WxFactory::CreateLabel(ControlListener* view, int width, eTextAlign align,
                                        eTextStyle style) {
    return Make<WxControlLabel>(view, width, align, style, 0UL);
}
PlatformControl* WxFactory::CreateTaskLabel(ControlListener* view, int width, eTextAlign align,
                                            eTextStyle style) {
    return Make<WxControlTaskLabel>(view, width, align, style);
}
PlatformControl* WxFactory::CreateTask(ControlListener* view) {
    return Make<WxControlTask>(view, "");
}
PlatformControl* WxFactory::CreateSeparator(ControlListener* view) {
    return Make<WxControlSeparator>(view);
}
PlatformControl* WxFactory::CreateButton(ControlListener* view, eButtons kind, const char* label) {
    SetStatus(0);
    // These kinds have no control on this platform (calculator, 256, toggle).
    if (kind == 1 || kind == 256 || kind == 32773) return nullptr;
    return Make<WxControlButton>(view, kind, label);
}
PlatformControl* WxFactory::CreateHotspot(ControlListener*) {
    SetStatus(0);
    return nullptr;
}
PlatformControl* WxFactory::CreateCheckbox(ControlListener* view, int width, eTextStyle) {
    return Make<WxControlCheckbox>(view, width);
}
PlatformControl* WxFactory::CreateRadio(ControlListener* view, int width) {
    return Make<WxControlRadio>(view, width);
}
PlatformControl* WxFactory::CreateListboxItem(ControlListener* view, const char* text) {
    return Make<WxControlListboxItem>(view, text);
}
PlatformControl* WxFactory::CreateIText(ControlListener* view, int maxChars, int columns,
                                        eInputFilter filter) {
    return Make<WxControlIText>(view, maxChars, columns, 1, filter, 0L);
}
PlatformControl* WxFactory::CreateISoFi(ControlListener* view, int maxChars, int columns, int) {
    return Make<WxControlISoFi>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIValue(ControlListener* view, int maxChars, int columns,
                                         bool negativeAllowed) {
    PrepareControls();
    auto* field = new WxControlIValue(negativeAllowed);
    field->Create(view, maxChars, columns, 0L);
    return field;
}
PlatformControl* WxFactory::CreateIFactor(ControlListener* view, int maxChars, int columns,
                                          bool negativeAllowed) {
    PrepareControls();
    auto* field = new WxControlIFactor(negativeAllowed);
    field->Create(view, maxChars, columns, 0L);
    return field;
}
PlatformControl* WxFactory::CreateIMulti(ControlListener* view, int maxChars, int columns,
                                         int lines) {
    return Make<WxControlIMulti>(view, maxChars, columns, lines);
}
PlatformControl* WxFactory::CreateIPasswd(ControlListener* view, int maxChars, int columns, int) {
    return Make<WxControlIPasswd>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIPincode(ControlListener* view, int maxChars, int columns, int) {
    return Make<WxControlIPincode>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateINumber(ControlListener* view, int maxChars, int columns) {
    return Make<WxControlINumber>(view, maxChars, columns, false);
}
PlatformControl* WxFactory::CreateIDate(ControlListener* view, int maxChars, int columns, int) {
    return Make<WxControlIDate>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIDayMonth(ControlListener* view, int maxChars, int columns, int) {
    return Make<WxControlIDayMonth>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIPerc(ControlListener* view, int maxChars, int columns) {
    return Make<WxControlIPerc>(view, maxChars, columns, true);
}
PlatformControl* WxFactory::CreateIBalance(ControlListener* view, int maxChars, int columns, bool) {
    return Make<WxControlIBalance>(view, maxChars, columns, 0L);
}
PlatformControl* WxFactory::CreateLine(ControlListener* view, int length, bool horizontal,
                                       eSigns sign) {
    return Make<WxControlLine>(view, length, horizontal, sign);
}
PlatformControl* WxFactory::CreateArrow(ControlListener* view, int column, int row, bool flag) {
    return Make<WxControlArrow>(view, column, row, flag);
}
PlatformControl* WxFactory::CreateMessage(ControlListener* view, const char* text,
                                          eMsgSeverity severity, eMsgStyle style, const char* title,
                                          int helpTopic) {
    return Make<WxControlMessage>(view, text, severity, style, title, helpTopic);
}
PlatformControl* WxFactory::CreateValue(ControlListener* view, int maxChars, int columns) {
    return Make<WxControlValue>(view, maxChars, columns);
}
PlatformControl* WxFactory::CreateInstruction(ControlListener* view) {
    return Make<WxControlInstruction>(view);
}
PlatformControl* WxFactory::CreateBitmap(ControlListener* view) {
    PrepareControls();
    auto* bitmap = new WxControlBitmap;
    bitmap->SetText(view ? view->ModelText() : nullptr);
    return CreatedOrNull(bitmap, bitmap->Create(view));
}
void WxFactory::DeleteControl(PlatformControl* control) {
    SetStatus(0);
    if (control && control == mainScreen_) mainScreen_ = nullptr;
}

PlatformControl* WxFactory::GetMainScreen() {
    SetStatus(0);
    return mainScreen_;
}

PlatformControl* WxFactory::GetNote() {
    SetStatus(0);
    return nullptr;
}

Pen* WxFactory::GetPen() {
    SetStatus(0);
    return pen;
}

// --- Help ---

bool WxFactory::StartProgram(ProgramType type, const char* text, ...) {
    SetStatus(0);
    if (type != ProgramHelp) return false;
    if (getKeyState(eVirtualKeyShift) && getKeyState(eVirtualKeyControl)) {
        // The manual document would open here; there is none on this platform, so help
        // follows.
    }
    if (!LoadHelp()) return false;
    const long topic = text ? std::strtol(text, nullptr, 10) : 0;
    if (topic > 0 && helpController_->Display(static_cast<int>(topic))) return true;
    return helpController_->DisplayContents();
}

// --- Busy state ---

// The busy state is the factory's own nesting count; the toolkit's busy cursor is put up only
// for the levels begun by ShowBusy (the work of opening and closing screens, clicks on buttons
// and tasks), never for the input holds the event routing takes around each key. Putting the
// cursor up or down walks every window of the application (some 160 on a return's screen),
// which made up most of the time of a typed key; a key that starts real work reaches ShowBusy
// through that work, and the cursor goes up then.

void WxFactory::ShowBusy(PlatformControl*, bool on) {
    SetStatus(0);
    if (on) {
        ++busyLevels_;
        SetCursorLevels(cursorLevels_ + 1);
    } else if (busyLevels_ > 0) {
        --busyLevels_;
        SetCursorLevels(std::min(cursorLevels_ - 1, busyLevels_));
    }
}

bool WxFactory::IsBusy() {
    return busyLevels_ > 0;
}

void WxFactory::HoldInput(bool on) {
    if (on) {
        ++busyLevels_;
    } else if (busyLevels_ > 0) {
        --busyLevels_;
        // A hold outlives a ShowBusy level only when a message box lifted every level and put
        // them back as ShowBusy levels; the cursor goes with the last of them.
        SetCursorLevels(std::min(cursorLevels_, busyLevels_));
    }
}

void WxFactory::HoldInputFor(PlatformControl* control, bool on) {
    if (WxFactory* wx = Get())
        wx->HoldInput(on);
    else if (thePlatFact)
        thePlatFact->ShowBusy(control, on);
}

void WxFactory::SetCursorLevels(int levels) {
    levels = std::max(levels, 0);
    if (levels > 0 && cursorLevels_ == 0) {
        wxBeginBusyCursor();
        ++cursorShows_;
    } else if (levels == 0 && cursorLevels_ > 0 && wxIsBusy()) {
        wxEndBusyCursor();
    }
    cursorLevels_ = levels;
}

// --- Result and key state ---

int WxFactory::GetLastResult() {
    return _status;
}

int WxFactory::SetStatus(int code) {
    _status = code;
    return code;
}

int WxFactory::GetKeyState() {
    return _keyState;
}

void WxFactory::SetKeyState(int bits) {
    _keyState = bits;
}

void WxFactory::ClearMessageStack() {
    PlatformHost::get().ClearMessages();
}

// --- Text ---

void WxFactory::AdjustTextWidth(char* text, int columns) {
    if (!text) return;
    const size_t length = std::strlen(text);
    if (length <= 3) return;
    const int available = WxMetrics::wxAPP_CEL_X(columns);
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    if (WxFonts::TextFont().IsOk()) dc.SetFont(WxFonts::TextFont());
    auto width = [&dc](const std::string& s) { return dc.GetTextExtent(FromModelText(s)).x; };
    std::string kept(text, length);
    if (width(kept) <= available) return;
    const int dots = width("...");
    if (dots >= available) return;
    do {
        kept.pop_back();
    } while (!kept.empty() && width(kept) > available - dots);
    const size_t at = std::min(kept.empty() ? 0 : kept.size() - 1, length - 3);
    std::memcpy(text + at, "...", 4);
}
