#pragma once

#include "platform/WxPlatformControl.h"

// The directory chooser: Show runs the toolkit's directory dialog over the active screen and
// hands the view the confirmed path, or an empty one after Annuleren.
class WxDirectoryDialog : public WxPlatformControl {
public:
    WxDirectoryDialog() : WxPlatformControl(nullptr, false) {}

    using WxPlatformControl::Create;
    void Create(ControlListener* view) { SetView(view); }
    void Show() override;
};
