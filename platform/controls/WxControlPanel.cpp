#include "platform/controls/WxControlPanel.h"

#include <wx/dc.h>
#include <wx/sizer.h>

#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/controls/WxControlFrame.h"

WxControlPanel::WxControlPanel() : WxPlatformControl(this, true) {}

void WxControlPanel::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    auto* parent = dynamic_cast<WxPlatformControl*>(pen.GetParentWindow());
    auto* frame = dynamic_cast<WxControlFrame*>(parent);
    if (frame) frame->Panel(this);
    wxWindow* parentWindow = frame    ? frame->PanelParent()
                             : parent ? parent->getWxHandle()
                                      : nullptr;
    wxPanel::Create(parentWindow, GetId(), wxDefaultPosition, wxDefaultSize,
                    wxWANTS_CHARS | wxTAB_TRAVERSAL, wxString());
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    SetupFonts();
    SetupColors();
    Bind(wxEVT_ERASE_BACKGROUND, &WxControlPanel::WxOnEraseBackground, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlPanel::WxOnSysColourChanged, this);
    SetView(view);
}

void WxControlPanel::DestroyControl() {
    if (wxWindow* parent = GetParent())
        if (auto* frame = dynamic_cast<WxControlFrame*>(getHandle(parent->GetId())))
            frame->Delete(this);
    WxPlatformControl::DestroyControl();
}

void WxControlPanel::SetupColors() {
    if (wxWindow* parent = GetParent()) {
        wxPanel::SetForegroundColour(parent->GetForegroundColour());
        SetBackgroundColour(parent->GetBackgroundColour());
    }
}

wxSizer* WxControlPanel::InitializeSizer() {
    if (wxSizer* sizer = GetSizer()) return sizer;
    SetSizer(new wxBoxSizer(wxVERTICAL));
    PopulateSizer();
    return GetSizer();
}

void WxControlPanel::AddToSizer(WxPlatformControl* child) {
    if (wxSizer* sizer = GetSizer(); sizer && child && child->getWxHandle())
        sizer->Add(child->getWxHandle(), 0, wxEXPAND);
}

void WxControlPanel::WxOnEraseBackground(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) {
        // The menu's background shows behind the panel; elsewhere the parent's colour.
        const wxColour back = GetBackgroundColour();
        dc->SetBrush(wxBrush(back));
        dc->SetPen(wxPen(back));
        dc->DrawRectangle(wxPoint(0, 0), GetSize());
        DrawBackground(*dc);
    }
}

void WxControlPanel::WxOnSysColourChanged(wxSysColourChangedEvent& event) {
    SetupColors();
    Refresh(true);
    event.Skip();
}
