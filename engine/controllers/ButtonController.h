#pragma once

// Buttons of the screen scripts (a popup button, a counter, a toggle, left and right buttons),
// the commit panel and the toolbar. This file holds what building a tree from a script needs.

#include "BaseController.h"

class ButtonController : public BaseController {
public:
    explicit ButtonController(eButtons type);
    ~ButtonController() override;

    eButtons GetType() const { return mType; }
    void SetVisible(bool visible) { mVisible = visible; }
    bool IsVisibleFlag() const { return mVisible; }

private:
    eButtons mType;
    // False for the print button, true for all others when made.
    bool mVisible;
};
