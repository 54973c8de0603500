/*
 * Checks, stores and prints the text of input fields. A save normally starts in SaveModification,
 * which converts the view's text to the model's code page, checks its length, calls the virtual
 * Validate and hands the text to the model; when the model declines, the field shows the stored
 * value again. The kinds differ mainly in the view they install and the test they give to
 * ValidateKind. Refusals go to the shared MessageStack, whose count several checks read to avoid a
 * second message for one mistake. Width, length, filter and decimals live in the view, so a
 * constructor must install it before a setter has effect.
 */
#include "engine/controllers/InputControllers.h"

#include <cctype>
#include <memory>

#include "engine/appl/Appl.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/PrintPanel.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/InputViews.h"
#include "engine/views/NumericFormat.h"
#include "platform/api/PlatformControl.h"
#include "runtime/text/Messages.h"
#include "runtime/text/TextEncoding.h"
#include "runtime/values/EString.h"

namespace {

// Messages of the input fields.
constexpr int kMeldingSofi = 1000;
constexpr int kMeldingGetal = 1013;
constexpr int kMeldingTekens = 1017;
constexpr int kMeldingTeLang = 1018;
constexpr int kMeldingTekenset = 1020;
constexpr int kMeldingOverloop1 = 2410;
constexpr int kMeldingOverloop2 = 2411;
constexpr int kMeldingOverloop3 = 2412;
// The same, naming the field ("%s").
constexpr int kMeldingOverloopVeld = 16333;

// A citizen number is tested on at most this many characters.
constexpr size_t kSofiTestLength = 11;

// Amounts and factors share this test, so a number outside the input range is refused with the
// same message as a text that is no number.
bool IsAmountText(const char* text) {
    return GOMREF::IsStringNumeric(text) && GOMREF::IsInInputRange(text);
}

// The caption of a field: the text of the last label with text before it in its group (the
// label at the start of its row), without surrounding blanks; empty when there is none.
std::string CaptionOf(const BaseController* field) {
    const BaseController* parent = field->GetParent();
    const BaseControllerList* siblings = parent ? parent->GetSubControllers() : nullptr;
    std::string caption;
    // Siblings are walked in order up to the field itself, and each label with text replaces the
    // one before it, so the nearest preceding label wins. A blank label does not erase a caption
    // already found.
    for (int i = 0; siblings && i < siblings->Count(); ++i) {
        const BaseController* sibling = siblings->GetItem(i);
        if (sibling == field) break;
        if (!dynamic_cast<const LabelController*>(sibling)) continue;
        const std::string text = sibling->GetText() ? sibling->GetText() : "";
        const size_t first = text.find_first_not_of(" \t");
        // For "  Loon  " the first non-blank is at 2 and the last at 5, so 4 characters are taken
        // from position 2: "Loon".
        if (first != std::string::npos)
            caption = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    }
    return caption;
}

}  // namespace

// --- Text fields ---

ITextController::ITextController() {
    SetView(std::make_unique<ITextView>(this));
}

ITextController::~ITextController() = default;

// Gives null when there is no view or it is of another kind; the setters then do nothing and the
// getters return a default, so callers here test the result.
ITextView* ITextController::TextView() const {
    return dynamic_cast<ITextView*>(View());
}

void ITextController::SetInputLength(int length) {
    if (ITextView* view = TextView()) view->setMaxInputChars(length);
}

void ITextController::SetInputFilter(eInputFilter filter) {
    if (ITextView* view = TextView()) view->SetInputFilter(filter);
}

void ITextController::SetDisplayWidth(int width) {
    if (ITextView* view = TextView()) view->SetDisplayWidth(width);
}

int ITextController::GetDisplayWidth() const {
    ITextView* view = TextView();
    return view ? view->GetDisplayWidth() : 0;
}

eInputFilter ITextController::GetInputFilter() const {
    ITextView* view = TextView();
    return view ? view->GetInputFilter() : eInputFilterNone;
}

int ITextController::GetMaxInputChars() const {
    ITextView* view = TextView();
    return view ? view->getMaxInputChars() : 0;
}

