#pragma once

#include <wx/panel.h>

#include "platform/WxPlatformControl.h"

// A plain panel that stacks its children vertically inside a frame pane (menu or content).
class WxControlPanel : public wxPanel, public WxPlatformControl {
public:
    WxControlPanel();

    using WxPlatformControl::Create;
    void Create(ControlListener* view);
    void DestroyControl() override;
    void SetupColors() override;
    wxSizer* InitializeSizer() override;
    void AddToSizer(WxPlatformControl* child) override;
    void Resize(WxPlatformControl*) override {}

private:
    void WxOnEraseBackground(wxEraseEvent& event);
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);
};
