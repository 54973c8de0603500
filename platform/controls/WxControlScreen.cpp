#include "platform/controls/WxControlScreen.h"

#include "platform/FocusHandler.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/controls/WxCommitButton.h"
#include "platform/controls/WxControlCommit.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxControlToolbar.h"

WxControlScreen* WxControlScreen::_theCurrentScreen = nullptr;

WxControlScreen::WxControlScreen(const char* title, wxWindow* window, bool useGlobalHandler)
    : WxPlatformControl(window, useGlobalHandler) {
    if (title) title_ = title;
    previous_ = _theCurrentScreen;
    _theCurrentScreen = this;
    onStack_ = true;
}

WxControlScreen::~WxControlScreen() {
    Pop();
}

WxControlScreen* WxControlScreen::GetScreen(bool) {
    return _theCurrentScreen;
}

void WxControlScreen::Pop() {
    if (!onStack_) return;
    onStack_ = false;
    if (_theCurrentScreen == this) {
        _theCurrentScreen = previous_;
        return;
    }
    // Not the top (the program ends screens newest first): unlink it from the stack.
    for (WxControlScreen* s = _theCurrentScreen; s; s = s->previous_) {
        if (s->previous_ == this) {
            s->previous_ = previous_;
            break;
        }
    }
}

WxControlContent* WxControlScreen::Content(WxControlContent* pane) {
    WxControlContent* before = content_;
    if (pane) content_ = pane;
    return before;
}

WxControlContext* WxControlScreen::Context(WxControlContext* pane) {
    WxControlContext* before = context_;
    if (pane) context_ = pane;
    return before;
}

WxControlMenu* WxControlScreen::Menu(WxControlMenu* pane) {
    WxControlMenu* before = menu_;
    if (pane) menu_ = pane;
    return before;
}

WxControlToolbar* WxControlScreen::Toolbar(WxControlToolbar* pane) {
    WxControlToolbar* before = toolbar_;
    if (pane) toolbar_ = pane;
    return before;
}

void WxControlScreen::RememberFocus() {
    if (WxControlMessage::BoxOpen()) return;
    focusRemembered_ = FocusHandler::getFocusControl();
    if (focusRemembered_) FocusHandler::Monitor(focusRemembered_, true);
}

void WxControlScreen::ForgetPane(WxPlatformControl* pane) {
    if (!pane) return;
    if (pane == static_cast<WxPlatformControl*>(content_)) content_ = nullptr;
    if (pane == static_cast<WxPlatformControl*>(context_)) context_ = nullptr;
    if (pane == static_cast<WxPlatformControl*>(menu_)) menu_ = nullptr;
    if (pane == static_cast<WxPlatformControl*>(toolbar_)) toolbar_ = nullptr;
}

void WxControlScreen::DoCancel() {
    WxControlCommit* commit = content_ ? content_->Commit(nullptr) : nullptr;
    if (!commit) return;
    WxCommitButton* last = nullptr;
    LoopChildren(commit, [&last](WxPlatformControl* child) {
        auto* button = dynamic_cast<WxCommitButton*>(child);
        if (button && button->GetButtonKind() == eButtonCancel) last = button;
    });
    if (last) last->DoClick();
}

bool WxControlScreen::DoDefault() {
    WxControlCommit* commit = content_ ? content_->Commit(nullptr) : nullptr;
    if (!commit) return false;
    WxCommitButton* main = nullptr;
    LoopChildren(commit, [&main](WxPlatformControl* child) {
        auto* button = dynamic_cast<WxCommitButton*>(child);
        if (button && IsDefaultKind(button->GetButtonKind())) main = button;
    });
    if (!main) return false;
    main->DoClick();
    return true;
}

bool WxControlScreen::IsDefaultKind(eButtons kind) {
    switch (kind) {
        case eButtonOk:
        case eButtonStop:
        case eButtonContinue:
        case eButtonContinuePopup:
        case eButtonSend:
        case eButtonSign:
            return true;
        default:
            return false;
    }
}

void WxControlScreen::DestroyControl() {
    WxControlScreen* previous = previous_;
    Pop();
    const bool penHere = WxFactory::pen && WxFactory::pen->GetParentWindow() == this;
    WxPlatformControl::DestroyControl();  // may delete this object
    if (penHere) WxFactory::pen->SetParentWindow(previous);
    if (WxControlScreen* top = _theCurrentScreen) top->Activate();
}

void WxControlScreen::SetText(const char* title) {
    if (window_) window_->SetLabel(getAdjustedText(title));
}