// Refuses a text that is nothing but white space after conversion. An empty or null text passes,
// so clearing a field is not stopped here.
bool ITextController::UnobValidate(const char* text) {
    CAppl* appl = CAppl::getAppl();
    if (!appl || !appl->UNOBConversie() || !text || !*text) return true;
    for (const char* p = text; *p; ++p) {
        // The casts to unsigned char matter: a negative char passed to isspace is undefined
        // behaviour. Bytes from 0x80 up count as visible without asking isspace, whose answer for
        // them depends on the locale.
        const unsigned char c =
            static_cast<unsigned char>(etConvertToUNOB(static_cast<unsigned char>(*p)));
        if (c >= 0x80 || !std::isspace(c)) return true;
    }
    return false;
}

// An input length of 0 or less means no limit. With length 5, "123456" gives false and puts
// "12345" in out; a text of exactly 5 bytes passes and out is left untouched.
bool ITextController::ValidateLength(const char* text, std::string* out) const {
    const int length = GetMaxInputChars();
    if (!text || !*text || length <= 0) return true;
    const std::string value = text;
    if (value.size() <= static_cast<size_t>(length)) return true;
    if (out) *out = value.substr(0, static_cast<size_t>(length));
    return false;
}

// Does nothing while the field has no control of its own. The modified mark makes the corrected
// text count as a change by the user that still has to be saved.
void ITextController::ShowCorrected(const std::string& text) {
    PlatformControl* control = View() ? View()->GetOwnControl() : nullptr;
    if (!control) return;
    control->SetText(text.c_str());
    if (!control->IsModified()) control->SetDirty(true);
}

// The checks stop at the first failure, from the field's own rules outward to the model and then
// the parents.
bool ITextController::Validate(const char* text) {
    const std::string value =
        text ? std::string(text) : std::string(View() ? View()->GetText() : "");
    std::string cut;
    if (!ValidateLength(value.c_str(), &cut)) {
        // The message is held back when another is already waiting, but the text is still cut on
        // screen and the result is still false.
        if (MessageStack::getMessageCount() == 0) QueueMelding(eMsgError, kMeldingTeLang, this);
        ShowCorrected(cut);
        return false;
    }
    if (!UnobValidate(value.c_str())) {
        QueueMelding(eMsgError, kMeldingTekenset, this);
        return false;
    }
    if (GOMREF* ref = GetGomDataRef(); ref && !ref->Validate(value.c_str(), this)) return false;
    BaseController* parent = GetParent();
    // The parent gets the original pointer and not the copy, so a null argument reaches it as
    // null.
    return parent ? parent->Validate(text) : true;
}

// Lets a kind add its own test to the common checks. With afterFailure the test also runs after
// those have failed, which allows a second message; onlyFirst then suppresses it when one is
// already queued. An amount that is both too long and not numeric thus gives just the length
// message.
bool ITextController::ValidateKind(const char* text, bool (*test)(const char*), int number,
                                   bool onlyFirst, bool afterFailure) {
    // The qualified name bypasses virtual dispatch. The kinds' Validate overrides call this
    // method, so a virtual call here would recurse without end.
    const bool common = ITextController::Validate(text);
    if (!common && !afterFailure) return false;
    const std::string value =
        text ? std::string(text) : std::string(View() ? View()->GetText() : "");
    // Returns common and not true: passing the kind's test must not undo an earlier failure.
    if (test(value.c_str())) return common;
    if (!onlyFirst || MessageStack::getMessageCount() == 0) QueueMelding(eMsgError, number, this);
    return false;
}

