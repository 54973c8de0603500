#pragma once

#include "platform/controls/WxControlFrame.h"

// The task menu at the left of the main window: one panel, scrolled vertically, over the menu
// background (a stripe at the left edge and the background picture at the bottom).
class WxControlMenu : public WxControlScrolledFrame {
public:
    void Create(ControlListener* view);
    wxSizer* InitializeSizer() override;
    void DoVisibility() override;
    void DrawControl(wxDC& dc) override;
    void Delete(WxPlatformControl* control) override;

private:
    void WxOnSize(wxSizeEvent& event);
    void WxOnPaint(wxPaintEvent& event);
    void WxOnEraseBackground(wxEraseEvent& event);
};
