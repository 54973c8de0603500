#pragma once

#include "platform/controls/WxNumericIText.h"

// Amount field: a numeric field with the currency symbol drawn in a strip at its left.
class WxControlIValue : public WxNumericIText {
public:
    explicit WxControlIValue(bool negValue) : WxNumericIText(negValue) {}

    using WxControlIText::Create;
    bool Create(ControlListener* view, int maxChar, int columns, long style);

    void SetText(const char* text) override;
    bool doCalcTimer() override { return true; }
    wxRect GetWindowRect() override;
    void doCustomPaint(wxDC& dc) override;
    void CreateSize(wxPoint* position, wxSize* size, int columns, int rows) override;

    // Width of the symbol strip: the euro bitmap's width plus 2, measured once.
    static int _dxBorder;

protected:
    // The tooltip text of an amount field for its view's digits and decimals.
    std::string AmountToolTip();
};

// Factor field: sized and indented as an amount field, without a symbol.
class WxControlIFactor : public WxControlIValue {
public:
    explicit WxControlIFactor(bool negValue) : WxControlIValue(negValue) {}
    bool Create(ControlListener* view, int maxChar, int columns, long style);
    void doCustomPaint(wxDC& dc) override;
};

// Balance amount: an amount field that never takes a minus sign and is greyed out, with its
// label, when disabled.
class WxControlIBalance : public WxControlIValue {
public:
    WxControlIBalance() : WxControlIValue(false) {}
    bool Create(ControlListener* view, int maxChar, int columns, long style) {
        return WxControlIValue::Create(view, maxChar, columns, style);
    }
    void Show() override { WxPlatformControl::Show(); }
    void Hide() override { WxPlatformControl::Hide(); }
    void Enable() override { WxPlatformControl::Enable(); }
    void Disable() override { WxPlatformControl::Disable(); }
    bool SetView(ControlListener* view) override { return WxPlatformControl::SetView(view); }
};

// Percentage field: no minus sign, the percent sign drawn in a strip at its right.
class WxControlIPerc : public WxNumericIText {
public:
    WxControlIPerc() : WxNumericIText(false) {}
    using WxControlIText::Create;
    bool Create(ControlListener* view, int maxChar, int columns, bool unused);

    bool doCalcTimer() override { return true; }
    wxRect GetWindowRect() override;
    void doCustomPaint(wxDC& dc) override;

    static int _dxBorder;
};

// "N cijfer" or "N cijfers", as the tooltips count digits.
std::string DigitCount(int count);
// The digits part of a numeric tooltip: ", maximaal N cijfer(s)" and, with decimals,
// " voor de komma en D cijfer(s) achter de komma".
std::string DigitsToolTip(int digits, int decimals);
