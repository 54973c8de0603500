#pragma once

#include <wx/panel.h>

#include <vector>

#include "platform/WxPlatformControl.h"

class wxBoxSizer;

// The row of navigation and confirmation buttons under a screen: cancel, next and previous at
// the left, confirm, stop, continue, send and sign at the right.
class WxControlCommit : public wxPanel, public WxPlatformControl {
public:
    WxControlCommit();

    using WxPlatformControl::Create;
    void Create(ControlListener* view);
    void DestroyControl() override;
    void SetupColors() override;
    wxSizer* InitializeSizer() override;
    void AddToSizer(WxPlatformControl* child) override;
    // A child that goes makes the sizer be made again at the next layout.
    void RemoveChild(wxWindowBase* child) override;

    wxBoxSizer* LeftGroup() const { return left_; }
    wxBoxSizer* RightGroup() const { return right_; }

private:
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);

    wxBoxSizer* left_ = nullptr;
    wxBoxSizer* right_ = nullptr;
    // The child windows the sizer was made for: the buttons change with each screen's header,
    // and the sizer is made again when they did. Emptied when a child goes: the next screen's
    // button may be made at the address of the one that went (the allocator reuses it at once in
    // a release build), and the list of addresses alone would look unchanged.
    std::vector<wxWindow*> laidOut_;
};
