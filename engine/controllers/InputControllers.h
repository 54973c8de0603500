#pragma once

// The input fields of a screen script: text, multi-line text, citizen number, password, PIN,
// amounts, factors, counts, percentages, dates, day-and-month values, the two parts of a balance
// and the read-only value field.
//
// This file holds what building a tree from a script needs (classes, constructor arguments and
// the attributes the script sets); the validation and storing of typed text build on it.

#include "BaseController.h"

class ITextController : public BaseController {
public:
    ITextController();
    ~ITextController() override;

    void SetInputLength(int length) override { mMaxInputChars = length; }
    void SetInputFilter(eInputFilter filter) override { mInputFilter = filter; }
    void SetDisplayWidth(int width) override { mDisplayWidth = width; }
    virtual bool UnobValidate(const char* text) { return true; }

    int GetDisplayWidth() const { return mDisplayWidth; }
    eInputFilter GetInputFilter() const { return mInputFilter; }
    // The input length the script gave (the view's maximum number of characters).
    int GetMaxInputChars() const { return mMaxInputChars; }

protected:
    // Stand-in: these belong to the field's view and stay here until it exists.
    int32_t mDisplayWidth = 0;
    eInputFilter mInputFilter = eInputFilterNone;
    int32_t mMaxInputChars = 0;
};

// A field of numbers with decimals.
class INumericController : public ITextController {
public:
    // A number of decimals above 0 is kept; 0 or less is ignored.
    void SetDecimals(int decimals) override {
        if (decimals > 0) mDecimals = decimals;
    }
    int GetDecimals() const { return mDecimals; }

protected:
    int32_t mDecimals = 0;  // stand-in: the view's
};

class IMultiController : public ITextController {
public:
    explicit IMultiController(int lines);
    void SetLines(int lines) { mLines = lines; }
    int GetLines() const { return mLines; }

protected:
    int32_t mLines;  // stand-in: the view's
};

class ISoFiController : public ITextController {};

class IPasswdController : public ITextController {
public:
    bool UnobValidate(const char*) override { return true; }
};

class IPincodeController : public IPasswdController {};

// An amount; signAllowed: the script wrote "-" after the keyword.
class IValueController : public INumericController {
public:
    explicit IValueController(bool signAllowed) : mSignAllowed(signAllowed) {}
    bool IsSignAllowed() const { return mSignAllowed; }

protected:
    bool mSignAllowed;  // stand-in: the view's
};

// The read-only value field (keyword "bedrag").
class ValueController : public IValueController {
public:
    ValueController() : IValueController(false) {}
};

class IFactorController : public INumericController {
public:
    explicit IFactorController(bool signAllowed) : mSignAllowed(signAllowed) {}
    bool IsSignAllowed() const { return mSignAllowed; }

protected:
    bool mSignAllowed;  // stand-in: the view's
};

class INumberController : public ITextController {};

class IPercController : public INumericController {};

// One part of a balance: left for "iverdeell", right for "iverdeelr".
class IBalanceController : public IValueController {
public:
    explicit IBalanceController(bool left) : IValueController(false), mLeft(left) {}
    bool IsLeft() const { return mLeft; }

protected:
    bool mLeft;  // stand-in: the view's
};

class IDateController : public ITextController {
public:
    bool Act(BaseController*) override { return true; }
};

class IDayMonthController : public ITextController {
public:
    bool Act(BaseController*) override { return true; }
};
