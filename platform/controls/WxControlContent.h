#pragma once

#include <wx/panel.h>

#include "platform/controls/WxControlFrame.h"

class WxControlCommit;
class WxControlContent;
class WxControlScreen;

// The scrolled part of the content pane: it holds the screen's panel (and the arrows drawn over
// it) and scrolls it vertically. It has no view of its own: it is shown with its pane, and what
// ends in it is told to the pane as well.
class WxContentArea : public WxControlScrolledFrame {
public:
    explicit WxContentArea(WxControlContent& pane);

    bool Create(wxWindow* parent);
    WxControlPanel* Panel(WxControlPanel* panel) override;
    void Delete(WxPlatformControl* control) override;
    wxSizer* InitializeSizer() override;
    bool IsVisible() override;
    // Drops the sizer (not the windows in it); InitializeSizer makes a new one.
    void ForgetSizer();

private:
    WxControlContent& pane_;
};

// The question screen of a screen: one panel, scrolled vertically, with the commit bar fixed
// under it at the bottom of the pane, so that the screen's buttons stay in sight however long the
// screen is. Alt+Left and Alt+Right reach its view as shortcuts; Page Up and Page Down scroll a
// page.
class WxControlContent : public wxPanel, public WxControlFrame {
public:
    WxControlContent();
    ~WxControlContent() override;

    using WxPlatformControl::Create;
    void Create(ControlListener* view);
    wxSizer* InitializeSizer() override;
    void SetupColors() override;
    void SetColor(const colorRef& colour) override;
    // A new panel (each content script makes one) or commit bar: the sizers are made again by
    // the next layout, so that they hold the pane's current panel and commit bar.
    WxControlPanel* Panel(WxControlPanel* panel) override;
    // The panel lies in the scrolled area.
    wxWindow* PanelParent() override;
    // Returns the commit bar stored before; stores the argument when it is not null.
    WxControlCommit* Commit(WxControlCommit* commit);
    void Delete(WxPlatformControl* control) override;
    bool IsPanelWindow() override { return true; }
    void DoSetupScroll() {}

    // The part that scrolls (the panel's parent); the commit bar stays below it.
    WxControlScrolledFrame* ScrollArea() const { return area_; }
    eColoredItems BackgroundItem() const { return background_; }

private:
    // Drops the sizer (not the windows in it); InitializeSizer makes a new one.
    void ForgetSizer();
    void WxOnCustomNavigate(wxCommandEvent& event);
    void WxOnScroll(wxScrollWinEvent& event);
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);

    eColoredItems background_ = static_cast<eColoredItems>(9);
    eColoredItems foregroundItem_ = static_cast<eColoredItems>(19);
    WxContentArea* area_ = nullptr;
    WxControlCommit* commit_ = nullptr;
    // The screen the pane registered with; it is told when the pane ends.
    WxControlScreen* screen_ = nullptr;
};
