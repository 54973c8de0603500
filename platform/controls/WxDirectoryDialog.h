#pragma once

#include "platform/WxPlatformControl.h"

// The directory chooser: Show runs the toolkit's directory dialog over the active screen and
// hands a confirmed path to the view.
class WxDirectoryDialog : public WxPlatformControl {
public:
    WxDirectoryDialog() : WxPlatformControl(nullptr, false) {}

    using WxPlatformControl::Create;
    void Create(ControlListener* view) { SetView(view); }
    void Show() override;
};
