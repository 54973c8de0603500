#include "engine/views/InputViews.h"

#include <algorithm>

#include "engine/gomref/GomRef.h"
#include "engine/views/NumericFormat.h"
#include "platform/api/ControlFactory.h"

// --- Text fields ---

void ITextView::Create() {
    if (Control()) return;
    BaseView::Create();
    PrepareSizes();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(MakeControl(*factory));
}

void ITextView::PrepareSizes() {
    mMaxChars = CappedByModel(mMaxChars);
    if (mDisplayWidth == 0) mDisplayWidth = std::max(mMaxChars, 1);
}

int ITextView::CappedByModel(int chars) const {
    // The field takes no more than the bound member holds: the model would cut the rest without
    // a word, where the field refuses it and says so.
    const int model = Owner() ? Owner()->InputLength() : 0;
    if (chars == 0 || (model > 0 && model < chars)) return model;
    return chars;
}

PlatformControl* ITextView::MakeControl(ControlFactory& factory) {
    return factory.CreateIText(this, mMaxChars, mDisplayWidth, mInputFilter);
}

void ITextView::Update() {
    ViewOwner* controller = Owner();
    GOMREF* ref = controller ? controller->DataRef() : nullptr;
    if (!ref) return;
    const std::string value = ref->GetValue(nullptr, ValutaBuffer());
    SetText(value.c_str());
}

void ITextView::SetText(const char* text) {
    if (!text) return;
    // The field being edited keeps the raw text. The working copy is not cut: multi-line fields
    // may hold more than a line's worth.
    std::string work = text;
    if (GetCurrentActiveView() != this) FormatDisplay(work);
    BaseView::SetText(work.c_str());
}

