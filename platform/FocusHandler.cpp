#include "platform/FocusHandler.h"

#include <wx/window.h>

#include "platform/WxFactory.h"
#include "platform/WxPlatformControl.h"

FocusHandler* FocusHandler::instance_ = nullptr;
MouseHandler* MouseHandler::instance_ = nullptr;

namespace {

bool usable(const wxWindow* window) {
    return window && !window->IsBeingDeleted();
}

// Wraps a call into a control in an input hold, as a key is: without the busy cursor, whose
// walk over every window would cost each press twice. Work the press starts that takes time
// (a button, a task, opening a screen) puts the cursor up through ShowBusy itself.
template <typename F>
bool busy(WxPlatformControl* control, F&& call) {
    WxFactory::HoldInputFor(control, true);
    const bool result = call();
    WxFactory::HoldInputFor(control, false);
    return result;
}

}  // namespace

// --- FocusHandler ---

void FocusHandler::Create() {
    if (!instance_) instance_ = new FocusHandler;
}

void FocusHandler::Delete() {
    delete instance_;
    instance_ = nullptr;
}

bool FocusHandler::SetFocus(WxPlatformControl* control, bool force) {
    if (!instance_ || !control) return false;
    FocusHandler& self = *instance_;
    wxWindow* window = control->getWxHandle(false);
    if (usable(window)) {
        if (!force && self.hasFocus_ && control == self.focus_) return true;
        const bool same = force || control == self.focus_;
        WxPlatformControl* old = self.focus_;
        self.focus_ = control;
        self.hasFocus_ = window->AcceptsFocus();
        if (!same && old) old->WxOnFocus(false);
        window->SetFocus();
        if (!self.hasFocus_) {
            for (WxPlatformControl* parent = control->getParent(); parent;
                 parent = parent->getParent()) {
                wxWindow* parentWindow = parent->getWxHandle(false);
                if (!parentWindow) break;
                if (parentWindow->AcceptsFocus()) {
                    parentWindow->SetFocus();
                    break;
                }
            }
        }
        if (!same) control->WxOnFocus(true);
        return true;
    }
    if (control == self.focus_) {
        self.focus_ = nullptr;
        self.hasFocus_ = false;
    }
    return false;
}

bool FocusHandler::AcceptsFocus(WxPlatformControl* control) {
    return instance_ && control && usable(control->getWxHandle(false));
}

WxPlatformControl* FocusHandler::getFocusControl() {
    return instance_ ? instance_->focus_ : nullptr;
}

void FocusHandler::setFocusControl(WxPlatformControl* control) {
    if (!instance_) return;
    if (instance_->focus_ && instance_->focus_ != control) instance_->focus_->WxOnFocus(false);
    instance_->focus_ = control;
}

bool FocusHandler::HasFocus() {
    return instance_ && instance_->hasFocus_;
}

void FocusHandler::ReceivesFocus(WxPlatformControl* control, bool gained) {
    if (!instance_) return;
    if (gained)
        instance_->hasFocus_ = control && control == instance_->focus_;
    else if (control && control == instance_->focus_)
        instance_->hasFocus_ = false;
}

void FocusHandler::NoFocus(WxPlatformControl* control) {
    if (!instance_ || !control) return;
    if (control == instance_->focus_) {
        instance_->focus_ = nullptr;
        instance_->hasFocus_ = false;
    }
    Monitor(control, false);
}

bool FocusHandler::Monitor(WxPlatformControl* control, bool add) {
    if (!instance_) return false;
    if (add) {
        for (WxPlatformControl*& slot : instance_->monitored_) {
            if (!slot) {
                slot = control;
                return true;
            }
        }
        return false;
    }
    for (WxPlatformControl*& slot : instance_->monitored_)
        if (slot == control) slot = nullptr;
    return true;
}

bool FocusHandler::IsValid(WxPlatformControl* control) {
    if (!instance_ || !control) return false;
    for (WxPlatformControl* slot : instance_->monitored_)
        if (slot == control) return true;
    return false;
}

// --- MouseHandler ---

void MouseHandler::Create() {
    if (!instance_) instance_ = new MouseHandler;
}

void MouseHandler::Delete() {
    delete instance_;
    instance_ = nullptr;
}

bool MouseHandler::MouseDown(wxObject* source) {
    auto* window = wxDynamicCast(source, wxWindow);
    WxPlatformControl* control = WxPlatformControl::getHandle(window);
    return control ? HandleMouse(control, false) : false;
}

bool MouseHandler::HandleMouse(WxPlatformControl* control, bool up) {
    if (!control || !usable(control->getWxHandle(false))) return false;
    if (instance_) instance_->control_ = up ? nullptr : control;
    if (up) return true;
    if (DoDown(control)) return DoUp(control);
    FocusHandler::SetFocus(FocusHandler::getFocusControl(), false);
    return false;
}

bool MouseHandler::DoDown(WxPlatformControl* control) {
    return busy(control, [&] { return control->HandleDown(); });
}

bool MouseHandler::DoUp(WxPlatformControl* control) {
    return busy(control, [&] { return control->HandleClick(); });
}

void MouseHandler::MouseClick(WxPlatformControl* control) {
    if (instance_) instance_->control_ = nullptr;
}

void MouseHandler::NoMouse(WxPlatformControl* control) {
    if (!instance_ || !control) return;
    if (!instance_->control_ || instance_->control_ == control) instance_->control_ = nullptr;
}

void MouseHandler::ResetMouse(WxPlatformControl* control) {
    if (instance_) instance_->control_ = nullptr;
}

WxPlatformControl* MouseHandler::GetMouseControl() {
    return instance_ ? instance_->control_ : nullptr;
}