bool ITextController::SaveModification() {
    if (!View()) return false;
    // The member's own maximum length bounds the text, never a fixed buffer. A text that does
    // not convert unchanged to the model's code page (a tab, a character outside it) is refused
    // and shown as it would be kept.
    const std::string shown = View()->GetText();
    const std::string text = DisplayToModelText(shown);
    if (text != shown) {
        QueueMelding(eMsgError, kMeldingTekens, this);
        ShowCorrected(text);
        return false;
    }
    std::string cut;
    // Validate repeats this check but is silent when a message is already queued. Here the message
    // is queued regardless, and the return keeps Validate from running on a text that is too long.
    if (!ValidateLength(text.c_str(), &cut)) {
        QueueMelding(eMsgError, kMeldingTeLang, this);
        ShowCorrected(cut);
        return false;
    }
    // This call is virtual, so the test of the field's kind runs before anything reaches the
    // model.
    if (!Validate(text.c_str())) return false;
    // The view is read again because the model's validation receives this controller; what the
    // field holds after validation is what gets stored.
    const std::string stored = DisplayToModelText(View()->GetText());
    if (SetGomDataRefValue(stored.c_str(), true)) return true;
    // The model kept its value (a change of a sent return that the user declined): the field
    // shows that value again and holds no change of its own, so leaving the screen or the
    // program has nothing to keep and does not ask again.
    Update();
    if (View()) {
        View()->Update();
        // Cleared after both updates, so a modified mark set while the old value is put back does
        // not remain.
        if (PlatformControl* control = View()->GetOwnControl()) control->SetDirty(false);
    }
    return false;
}

// Returns false when nothing was printed, which includes hidden fields and empty amounts.
bool ITextController::Print(PrintPanel* panel, int& count, int& filled) {
    GOMREF* ref = GetGomDataRef();
    if (!panel || !ref || !View()) return false;
    // Counted before the visibility and print form tests, so a hidden field or a password with a
    // data reference still adds to the totals.
    ++count;
    if (ref->HasValue()) ++filled;
    const PrintForm form = GetPrintForm();
    if (!GomVisible() || form == PrintForm::Never) return false;
    char currency[4] = "";
    char printChar = '\0';
    std::string text = ref->GetValue(nullptr, currency, &printChar);
    const int width = GetDisplayWidth();
    auto* numeric = dynamic_cast<INumericView*>(View());
    if (numeric && text.find_first_not_of(" \t") != std::string::npos) {
        // A printout shows the value the model holds, with its sign: whether a field takes a
        // minus sign is a rule for typing, and the view of a printed field is never made, so its
        // flag is not even set for a computed amount (which may be negative).
        text = FormatValueDisplay(text, true, static_cast<int>(numeric->GetDecimals()));
    } else {
        View()->FormatDisplay(text);
    }
    auto padded = [&text](int size) {
        // Pads on the left so that numbers line up on their right edge: "1.234" padded to 12 gets
        // seven blanks in front. A longer text is left whole.
        if (static_cast<int>(text.size()) < size)
            text.insert(0, static_cast<size_t>(size) - text.size(), ' ');
    };
    switch (form) {
        case PrintForm::Amount: {
            // Without an amount the field prints nothing: no currency sign standing alone.
            if (text.find_first_not_of(" \t") == std::string::npos) return false;
            // One less than the print width, because the currency symbol takes the first column
            // and the text starts one column further. A print width of 15 pads to 14; a print
            // width of 10 gives 9, which the minimum raises to 12.
            padded(std::max(numeric ? numeric->GetPrintWidth() - 1 : 0, 12));
            if (!panel->PrintCurrencySymbol(currency, printChar, GetRow(), GetColumn(), 1))
                return false;
            return panel->PrintText(text.c_str(), GetRow(), GetColumn() + 1, width, eTextAlignLeft,
                                    0, false);
        }
        case PrintForm::Factor:
            padded(std::max(numeric ? numeric->GetPrintWidth() : 0, 11));
            break;
        case PrintForm::Percentage:
            text += "%";
            break;
        default: {
            // A text wraps within its column (a long name or description is not cut where the
            // next column starts); the elements beside it stay on its first line.
            Cursor* cursor = panel->getCursor();
            // Must be read before printing: a cursor row that is higher afterwards is the sign
            // that the text wrapped, for example from row 4 to row 6.
            const int before = cursor->getRow();
            const bool printed = panel->PrintText(text.c_str(), GetRow(), GetColumn(), width,
                                                  eTextAlignLeft, width, false);
            if (width > 0 && cursor->getRow() > before) SetWrappedFlag(true);
            return printed;
        }
    }
    return panel->PrintText(text.c_str(), GetRow(), GetColumn(), width, eTextAlignLeft, 0, false);
}

// --- Numeric fields ---