void ITextView::UnformatDisplay(std::string& text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

void IMultiView::PrepareSizes() {
    if (mMaxChars == 0) mMaxChars = mDisplayWidth * mLines;
    mMaxChars = CappedByModel(mMaxChars);
}

PlatformControl* IMultiView::MakeControl(ControlFactory& factory) {
    return factory.CreateIMulti(this, mMaxChars, mDisplayWidth, mLines);
}

void ISoFiView::FormatDisplay(std::string& text) {
    text = FormatSofiDisplay(text);
}

void ISoFiView::UnformatDisplay(std::string& text) {
    text = UnformatSofiDisplay(text);
}

PlatformControl* ISoFiView::MakeControl(ControlFactory& factory) {
    return factory.CreateISoFi(this, mMaxChars, mDisplayWidth, 0);
}

PlatformControl* IPasswdView::MakeControl(ControlFactory& factory) {
    return factory.CreateIPasswd(this, mMaxChars, mDisplayWidth, 0);
}

void IPincodeView::PrepareSizes() {
    if (mDisplayWidth == 0) mDisplayWidth = 10;
}

PlatformControl* IPincodeView::MakeControl(ControlFactory& factory) {
    return factory.CreateIPincode(this, mMaxChars, mDisplayWidth, 0);
}

void IDateView::FormatDisplay(std::string& text) {
    text = FormatDateDisplay(text);
}

void IDateView::UnformatDisplay(std::string& text) {
    text = UnformatDateDisplay(text);
}

PlatformControl* IDateView::MakeControl(ControlFactory& factory) {
    return factory.CreateIDate(this, mMaxChars, mDisplayWidth, 0);
}

void IDayMonthView::FormatDisplay(std::string& text) {
    text = FormatDayMonthDisplay(text);
}

void IDayMonthView::UnformatDisplay(std::string& text) {
    text = UnformatDayMonthDisplay(text);
}

PlatformControl* IDayMonthView::MakeControl(ControlFactory& factory) {
    return factory.CreateIDayMonth(this, mMaxChars, mDisplayWidth, 0);
}

void INumberView::PrepareSizes() {
    if (mDisplayWidth == 0) mDisplayWidth = mMaxChars + 1;
}

PlatformControl* INumberView::MakeControl(ControlFactory& factory) {
    return factory.CreateINumber(this, mMaxChars, mDisplayWidth);
}

// --- Numeric fields ---

void INumericView::SetText(const char* text) {
    if (!text) return;
    std::string work = text;
    if (GetCurrentActiveView() != this) {
        UnformatDisplay(work);
        FormatDisplay(work);
    } else {
        FormatEdit(work);
    }
    BaseView::SetText(work.c_str());
}

void INumericView::FormatDisplay(std::string& text) {
    // An empty field stays empty (no value is not the value 0).
    if (text.find_first_not_of(" \t") == std::string::npos) {
        text.clear();
        return;
    }
    text = FormatValueDisplay(text, mNegative, static_cast<int>(mDecimals));
}

void INumericView::UnformatDisplay(std::string& text) {
    text = UnformatValueDisplay(text, mNegative, static_cast<int>(mDecimals));
}

void INumericView::FormatEdit(std::string& text) {
    text = FormatValueEdit(text, mNegative, static_cast<int>(mDigits), static_cast<int>(mDecimals));
}

void INumericView::Init() {
    const int limit = mNegative ? 12 : 13;
    mMaxChars = mMaxChars <= 0 ? 8 : std::min(mMaxChars, limit);
    const int decimals = std::min(static_cast<int>(mDecimals), limit - 1);
    mDecimals = static_cast<unsigned>(decimals);
    const int digits = std::max(1, std::min(mMaxChars, limit - decimals));
    mDigits = static_cast<unsigned>(digits);
    mMaxChars = digits + (decimals > 0 ? decimals + 1 : 0) + (mNegative ? 1 : 0) + (digits - 1) / 3;
    mDisplayWidth = std::max(mDisplayWidth, std::max(digits + decimals, 8) + 1);
}

int INumericView::GetPrintWidth() {
    if (mDisplayWidth == 0) Init();
    int width = (mDigits != 0 ? static_cast<int>(mDigits) : mMaxChars) + 5;
    if (mNegative && width == 18) width = 17;
    if (mDecimals > 0) width += static_cast<int>(mDecimals);
    return width;
}

bool INumericView::MaxDigitsReachedAtPosition(const std::string& text, int position) const {
    return ::MaxDigitsReachedAtPosition(text, position, static_cast<int>(mDigits),
                                        static_cast<int>(mDecimals));
}

PlatformControl* IValueView::MakeControl(ControlFactory& factory) {
    return factory.CreateIValue(this, mMaxChars, mDisplayWidth, mNegative);
}

PlatformControl* IFactorView::MakeControl(ControlFactory& factory) {
    return factory.CreateIFactor(this, mMaxChars, mDisplayWidth, mNegative);
}

void IBalanceView::Init() {
    mDecimals = 0;
    const bool noMaximum = mMaxChars == 0;
    IValueView::Init();
    if (noMaximum) {
        mMaxChars = 11;
        mDigits = 9;
    }
}

bool IBalanceView::Act() {
    return Owner() ? Owner()->Act("Clicked") : true;
}

PlatformControl* IBalanceView::MakeControl(ControlFactory& factory) {
    return factory.CreateIBalance(this, mMaxChars, mDisplayWidth, mNegative);
}

void IPercView::Init() {
    const int scriptWidth = mDisplayWidth;
    INumericView::Init();
    mDisplayWidth = scriptWidth == 0 ? mMaxChars + 1 : std::min(mDisplayWidth, scriptWidth + 1);
}

void IPercView::FormatEdit(std::string& text) {
    text = FormatValueEdit(text, false, static_cast<int>(mDigits), static_cast<int>(mDecimals));
}

PlatformControl* IPercView::MakeControl(ControlFactory& factory) {
    return factory.CreateIPerc(this, mMaxChars, mDisplayWidth);
}

void ValueView::Init() {
    IValueView::Init();
    mNegative = true;
    // A computed amount has room for every value the model holds (a minus and 13 digits before
    // the comma, grouped, and its decimals), so that a total of amounts that each fit their own
    // fields is never refused for the room of the field that shows it.
    constexpr int kModelDigits = 13;
    const int decimals = static_cast<int>(mDecimals);
    const int model = 1 + kModelDigits + (kModelDigits - 1) / 3 + (decimals > 0 ? decimals + 1 : 0);
    mMaxChars = std::max(mMaxChars + 2, model);
}

void ValueView::FormatEdit(std::string& text) {
    const int digits = mDecimals == 0 ? mMaxChars : static_cast<int>(mDigits);
    text = FormatValueEdit(text, mNegative, digits, static_cast<int>(mDecimals));
}

bool ValueView::AcceptFocus() {
    return sAcceptFocus && Control() && Control()->AcceptFocus() && Visible();
}

bool ValueView::ViewOverFlow() {
    return Control() && Control()->ControlOverflow();
}

PlatformControl* ValueView::MakeControl(ControlFactory& factory) {
    return factory.CreateValue(this, mMaxChars, mDisplayWidth);
}
