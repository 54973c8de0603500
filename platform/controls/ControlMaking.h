#pragma once

#include "platform/api/PlatformControl.h"

// The factory's answer for a control whose Create may fail: the control, or null after the
// control is ended (a bitmap whose picture cannot be loaded makes no window).
template <class T>
PlatformControl* CreatedOrNull(T* control, bool created) {
    if (created) return control;
    delete control;
    return nullptr;
}
