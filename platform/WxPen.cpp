#include "platform/WxPen.h"

#include "platform/WxMetrics.h"

void WxPen::SetPos(int row, int col) {
    SetRow(row);
    SetCol(col);
}

void WxPen::SetRow(int row) {
    y_ = WxMetrics::wxAPP_CEL_Y(row);
}

void WxPen::SetCol(int col) {
    x_ = WxMetrics::wxAPP_CEL_X(col);
}
