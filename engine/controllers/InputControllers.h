#pragma once

// The input fields of a screen script: text, multi-line text, citizen number, password, PIN,
// amounts, factors, counts, percentages, dates, day-and-month values, the two parts of a balance
// and the read-only value field. Each decides whether a typed text may be stored (character
// set, length, the model's own validation and a test of its kind), stores it, and says why when
// it refuses. Display width, input length, filter and decimals are kept by the field's view.

#include <string>

#include "engine/controllers/BaseController.h"

class ITextView;
class INumericView;

class ITextController : public BaseController {
public:
    ITextController();
    ~ITextController() override;

    void SetInputLength(int length) override;
    void SetInputFilter(eInputFilter filter) override;
    void SetDisplayWidth(int width) override;
    // The text has a character that survives the conversion to the UNOB repertoire (always true
    // when the application does not convert).
    virtual bool UnobValidate(const char* text);
    // Length, character set, the model's validation, then the parents (null: the view's text).
    bool Validate(const char* text) override;
    // Converts, checks and stores the view's text; the model's refusal brings the field back to
    // the stored value.
    bool SaveModification() override;

    // Prints the value in the field's display form (see the .cpp for the kinds).
    bool Print(PrintPanel* panel, int& count, int& filled) override;
    int PrintValueFields() override { return HasGomDataRef() ? 1 : 0; }

    // The text fits the view's input length; when not, out (when given) receives it cut.
    bool ValidateLength(const char* text, std::string* out) const;

    int GetDisplayWidth() const;
    eInputFilter GetInputFilter() const;
    // The input length the script gave (the view's maximum number of characters).
    int GetMaxInputChars() const;

protected:
    // For fields that make their own view.
    struct NoView {};
    explicit ITextController(NoView) {}
    ITextView* TextView() const;
    // The common validation and then the kind's test on the same text; refuse queues number
    // (only when nothing is queued yet when onlyFirst is set).
    bool ValidateKind(const char* text, bool (*test)(const char*), int number, bool onlyFirst,
                      bool afterFailure);
    // Puts the corrected text into the field's control and marks it modified.
    void ShowCorrected(const std::string& text);

    // How a kind prints its value.
    enum class PrintForm { Text, Amount, Factor, Percentage, Never };
    virtual PrintForm GetPrintForm() const { return PrintForm::Text; }
};

// A field of numbers with decimals.
class INumericController : public ITextController {
public:
    // A number of decimals above 0 is kept by the view; 0 or less is ignored.
    void SetDecimals(int decimals) override;
    int GetDecimals() const;

protected:
    using ITextController::ITextController;
    INumericView* NumericView() const;
};

class IMultiController : public ITextController {
public:
    explicit IMultiController(int lines);
    void SetLines(int lines);
    int GetLines() const;
};

class ISoFiController : public ITextController {
public:
    ISoFiController();
    bool Validate(const char* text) override;
};

class IPasswdController : public ITextController {
public:
    IPasswdController();
    bool UnobValidate(const char*) override { return true; }

protected:
    using ITextController::ITextController;
    PrintForm GetPrintForm() const override { return PrintForm::Never; }
};

class IPincodeController : public IPasswdController {
public:
    IPincodeController();
    bool Validate(const char* text) override;
};

// An amount; signAllowed: the script wrote "-" after the keyword.
class IValueController : public INumericController {
public:
    explicit IValueController(bool signAllowed);
    bool IsSignAllowed() const;
    bool Validate(const char* text) override;

protected:
    IValueController(NoView tag) : INumericController(tag) {}
    PrintForm GetPrintForm() const override { return PrintForm::Amount; }
};

// The read-only value field (keyword "bedrag").
class ValueController : public IValueController {
public:
    ValueController();
    bool Validate(const char* text) override;
};

class IFactorController : public INumericController {
public:
    explicit IFactorController(bool signAllowed);
    bool IsSignAllowed() const;
    bool Validate(const char* text) override;

protected:
    PrintForm GetPrintForm() const override { return PrintForm::Factor; }
};

class INumberController : public ITextController {
public:
    INumberController();
    bool Validate(const char* text) override;
};

class IPercController : public INumericController {
public:
    IPercController();
    bool Validate(const char* text) override;

protected:
    PrintForm GetPrintForm() const override { return PrintForm::Percentage; }
};

// One part of a balance: left for "iverdeell", right for "iverdeelr". It registers with its
// balance group when its view is made; a click and leaving the field let the group calculate.
class IBalanceController : public IValueController {
public:
    explicit IBalanceController(bool left);
    bool IsLeft() const { return mLeft; }
    void CreateView() override;
    bool Validate(const char* text) override;
    bool Act(const char* text) override;
    using IValueController::Act;
    bool SaveModification() override;

private:
    class BalanceGroupController* Group() const;

    bool mLeft;
    bool mRegistered = false;
};

// A date inside a period group does not pass a stored value on (the group checks the pair);
// a date on its own passes it on like every field, so that the screen shows at once what
// depends on it (the next question of a chain, a check).
class IDateController : public ITextController {
public:
    IDateController();
    bool Act(BaseController* from) override;
    using ITextController::Act;
};

class IDayMonthController : public ITextController {
public:
    IDayMonthController();
    bool Act(BaseController* from) override;
    using ITextController::Act;
};
