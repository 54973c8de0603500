#include "platform/WxDesktopSession.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include "platform/WxFactory.h"
#include "platform/controls/WxControlMessage.h"

// The X11 and session-management headers define names such as Bool, Status and None: after
// every other header (and this file is a unit of its own in a unity build).
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <X11/Xlib.h>
#include <glib-unix.h>
#include <glib.h>

namespace {

WxDesktopSession::Hooks gHooks;
SmcConn gSession = nullptr;
guint gWatch = 0;      // the session manager's connection, watched in the event loop
guint gSaveTimer = 0;  // a save the session manager asked for, taken from the event loop
bool gDisplayGone = false;

// A save is answered from the event loop after this pause (the manager's message handled first).
constexpr guint kSavePauseMs = 200;

// --- The broken display ---

// Xlib calls this when the connection to the X server breaks (the server ended); it must not
// return (Xlib would end the process with status 1, as the toolkit's own handler does). No X
// call is made from here: the keeping reads the focused field's text from the toolkit's memory
// (a text field holds its text in the process) and writes only files.
int OnDisplayGone(Display*) {
    if (!gDisplayGone) {
        gDisplayGone = true;
        // A box the keeping would show is answered at once, never shown.
        WxMessageDialog::AnswerUnasked(true);
        try {
            if (gHooks.keepWithoutDisplay) gHooks.keepWithoutDisplay();
        } catch (...) {
            // Whatever could not be kept, the process ends as below.
        }
    }
    // The single-instance lock goes as at every end (a file in the home folder).
    delete WxFactory::_instChecker;
    WxFactory::_instChecker = nullptr;
    _exit(0);
}

// --- The session manager ---

// The session manager's connection breaking is no reason to end the program (the default
// handlers of libICE and libSM end the process or write to stderr): the connection is closed
// and the program goes on outside the session.
void QuietIceIoError(IceConn) {}
void QuietIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}
void QuietSmcError(SmcConn, Bool, int, unsigned long, int, int, SmPointer) {}

void StopSaveTimer() {
    if (gSaveTimer) g_source_remove(gSaveTimer);
    gSaveTimer = 0;
}

void CloseSession() {
    StopSaveTimer();
    if (gWatch) g_source_remove(gWatch);
    gWatch = 0;
    if (!gSession) return;
    SmcConn session = std::exchange(gSession, nullptr);
    SmcCloseConnection(session, 0, nullptr);
}

// At the outermost level of the main event loop: not under a box or dialog that runs an event
// loop of its own (the toolkit's print dialog does too), whose code goes on once it is answered.
bool AtOuterLoop() {
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return active && active->IsMain() && g_main_depth() <= 1;
}

// The save is answered at once: under a box it keeps what is typed without changing the screens
// under the box's code (the logout would otherwise wait until the user answers the box).
gboolean TrySave(gpointer) {
    gSaveTimer = 0;
    if (!gSession) return G_SOURCE_REMOVE;
    const auto& keep = AtOuterLoop() ? gHooks.keep : gHooks.keepUnderWindow;
    const bool kept = !keep || keep();
    if (gSession) SmcSaveYourselfDone(gSession, kept ? True : False);
    return G_SOURCE_REMOVE;
}

// The session manager asks the program to save. What was typed is the user's data: kept when
// the session ends (a logout) or the manager asks for the users' data (a global save); a save
// of the state alone (the one the manager asks right after the program joins) needs nothing.
void OnSaveYourself(SmcConn session, SmPointer, int saveType, Bool shutdown, int, Bool) {
    if (!shutdown && saveType == SmSaveLocal) {
        SmcSaveYourselfDone(session, True);
        return;
    }
    StopSaveTimer();
    // From the event loop rather than from within the session manager's message.
    gSaveTimer = g_timeout_add(kSavePauseMs, TrySave, nullptr);
}

