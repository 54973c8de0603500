#pragma once

#include "WxControlFrame.h"

class WxControlCommit;

// The question screen of a screen: one panel with the commit bar under it, scrolled vertically.
// Alt+Left and Alt+Right reach its view as shortcuts; Page Up and Page Down scroll a page.
class WxControlContent : public WxControlScrolledFrame {
public:
    void Create(BaseView* view);
    wxSizer* InitializeSizer() override;
    void SetupColors() override;
    void SetColor(const colorRef& colour) override;
    // A new panel (each content script makes one) or commit bar: the sizer is made again by the
    // next layout, so that it holds the pane's current panel and commit bar.
    WxControlPanel* Panel(WxControlPanel* panel) override;
    // Returns the commit bar stored before; stores the argument when it is not null.
    WxControlCommit* Commit(WxControlCommit* commit);
    void Delete(WxPlatformControl* control) override;
    bool Layout() override;
    void DoSetupScroll() {}

    eColoredItems BackgroundItem() const { return background_; }

private:
    // Drops the sizer (not the windows in it); InitializeSizer makes a new one.
    void ForgetSizer();
    void WxOnCustomNavigate(wxCommandEvent& event);
    void WxOnScroll(wxScrollWinEvent& event);
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);

    eColoredItems background_ = static_cast<eColoredItems>(9);
    eColoredItems foregroundItem_ = static_cast<eColoredItems>(19);
    WxControlCommit* commit_ = nullptr;
};