INumericView* INumericController::NumericView() const {
    return dynamic_cast<INumericView*>(View());
}

void INumericController::SetDecimals(int decimals) {
    // Has to come before the cast below, which would turn -1 into a huge unsigned number.
    if (decimals <= 0) return;
    if (INumericView* view = NumericView()) view->SetDecimals(static_cast<unsigned>(decimals));
}

int INumericController::GetDecimals() const {
    INumericView* view = NumericView();
    return view ? static_cast<int>(view->GetDecimals()) : 0;
}

// NoView keeps the base class from making a plain text view first. The lines are set after the
// view, since SetLines drops the number when no multi-line view is present.
IMultiController::IMultiController(int lines) : ITextController(NoView{}) {
    SetView(std::make_unique<IMultiView>(this));
    SetLines(lines);
}

void IMultiController::SetLines(int lines) {
    if (auto* view = dynamic_cast<IMultiView*>(View())) view->SetLines(lines);
}

int IMultiController::GetLines() const {
    auto* view = dynamic_cast<IMultiView*>(View());
    return view ? view->GetLines() : 0;
}

ISoFiController::ISoFiController() : ITextController(NoView{}) {
    SetView(std::make_unique<ISoFiView>(this));
}

bool ISoFiController::Validate(const char* text) {
    return ValidateKind(
        text,
        [](const char* value) {
            // A longer text is judged by its first eleven characters; the total length is left to
            // the common checks. The lambda captures nothing, which lets it pass as a plain
            // function pointer.
            const std::string head = std::string(value).substr(0, kSofiTestLength);
            return GOMREF::IsStringNumeric(head.c_str());
        },
        kMeldingSofi, false, false);
}

IPasswdController::IPasswdController() : ITextController(NoView{}) {
    SetView(std::make_unique<IPasswdView>(this));
}

// Passes NoView on through the password class, so one view is made, while the password's print
// form and its skipped UNOB check are inherited.
IPincodeController::IPincodeController() : IPasswdController(NoView{}) {
    SetView(std::make_unique<IPincodeView>(this));
}

bool IPincodeController::Validate(const char* text) {
    return ValidateKind(text, GOMREF::StringContainsOnlyDigits, kMeldingGetal, false, false);
}

IValueController::IValueController(bool signAllowed) : INumericController(NoView{}) {
    SetView(std::make_unique<IValueView>(this));
    // NumericView is used without a test because the view was installed on the line above; a
    // replacement view must therefore also be an INumericView.
    NumericView()->SetNegativeValue(signAllowed);
}

bool IValueController::IsSignAllowed() const {
    INumericView* view = NumericView();
    return view && view->IsNegativeValue();
}

bool IValueController::Validate(const char* text) {
    return ValidateKind(text, IsAmountText, kMeldingGetal, true, true);
}

ValueController::ValueController() : IValueController(NoView{}) {
    SetView(std::make_unique<ValueView>(this));
}

// Looks at overflow before the amount test, and does so even when the common checks failed, so a
// numeric value too wide for the view is reported as overflow.
bool ValueController::Validate(const char* text) {
    const bool common = ITextController::Validate(text);
    const std::string value = text ? std::string(text) : std::string(View()->GetText());
    if (GOMREF::IsStringNumeric(value.c_str()) && View()->ViewOverFlow()) {
        // The box names the field, so that the user knows which amount to look at.
        const std::string caption = CaptionOf(this);
        CAppl* appl = CAppl::getAppl();
        // Stays null without a caption or application. The general three-part overflow message
        // below is then used, as it is when the message text is missing or empty.
        const char* format =
            caption.empty() || !appl ? nullptr : appl->GetMelding(kMeldingOverloopVeld, nullptr);
        if (format && *format) {
            const std::string message = FormatMeldingText(format, caption.c_str());
            MessageStack::CreateMessage(eMsgError, message.c_str());
        } else {
            MessageStack::CreateMessage(eMsgError, eMsgStyleDefault, nullptr, kMeldingOverloop1,
                                        kMeldingOverloop2, kMeldingOverloop3);
        }
        return false;
    }
    // Reached when the value did not overflow or is not numeric. An acceptable amount still
    // returns the common result, so an earlier refusal stands.
    if (IsAmountText(value.c_str())) return common;
    if (MessageStack::getMessageCount() == 0) QueueMelding(eMsgError, kMeldingGetal, this);
    return false;
}

