#include "platform/controls/WxControlCommit.h"

#include <wx/sizer.h>

#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/controls/WxCommitButton.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlScreen.h"

WxControlCommit::WxControlCommit() : WxPlatformControl(this, true) {}

void WxControlCommit::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    auto* parent = dynamic_cast<WxPlatformControl*>(pen.GetParentWindow());
    wxPanel::Create(parent ? parent->getWxHandle() : nullptr, GetId(),
                    wxPoint(pen.GetX(), pen.GetY()), wxDefaultSize, wxWANTS_CHARS | wxTAB_TRAVERSAL,
                    "Commitbar");
    SetupColors();
    if (auto* content = dynamic_cast<WxControlContent*>(parent)) content->Commit(this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlCommit::WxOnSysColourChanged, this);
    SetView(view);
}

void WxControlCommit::DestroyControl() {
    if (auto* content = dynamic_cast<WxControlContent*>(getParent())) content->Delete(this);
    WxPlatformControl::DestroyControl();
}

void WxControlCommit::SetupColors() {
    SetBackgroundColour(WxColors::GetColor(static_cast<eColoredItems>(7)));
    WxPlatformControl::SetForegroundColour(static_cast<eColoredItems>(6));
}

wxSizer* WxControlCommit::InitializeSizer() {
    const std::vector<wxWindow*> children(GetChildren().begin(), GetChildren().end());
    if (wxSizer* existing = GetSizer()) {
        if (children == laidOut_) return existing;
        SetSizer(nullptr, true);
    }
    laidOut_ = children;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    left_ = new wxBoxSizer(wxHORIZONTAL);
    right_ = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(15, -1);
    sizer->Add(left_, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(10, 10, 1);
    sizer->Add(right_, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(15, -1);
    SetSizer(sizer);
    PopulateSizer();
    return sizer;
}

void WxControlCommit::RemoveChild(wxWindowBase* child) {
    laidOut_.clear();
    wxPanel::RemoveChild(child);
}

void WxControlCommit::AddToSizer(WxPlatformControl* child) {
    auto* button = dynamic_cast<WxCommitButton*>(child);
    if (!button || !child->getWxHandle() || !left_) return;
    // The main button (the one Enter clicks) stands on the right, the others on the left.
    const eButtons kind = button->GetButtonKind();
    if (WxControlScreen::IsDefaultKind(kind))
        right_->Add(child->getWxHandle(), 0);
    else if (kind == eButtonCancel || kind == eButtonNext || kind == eButtonPrevious)
        left_->Add(child->getWxHandle(), 0);
}

void WxControlCommit::WxOnSysColourChanged(wxSysColourChangedEvent& event) {
    SetupColors();
    Refresh(true);
    event.Skip();
}
