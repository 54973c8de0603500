#include "platform/controls/WxControlContext.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxControlLabelBase.h"
#include "platform/WxFactory.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/controls/WxControlScreen.h"

namespace {

const eColoredItems kPaneBackground = static_cast<eColoredItems>(5);
const eColoredItems kBand = static_cast<eColoredItems>(0);
const eColoredItems kLabelText = static_cast<eColoredItems>(27);

// Shortens a text with "..." until it fits the width in the window's font.
wxString truncated(const wxWindow& window, const wxString& text, int width) {
    if (width <= 0 || window.GetTextExtent(text).x <= width) return text;
    const int dots = window.GetTextExtent("...").x;
    wxString kept = text;
    while (!kept.empty() && window.GetTextExtent(kept).x + dots > width)
        kept.RemoveLast();
    return kept + "...";
}

}  // namespace

WxControlContext::WxControlContext() : WxPlatformControl(this, true) {}

WxControlContext::~WxControlContext() {
    if (screen_) screen_->ForgetPane(this);
}

WxPlatformControl* WxControlContext::Label() const {
    return GetExtraLabel();
}

void WxControlContext::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    PlatformControl* penParent = pen.GetParentWindow();
    auto* parent = dynamic_cast<WxPlatformControl*>(penParent);
    wxPanel::Create(parent ? parent->getWxHandle() : nullptr, GetId(), wxPoint(0, 0), wxSize(0, 0),
                    wxWANTS_CHARS | wxTAB_TRAVERSAL, "Context");
    SetMinSize(wxDefaultSize);  // the sizer decides (the creation size would stay the minimum)
    wxPanel::Hide();
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    if ((screen_ = WxControlScreen::GetScreen(false))) screen_->Context(this);
    pen.SetParentWindow(this);
    if (auto* factory = WxFactory::Get()) {
        PlatformControl* label =
            factory->CreateLabel(view, 0, eTextAlignLeft, eTextStyleScreenTitle);
        if (auto* base = dynamic_cast<WxControlLabelBase*>(label)) SetExtraLabel(base);
    }
    SetupColors();
    pen.SetParentWindow(penParent);
    Bind(wxEVT_SIZE, &WxControlContext::WxOnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlContext::WxOnSysColourChanged, this);
    Bind(wxEVT_ERASE_BACKGROUND, &WxControlContext::WxOnEraseBackground, this);
    SetView(view);
}

void WxControlContext::SetupColors() {
    SetBackgroundColour(WxColors::GetColor(kPaneBackground));
    if (WxPlatformControl* label = Label()) {
        if (wxWindow* window = label->getWxHandle()) {
            window->SetBackgroundColour(WxColors::GetColor(kBand));
            label->SetForegroundColour(kLabelText);
        }
    }
}

wxSizer* WxControlContext::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->SetMinSize(wxSize(-1, WxMetrics::wxAPP_CONTEXT_Y()));
    first_ = sizer->Add(10, 10, 1);
    SetSizer(sizer);
    PopulateSizer();
    second_ = sizer->Add(10, 10, 1);
    return sizer;
}

void WxControlContext::AddToSizer(WxPlatformControl* child) {
    if (wxSizer* sizer = GetSizer(); sizer && child && child->getWxHandle())
        sizer->Add(child->getWxHandle(), 1, wxEXPAND);
}

int WxControlContext::LayoutKind() const {
    return view_ ? view_->ContextLayout() : 0;
}

void WxControlContext::UpdateSizeHints() {
    const int layout = LayoutKind();
    if (first_) first_->Show(layout == 2);
    if (second_) second_->Show(layout == 1);
    Refresh(true);
    if (WxPlatformControl* label = Label())
        if (wxWindow* window = label->getWxHandle()) window->Refresh(true);
}

void WxControlContext::SetText(const char* text) {
    if (text && text_ != std::string("   ") + text) text_ = std::string("   ") + text;
    AdjustLabel();
    UpdateSizeHints();
}

void WxControlContext::AdjustLabel() {
    WxPlatformControl* label = Label();
    if (!label || !GetHandle()) return;
    int width = GetSize().x;
    if (LayoutKind() != 0) width /= 2;
    WxPlatformControl::SetText(text_.c_str());
    if (wxWindow* window = label->getWxHandle())
        window->SetLabel(truncated(*window, window->GetLabel(), width));
}

void WxControlContext::WxOnSize(wxSizeEvent& event) {
    AdjustLabel();
    event.Skip();
}

void WxControlContext::WxOnSysColourChanged(wxSysColourChangedEvent&) {
    SetupColors();
    Refresh(true);
}

void WxControlContext::WxOnEraseBackground(wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    WxPlatformControl* label = Label();
    wxWindow* labelWindow = label ? label->getWxHandle() : nullptr;
    if (!dc || !labelWindow) {
        event.Skip();
        return;
    }
    const wxSize size = GetSize();
    const wxColour back = WxColors::GetColor(kPaneBackground);
    dc->SetBrush(wxBrush(back));
    dc->SetPen(wxPen(back));
    dc->DrawRectangle(0, 0, size.x, size.y);
    const wxColour band = WxColors::GetColor(kBand);
    dc->SetBrush(wxBrush(band));
    dc->SetPen(wxPen(band));
    const wxSize labelSize = labelWindow->GetSize();
    switch (LayoutKind()) {
        case 1:
            dc->DrawRectangle(0, 0, labelSize.x, labelSize.y);
            break;
        case 2:
            dc->DrawRectangle(labelSize.x, 0, labelSize.x, labelSize.y);
            break;
        default:
            dc->DrawRectangle(0, 0, size.x, size.y);
            break;
    }
}
