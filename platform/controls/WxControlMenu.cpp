/*
 * Provides the scrolling pane that holds the menu's panel and paints its own background. Create
 * makes the window at the pen and makes it known to the current screen; InitializeSizer later lays
 * the panel out between margins. The background is drawn in the erase event, not in the paint
 * event, and depends on the window's size, so each resize redraws all of it.
 */
#include "platform/controls/WxControlMenu.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/controls/WxControlNote.h"
#include "platform/controls/WxControlPanel.h"
#include "platform/controls/WxControlScreen.h"

void WxControlMenu::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    auto* parent = dynamic_cast<WxPlatformControl*>(pen.GetParentWindow());
    wxScrolledWindow::Create(parent ? parent->getWxHandle() : nullptr, GetId(),
                             wxPoint(pen.GetX(), pen.GetY()), wxDefaultSize, wxVSCROLL, "Menu");
    // With this style the toolkit sends the erase events in which DrawControl runs.
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    if ((screen_ = WxControlScreen::GetScreen(false))) screen_->Menu(this);
    SetBackgroundColour(WxColors::GetColor(static_cast<eColoredItems>(5)));
    SetMinSize(wxSize(-1, -1));
    SetLineSteps(0, WxMetrics::wxAPP_CONTROL_Y());
    Bind(wxEVT_SIZE, &WxControlMenu::WxOnSize, this);
    Bind(wxEVT_PAINT, &WxControlMenu::WxOnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &WxControlMenu::WxOnEraseBackground, this);
    SetView(view);
}

wxSizer* WxControlMenu::InitializeSizer() {
    // Repeated calls keep the existing layout; a new one is built only after Delete has dropped
    // the old.
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(10, 26);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(10, 10);
    if (auto* panel = dynamic_cast<wxWindow*>(panel_)) row->Add(panel, 1, wxEXPAND);
    // The right margin is as wide as a vertical scroll bar. The toolkit reports -1 for an unknown
    // measure, hence the lower bound of 0.
    row->Add(std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this)), 10);
    sizer->Add(row, 1, wxEXPAND);
    sizer->Add(10, 26);
    SetSizer(sizer);
    return sizer;
}

void WxControlMenu::DoVisibility() {
    WxPlatformControl::DoVisibility();
    if (auto* panel = dynamic_cast<wxWindow*>(panel_)) panel->Show(true);
    // The menu is always usable while shown.
    wxScrolledWindow::Enable(true);
}

void WxControlMenu::DrawControl(wxDC& dc) {
    if (!dc.IsOk()) return;
    const wxSize size = GetSize();
    const int stripe = WxSettings::UseSystemColours() ? 0 : 5;
    if (stripe > 0) {
        const wxColour yellow = WxColors::GetColor(static_cast<eColoredItems>(28));
        dc.SetBrush(wxBrush(yellow));
        dc.SetPen(wxPen(yellow));
        dc.DrawRectangle(0, 0, stripe, size.y);
    }
    const wxColour back = WxColors::GetColor(static_cast<eColoredItems>(5));
    dc.SetBrush(wxBrush(back));
    dc.SetPen(wxPen(back));
    const int restWidth = size.x - stripe;
    // The picture is used only while the virtual size equals the window's size; otherwise the
    // plain colour fills the pane.
    if (!WxSettings::UseSystemColours() && GetVirtualSize() == size && restWidth > 0) {
        const wxBitmap& picture = WxBitmaps::MenuBackground(restWidth);
        // The picture stands on the bottom edge: in a pane 600 high a picture of 400 starts at
        // 200, below a plain area. One taller than the pane starts at 0 and loses its lower part.
        const int top = std::max(0, size.y - picture.GetHeight());
        dc.DrawRectangle(stripe, 0, restWidth, top);
        if (picture.GetWidth() < restWidth)
            dc.DrawRectangle(stripe + picture.GetWidth(), top, restWidth - picture.GetWidth(),
                             size.y - top);
        dc.DrawBitmap(picture, stripe, top, true);
    } else {
        dc.DrawRectangle(stripe, 0, restWidth, size.y);
    }
}

void WxControlMenu::Delete(WxPlatformControl* control) {
    WxControlFrame::Delete(control);
    // The base class has to remove the control first. Once no panel is left the sizer is deleted,
    // so that InitializeSizer starts afresh for the next panel.
    if (!panel_ && GetSizer()) SetSizer(nullptr, true);
}

void WxControlMenu::WxOnSize(wxSizeEvent& event) {
    if (WxControlNote* note = WxControlNote::getInstance()) note->AlignToScreen();
    Refresh(true);
    event.Skip();
}

void WxControlMenu::WxOnPaint(wxPaintEvent& event) {
    // Nothing is drawn with it, but a paint handler must create this object, or the system may
    // keep asking for the same repaint.
    wxPaintDC dc(this);
    event.Skip();
}

void WxControlMenu::WxOnEraseBackground(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) {
        DrawControl(*dc);
        // Returning without Skip keeps the toolkit from erasing over what was just drawn.
        return;
    }
    event.Skip();
}
