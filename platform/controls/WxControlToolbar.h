#pragma once

#include <wx/panel.h>

#include "platform/WxPlatformControl.h"

class WxControlScreen;

// The bar of main buttons at the bottom of the main window: the buttons spread over its whole
// width, the first at the left edge, the last at the right edge.
class WxControlToolbar : public wxPanel, public WxPlatformControl {
public:
    WxControlToolbar();
    ~WxControlToolbar() override;

    using WxPlatformControl::Create;
    void Create(ControlListener* view);
    void SetupColors() override;
    wxSizer* InitializeSizer() override;
    void AddToSizer(WxPlatformControl* child) override;
    bool IsPanelWindow() const { return true; }

private:
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);

    WxControlScreen* screen_ = nullptr;
};
