#include "platform/controls/WxControlToolbar.h"

#include <wx/sizer.h>

#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/controls/WxControlScreen.h"

WxControlToolbar::WxControlToolbar() : WxPlatformControl(this, true) {}

WxControlToolbar::~WxControlToolbar() {
    if (screen_) screen_->ForgetPane(this);
}

void WxControlToolbar::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    auto* parent = dynamic_cast<WxPlatformControl*>(pen.GetParentWindow());
    wxPanel::Create(parent ? parent->getWxHandle() : nullptr, GetId(), wxPoint(0, 0), wxSize(0, 0),
                    wxWANTS_CHARS | wxTAB_TRAVERSAL, "Toolbar");
    SetMinSize(wxDefaultSize);  // the sizer decides (the creation size would stay the minimum)
    if ((screen_ = WxControlScreen::GetScreen(false))) screen_->Toolbar(this);
    SetupColors();
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlToolbar::WxOnSysColourChanged, this);
    SetView(view);
}

void WxControlToolbar::SetupColors() {
    SetBackgroundColour(WxColors::GetColor(static_cast<eColoredItems>(16)));
    WxPlatformControl::SetForegroundColour(static_cast<eColoredItems>(17));
}

wxSizer* WxControlToolbar::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->SetMinSize(wxSize(-1, WxMetrics::wxAPP_TOOLBAR_Y()));
    SetSizer(sizer);
    PopulateSizer();
    return sizer;
}

void WxControlToolbar::AddToSizer(WxPlatformControl* child) {
    wxSizer* sizer = GetSizer();
    if (!sizer || !child || !child->getWxHandle()) return;
    if (sizer->GetItemCount() > 0) sizer->Add(0, 0, 1);
    sizer->Add(child->getWxHandle(), 0, wxALIGN_CENTER_VERTICAL);
}

void WxControlToolbar::WxOnSysColourChanged(wxSysColourChangedEvent& event) {
    SetupColors();
    Refresh(true);
    event.Skip();
}
