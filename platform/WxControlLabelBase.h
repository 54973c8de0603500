#pragma once

#include "WxPlatformControl.h"

// The common part of every label (labels, task labels). A label can belong to another control
// as its extra label: that control shows, hides, enables and names itself through it.
class WxControlLabelBase : public WxPlatformControl {
public:
    using WxPlatformControl::WxPlatformControl;
};
