#include "platform/controls/WxControlPopup.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>

#include "platform/FocusHandler.h"
#include "platform/WxBitmaps.h"
#include "platform/WxMetrics.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlNote.h"

namespace {

// Guards the activation handler against re-entry.
bool gPopupActivating = false;

}  // namespace

WxControlPopup::WxControlPopup(const char* title) : WxControlScreen(title, this, true) {}

WxControlPopup::~WxControlPopup() {
    DestroyChildren();
}

void WxControlPopup::Create(ControlListener* view) {
    const int width = WxMetrics::wxAPP_POPUP_X();
    const int height = WxMetrics::wxAPP_POPUP_Y();
    wxWindow* parent = previous_ ? previous_->getWxHandle() : nullptr;
    wxPoint at = wxDefaultPosition;
    if (parent) {
        const wxRect p = parent->GetRect();
        at = wxPoint(p.x + 30 + (p.width - 1 - width) / 2, p.y + (p.height - 1 - height) / 4);
    }
    wxDialog::Create(parent, GetId(), getAdjustedText(title_.c_str()), at, wxSize(width, height),
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                         wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR | wxCLIP_CHILDREN |
                         wxWANTS_CHARS,
                     wxString());
    const wxIcon& icon = WxBitmaps::AppIcon();
    if (icon.IsOk()) SetIcon(icon);
    minimum_ = wxSize(width, height);
    SetMinSize(minimum_);
    SetupFonts();
    Bind(wxEVT_ACTIVATE, &WxControlPopup::WxOnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &WxControlPopup::WxOnClose, this);
    Bind(wxEVT_MOVE, &WxControlPopup::WxOnMove, this);
    SetView(view);
}

void WxControlPopup::Show() {
    // Its size is final now: centred on the main window, whichever window opened it.
    PlaceCentred();
    wxDialog::Show(true);
}

void WxControlPopup::PlaceCentred() {
    WxControlScreen::CentreOnMainWindow(*this);
    placedAt_ = GetPosition();
}

bool WxControlPopup::Show(bool show) {
    // The screen shows its window as its content becomes visible, before Show() above.
    const bool appearing = show && !IsShown();
    if (appearing) {
        // Shown at once, where it was put. The toolkit would otherwise put a window's first
        // showing off until the window manager has said how large its frame is, and meanwhile
        // make its desktop window at the screen's top left, where the popups the start shows
        // by itself (the offer of last year's return, the overview of pre-filled data) then
        // showed. The frame's size is known from the main window's (the toolkit keeps it for
        // every window of the kind). Making the desktop window beforehand instead kept the
        // toolkit from sizing and laying out the popup as it first shows: rows shown with an
        // answer stood without their labels, or were not drawn until the popup was resized.
        m_deferShow = false;
        PlaceCentred();
    }
    return wxDialog::Show(show);
}

wxSizer* WxControlPopup::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* content = content_ ? content_->getWxHandle() : nullptr;
    if (content) sizer->Add(content, 1, wxEXPAND);
    SetSizer(sizer);
    // The content's height is that of the screen's panel in its scrolled area (the pane's own
    // minimum is the height the popup was made with, whatever it holds); a popup that holds no
    // panel takes the pane's minimum. The popup grows later to what its laid-out content needs
    // (FitToContent).
    int held = content ? content->GetEffectiveMinSize().y : 0;
    if (WxControlScrolledFrame* area = content_ ? content_->ScrollArea() : nullptr)
        if (wxSizer* panel = area->GetSizer(); panel && !panel->IsEmpty())
            held = panel->CalcMin().y;
    const int wanted = WxMetrics::wxAPP_TOOLBAR_Y() + held + 9;
    SetMaxSize(wxDefaultSize);
    SetSize(minimum_.x, std::max(minimum_.y, wanted));
    return sizer;
}

