#include "platform/WxPlatformSession.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/cshelp.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "platform/TextConv.h"
#include "platform/WxControlFactory.h"
#include "platform/WxDesktopServices.h"
#include "platform/WxDesktopSession.h"
#include "platform/WxDisplaySettings.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxPlatformControl.h"
#include "platform/WxSettings.h"
#include "platform/api/AbstractPlatformFactory.h"
#include "platform/api/PlatformHost.h"

namespace {

const char* const kFontFailure =
    "Het programma kan het eigen lettertype niet installeren en ook geen alternatief "
    "lettertype kiezen.\nStart het programma (opnieuw) met -L '' als argument om een (ander) "
    "lettertype te kiezen.";
const char* const kSecondInstance = "U hebt het programma al gestart.";
const char* const kHelpFailure = "Het programma kan het helpsysteem niet initialiseren.";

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
    std::unique_ptr<wxFileConfig> config = WxSettings::SettingsFile();
    const wxString group = "/" + FromModelText(section);
    if (!config->HasGroup(group)) return;
    config->SetPath(group);
    wxString value;
    if (!config->Read(FromModelText(key), &value)) return;
    const std::string text = ToModelText(value);
    const size_t size = std::min(text.size(), static_cast<size_t>(length - 1));
    std::memcpy(buffer, text.data(), size);
    buffer[size] = '\0';
}

}  // namespace

// --- Life ---

WxPlatformSession::WxPlatformSession() {
    SetToolkitProbes(keyHeld, readIniSetting);
}

WxPlatformSession::~WxPlatformSession() {
    EndSession();
}

void WxPlatformSession::EndSession() {
    WxDesktopSession::Leave();
    SetToolkitProbes(nullptr, nullptr);
    if (cursorLevels_ > 0 && wxIsBusy()) wxEndBusyCursor();
    cursorLevels_ = 0;
}

void WxPlatformSession::DeletePlatformFactory() {
    if (AbstractPlatformFactory::thePlatFact == dynamic_cast<AbstractPlatformFactory*>(this))
        AbstractPlatformFactory::thePlatFact = nullptr;
    delete WxFactory::_instChecker;
    WxFactory::_instChecker = nullptr;
    delete this;
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    wxLog::FlushActive();
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

// --- Start-up ---

bool WxPlatformSession::Init() {
    SetStatus(0);
    PlatformHost& host = PlatformHost::get();
    if (const char* face = host.FontFaceName()) WxFactory::_theFonts->SetExternalFaceName(face);
    if (!WxFactory::_theFonts->Init()) {
        host.QueueMessage(eMsgError, kFontFailure, eMsgStyleDefault, nullptr, 0);
        SetStatus(1);
        return false;
    }
    if (SecondInstance()) {
        host.QueueMessage(eMsgError, kSecondInstance, eMsgStyleDefault, nullptr, 0);
        SetStatus(2);
        return false;
    }
    if (auto* display = dynamic_cast<WxDisplaySettings*>(this)) display->UseKeptSettings();
    auto* desktop = dynamic_cast<WxDesktopServices*>(this);
    if (!desktop || !desktop->InitHelp()) {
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

std::string WxPlatformSession::InstanceLockName() {
    return "." + PlatformHost::get().ProgramName() + "-" + ToModelText(wxGetUserId());
}

bool WxPlatformSession::SecondInstance() {
    SetStatus(0);
    wxLogNull quiet;
    delete WxFactory::_instChecker;
    WxFactory::_instChecker = new wxSingleInstanceChecker(FromModelText(InstanceLockName()));
    return WxFactory::_instChecker->IsAnotherRunning();
}

void WxPlatformSession::Run() {
    SetStatus(0);
}

void WxPlatformSession::Terminate() {
    SetStatus(0);
    auto* controls = dynamic_cast<WxControlFactory*>(this);
    auto* main = dynamic_cast<WxPlatformControl*>(controls ? controls->MainScreen() : nullptr);
    wxWindow* window = main ? main->getWxHandle(false) : nullptr;
    if (!window) return;
    delete wxHelpProvider::Set(nullptr);
    if (auto* desktop = dynamic_cast<WxDesktopServices*>(this)) desktop->CloseHelp();
    window->Close(true);
}

// --- Busy state ---

// The busy state is the factory's own nesting count; the toolkit's busy cursor is put up only
// for the levels begun by ShowBusy (the work of opening and closing screens, clicks on buttons
// and tasks), never for the input holds the event routing takes around each key. Putting the
// cursor up or down walks every window of the application (some 160 on a return's screen),
// which made up most of the time of a typed key; a key that starts real work reaches ShowBusy
// through that work, and the cursor goes up then.

void WxPlatformSession::ShowBusy(PlatformControl*, bool on) {
    SetStatus(0);
    if (on) {
        ++busyLevels_;
        SetCursorLevels(cursorLevels_ + 1);
    } else if (busyLevels_ > 0) {
        --busyLevels_;
        SetCursorLevels(std::min(cursorLevels_ - 1, busyLevels_));
    }
}

bool WxPlatformSession::IsBusy() {
    return busyLevels_ > 0;
}

void WxPlatformSession::HoldInput(bool on) {
    if (on) {
        ++busyLevels_;
    } else if (busyLevels_ > 0) {
        --busyLevels_;
        // A hold outlives a ShowBusy level only when a message box lifted every level and put
        // them back as ShowBusy levels; the cursor goes with the last of them.
        SetCursorLevels(std::min(cursorLevels_, busyLevels_));
    }
}

void WxPlatformSession::SetCursorLevels(int levels) {
    levels = std::max(levels, 0);
    if (levels > 0 && cursorLevels_ == 0) {
        wxBeginBusyCursor();
        ++cursorShows_;
    } else if (levels == 0 && cursorLevels_ > 0 && wxIsBusy()) {
        wxEndBusyCursor();
    }
    cursorLevels_ = levels;
}

int WxPlatformSession::GetKeyState() {
    return WxFactory::_keyState;
}

void WxPlatformSession::SetKeyState(int bits) {
    WxFactory::_keyState = bits;
}

void WxPlatformSession::ClearMessageStack() {
    PlatformHost::get().ClearMessages();
}
