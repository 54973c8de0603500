#include "platform/WxMetrics.h"

#include <algorithm>

#include <wx/gdicmn.h>
#include <wx/settings.h>

#include "platform/WxSettings.h"

unsigned WxMetrics::_scale = 100;

unsigned WxMetrics::StoredScale() {
    return _scale;
}

unsigned WxMetrics::EffectiveScale() {
    return WxSettings::UseRescaling() ? _scale : 100u;
}

bool WxMetrics::SetScale(const wxSize& size) {
    const unsigned before = EffectiveScale();
    const int w = size.GetWidth();
    const int h = size.GetHeight();
    if (w > 0 || h > 0) {
        const int p = std::min(w / 8, h / 6);
        _scale = static_cast<unsigned>(std::max(p, 100));
    }
    return EffectiveScale() != before;
}

unsigned WxMetrics::Scale(unsigned n) {
    return static_cast<unsigned>(static_cast<unsigned long long>(n) * EffectiveScale() / 100u);
}

int WxMetrics::wxAPP_MAIN_X() {
    return static_cast<int>(Scale(800));
}

int WxMetrics::wxAPP_MAIN_Y() {
    return static_cast<int>(Scale(600));
}

int WxMetrics::MainBorderX() {
    const int frame = wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X);
    return frame >= 1 ? 2 * frame : 0;
}

int WxMetrics::MainClientX() {
    return std::max(0, wxAPP_MAIN_X() - MainBorderX());
}

int WxMetrics::wxAPP_MENU_X() {
    return static_cast<int>(static_cast<long long>(wxAPP_MAIN_X()) * 34125 / 100000);
}

int WxMetrics::wxAPP_CONTENT_X() {
    return std::max(0, MainClientX() - wxAPP_MENU_X() + 1);
}

int WxMetrics::ContentClientX() {
    return std::max(0, wxAPP_CONTENT_X() - kContentBorderX);
}

int WxMetrics::wxAPP_NOTE_X() {
    return std::max(0, wxAPP_MENU_X() - kNoteBorderX);
}

int WxMetrics::wxAPP_POPUP_X() {
    return wxAPP_CONTENT_X() + static_cast<int>(Scale(19));
}

int WxMetrics::wxAPP_POPUP_Y() {
    return static_cast<int>(wxAPP_MAIN_Y() * 0.65);
}

int WxMetrics::wxAPP_TOOLBAR_Y() {
    return static_cast<int>(Scale(26));
}

int WxMetrics::wxAPP_CONTROL_Y() {
    return static_cast<int>(Scale(15));
}

int WxMetrics::wxAPP_MENUTASK_Y() {
    return wxAPP_CONTROL_Y();
}

int WxMetrics::wxAPP_CONTEXT_Y() {
    return static_cast<int>(Scale(38));
}

int WxMetrics::wxAPP_FONT_X(int n) {
    return n * static_cast<int>(Scale(8));
}

int WxMetrics::wxAPP_FONT_Y(int n) {
    return n * static_cast<int>(Scale(14));
}

int WxMetrics::wxAPP_CEL_X(int n) {
    const int c = ContentClientX() / 80;
    return c >= 1 ? n * c : 0;
}

int WxMetrics::wxAPP_CEL_Y(int n) {
    return wxAPP_FONT_Y(n);
}

int WxMetrics::wxAPP_FONT2CEL_X(int n) {
    const int cell = wxAPP_CEL_X(1);
    return cell > 0 ? wxAPP_FONT_X(n) / cell : 0;
}
