#include "platform/controls/WxControlContent.h"

#include <wx/sizer.h>

#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/controls/WxControlCommit.h"
#include "platform/controls/WxControlMain.h"
#include "platform/controls/WxControlPanel.h"
#include "platform/controls/WxControlScreen.h"

// --- Scrolled area ---

WxContentArea::WxContentArea(WxControlContent& pane) : pane_(pane) {}

bool WxContentArea::Create(wxWindow* parent) {
    if (!wxScrolledWindow::Create(parent, GetId(), wxDefaultPosition, wxDefaultSize,
                                  wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE, "ContentArea"))
        return false;
    SetLineSteps(0, WxMetrics::wxAPP_CONTROL_Y());
    return true;
}

WxControlPanel* WxContentArea::Panel(WxControlPanel* panel) {
    WxControlPanel* before = WxControlScrolledFrame::Panel(panel);
    if (panel && panel != before) ForgetSizer();
    return before;
}

void WxContentArea::Delete(WxPlatformControl* control) {
    const bool part = control && control == static_cast<WxPlatformControl*>(panel_);
    WxControlScrolledFrame::Delete(control);
    if (part) ForgetSizer();
    pane_.Delete(control);
}

wxSizer* WxContentArea::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (auto* panel = dynamic_cast<wxWindow*>(panel_)) sizer->Add(panel, 1, wxEXPAND);
    SetSizer(sizer);
    return sizer;
}

bool WxContentArea::IsVisible() {
    return pane_.IsVisible();
}

void WxContentArea::ForgetSizer() {
    if (GetSizer()) SetSizer(nullptr, true);
}

// --- Content pane ---

WxControlContent::WxControlContent() : WxControlFrame(this, true) {}

WxControlContent::~WxControlContent() {
    if (screen_) screen_->ForgetPane(this);
}

void WxControlContent::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    auto* parent = dynamic_cast<WxPlatformControl*>(pen.GetParentWindow());
    const long border = WxSettings::UseSystemColours() ? wxSUNKEN_BORDER : wxBORDER_NONE;
    wxPanel::Create(parent ? parent->getWxHandle() : nullptr, GetId(),
                    wxPoint(pen.GetX(), pen.GetY()), wxDefaultSize, wxWANTS_CHARS | border,
                    "Content");
    area_ = new WxContentArea(*this);
    area_->Create(this);
    if ((screen_ = WxControlScreen::GetScreen(false))) screen_->Content(this);
    SetupColors();
    if (screen_ && screen_->getWxHandle()) {
        int height = screen_->getWxHandle()->GetClientSize().y;
        if (dynamic_cast<WxControlMain*>(screen_))
            height -= WxMetrics::wxAPP_TOOLBAR_Y() + WxMetrics::wxAPP_CONTEXT_Y();
        SetMinSize(wxSize(-1, height));
    }
    Bind(wxEVT_MY_CUSTOM_NAVIGATE, &WxControlContent::WxOnCustomNavigate, this);
    for (const auto type : {wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN})
        Bind(type, &WxControlContent::WxOnScroll, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlContent::WxOnSysColourChanged, this);
    SetView(view);
}

void WxControlContent::SetupColors() {
    WxPlatformControl::SetForegroundColour(foregroundItem_);
    SetBackgroundColour(WxColors::GetColor(background_));
    if (area_) {
        area_->wxScrolledWindow::SetForegroundColour(GetForegroundColour());
        area_->SetBackgroundColour(GetBackgroundColour());
    }
}

void WxControlContent::SetColor(const colorRef& colour) {
    wxColour background;
    if (colour.kind == colorKindRGB) {
        background = WxColors::GetColorFromRGB(colour.value);
    } else {
        const int item = colour.kind == colorKindPurple       ? 9
                         : colour.kind == colorKindDarkPurple ? 11
                                                              : 10;
        background_ = static_cast<eColoredItems>(item);
        background = WxColors::GetColor(background_);
    }
    SetBackgroundColour(background);
    if (area_) area_->SetBackgroundColour(background);
}

WxControlPanel* WxControlContent::Panel(WxControlPanel* panel) {
    WxControlPanel* before = WxControlFrame::Panel(panel);
    if (area_) area_->Panel(panel);
    return before;
}

wxWindow* WxControlContent::PanelParent() {
    return area_ ? static_cast<wxWindow*>(area_) : static_cast<wxWindow*>(this);
}

WxControlCommit* WxControlContent::Commit(WxControlCommit* commit) {
    WxControlCommit* before = commit_;
    if (commit) commit_ = commit;
    if (commit && commit != before) ForgetSizer();
    return before;
}

void WxControlContent::ForgetSizer() {
    if (GetSizer()) SetSizer(nullptr, true);
}

wxSizer* WxControlContent::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (area_) sizer->Add(area_, 1, wxEXPAND);
    if (auto* commit = dynamic_cast<wxWindow*>(commit_)) sizer->Add(commit, 0, wxEXPAND);
    SetSizer(sizer);
    return sizer;
}

void WxControlContent::Delete(WxPlatformControl* control) {
    if (!control) return;
    if (control == static_cast<WxPlatformControl*>(commit_)) {
        commit_ = nullptr;
        ForgetSizer();
    }
    WxControlFrame::Delete(control);
}

void WxControlContent::WxOnScroll(wxScrollWinEvent& event) {
    if (!area_) return;
    area_->ScrollPage(event.GetEventType() == wxEVT_SCROLLWIN_PAGEUP ? -1 : 1);
}

void WxControlContent::WxOnCustomNavigate(wxCommandEvent& event) {
    if (!view_) return;
    const int shortcut = event.GetInt();
    if ((shortcut == 1 || shortcut == 2) && view_->ShortCutAllowed(shortcut))
        view_->OnShortCut(shortcut);
}

void WxControlContent::WxOnSysColourChanged(wxSysColourChangedEvent& event) {
    SetupColors();
    Refresh(true);
    event.Skip();
}