void OnDie(SmcConn, SmPointer) {
    StopSaveTimer();
    // From the event loop: the end closes the connection this message came on.
    if (wxTheApp && gHooks.end) {
        wxTheApp->CallAfter([] {
            CloseSession();
            if (gHooks.end) gHooks.end();
        });
    }
}

void OnSaveComplete(SmcConn, SmPointer) {}
void OnShutdownCancelled(SmcConn, SmPointer) {}

gboolean OnSessionMessage(gint, GIOCondition, gpointer) {
    IceConn connection = gSession ? SmcGetIceConnection(gSession) : nullptr;
    if (!connection) {
        gWatch = 0;
        return G_SOURCE_REMOVE;
    }
    Bool replied = False;
    const IceProcessMessagesStatus status = IceProcessMessages(connection, nullptr, &replied);
    if (status == IceProcessMessagesSuccess) return G_SOURCE_CONTINUE;
    gWatch = 0;  // removed by returning
    if (status == IceProcessMessagesIOError) IceSetShutdownNegotiation(connection, False);
    CloseSession();
    return G_SOURCE_REMOVE;
}

// What the session manager wants to know of a client: its program, user, and how it is started
// again; the program is not started again with the session (a return is opened by the user).
void DescribeToSession() {
    const std::string program = wxTheApp && wxTheApp->argc > 0
                                    ? std::string(wxTheApp->argv[0].utf8_str())
                                    : std::string("velmora");
    std::string user(wxGetUserId().utf8_str());
    char restartNever = SmRestartNever;
    SmPropValue programValue{static_cast<int>(program.size()), const_cast<char*>(program.data())};
    SmPropValue userValue{static_cast<int>(user.size()), user.data()};
    SmPropValue styleValue{1, &restartNever};
    SmProp programProp{const_cast<char*>(SmProgram), const_cast<char*>(SmARRAY8), 1, &programValue};
    SmProp userProp{const_cast<char*>(SmUserID), const_cast<char*>(SmARRAY8), 1, &userValue};
    SmProp restartProp{const_cast<char*>(SmRestartCommand), const_cast<char*>(SmLISTofARRAY8), 1,
                       &programValue};
    SmProp cloneProp{const_cast<char*>(SmCloneCommand), const_cast<char*>(SmLISTofARRAY8), 1,
                     &programValue};
    SmProp styleProp{const_cast<char*>(SmRestartStyleHint), const_cast<char*>(SmCARD8), 1,
                     &styleValue};
    SmProp* props[] = {&programProp, &userProp, &restartProp, &cloneProp, &styleProp};
    SmcSetProperties(gSession, static_cast<int>(std::size(props)), props);
}

void JoinSession() {
    if (gSession || !std::getenv("SESSION_MANAGER")) return;
    IceSetIOErrorHandler(QuietIceIoError);
    IceSetErrorHandler(QuietIceError);
    SmcSetErrorHandler(QuietSmcError);
    SmcCallbacks callbacks{};
    callbacks.save_yourself.callback = OnSaveYourself;
    callbacks.die.callback = OnDie;
    callbacks.save_complete.callback = OnSaveComplete;
    callbacks.shutdown_cancelled.callback = OnShutdownCancelled;
    const unsigned long mask = SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask |
                               SmcShutdownCancelledProcMask;
    char* clientId = nullptr;
    char error[256] = "";
    gSession = SmcOpenConnection(nullptr, nullptr, SmProtoMajor, SmProtoMinor, mask, &callbacks,
                                 nullptr, &clientId, sizeof error, error);
    std::free(clientId);
    if (!gSession) return;
    DescribeToSession();
    gWatch = g_unix_fd_add(IceConnectionNumber(SmcGetIceConnection(gSession)),
                           static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                           OnSessionMessage, nullptr);
}

}  // namespace

void WxDesktopSession::Follow(Hooks hooks) {
    gHooks = std::move(hooks);
    XSetIOErrorHandler(OnDisplayGone);
    JoinSession();
}

void WxDesktopSession::Leave() {
    CloseSession();
    gHooks = {};
}
