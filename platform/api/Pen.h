#pragma once

#include "platform/api/PlatformTypes.h"

class PlatformControl;

// The factory's drawing position: where and under which parent the next control is made. A view
// sets it (parent control, grid row and column, colour) before it asks the factory for its
// control; the platform converts rows and columns to pixels with its own cell metrics.
class Pen {
public:
    virtual ~Pen() = default;

    virtual void SetPos(int row, int col) = 0;
    virtual void SetRow(int row) = 0;
    virtual void SetCol(int col) = 0;
    virtual void SetColor(const colorRef& colour) = 0;
    // Controls made afterwards are children of this control (null: a top-level window).
    virtual void SetParentWindow(PlatformControl* parent) = 0;
    virtual PlatformControl* GetParentWindow() const = 0;
    virtual PlatformControl* GetParent() = 0;
};
