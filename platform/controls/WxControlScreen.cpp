#include "platform/controls/WxControlScreen.h"

#include <algorithm>
#include <vector>

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "platform/FocusHandler.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/controls/WxCommitButton.h"
#include "platform/controls/WxControlCommit.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlMenu.h"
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

wxWindow* WxControlScreen::MainWindow() {
    WxControlScreen* first = _theCurrentScreen;
    while (first && first->previous_)
        first = first->previous_;
    return first ? first->getWxHandle(false) : nullptr;
}

void WxControlScreen::CentreOnMainWindow(wxWindow& window) {
    wxWindow* main = MainWindow();
    if (!main || main == &window || !main->IsShown()) {
        window.Centre(wxBOTH | wxCENTRE_ON_SCREEN);
        return;
    }
    const wxRect over = main->GetScreenRect();
    const wxSize size = window.GetSize();
    wxPoint at(over.x + (over.width - size.x) / 2, over.y + (over.height - size.y) / 2);
    // Kept on the desktop's work area: a window larger than the main window (the file manager
    // widened for its columns) began beyond the screen's edge.
    const int display = wxDisplay::GetFromWindow(main);
    const wxRect work = wxDisplay(static_cast<unsigned>(std::max(0, display))).GetClientArea();
    at.x = std::max(work.x, std::min(at.x, work.GetRight() + 1 - size.x));
    at.y = std::max(work.y, std::min(at.y, work.GetBottom() + 1 - size.y));
    window.Move(at);
}

void WxControlScreen::SizeAndPlaceBeforeShowing(wxTopLevelWindow& window) {
    // A window shown unmade is made and mapped at the size measured before its parts had their
    // fonts; the toolkit then shrank it to what they need and it stood off centre (a box 735
    // pixels wide mapped, then 626) until it was centred again. Made here, as the toolkit makes
    // it when it shows it: meanwhile its parts are not laid out (the toolkit lays out the parts
    // of a window whose allocated width is still the first one, 1, as it makes it, and they
    // complain of a size less than they can be drawn in).
    GtkWidget* widget = window.GetHandle();
    if (widget && !gtk_widget_get_realized(widget)) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(widget, &allocation);
        const bool first = allocation.width == 1;
        if (first) {
            allocation.width = 2;
            gtk_widget_set_allocation(widget, &allocation);
        }
        gtk_widget_realize(widget);
        if (first) {
            allocation.width = 1;
            gtk_widget_set_allocation(widget, &allocation);
        }
    }
    // What showing does for a window not made yet, which this one no longer is: its parts'
    // sizes measured again with their fonts, and a first layout.
    window.GTKSizeRevalidate();
    if (wxSizer* sizer = window.GetSizer()) sizer->SetSizeHints(&window);
    window.SendSizeEvent();
    CentreOnMainWindow(window);
}

WxPlatformControl* WxControlScreen::FocusOnActivation() const {
    // A focus control of this window other than the remembered one was put there while the
    // window was inactive, on purpose: by the program (the question a box refused, focused as
    // the box closed) or by the click that activates the window. On X the window manager hands
    // the activation back a moment after the box is gone; giving the remembered control the
    // focus then would undo that, and the user's next keys would land in the wrong field.
    if (!focusRemembered_) return nullptr;
    WxPlatformControl* now = FocusHandler::getFocusControl();
    const wxWindow* own = getWxHandle();
    if (now != focusRemembered_ && own && FocusHandler::AcceptsFocus(now) &&
        wxGetTopLevelParent(now->getWxHandle()) == own)
        return now;
    return FocusHandler::IsValid(focusRemembered_) ? focusRemembered_ : nullptr;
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
    std::vector<WxCommitButton*> buttons;
    LoopChildren(commit, [&last, &buttons](WxPlatformControl* child) {
        auto* button = dynamic_cast<WxCommitButton*>(child);
        if (!button) return;
        buttons.push_back(button);
        if (button->GetButtonKind() == eButtonCancel) last = button;
    });
    // A popup whose only answer is OK (an overview that shows what is there) closes with it, as
    // a notice does: nothing else could be meant. The main window never closes on Escape.
    if (!last && buttons.size() == 1 && buttons.front()->GetButtonKind() == eButtonOk &&
        getWxHandle() != MainWindow())
        last = buttons.front();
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
    // The stop button is never the default: Enter in a field does not end the program.
    switch (kind) {
        case eButtonOk:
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
