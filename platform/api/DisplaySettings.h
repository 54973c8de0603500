#pragma once

#include "platform/api/PlatformStatus.h"
#include "platform/api/PlatformTypes.h"

// The user's display settings: the colour palette, full-screen rescaling, the system's colours,
// the screen reader and the tooltips.
class DisplaySettings : public virtual PlatformStatus {
public:
    // The platform's display settings; null without a platform.
    static DisplaySettings* Get();

    virtual void SetColor(eColoredItems item, int red, int green, int blue) = 0;
    virtual bool UseRescaling() = 0;
    virtual bool SetRescaling(bool on) = 0;
    virtual bool UseSystemColors() = 0;
    virtual bool SetSystemColors(bool on) = 0;
    virtual bool UseScreenReader() = 0;
    virtual bool SetScreenReader(bool on) = 0;
    virtual bool UseTooltipInfo() = 0;
    virtual bool SetTooltipInfo(bool on) = 0;
};
