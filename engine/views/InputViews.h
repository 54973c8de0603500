#pragma once

// The views of the input fields: text, multi-line text, citizen number, password, PIN, date,
// day and month, count, and the numeric fields (amounts, factors, balance parts, percentages and
// the read-only value field). Each makes its own input control and knows the display form of its
// values: the control shows the formatted text, GetText gives it back without the formatting.

#include <string>

#include "engine/views/BaseView.h"

class ControlFactory;

class ITextView : public BaseView {
public:
    explicit ITextView(ViewOwner* controller) : BaseView(controller) {}

    // Fixes the sizes, then asks the factory for the control (after the positioning step).
    void Create() override;
    // Shows the bound value.
    void Update() override;
    // The display form unless this field is being edited (then the raw text).
    void SetText(const char* text) override;
    bool SupportFocus() override { return true; }
    // Trailing spaces are removed.
    void UnformatDisplay(std::string& text) override;

    void SetDisplayWidth(int width) { mDisplayWidth = width; }
    int GetDisplayWidth() const { return mDisplayWidth; }
    void SetInputFilter(eInputFilter filter) { mInputFilter = filter; }
    eInputFilter GetInputFilter() const { return mInputFilter; }
    void setMaxInputChars(int chars) { mMaxChars = chars; }
    int getMaxInputChars() const { return mMaxChars; }

protected:
    // The sizes before the control is made: a maximum of 0, or one above the bound member's
    // length, takes that length; a width of 0 the maximum (at least 1).
    virtual void PrepareSizes();
    virtual PlatformControl* MakeControl(ControlFactory& factory);
    // The given maximum, or the bound text member's length where that is smaller (or the
    // maximum is 0).
    int CappedByModel(int chars) const;

    int mDisplayWidth = 0;
    eInputFilter mInputFilter = eInputFilterNone;
    int mMaxChars = 0;
};

class IMultiView : public ITextView {
public:
    explicit IMultiView(ViewOwner* controller) : ITextView(controller) {
        mDisplayWidth = 1;
        mMaxChars = 0;
    }
    void SetLines(int lines) { mLines = lines; }
    int GetLines() const { return mLines; }

protected:
    void PrepareSizes() override;
    PlatformControl* MakeControl(ControlFactory& factory) override;

private:
    int mLines = 1;
};

// Citizen number: nine digits shown as "1234.56.789".
class ISoFiView : public ITextView {
public:
    explicit ISoFiView(ViewOwner* controller) : ITextView(controller) {
        mMaxChars = 9;
        mDisplayWidth = 11;
    }
    void FormatDisplay(std::string& text) override;
    void UnformatDisplay(std::string& text) override;

protected:
    void PrepareSizes() override {}
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

class IPasswdView : public ITextView {
public:
    explicit IPasswdView(ViewOwner* controller) : ITextView(controller) {
        mMaxChars = 8;
        mDisplayWidth = 8;
    }

protected:
    void PrepareSizes() override {}
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

class IPincodeView : public IPasswdView {
public:
    explicit IPincodeView(ViewOwner* controller) : IPasswdView(controller) {
        mMaxChars = 5;
        mDisplayWidth = 5;
    }

protected:
    void PrepareSizes() override;
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

// Date: "ddmmjjjj" shown as "dd-mm-jjjj".
class IDateView : public ITextView {
public:
    explicit IDateView(ViewOwner* controller) : ITextView(controller) {
        mMaxChars = 8;
        mDisplayWidth = 10;
    }
    void FormatDisplay(std::string& text) override;
    void UnformatDisplay(std::string& text) override;

protected:
    void PrepareSizes() override {}
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

// Day and month: "ddmm" shown as "dd-mm".
class IDayMonthView : public ITextView {
public:
    explicit IDayMonthView(ViewOwner* controller) : ITextView(controller) {
        mMaxChars = 4;
        mDisplayWidth = 5;
    }
    void FormatDisplay(std::string& text) override;
    void UnformatDisplay(std::string& text) override;

protected:
    void PrepareSizes() override {}
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

class INumberView : public ITextView {
public:
    using ITextView::ITextView;

protected:
    void PrepareSizes() override;
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

// The numeric fields: "." groups the thousands, "," comes before the decimals.
class INumericView : public ITextView {
public:
    using ITextView::ITextView;

    // Display form when not being edited, edit form while it has the focus.
    void SetText(const char* text) override;
    void FormatDisplay(std::string& text) override;
    void UnformatDisplay(std::string& text) override;
    // Fixes maximum characters, decimals, integer digits and display width from the script's
    // settings.
    virtual void Init();
    // The width of the printed value.
    virtual int GetPrintWidth();
    // The edit form of the text.
    virtual void FormatEdit(std::string& text);
    // Whether a digit typed at position still fits (the platform's key filter asks).
    bool MaxDigitsReachedAtPosition(const std::string& text, int position) const;

    // What the number field's control asks while the number is typed.
    void NumericFormatEdit(std::string& text) override { FormatEdit(text); }
    bool NumericDigitFits(const std::string& text, int position) override {
        return MaxDigitsReachedAtPosition(text, position);
    }
    int NumericDigits() override { return static_cast<int>(GetDigits()); }
    int NumericDecimals() override { return static_cast<int>(GetDecimals()); }

    void SetNegativeValue(bool allowed) { mNegative = allowed; }
    bool IsNegativeValue() const { return mNegative; }
    void SetDigits(unsigned digits) { mDigits = digits; }
    unsigned GetDigits() const { return mDigits; }
    void SetDecimals(unsigned decimals) { mDecimals = decimals; }
    unsigned GetDecimals() const { return mDecimals; }

protected:
    void PrepareSizes() override { Init(); }

    bool mNegative = false;
    unsigned mDigits = 0;
    unsigned mDecimals = 0;
};

class IValueView : public INumericView {
public:
    using INumericView::INumericView;

protected:
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

class IFactorView : public IValueView {
public:
    using IValueView::IValueView;

protected:
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

// One of the two amounts of a balance group: whole amounts, nine digits by default.
class IBalanceView : public IValueView {
public:
    using IValueView::IValueView;

    void Init() override;
    int GetPrintWidth() override { return IValueView::GetPrintWidth() - 1; }
    // A change of the amount: the controller's Act with "Clicked".
    bool Act() override;
    void SetBalance(bool balance) { mBalance = balance; }
    bool IsBalance() const { return mBalance; }

protected:
    PlatformControl* MakeControl(ControlFactory& factory) override;

private:
    bool mBalance = true;
};

class IPercView : public INumericView {
public:
    using INumericView::INumericView;

    void Init() override;
    void FormatEdit(std::string& text) override;

protected:
    PlatformControl* MakeControl(ControlFactory& factory) override;
};

// The read-only amount of a computed value.
class ValueView : public IValueView {
public:
    using IValueView::IValueView;

    void Init() override;
    void FormatEdit(std::string& text) override;
    // Only while value fields take the focus (screen-reader mode).
    bool AcceptFocus() override;
    bool ViewOverFlow() override;

    static void SetAcceptFocus(bool accept) { sAcceptFocus = accept; }

protected:
    PlatformControl* MakeControl(ControlFactory& factory) override;

private:
    static inline bool sAcceptFocus = false;
};