IFactorController::IFactorController(bool signAllowed) : INumericController(NoView{}) {
    SetView(std::make_unique<IFactorView>(this));
    NumericView()->SetNegativeValue(signAllowed);
}

bool IFactorController::IsSignAllowed() const {
    INumericView* view = NumericView();
    return view && view->IsNegativeValue();
}

bool IFactorController::Validate(const char* text) {
    return ValidateKind(text, IsAmountText, kMeldingGetal, true, true);
}

INumberController::INumberController() : ITextController(NoView{}) {
    SetView(std::make_unique<INumberView>(this));
}

bool INumberController::Validate(const char* text) {
    return ValidateKind(text, GOMREF::IsStringNumeric, kMeldingGetal, false, false);
}

IPercController::IPercController() : INumericController(NoView{}) {
    SetView(std::make_unique<IPercView>(this));
}

// Uses the numeric test alone, without the input range test that amounts and factors add, and
// stops after a common failure.
bool IPercController::Validate(const char* text) {
    return ValidateKind(text, GOMREF::IsStringNumeric, kMeldingGetal, false, false);
}

// --- Balance parts ---

IBalanceController::IBalanceController(bool left) : IValueController(NoView{}), mLeft(left) {
    auto view = std::make_unique<IBalanceView>(this);
    // Set before the view is moved into the controller, which empties the local pointer.
    // CreateView later reads this flag to decide whether to register.
    view->SetBalance(true);
    SetView(std::move(view));
}

// Climbs through the ancestors, so the part may sit deeper than directly under its group. The
// nearest group wins; null means the part stands alone.
BalanceGroupController* IBalanceController::Group() const {
    for (BaseController* c = GetParent(); c; c = c->GetParent())
        if (auto* group = dynamic_cast<BalanceGroupController*>(c)) return group;
    return nullptr;
}

void IBalanceController::CreateView() {
    IValueController::CreateView();
    // The view can be made more than once, but the part registers with its group once. The flag is
    // set just after a registration, so a call that found no group leaves the next one free to try
    // again.
    if (mRegistered) return;
    auto* view = dynamic_cast<IBalanceView*>(View());
    if (BalanceGroupController* group = Group(); group && view && view->IsBalance()) {
        group->RegisterBalance(this, mLeft);
        mRegistered = true;
    }
}

bool IBalanceController::Validate(const char* text) {
    return ValidateKind(text, GOMREF::IsStringNumeric, kMeldingGetal, true, true);
}

// The text is not used. Without a group, passing this selects the overload that takes a
// BaseController, so the call does not come back here.
bool IBalanceController::Act(const char*) {
    BalanceGroupController* group = Group();
    return group ? group->Calculate(this, 1) : Act(this);
}

// Inside a group the part does not run the ordinary save itself: the group's Calculate decides the
// result, with 0 here where a click passes 1. A part on its own saves like an amount.
bool IBalanceController::SaveModification() {
    BalanceGroupController* group = Group();
    return group ? group->Calculate(this, 0) : IValueController::SaveModification();
}

IDateController::IDateController() : ITextController(NoView{}) {
    SetView(std::make_unique<IDateView>(this));
}

IDayMonthController::IDayMonthController() : ITextController(NoView{}) {
    SetView(std::make_unique<IDayMonthView>(this));
}

namespace {

// The two dates of a period group are its direct children.
bool InPeriodGroup(const BaseController* field) {
    // Looks at the direct parent and no further, unlike the search for a balance group. A field
    // without a parent gives false, since the cast of a null pointer is null.
    return dynamic_cast<const PeriodGroupController*>(field->GetParent()) != nullptr;
}

}  // namespace

// Inside a period group this reports success at once and the base Act does not run.
bool IDateController::Act(BaseController* from) {
    return InPeriodGroup(this) || ITextController::Act(from);
}

bool IDayMonthController::Act(BaseController* from) {
    return InPeriodGroup(this) || ITextController::Act(from);
}
