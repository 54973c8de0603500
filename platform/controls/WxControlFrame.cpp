#include "platform/controls/WxControlFrame.h"

#include <algorithm>

#include <wx/sizer.h>

#include "platform/controls/WxControlPanel.h"
#include "platform/controls/WxControlPopup.h"
#include "platform/controls/WxControlScreen.h"

WxControlPanel* WxControlFrame::Panel(WxControlPanel* panel) {
    WxControlPanel* before = panel_;
    if (panel) panel_ = panel;
    return before;
}

void WxControlFrame::Delete(WxPlatformControl* control) {
    if (control && control == static_cast<WxPlatformControl*>(panel_)) panel_ = nullptr;
}

WxControlScrolledFrame::WxControlScrolledFrame() : WxControlFrame(this, true) {
    Bind(wxEVT_SCROLLWIN_LINEUP, &WxControlScrolledFrame::OnLineScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &WxControlScrolledFrame::OnLineScroll, this);
    Bind(wxEVT_MOUSEWHEEL, &WxControlScrolledFrame::OnMouseWheel, this);
    Bind(wxEVT_CHILD_FOCUS, &WxControlScrolledFrame::OnChildFocus, this);
}

WxControlScrolledFrame::~WxControlScrolledFrame() {
    if (screen_) screen_->ForgetPane(this);
}

void WxControlScrolledFrame::ShrinkToNothing() {
    SetSize(GetPosition().x, GetPosition().y, 0, 0);
}

WxControlPanel* WxControlScrolledFrame::Panel(WxControlPanel* panel) {
    WxControlPanel* before = WxControlFrame::Panel(panel);
    if (panel && GetHandle()) {
        Scroll(0, 0);
        Freeze();
        ShrinkToNothing();
        Thaw();
    }
    return before;
}

void WxControlScrolledFrame::UpdateSizeHints() {
    if (!window_) return;
    Freeze();
    ShrinkToNothing();
    if (wxSizer* sizer = GetSizer()) sizer->FitInside(this);
    Thaw();
    // A popup grows to show what its screen holds now (questions that came with an answer).
    if (auto* popup = dynamic_cast<WxControlPopup*>(wxGetTopLevelParent(this)))
        popup->FitToContent();
}

void WxControlScrolledFrame::SetLineSteps(int x, int y) {
    lineX_ = x;
    lineY_ = y;
    SetScrollRate(x >= 1 ? 1 : 0, y >= 1 ? 1 : 0);
}

void WxControlScrolledFrame::DoSetVirtualSize(int x, int y) {
    wxScrolledWindow::DoSetVirtualSize(std::min(x, GetSize().x), y);
}

namespace {

// The vertical position after moving by delta pixels, kept within the scrollable range.
int clampedY(const wxScrolledWindow& window, int delta) {
    int x = 0;
    int y = 0;
    window.GetViewStart(&x, &y);
    const int end = std::max(0, window.GetVirtualSize().y - window.GetClientSize().y);
    return std::clamp(y + delta, 0, end);
}

}  // namespace

void WxControlScrolledFrame::ScrollPage(int direction) {
    Scroll(-1, clampedY(*this, direction * std::max(1, GetClientSize().y)));
}

void WxControlScrolledFrame::OnLineScroll(wxScrollWinEvent& event) {
    const bool vertical = event.GetOrientation() == wxVERTICAL;
    const int step = vertical ? lineY_ : lineX_;
    if (step < 1) {
        event.Skip();
        return;
    }
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    const wxSize client = GetClientSize();
    const wxSize virt = GetVirtualSize();
    const int position = vertical ? y : x;
    const int end = std::max(0, vertical ? virt.y - client.y : virt.x - client.x);
    const bool up = event.GetEventType() == wxEVT_SCROLLWIN_LINEUP;
    const int target = std::clamp(position + (up ? -step : step), 0, end);
    if (vertical)
        Scroll(-1, target);
    else
        Scroll(target, -1);
}

void WxControlScrolledFrame::OnMouseWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || lineY_ < 1) {
        event.Skip();
        return;
    }
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    wheelRest_ += event.GetWheelRotation();
    const int notches = wheelRest_ / delta;
    wheelRest_ -= notches * delta;
    if (notches == 0) return;
    // A positive rotation turns the wheel away from the user: towards the top.
    if (event.IsPageScroll()) {
        Scroll(-1, clampedY(*this, -notches * std::max(1, GetClientSize().y)));
        return;
    }
    const int lines = notches * std::max(1, event.GetLinesPerAction());
    Scroll(-1, clampedY(*this, -lines * lineY_));
}

void WxControlScrolledFrame::OnChildFocus(wxChildFocusEvent& event) {
    event.Skip();
    wxWindow* focused = event.GetWindow();
    // Only the window that really has the focus; a panel around it reports itself as well.
    if (!focused || focused == this || focused != wxWindow::FindFocus()) return;
    // The field's top in this frame's client area: a direct child's position is already the
    // scrolled one.
    int top = 0;
    wxWindow* window = focused;
    for (; window && window != this; window = window->GetParent()) {
        if (window->IsTopLevel()) return;
        top += window->GetPosition().y;
    }
    if (window != this) return;
    const int bottom = top + focused->GetSize().y;
    const int height = GetClientSize().y;
    int delta = 0;
    if (top < 0)
        delta = top;
    else if (bottom > height)
        delta = std::min(top, bottom - height);
    if (delta == 0) return;
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitY < 1) return;
    Scroll(-1, clampedY(*this, delta) / unitY);
}
