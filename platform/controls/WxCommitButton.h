#pragma once

#include "platform/api/PlatformTypes.h"

// What the commit bar and the Escape action need of a button: its kind (where the bar places
// it; cancel buttons answer Escape) and a click as if the user pressed it. The button controls
// derive from it.
class WxCommitButton {
public:
    virtual ~WxCommitButton() = default;
    virtual eButtons GetButtonKind() const = 0;
    virtual void DoClick() = 0;
};
