#include "platform/WxFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/cshelp.h>
#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_filter.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/strconv.h>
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
#include "platform/api/PlatformHost.h"
#include "platform/api/UrlEncode.h"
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
#include "runtime/values/EString.h"

WxPen* WxFactory::pen = nullptr;
wxSingleInstanceChecker* WxFactory::_instChecker = nullptr;
int WxFactory::_status = 0;
int WxFactory::_keyState = 0;
WxBitmaps* WxFactory::_theBitmaps = nullptr;
WxFonts* WxFactory::_theFonts = nullptr;
WxColors* WxFactory::_theColors = nullptr;
WxSettings* WxFactory::_theSettings = nullptr;

namespace {

// The currency symbol, filled on first use.
char gCurrencySymbol[2] = "";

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

// The display form of a text to wide characters: the toolkit's conversion in a UTF-8 locale,
// else the C library's conversion of the process locale; Latin-1 when neither reads it.
wxString fromDisplay(const char* text) {
    const bool utf8 = wxLocale::GetSystemEncoding() == wxFONTENCODING_UTF8;
    wxString wide(text, utf8 ? *wxConvCurrent : static_cast<const wxMBConv&>(wxConvLibc));
    if (wide.empty() && *text) wide = wxString(text, wxConvISO8859_1);
    return wide;
}

}  // namespace

// --- Life ---

