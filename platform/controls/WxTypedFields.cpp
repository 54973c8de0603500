#include "platform/controls/WxTypedFields.h"

#include <algorithm>

#include "platform/api/PlatformHost.h"
#include "platform/controls/WxAmountFields.h"

namespace {

// The tooltip of the citizen-number field.
constexpr int kSoFiToolTip = 1301;

}  // namespace

bool WxControlINumber::Create(ControlListener* view, int maxChar, int columns, bool) {
    if (!WxControlIText::Create(view, maxChar, columns == 0 ? maxChar : columns, 1,
                                eInputFilterDigit, wxTE_RIGHT))
        return false;
    SetFieldToolTip("Numeriek invoerveld, maximaal " + DigitCount(maxChar));
    return true;
}

bool WxControlIDate::Create(ControlListener* view, int, int maxChar, int columns) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterDigit, 0)) return false;
    const std::string mask = maxChar == 4 ? "ddmm" : "ddmmjjjj";
    SetFieldToolTip("Datum invoerveld, " + std::to_string(maxChar) + " cijfers " + mask);
    SetHint(mask);
    return true;
}

bool WxControlIPincode::Create(ControlListener* view, int, int maxChar, int columns) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterDigit, wxTE_PASSWORD))
        return false;
    // The mask characters are wider than digits: the field grows until the whole code shows
    // masked, so that the user can count the digits typed.
    const wxString masked(wxUniChar(0x25CF), static_cast<size_t>(std::max(maxChar, 1)));
    // Two pixels more for the caret after the last digit.
    const int wanted = GetSizeFromTextSize(GetTextExtent(masked).x + 2).x;
    if (GetSize().x < wanted) {
        SetSize(wanted, -1);
        SetMinSize(wxSize(wanted, GetMinSize().y));
    }
    SetFieldToolTip("Pincode invoerveld, " + std::to_string(maxChar) + "-cijferige code");
    return true;
}

bool WxControlISoFi::Create(ControlListener* view, int, int maxChar, int columns) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterDigit, 0)) return false;
    const char* tip = PlatformHost::get().GetMelding(kSoFiToolTip, nullptr);
    SetFieldToolTip(tip ? tip : "");
    return true;
}
