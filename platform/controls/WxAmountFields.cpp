#include "platform/controls/WxAmountFields.h"

#include <wx/dc.h>

#include "platform/WxFactory.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/ControlBitmaps.h"

int WxControlIValue::_dxBorder = 0;
int WxControlIPerc::_dxBorder = 0;

namespace {

// The digits before the decimal comma and the decimals the field's element allows.
int Digits(ControlListener* view) {
    return view ? view->NumericDigits() : 0;
}
int Decimals(ControlListener* view) {
    return view ? view->NumericDecimals() : 0;
}

// Messages of the amount tooltip: without decimals, with decimals, the end without decimals.
constexpr int kAmountWhole = 1302;
constexpr int kAmountDecimals = 1303;
constexpr int kAmountWholeEnd = 1305;

std::string melding(int number) {
    const char* text = PlatformHost::get().GetMelding(number, nullptr);
    return text ? text : "";
}

int stripWidth(const wxBitmap& bitmap) {
    return bitmap.IsOk() ? bitmap.GetWidth() + 2 : 2;
}

}  // namespace

std::string DigitCount(int count) {
    return std::to_string(count) + (count > 1 ? " cijfers" : " cijfer");
}

std::string DigitsToolTip(int digits, int decimals) {
    std::string tip = ", maximaal " + DigitCount(digits);
    if (decimals > 0) tip += " voor de komma en " + DigitCount(decimals) + " achter de komma";
    return tip;
}

// --- Amount ---

bool WxControlIValue::Create(ControlListener* view, int maxChar, int columns, long style) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterNone, style | wxTE_RIGHT))
        return false;
    SetFieldToolTip(AmountToolTip());
    return true;
}

std::string WxControlIValue::AmountToolTip() {
    const int digits = Digits(view_);
    const int decimals = Decimals(view_);
    std::string tip = "Bedrag invoerveld";
    tip += melding(decimals > 0 ? kAmountDecimals : kAmountWhole);
    if (mNegValue) tip += ", mag negatief zijn";
    tip += ", maximaal " + DigitCount(digits);
    if (decimals > 0)
        tip += " voor de komma en " + DigitCount(decimals) + " achter de komma";
    else
        tip += melding(kAmountWholeEnd);
    return tip;
}

void WxControlIValue::CreateSize(wxPoint* position, wxSize* size, int columns, int rows) {
    WxPen& pen = *WxFactory::pen;
    pen.SetX(pen.GetX() + WxMetrics::wxAPP_FONT2CEL_X(WxMetrics::wxAPP_CEL_X(1)) + 1);
    WxControlIText::CreateSize(position, size, columns, rows);
    size->SetWidth(WxMetrics::wxAPP_CEL_X(columns + 1) + 12);
}

void WxControlIValue::SetText(const char* text) {
    WxNumericIText::SetText(text);
    Refresh();
}

wxRect WxControlIValue::GetWindowRect() {
    if (_dxBorder == 0) _dxBorder = stripWidth(CurrencyBitmap("EUR"));
    wxRect rect = WxControlIText::GetWindowRect();
    rect.x -= _dxBorder;
    rect.width += _dxBorder;
    return rect;
}

void WxControlIValue::doCustomPaint(wxDC& dc) {
    if (IsVisible()) {
        const wxRect rect = GetWindowRect();
        const wxBitmap symbol = CurrencyBitmap(view_ ? view_->CurrencyCode() : "EUR");
        dc.SetClippingRegion(rect.x, rect.y, _dxBorder, rect.height);
        if (symbol.IsOk())
            dc.DrawBitmap(symbol, rect.x + 1, rect.y + (rect.height - symbol.GetHeight()) / 2 - 1,
                          true);
        dc.DestroyClippingRegion();
    }
    WxControlIText::doCustomPaint(dc);
}

// --- Factor ---

bool WxControlIFactor::Create(ControlListener* view, int maxChar, int columns, long style) {
    if (!WxControlIValue::Create(view, maxChar, columns, style)) return false;
    std::string tip = "Factor invoerveld";
    if (mNegValue) tip += ", mag negatief zijn";
    tip += DigitsToolTip(Digits(view_), Decimals(view_));
    SetFieldToolTip(tip);
    return true;
}

void WxControlIFactor::doCustomPaint(wxDC& dc) {
    WxControlIText::doCustomPaint(dc);
}

// --- Percentage ---

bool WxControlIPerc::Create(ControlListener* view, int maxChar, int columns, bool) {
    if (!WxControlIText::Create(view, maxChar, columns == 0 ? maxChar : columns, 1,
                                eInputFilterNone, wxTE_RIGHT))
        return false;
    SetFieldToolTip("Percentage invoerveld" + DigitsToolTip(Digits(view_), Decimals(view_)));
    return true;
}

wxRect WxControlIPerc::GetWindowRect() {
    if (_dxBorder == 0) _dxBorder = stripWidth(PercentBitmap());
    wxRect rect = WxControlIText::GetWindowRect();
    rect.width += _dxBorder;
    return rect;
}

void WxControlIPerc::doCustomPaint(wxDC& dc) {
    if (IsVisible()) {
        const wxRect rect = GetWindowRect();
        const wxBitmap sign = PercentBitmap();
        const int left = rect.GetRight() + 1 - _dxBorder;
        dc.SetClippingRegion(left, rect.y, _dxBorder, rect.height);
        if (sign.IsOk())
            dc.DrawBitmap(sign, rect.GetRight() + 1 - sign.GetWidth(),
                          rect.y + (rect.height - sign.GetHeight()) / 2, true);
        dc.DestroyClippingRegion();
    }
    WxControlIText::doCustomPaint(dc);
}
