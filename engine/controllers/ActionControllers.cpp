// Script actions and the file-management operations they start.

#include "engine/controllers/ActionControllers.h"

#include <string>

#include "engine/appl/Appl.h"
#include "engine/appl/ScreenStack.h"
#include "engine/controllers/ParserController.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/ScreenCommands.h"
#include "platform/api/DesktopServices.h"
#include "platform/api/PlatformSession.h"
#include "runtime/model/GOM.h"
#include "runtime/model/Overnemen.h"

namespace {

constexpr int kGeenAangiftesVorigJaar = 2109;
constexpr std::size_t kMaxPath = 4095;
constexpr int kVersionBuffer = 1024;

// The popup that the file-management choice was made on is cancelled first (not the main
// screen); false when it refuses.
bool CancelCurrentPopup(bool always) {
    // Without a current screen there is nothing to cancel, and the operation may go on.
    if (!ScreenHost::get().HasCurrentScreen(nullptr)) return true;
    ScreenCommands& current = ScreenCommands::get();
    // With always false the main screen stays open and the cancel counts as done.
    if (!always && current.IsMainScreen()) return true;
    return current.doCancel();
}

// The answer of OpenFileManager is dropped: the action succeeds even when there is no current
// screen or the user stays.
bool OpenFileManagerOn(const char* directory) {
    ScreenStack::get().OpenFileManager(directory);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

ActionListController::ActionListController() = default;

ActionListController::~ActionListController() = default;

// The type, code and script are read at the moment of adding, so set an action's type before
// adding it. With click actions A and P, where P opens a popup, adding click action B gives A, B,
// P. Only the type of the new action is tested, so a second popup action also lands before the
// first. On that path append has no effect.
void ActionListController::AddSubController(BaseController* action, bool append) {
    auto* added = dynamic_cast<ActionController*>(action);
    if (added && added->GetActionType() == eActionClick && HasSubControllers()) {
        for (BaseController* child : *mChildren) {
            auto* existing = dynamic_cast<ActionController*>(child);
            if (existing && existing->GetActionType() == eActionClick &&
                existing->GetActionToPerform() == ActionController::kStartPopup &&
                existing->GetScript()) {
                mChildren->InsertBefore(action, existing);
                action->SetParent(this);
                // This path bypasses BaseController::AddSubController, so the parent and the
                // cursor's column, row and colour are set by hand.
                if (HasCursor()) {
                    action->SetCol(getCursor()->getColumn());
                    action->SetRow(getCursor()->getRow());
                    action->SetColor(getCursor()->GetColor());
                }
                return;
            }
        }
    }
    BaseController::AddSubController(action, append);
}

// Uses the ACTive member as a marker: it is set to the action before the action runs, and if it
// differs afterwards the screen was replaced and no member of this list may be touched. With no
// action of the type the result is true.
bool ActionListController::DoActions(eActionType type) {
    ScreenHost& host = ScreenHost::get();
    bool result = true;
    BaseController* remembered = host.SetACTiveMember(this);
    // The list and its count are read again on each round, because an action may change the
    // children.
    for (int i = 0; mChildren && i < mChildren->Count(); ++i) {
        auto* action = dynamic_cast<ActionController*>(mChildren->GetItem(i));
        if (!action || action->GetActionType() != type) continue;
        ScreenHost::get().SetACTiveMember(action);
        // Taken before the action runs, so that FocusSince can tell this action's messages from
        // those queued earlier.
        const int queued = MessageStack::getMessageCount();
        const bool before = result;
        // After a failure the later actions of the type are still visited but no longer run, and
        // result stays false.
        if (result) result = action->DoIt(type);
        // The action replaced the screen: this list may be gone.
        if (ScreenHost::get().GetACTiveMember() != action) return result;
        // A field's action that refuses (another return has the typed number) is about that
        // field: what it says without naming a field of its own puts the focus there.
        if (before && !result && mParent && mParent->HasGomDataRef() && SupportFocus(mParent))
            MessageStack::FocusSince(queued, mParent);
        // An action that emptied the list ends the run here, without restoring the remembered
        // member.
        if (!HasSubControllers()) return result;
        ScreenHost::get().SetACTiveMember(this);
    }
    ScreenHost::get().SetACTiveMember(remembered);
    return result;
}

// Leaves the ACTive member alone and, unlike DoActions, gives false when no action has the type.
bool ActionListController::DoFirstAction(eActionType type) {
    for (int i = 0; mChildren && i < mChildren->Count(); ++i) {
        auto* action = dynamic_cast<ActionController*>(mChildren->GetItem(i));
        if (action && action->GetActionType() == type) return action->DoIt(type);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// One action

ActionController::ActionController() = default;

ActionController::~ActionController() = default;

// A null or empty path leaves the earlier scope in place. With scope "a.b" the path "c" becomes
// "a.b.c". The scope is the one in force at this call, so later scope changes do not affect the
// stored path.
void ActionController::SetGomSubScopeRef(const char* path) {
    if (!path || !*path) return;
    if (path[0] == '/') {
        mSubScope = path;
        return;
    }
    const std::string scope = GOMREF::GetRootFullName();
    // Without a scope component the path already starts at the model root.
    mSubScope = scope.empty() ? std::string(path) : scope + "." + path;
}

// The result decides whether DoActions runs the actions that follow. Operations that only start
// something report true whatever came of it.
bool ActionController::DoIt(eActionType type) {
    if (type != mType || mType == eActionNone) return false;
    CAppl* appl = CAppl::getAppl();
    switch (mCode) {
        case kEvaluateRule:
            // An action without a data reference has no rule to fail and passes.
            return !mDataRef || mDataRef->GetValueBool();
        case kVersionInfo: {
            char text[kVersionBuffer] = {};
            if (appl) appl->GetVersionInfoString(text, kVersionBuffer);
            MessageStack::ShowMessage(eMsgInfo, text, nullptr, eMsgStyleDefault, "Informatie");
            return true;
        }
        case kSelectAangever:
            return CAppl::GOM::SelectAangever();
        case kSelectPartner:
            return CAppl::GOM::SelectPartner();
        case kStartPopup:
            ScreenStack::get().StartPopup(GetScript(), GetGomSubScopeRef());
            return true;
        case kTerminate:
            if (PlatformSession* session = PlatformSession::Get()) session->Terminate();
            return true;
        case kContinue:
            ScreenCommands::get().doContinue();
            return true;
        case kStartHelp: {
            const std::string topic = std::to_string(GetHelpTopic(true));
            if (DesktopServices* desktop = DesktopServices::Get())
                desktop->StartProgram(ProgramHelp, topic.c_str());
            return true;
        }
        case kBestandsBeheer:
            return StartBestandsBeheer();
        case kSokayBestandsBeheer:
            return sokayBestandsBeheer();
        case kOvernemenVorigJaar:
            return OvernemenVorigJaar();
        default:
            // Codes not handled above go to the application object; without one the action counts
            // as succeeded.
            return !appl || appl->DomainAct(mCode);
    }
}

// ---------------------------------------------------------------------------------------------
// File management

bool sokayBestandsBeheer() {
    ParserController* content = ScreenHost::get().ContentScreen();
    BaseController* panel = content ? content->GetPanel() : nullptr;
    BaseController* list = panel ? panel->GetActionListController() : nullptr;
    if (!list) return true;
    auto* action = new ActionController;
    // The code keeps its default, kEvaluateRule, so DoIt evaluates the data reference set below.
    action->SetActionType(eActionBeheer);
    list->AddSubController(action, true);
    action->SetGomDataRef("/beheer.ACTBestandsBeheer()");
    return true;
}

// Picks the operation from the choice stored in the model; any value other than Z, M or V opens an
// existing return.
bool StartBestandsBeheer() {
    switch (Char(CAppl::GOM::GetBeheerKeuze())) {
        case 'Z':
            return OpenNieuwZonderOvernemen();
        case 'M':
            return OpenNieuwMetOvernemen();
        case 'V':
            return OpenNieuwMetVoorinvullen(true, nullptr);
        default:
            return OpenBestaande();
    }
}

bool OpenBestaande() {
    if (!CancelCurrentPopup(true)) return false;
    // The header is selected before the file manager opens; the other routes to it use 2 and 4.
    if (CAppl* appl = CAppl::getAppl()) appl->SetHeader(1);
    return OpenFileManagerOn(nullptr);
}

bool OpenNieuwZonderOvernemen() {
    if (!CancelCurrentPopup(false)) return false;
    // Refusing here keeps the open return but is no failure of the action, hence true. The popup
    // has already been cancelled by then.
    if (!ScreenHost::get().SaveChanges()) return true;
    CAppl* appl = CAppl::getAppl();
    if (!appl) return true;
    appl->OpenNieuweAangifte();
    // The model is fetched after the new return is opened, so the mark is set on the model in
    // force from then on.
    if (CGOM* gom = CGOM::getGOM()) gom->SetOvernemenDone();
    appl->GeenVoorinvulGegevens();
    appl->RestartFirstScreen();
    return true;
}

bool OpenNieuwMetOvernemen() {
    if (!CancelCurrentPopup(true)) return false;
    CAppl* appl = CAppl::getAppl();
    if (!appl) return true;
    appl->SetHeader(2);
    if (appl->AangiftesVorigJaarAanwezig()) {
        FileHeader* headers = appl->TheHeaders();
        // Entry 0 is passed over, and the first entry without an extension ends the table. The
        // first enabled entry with a product type and a non-empty directory wins; later ones are
        // not looked at.
        for (int i = 1; i < CAppl::kMaxHeaders && headers[i].extension; ++i) {
            if (!headers[i].enabled || headers[i].productType == 0) continue;
            char directory[kMaxPath + 1] = {};
            if (appl->GetDirectoryAangifteVorigJaar(directory, sizeof directory, i) && directory[0])
                return OpenFileManagerOn(directory);
        }
    }
    const eMsgReply reply =
        MessageStack::ShowMessage(eMsgInfo, eMsgStyleOkCancel, nullptr, kGeenAangiftesVorigJaar);
    // Reached when no directory was found. OK opens the file manager on its default directory;
    // Cancel leaves things as they are, and both report success.
    if (reply == eMsgReplyOk) OpenFileManagerOn(nullptr);
    return true;
}

bool OvernemenVorigJaar() {
    CGOM* gom = CGOM::getGOM();
    if (!gom || gom->overnemenGeg.Count() == 0) return true;
    COvernemen* overnemen = gom->overnemenGeg(0);
    // Leaving the screen undoes what was answered there: the answers are taken along.
    const EVariant enkele = overnemen->enkeleAangifteOvernemenVraag(0)->Antwoord();
    const EVariant meerdere = overnemen->meerdereAangiftesOvernemenVraag(0)->Antwoord();
    if (!CancelCurrentPopup(true)) return false;
    if (!ScreenHost::get().SaveChanges()) return true;
    // The answers go back before ACTDoOk, which has to find them in the model.
    overnemen->enkeleAangifteOvernemenVraag(0)->Antwoord(enkele, true, false);
    overnemen->meerdereAangiftesOvernemenVraag(0)->Antwoord(meerdere, true, false);
    overnemen->ACTDoOk();
    // Several returns: the file manager is open, and its OK starts the return chosen.
    CAppl* appl = CAppl::getAppl();
    // Restarts only when no other screen stands over the main one; a file manager opened by
    // ACTDoOk would otherwise be lost under the restart.
    if (appl && ScreenStack::get().MainScreenIsCurrent()) appl->RestartFirstScreen();
    // What the take-over queued (a return that could not be read, a save that failed) is said
    // now, over the screen it leaves, as the file manager says it after its OK.
    while (MessageStack::getMessageCount() > 0)
        MessageStack::ShowAllMessagesInStack(false);
    return true;
}

bool OpenNieuwMetVoorinvullen(bool fromScreen, const char* directory) {
    CAppl* appl = CAppl::getAppl();
    if (fromScreen) {
        if (!CancelCurrentPopup(true)) return false;
        if (appl) appl->SetHeader(4);
        return OpenFileManagerOn(directory);
    }
    // Not started from a screen, so no popup is cancelled. The host runs the work in a transaction
    // of the current screen, which it rolls back if that screen is still current afterwards;
    // without a current screen the work runs alone.
    ScreenHost::get().InScratchTransaction([appl, directory] {
        if (appl) appl->SetHeader(4);
        OpenFileManagerOn(directory);
    });
    return true;
}
