#include "WxTypedFields.h"

#include "PlatformHost.h"
#include "WxAmountFields.h"

namespace {

// The tooltip of the citizen-number field.
constexpr int kSoFiToolTip = 1301;

}  // namespace

bool WxControlINumber::Create(BaseView* view, int maxChar, int columns, bool) {
    if (!WxControlIText::Create(view, maxChar, columns == 0 ? maxChar : columns, 1,
                                eInputFilterDigit, wxTE_RIGHT))
        return false;
    SetFieldToolTip("Numeriek invoerveld, maximaal " + DigitCount(maxChar));
    return true;
}

bool WxControlIDate::Create(BaseView* view, int, int maxChar, int columns) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterDigit, 0)) return false;
    const std::string mask = maxChar == 4 ? "ddmm" : "ddmmjjjj";
    SetFieldToolTip("Datum invoerveld, " + std::to_string(maxChar) + " cijfers " + mask);
    SetHint(mask);
    return true;
}

bool WxControlIPincode::Create(BaseView* view, int, int maxChar, int columns) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterDigit, wxTE_PASSWORD))
        return false;
    SetFieldToolTip("Pincode invoerveld, " + std::to_string(maxChar) + "-cijferige code");
    return true;
}

bool WxControlISoFi::Create(BaseView* view, int, int maxChar, int columns) {
    if (!WxControlIText::Create(view, maxChar, columns, 1, eInputFilterDigit, 0)) return false;
    const char* tip = PlatformHost::get().GetMelding(kSoFiToolTip, nullptr);
    SetFieldToolTip(tip ? tip : "");
    return true;
}