void WxControlPopup::FitToContent() {
    // Everything the popup holds shows without scrolling as far as the desktop's work area
    // allows; only what does not fit in that scrolls. A fixed height cut off what a screen
    // shows after its answers (the outcome of a property, the questions of a debt) under the
    // buttons. Measured on the laid-out scroll area, each time what it holds changed: a size
    // the user gave the popup stays while its content does not change.
    // Measured once the layout under way has ended (a layout shows every row before it hides
    // those that do not apply); the toolkit drops the call when the popup ends first.
    if (fitPending_ || growing_) return;
    fitPending_ = true;
    CallAfter([this] {
        fitPending_ = false;
        FitNow();
    });
}

void WxControlPopup::FitNow() {
    WxControlScrolledFrame* area = content_ ? content_->ScrollArea() : nullptr;
    wxSizer* panel = area ? area->GetSizer() : nullptr;
    if (!panel || panel->IsEmpty() || !GetSizer() || IsBeingDeleted()) return;
    // What the area holds: its laid-out (virtual) height while it scrolls, else its sizer's
    // minimum (the virtual height is never less than the area's own).
    const int client = area->GetClientSize().y;
    const int virtualHeight = area->GetVirtualSize().y;
    const int needed = virtualHeight > client ? virtualHeight : panel->CalcMin().y;
    if (needed == held_) return;
    held_ = needed;
    const int screen = wxDisplay::GetFromWindow(this);
    const wxRect work = wxDisplay(static_cast<unsigned>(std::max(0, screen))).GetClientArea();
    const wxSize now = GetSize();
    const int height =
        std::clamp(now.y + needed - client, minimum_.y, std::max(minimum_.y, work.height));
    if (height == now.y) return;
    // Kept inside the work area: moved up as far as the larger size needs.
    const wxPoint was = GetPosition();
    wxPoint at = was;
    at.y = std::max(work.y, std::min(at.y, work.GetBottom() + 1 - height));
    growing_ = true;
    SetSize(at.x, at.y, now.x, height);
    // A popup that still stands where it was centred keeps its centre: its first fit after
    // showing measures texts wrapped at their width, and a text of three lines grew the popup
    // below its centred place. What counts is the size it took (the toolkit keeps it within its
    // minimum). One the user moved keeps its top.
    if (was == placedAt_) {
        const int grown = GetSize().y - now.y;
        if (grown != 0) {
            at.y = std::max(work.y, std::min(at.y - grown / 2, work.GetBottom() + 1 - GetSize().y));
            Move(at);
        }
        placedAt_ = GetPosition();
    }
    Layout();
    growing_ = false;
}

void WxControlPopup::UpdateSizeHints() {
    FitToContent();
}

void WxControlPopup::Activate() {
    active_ = true;
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, true, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlPopup::DeActivate() {
    active_ = false;
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, false, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlPopup::WxOnActivate(wxActivateEvent& event) {
    Refresh(true);
    if (gPopupActivating) return;
    gPopupActivating = true;
    active_ = event.GetActive();
    if (active_) {
        WxPlatformControl* target = FocusOnActivation();
        // The popup's first control was given the focus before the window manager activated the
        // popup (late, after the file manager had closed): the toolkit then put its focus on
        // another window of the popup (a button, unframed), where Space clicked it. The focus
        // goes to the control the program gave it.
        WxPlatformControl* given = FocusHandler::getFocusControl();
        if (!target && given && !FocusHandler::HasFocus() && given->getWxHandle(false) &&
            wxGetTopLevelParent(given->getWxHandle(false)) == this)
            target = given;
        if (target) FocusHandler::SetFocus(target, false);
        if (focusRemembered_) {
            FocusHandler::Monitor(focusRemembered_, false);
            focusRemembered_ = nullptr;
        }
    } else {
        focusRemembered_ = FocusHandler::getFocusControl();
        if (focusRemembered_) FocusHandler::Monitor(focusRemembered_, true);
    }
    gPopupActivating = false;
}

void WxControlPopup::WxOnClose(wxCloseEvent& event) {
    if (view_ && !view_->MayClose() && event.CanVeto()) event.Veto();
}

void WxControlPopup::WxOnMove(wxMoveEvent& event) {
    if (WxControlNote* note = WxControlNote::getInstance()) note->AlignToScreen();
    event.Skip();
}
