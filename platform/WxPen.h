#pragma once

#include "platform/api/Pen.h"

// The factory's one pen: the parent control and pixel position of the next control, and its
// colour. Rows and columns become pixels through the screen grid (WxMetrics).
class WxPen : public Pen {
public:
    // y = WxMetrics::wxAPP_CEL_Y(row), then x = WxMetrics::wxAPP_CEL_X(col).
    void SetPos(int row, int col) override;
    void SetRow(int row) override;
    void SetCol(int col) override;
    void SetColor(const colorRef& colour) override { colour_ = colour; }
    void SetParentWindow(PlatformControl* parent) override { parent_ = parent; }
    PlatformControl* GetParentWindow() const override { return parent_; }
    PlatformControl* GetParent() override { return parent_; }

    void SetX(int x) { x_ = x; }
    void SetY(int y) { y_ = y; }
    void SetW(int w) { w_ = w; }
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetW() const { return w_; }
    const colorRef& GetColor() const { return colour_; }

private:
    PlatformControl* parent_ = nullptr;
    int x_ = 0;
    int y_ = 0;
    int w_ = 0;
    colorRef colour_;
};
