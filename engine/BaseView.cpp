// The base of every view: the platform control it owns, show and hide, enable and disable,
// focus, text, and the validation and saving of typed text through the controller.

#include "BaseView.h"

#include "AbstractPlatformFactory.h"
#include "BaseController.h"
#include "MessageController.h"
#include "MessageStack.h"
#include "ModelHost.h"

namespace {

// The message shown when a control refuses its own text.
constexpr int kMeldingOngeldigeInvoer = 1016;

}  // namespace

// The view starts without a control. The controller may be null, which is why the methods below
// test it before use.
BaseView::BaseView(BaseController* controller) : mController(controller) {}

// The static active-view pointer is cleared first, since SaveCurrentActive would otherwise call
// into a destroyed view.
BaseView::~BaseView() {
    if (sCurrentActiveView == this) sCurrentActiveView = nullptr;
    delete mControl;
    mControl = nullptr;
    ScreenHost::get().ReleaseBackupActiveView(this);
}

// This base version makes no control. It sets the factory's pen to the parent's window and to this
// controller's position and colour; without a parent view or a pen nothing changes.
void BaseView::Create() {
    if (!mController) return;
    BaseController* parent = mController->GetParent();
    if (!parent || !parent->View()) return;
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    Pen* pen = factory ? factory->GetPen() : nullptr;
    if (!pen) return;
    pen->SetParentWindow(parent->View()->GetPlatformControl());
    pen->SetPos(mController->GetRow(), mController->GetColumn());
    pen->SetColor(mController->GetColor());
}

// Destroys the control and returns the flags to those of a new view, so that the next Show is not
// skipped as already visible.
void BaseView::Flush() {
    if (mControl) {
        PlatformControl* control = mControl;
        // Cleared before the control goes, so that a call back into this view during
        // DestroyControl finds no control.
        mControl = nullptr;
        control->DestroyControl();
    }
    mVisible = false;
    mEnabled = true;
}

// Forgets the control without destroying it, unlike Flush; the destructor then has nothing to
// delete.
void BaseView::ReleasePlatform() {
    mControl = nullptr;
}

// A view without a control of its own answers with that of the nearest ancestor that has one, or
// null at the top of the tree.
PlatformControl* BaseView::GetPlatformControl() const {
    if (mControl) return mControl;
    for (BaseController* c = mController ? mController->GetParent() : nullptr; c;
         c = c->GetParent()) {
        if (BaseView* view = c->View(); view && view->mControl) return view->mControl;
    }
    return nullptr;
}

void BaseView::Show() {
    // Handled before the visibility test, so that a view already on screen is updated too. The
    // flag drops first, so a nested Show does not start the update again.
    if (mUpdatePending) {
        mUpdatePending = false;
        Update();
    }
    if (mVisible) return;
    if (mControl) mControl->Show();
    mVisible = true;
    if (mController) {
        BaseController* instruction = mController->GetCreatedInstructionController();
        if (instruction && instruction->View()) instruction->View()->Show();
    }
}

void BaseView::Hide() {
    if (!mVisible) return;
    if (mControl) mControl->Hide();
    mVisible = false;
}

// The flag is kept even without a control, because AcceptFocus reads it.
void BaseView::Enable() {
    if (mEnabled) return;
    mEnabled = true;
    if (mControl) mControl->Enable();
}

void BaseView::Disable() {
    if (!mEnabled) return;
    mEnabled = false;
    if (mControl) mControl->Disable();
}

void BaseView::Select() {
    if (!mControl) return;
    sCurrentActiveView = this;
    mControl->Select();
}

void BaseView::Deselect() {
    if (mControl) mControl->Deselect();
}

bool BaseView::AcceptFocus() {
    if (!mControl || !mControl->AcceptFocus() || !mVisible) return false;
    if (mEnabled) return true;
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    // A disabled view still takes the focus when a screen reader is in use, so that its text can
    // be reached.
    return factory && factory->UseScreenReader();
}

void BaseView::ShowQueuedMessages() {
    while (MessageController* message = MessageStack::Pop())
        message->Show();
}

bool BaseView::SetFocus() {
    if (!AcceptFocus()) return false;
    if (!mControl || !mControl->Focus()) return false;
    BaseView* previous = sCurrentActiveView;
    // The new view is already the active one while the actions below run. If either the old view's
    // kill-focus actions or this view's set-focus actions refuse, the queued messages are shown
    // and the previous view becomes active again.
    sCurrentActiveView = this;
    if (previous && previous->mController && !previous->mController->DoActions(eActionKillFocus)) {
        ShowQueuedMessages();
        sCurrentActiveView = previous;
        return false;
    }
    if (mController && !mController->DoActions(eActionSetFocus)) {
        ShowQueuedMessages();
        sCurrentActiveView = previous;
        return false;
    }
    return true;
}

void BaseView::SetText(const char* text) {
    if (!text) return;
    if (mControl) mControl->SetText(text);
    mText = text;
}

// Refreshes mText from the control and unformats it. The pointer refers to mText, so it holds
// until the text next changes.
const char* BaseView::GetText() {
    if (mControl) {
        const char* shown = mControl->GetText();
        if (shown && mText != shown) mText = shown;
        UnformatDisplay(mText);
    }
    return mText.c_str();
}

bool BaseView::IsModified() const {
    return mControl && mControl->IsModified();
}

// True means that nothing is left unsaved, which includes an unmodified control; false means that
// the controller refused.
bool BaseView::SaveModification() {
    if (!mControl || !mControl->IsModified()) return true;
    if (mController && !mController->SaveModification()) return false;
    // The controller's save may have replaced the control.
    if (mControl) mControl->SetDirty(false);
    return true;
}

bool BaseView::SaveCurrentActive() {
    return sCurrentActiveView ? sCurrentActiveView->SaveModification() : true;
}

bool BaseView::ValidateModel(const char* text, bool showMessages) {
    if (!mControl) return true;
    // An untouched control has nothing to check, but a text passed in is checked even then.
    if (!mControl->IsModified() && !text) return true;
    if (mController && mController->Validate(text)) return true;
    if (showMessages) ShowQueuedMessages();
    return false;
}

// The message is only queued here; the caller has to get it shown.
bool BaseView::ValidateUI() {
    if (!mControl || mControl->IsValid()) return true;
    const char* text = ModelHost::get().GetMelding(kMeldingOngeldigeInvoer, nullptr);
    MessageStack::CreateMessage(eMsgError, text ? text : "", mController);
    return false;
}

void BaseView::LayoutMe() {
    if (mControl) mControl->LayoutMe();
}

const char* BaseView::GetAccLabel() const {
    return mController ? mController->GetAccLabel() : nullptr;
}

void BaseView::SetAccLabel(const char* text) {
    if (mController) mController->SetAccLabel(text);
}

int BaseView::GetLastResult() {
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    return factory ? factory->GetLastResult() : -1;
}

int BaseView::SetStatus(int code) {
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    return factory ? factory->SetStatus(code) : code;
}
