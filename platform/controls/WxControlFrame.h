#pragma once

#include <wx/scrolwin.h>

#include "platform/WxPlatformControl.h"

class WxControlPanel;
class WxControlScreen;

// A pane that shows one panel at a time (menu and content pane).
class WxControlFrame : public WxPlatformControl {
public:
    using WxPlatformControl::WxPlatformControl;

    // Returns the panel stored before; stores the argument when it is not null.
    virtual WxControlPanel* Panel(WxControlPanel* panel);
    // Forgets the panel when the control is the panel.
    virtual void Delete(WxPlatformControl* control);
    virtual bool IsPanelWindow() { return false; }
    virtual bool Close() { return true; }
    // The window in which the panel is made.
    virtual wxWindow* PanelParent() { return getWxHandle(); }

protected:
    WxControlPanel* panel_ = nullptr;
};

// A frame that scrolls its panel vertically, never sideways, by its line step per line; a notch
// of the mouse wheel scrolls as many line steps as the desktop gives lines per notch.
class WxControlScrolledFrame : public wxScrolledWindow, public WxControlFrame {
public:
    WxControlScrolledFrame();
    ~WxControlScrolledFrame() override;

    // A new panel: back to the top and sized again by the next layout.
    WxControlPanel* Panel(WxControlPanel* panel) override;
    void UpdateSizeHints() override;
    bool IsPanelWindow() override { return true; }
    // Line steps in pixels; the toolkit's scroll unit becomes 1 pixel in each direction whose
    // step is 1 or more, else that direction does not scroll.
    void SetLineSteps(int x, int y);
    int LineStepX() const { return lineX_; }
    int LineStepY() const { return lineY_; }
    // Scrolls one page (the client height) up (-1) or down (1), never past the ends.
    void ScrollPage(int direction);

protected:
    void DoSetVirtualSize(int x, int y) override;
    // A line scroll moves by the line step in pixels, never past the ends.
    void OnLineScroll(wxScrollWinEvent& event);
    // The mouse wheel: line steps (or pages) per notch, never past the ends. Left to the toolkit,
    // a notch would move three scroll units: three pixels.
    void OnMouseWheel(wxMouseEvent& event);
    // A field that takes the focus (Tab, a click, a screen's first field) is scrolled into sight,
    // measured in the toolkit's own layout; the toolkit's built-in scrolling to a focused child
    // is switched off, as it measures in screen positions and missed fields below the visible
    // part.
    bool ShouldScrollToChildOnFocus(wxWindow*) override { return false; }
    void OnChildFocus(wxChildFocusEvent& event);
    // The screen the pane registered with; it is told when the pane ends.
    WxControlScreen* screen_ = nullptr;

private:
    void ShrinkToNothing();

    int lineX_ = 0;
    int lineY_ = 0;
    // Wheel rotation not yet turned into whole notches (smooth-scrolling devices).
    int wheelRest_ = 0;
};