WxFactory::WxFactory() {
    _status = 0;
    _keyState = 0;
    gCurrencySymbol[0] = '\0';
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
    PlatformHost& host = PlatformHost::get();
    const std::string book = host.ResourceDir() + host.ProgramName();
    closeHelp(helpController_);
    helpController_ = new wxHtmlHelpController(wxHF_DEFAULT_STYLE, nullptr);
    wxLogNull quiet;
    return helpController_->Initialize(FromModelText(book));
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

PlatformControl* WxFactory::NotAvailable() {
    SetStatus(kNotAvailable);
    return nullptr;
}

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

// The operations below make the controls of the screens, panes, input fields, message boxes,
// printing, the progress dialog and the file manager; they come with those controls. Until
// then each leaves kNotAvailable and the view lives without a control.
PlatformControl* WxFactory::CreateMain(BaseView* view, const char* title) {
    mainScreen_ = Make<WxControlMain>(view, title);
    return mainScreen_;
}
PlatformControl* WxFactory::CreatePopup(BaseView* view, const char* title) {
    return Make<WxControlPopup>(view, title);
}
PlatformControl* WxFactory::CreateFileManager(BaseView* view, const char* path) {
    SetStatus(0);
    auto* dialog = new WxFileManagerDialog(path);
    dialog->Create(view);
    return dialog;
}
PlatformControl* WxFactory::CreateProgressDialog(BaseView* view, const char* title) {
    return Make<WxProgressDialog>(view, title);
}
PlatformControl* WxFactory::CreateDirectoryDialog(BaseView* view, const char*) {
    return Make<WxDirectoryDialog>(view);
}
PlatformControl* WxFactory::CreateMenu(BaseView* view) {
    return Make<WxControlMenu>(view);
}
PlatformControl* WxFactory::CreateContext(BaseView* view) {
    return Make<WxControlContext>(view);
}
PlatformControl* WxFactory::CreateContent(BaseView* view) {
    return Make<WxControlContent>(view);
}
PlatformControl* WxFactory::CreateCommit(BaseView* view) {
    return Make<WxControlCommit>(view);
}
PlatformControl* WxFactory::CreateToolbar(BaseView* view) {
    return Make<WxControlToolbar>(view);
}
PlatformControl* WxFactory::CreatePanel(BaseView* view) {
    return Make<WxControlPanel>(view);
}
PlatformControl* WxFactory::CreateNote(BaseView* view) {
    return Make<WxControlNote>(view);
}
PlatformControl* WxFactory::CreateRow(BaseView* view, int rows) {
    return Make<WxControlRow>(view, rows);
}
PlatformControl* WxFactory::CreateGroup(BaseView* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxFactory::CreatePeriodGroup(BaseView* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxFactory::CreateBalanceGroup(BaseView* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxFactory::CreateRadioGroup(BaseView* view) {
    return Make<WxControlRadioGroup>(view);
}
PlatformControl* WxFactory::CreateListbox(BaseView* view, int width, int rows) {
    return Make<WxControlListbox>(view, width, rows);
}
PlatformControl* WxFactory::CreateLabel(BaseView* view, int width, eTextAlign align,
                                        eTextStyle style) {
    return Make<WxControlLabel>(view, width, align, style, 0UL);
}
PlatformControl* WxFactory::CreateTaskLabel(BaseView* view, int width, eTextAlign align,
                                            eTextStyle style) {
    return Make<WxControlTaskLabel>(view, width, align, style);
}
PlatformControl* WxFactory::CreateTask(BaseView* view) {
    return Make<WxControlTask>(view, "");
}
PlatformControl* WxFactory::CreateSeparator(BaseView* view) {
    return Make<WxControlSeparator>(view);
}
PlatformControl* WxFactory::CreateButton(BaseView* view, eButtons kind, const char* label) {
    SetStatus(0);
    // These kinds have no control on this platform (calculator, 256, toggle).
    if (kind == 1 || kind == 256 || kind == 32773) return nullptr;
    return Make<WxControlButton>(view, kind, label);
}
PlatformControl* WxFactory::CreateHotspot(BaseView*) {
    SetStatus(0);
    return nullptr;
}
PlatformControl* WxFactory::CreateCheckbox(BaseView* view, int width, eTextStyle) {
    return Make<WxControlCheckbox>(view, width);
}
PlatformControl* WxFactory::CreateRadio(BaseView* view, int width) {
    return Make<WxControlRadio>(view, width);
}
PlatformControl* WxFactory::CreateListboxItem(BaseView* view, const char* text) {
    return Make<WxControlListboxItem>(view, text);
}
PlatformControl* WxFactory::CreateIText(BaseView* view, int maxChars, int columns,
                                        eInputFilter filter) {
    return Make<WxControlIText>(view, maxChars, columns, 1, filter, 0L);
}
PlatformControl* WxFactory::CreateISoFi(BaseView* view, int maxChars, int columns, int) {
    return Make<WxControlISoFi>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIValue(BaseView* view, int maxChars, int columns,
                                         bool negativeAllowed) {
    PrepareControls();
    auto* field = new WxControlIValue(negativeAllowed);
    field->Create(view, maxChars, columns, 0L);
    return field;
}
PlatformControl* WxFactory::CreateIFactor(BaseView* view, int maxChars, int columns,
                                          bool negativeAllowed) {
    PrepareControls();
    auto* field = new WxControlIFactor(negativeAllowed);
    field->Create(view, maxChars, columns, 0L);
    return field;
}
PlatformControl* WxFactory::CreateIMulti(BaseView* view, int maxChars, int columns, int lines) {
    return Make<WxControlIMulti>(view, maxChars, columns, lines);
}
PlatformControl* WxFactory::CreateIPasswd(BaseView* view, int maxChars, int columns, int) {
    return Make<WxControlIPasswd>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIPincode(BaseView* view, int maxChars, int columns, int) {
    return Make<WxControlIPincode>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateINumber(BaseView* view, int maxChars, int columns) {
    return Make<WxControlINumber>(view, maxChars, columns, false);
}
PlatformControl* WxFactory::CreateIDate(BaseView* view, int maxChars, int columns, int) {
    return Make<WxControlIDate>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIDayMonth(BaseView* view, int maxChars, int columns, int) {
    return Make<WxControlIDayMonth>(view, 0, maxChars, columns);
}
PlatformControl* WxFactory::CreateIPerc(BaseView* view, int maxChars, int columns) {
    return Make<WxControlIPerc>(view, maxChars, columns, true);
}
PlatformControl* WxFactory::CreateIBalance(BaseView* view, int maxChars, int columns, bool) {
    return Make<WxControlIBalance>(view, maxChars, columns, 0L);
}
PlatformControl* WxFactory::CreateLine(BaseView* view, int length, bool horizontal, eSigns sign) {
    return Make<WxControlLine>(view, length, horizontal, sign);
}
PlatformControl* WxFactory::CreateArrow(BaseView* view, int column, int row, bool flag) {
    return Make<WxControlArrow>(view, column, row, flag);
}
PlatformControl* WxFactory::CreateMessage(BaseView* view, const char* text, eMsgSeverity severity,
                                          eMsgStyle style, const char* title, int helpTopic) {
    return Make<WxControlMessage>(view, text, severity, style, title, helpTopic);
}
PlatformControl* WxFactory::CreateValue(BaseView* view, int maxChars, int columns) {
    return Make<WxControlValue>(view, maxChars, columns);
}
PlatformControl* WxFactory::CreateInstruction(BaseView* view) {
    return Make<WxControlInstruction>(view);
}
PlatformControl* WxFactory::CreateBitmap(BaseView* view) {
    PrepareControls();
    auto* bitmap = new WxControlBitmap;
    bitmap->SetText(PlatformHost::get().ViewText(view));
    return CreatedOrNull(bitmap, bitmap->Create(view));
}
PlatformControl* WxFactory::CreatePrint(BaseView* view, const char* fileName, bool preview) {
    SetStatus(0);
    auto* job = new WxControlPrint;
    if (job->Create(view, fileName, preview)) return job;
    delete job;
    return SetStatus(1), nullptr;
}
PlatformControl* WxFactory::CreatePrintLine(BaseView* view, int row, int column, int width,
                                            eSigns sign, int pointSize, int length,
                                            eLineStyles style, bool horizontal) {
    SetStatus(0);
    auto* line = new WxControlPrintLine;
    line->Create(view, row, column, width, sign, pointSize, length, style, horizontal);
    return line;
}
PlatformControl* WxFactory::CreatePrintArrow(BaseView* view, int row, int column, int width,
                                             int endRow, int endColumn, int endFlag) {
    SetStatus(0);
    auto* arrow = new WxControlPrintArrow;
    arrow->Create(view, row, column, width, endRow, endColumn, endFlag);
    return arrow;
}
PlatformControl* WxFactory::CreatePrintBitmap(BaseView* view, int row, int column,
                                              ePrintBitmap kind) {
    SetStatus(0);
    auto* bitmap = new WxControlPrintBitmap;
    bitmap->Create(view, row, column, kind);
    return bitmap;
}
PlatformControl* WxFactory::CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                                      const char* symbol) {
    SetStatus(0);
    auto* currency = new WxControlPrintCurrencySymbol;
    currency->Create(view, row, column, symbol);
    return currency;
}
PlatformControl* WxFactory::CreatePrintString(BaseView* view, const char* text, int row, int column,
                                              int width) {
    SetStatus(0);
    auto* string = new WxControlPrintString;
    string->Create(view, text, row, column, width);
    return string;
}
PlatformControl* WxFactory::CreatePrintFileTextLine(BaseView* view) {
    SetStatus(0);
    auto* line = new WxControlPrintFileTextLine;
    line->Create(view);
    return line;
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

// --- Clients of the submission service ---

WebserviceClient* WxFactory::CreateSpareClientA() {
    return nullptr;
}

// A new submission client from the installed maker; none (kNotAvailable) without a maker.
WebserviceClient* WxFactory::CreateVexaClient() {
    SetStatus(0);
    if (!vexaClientMaker_) {
        SetStatus(kNotAvailable);
        return nullptr;
    }
    return vexaClientMaker_();
}

WebserviceClient* WxFactory::CreatePINClient() {
    return nullptr;
}

WebserviceClient* WxFactory::CreateSpareClientB() {
    return nullptr;
}

// --- Help ---

bool WxFactory::StartProgram(ProgramType type, const char* text, ...) {
    SetStatus(0);
    if (type != ProgramHelp) return false;
    if (getKeyState(eVirtualKeyShift) && getKeyState(eVirtualKeyControl)) {
        // The manual document would open here; there is none on this platform, so help
        // follows.
    }
    if (!helpController_) return false;
    const long topic = text ? std::strtol(text, nullptr, 10) : 0;
    if (topic > 0 && helpController_->Display(static_cast<int>(topic))) return true;
    return helpController_->DisplayContents();
}

// --- Busy state ---

void WxFactory::ShowBusy(PlatformControl*, bool on) {
    SetStatus(0);
    if (on)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

bool WxFactory::IsBusy() {
    return wxIsBusy();
}

// --- Printer hooks ---

int WxFactory::PrinterPageLength() {
    SetStatus(0);
    return SetStatus(72);
}

int WxFactory::PrinterEndPage() {
    return SetStatus(0);
}

// Advances the print job to its next page.
int WxFactory::PrinterNewPage() {
    if (WxControlPrint* job = WxControlPrint::GetPrintControl(); job && !job->ToFile())
        job->nextPrepPage();
    return SetStatus(0);
}

int WxFactory::PrinterStart() {
    return SetStatus(0);
}

int WxFactory::PrinterStop() {
    return SetStatus(0);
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

// --- Colours, fonts and settings ---

void WxFactory::SetColor(eColoredItems item, int red, int green, int blue) {
    WxColors::SetColor(item,
                       wxColour(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                static_cast<unsigned char>(blue)));
}

bool WxFactory::UseRescaling() {
    return WxSettings::UseRescaling();
}

bool WxFactory::SetRescaling(bool on) {
    if (on != UseRescaling()) {
        auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
        auto* frame = main ? dynamic_cast<wxTopLevelWindow*>(main->getWxHandle(false)) : nullptr;
        if (frame) frame->ShowFullScreen(on, wxFULLSCREEN_ALL);
        WxSettings::SetRescaling(on);
        PlatformHost::get().ReloadContent();
        if (frame) frame->Refresh(true);
    }
    return UseRescaling();
}

bool WxFactory::UseSystemColors() {
    return WxSettings::UseSystemColours();
}

bool WxFactory::SetSystemColors(bool on) {
    if (on != UseSystemColors()) {
        if (on)
            WxSettings::ChangeColourSettings();
        else
            WxSettings::RestoreColourSettings();
    }
    return UseSystemColors();
}

bool WxFactory::UseScreenReader() {
    return WxSettings::UseScreenReader();
}

bool WxFactory::SetScreenReader(bool on) {
    if (on != UseScreenReader()) WxSettings::SetScreenReader(on);
    return UseScreenReader();
}

bool WxFactory::UseTooltipInfo() {
    return WxSettings::UseTooltipInfo();
}

bool WxFactory::SetTooltipInfo(bool on) {
    if (on != UseTooltipInfo()) WxSettings::SetTooltipInfo(on);
    return UseTooltipInfo();
}

void WxFactory::ClearMessageStack() {
    PlatformHost::get().ClearMessages();
}

void WxFactory::ReloadFonts() {
    if (!_theFonts) return;
    _theFonts->Unload();
    _theFonts->Init();
    auto notify = [](wxWindow* window, auto& self) -> void {
        wxCommandEvent event(wxEVT_MY_FONT_CHANGED);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        for (wxWindow* child : window->GetChildren())
            self(child, self);
    };
    for (wxWindow* top : wxTopLevelWindows)
        notify(top, notify);
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
    if (wxWindow* window = main ? main->getWxHandle(false) : nullptr) {
        wxCommandEvent event(wxEVT_MY_FONT_CHANGED);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

void WxFactory::RefreshColors() {
    auto* main = dynamic_cast<WxPlatformControl*>(mainScreen_);
    wxWindow* window = main ? main->getWxHandle(false) : nullptr;
    if (!window) return;
    wxSysColourChangedEvent event;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

const char* WxFactory::GetCurrencySymbolString() {
    SetStatus(0);
    if (!gCurrencySymbol[0]) {
        const int euro = WxFonts::EuroPosition();
        gCurrencySymbol[0] = euro >= 1 ? static_cast<char>(euro) : 'e';
        gCurrencySymbol[1] = '\0';
    }
    return gCurrencySymbol;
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

std::string WxFactory::AdjustTextToASCII(const char* text, bool) {
    std::string out(text ? text : "");
    const int euro = WxFonts::EuroPosition();
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128) continue;
        c = euro >= 1 && byte == euro ? 'e' : etConvertToUNOB(byte);
    }
    return out;
}

bool WxFactory::AdjustTextEncoding(eEncoding from, eEncoding to, const char* source, char* target,
                                   int length, bool) {
    const char* text = source ? source : "";
    std::string result;
    if (from == eEncodingDisplay && to == eEncodingInternal) {
        result = ToModelText(fromDisplay(text));
        std::replace(result.begin(), result.end(), '\t', ' ');
    } else {
        result = AdjustTextToASCII(text, true);
    }
    if (target && length != 0) {
        const size_t copied =
            length < 0 ? result.size() : std::min(result.size(), static_cast<size_t>(length - 1));
        std::memmove(target, result.data(), copied);
        target[copied] = '\0';
    }
    return result != text;
}

bool WxFactory::URLEncode(char* text) {
    UrlEncodeInPlace(text);
    return true;
}

char* WxFactory::PlatformVersionInfoString(char* buffer, int size) {
    if (!buffer || size <= 0) return buffer;
    const std::string os = ToModelText(wxGetOsDescription());
    const std::string toolkit = ToModelText(wxGetLibraryVersionInfo().GetVersionString());
    std::snprintf(buffer, static_cast<size_t>(size), "%s.\n%s.", os.c_str(), toolkit.c_str());
    return buffer;
}

bool WxFactory::startBrowser(const char* url, bool newWindow) {
    return wxLaunchDefaultBrowser(FromModelText(url ? url : ""),
                                  newWindow ? wxBROWSER_NEW_WINDOW : 0);
}

bool WxFactory::copyStringToClipboard(const char* text) {
    if (!wxTheClipboard->Open()) return false;
    const bool set = wxTheClipboard->SetData(new wxTextDataObject(FromModelText(text)));
    wxTheClipboard->Close();
    return set;
}
