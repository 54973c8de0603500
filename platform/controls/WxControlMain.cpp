#include "platform/controls/WxControlMain.h"

#include <wx/app.h>
#include <wx/sizer.h>

#include "platform/FocusHandler.h"
#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlNote.h"
#include "platform/controls/WxControlToolbar.h"

namespace {

// True while an activation event is handled; the control being focused meanwhile.
bool gActivating = false;
WxPlatformControl* gFocusing = nullptr;

wxWindow* windowOf(WxPlatformControl* control) {
    return control ? control->getWxHandle() : nullptr;
}

}  // namespace

WxControlMain::WxControlMain(const char* title) : WxControlScreen(title, this, true) {}

WxControlMain::~WxControlMain() {
    // The panes forget themselves while the screen part still exists.
    DestroyChildren();
}

void WxControlMain::Create(ControlListener* view) {
    // Made as small as the toolkit keeps a window (1 by 1; the size 0 by 0 below leaves it so):
    // made at 0 by 0, the first move or size after the desktop's window frames became known (a
    // second main window in one process) asked the desktop for a window of no width, a critical
    // error.
    wxFrame::Create(nullptr, GetId(), getAdjustedText(title_.c_str()), wxDefaultPosition,
                    wxSize(1, 1), wxDEFAULT_FRAME_STYLE, wxString());
    if (WxFonts::TextFont().IsOk()) SetFont(WxFonts::TextFont());
    SetBackgroundColour(WxColors::GetColor(static_cast<eColoredItems>(10)));
    WxPlatformControl::SetForegroundColour(static_cast<eColoredItems>(19));
    const wxIcon& icon = WxBitmaps::AppIcon();
    if (icon.IsOk()) SetIcon(icon);
    SetSize(0, 0);
    Centre(wxBOTH);
    if (wxTheApp) wxTheApp->SetTopWindow(this);
    Bind(wxEVT_MENU, &WxControlMain::WxOnQuit, this, 5006);
    Bind(wxEVT_CLOSE_WINDOW, &WxControlMain::WxOnClose, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlMain::WxOnSysColourChanged, this);
    Bind(wxEVT_MOVE, &WxControlMain::WxOnMove, this);
    Bind(wxEVT_SIZE, &WxControlMain::WxOnSize, this);
    Bind(wxEVT_ACTIVATE, &WxControlMain::WxOnActivate, this);
    SetView(view);
}

wxSizer* WxControlMain::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    wxFrame::Hide();
    wxSize size(WxMetrics::wxAPP_MAIN_X(), WxMetrics::wxAPP_MAIN_Y());
    // A top-level window's position is in screen coordinates: negative when it starts off
    // the screen.
    const wxPoint at = GetPosition();
    if (at.x < 0) {
        size.x += 2 * at.x;
        size.y += at.x;
    }
    if (at.y < 0) size.y += at.y;
    SetMinSize(size);
    SetSize(size);
    Centre(wxBOTH);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    if (wxWindow* menu = windowOf(menu_)) sizer->Add(menu, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    if (wxWindow* context = windowOf(context_)) right->Add(context, 0, wxEXPAND);
    if (wxWindow* content = windowOf(content_)) right->Add(content, 1, wxEXPAND);
    if (wxWindow* toolbar = windowOf(toolbar_)) right->Add(toolbar, 0, wxEXPAND);
    sizer->Add(right, 2, wxEXPAND);
    SetSizer(sizer);
    wxFrame::Show(true);
    return sizer;
}

void WxControlMain::Activate() {
    if (active_) return;
    active_ = true;
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, true, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlMain::DeActivate() {
    if (!active_) return;
    active_ = false;
    auto* event = new wxActivateEvent(wxEVT_ACTIVATE, false, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxControlMain::WxOnActivate(wxActivateEvent& event) {
    Refresh(true);
    if (gActivating) return;
    gActivating = true;
    active_ = event.GetActive();
    if (active_) {
        WxControlScreen* top = GetScreen(false);
        if (top && top != this) {
            top->Activate();
        } else if (WxPlatformControl* target = FocusOnActivation(); target && target != gFocusing) {
            gFocusing = target;
            FocusHandler::SetFocus(target, false);
            gFocusing = nullptr;
        }
        FocusHandler::Monitor(focusRemembered_, false);
        focusRemembered_ = nullptr;
    } else if (!gFocusing) {
        focusRemembered_ = FocusHandler::getFocusControl();
        if (focusRemembered_) FocusHandler::Monitor(focusRemembered_, true);
    }
    gActivating = false;
}

void WxControlMain::WxOnQuit(wxCommandEvent& event) {
    if (!view_ || view_->MayClose()) event.Skip();
}

void WxControlMain::WxOnClose(wxCloseEvent& event) {
    if (closing_) return;
    closing_ = true;
    if (event.CanVeto() && view_ && !view_->MayClose()) {
        event.Veto();
        closing_ = false;
        return;
    }
    WxControlScreen::DestroyControl();
    // The window is deleted, and the program ends, in the toolkit's idle time: ask for it now,
    // as no further event may come (after a send the program stayed open until one came).
    wxWakeUpIdle();
}

void WxControlMain::WxOnSysColourChanged(wxSysColourChangedEvent& event) {
    WxBitmaps::Refresh();
    if (WxControlNote* note = WxControlNote::getInstance()) {
        wxSysColourChangedEvent forward;
        forward.SetEventObject(note);
        note->GetEventHandler()->ProcessEvent(forward);
    }
    event.Skip();
}

void WxControlMain::WxOnMove(wxMoveEvent& event) {
    if (WxControlNote* note = WxControlNote::getInstance()) note->AlignToScreen();
    event.Skip();
}

void WxControlMain::WxOnSize(wxSizeEvent& event) {
    if (WxMetrics::SetScale(event.GetSize())) {
        WxBitmaps::Refresh();
        if (auto* factory = WxFactory::Get()) factory->ReloadFonts();
        LayoutMe();
    }
    event.Skip();
}

void WxControlMain::SendFontChangeEvents(wxWindow* window, wxCommandEvent& event) {
    if (!window) return;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
    for (wxWindow* child : window->GetChildren())
        SendFontChangeEvents(child, event);
}
