#include "platform/controls/WxNumericIText.h"

#include "platform/FocusHandler.h"
#include "platform/TextConv.h"
#include "platform/api/PlatformHost.h"

const WxNumericValidator* WxNumericValidator::_ownerHasSelection = nullptr;
bool WxNumericValidator::_stateHasSelection = false;

namespace {

// Message 1019: the field takes no decimals.
constexpr int kNoDecimalsMessage = 1019;
// Message 1022: a number with more digits than the field takes was not taken over.
constexpr int kTooManyDigitsMessage = 1022;
// Message 16330: the field takes no negative amount; the minus was not taken over.
constexpr int kNoMinusMessage = 16330;

// The message that says why a pasted text was not taken (16380-16383).
int PasteFaultMessage(PasteFault fault) {
    switch (fault) {
        case PasteFault::kSeveralLines:
            return 16380;
        case PasteFault::kNotAnAmount:
            return 16381;
        case PasteFault::kNoDecimals:
            return 16382;
        case PasteFault::kGrouping:
            return 16383;
        case PasteFault::kNone:
            break;
    }
    return 0;
}

}  // namespace

// The numeric rules of the field's element (without one: any digit fits, no decimals).
class WxNumericIText::ViewRules : public NumericRules {
public:
    explicit ViewRules(WxNumericIText& field) : field_(field) {}
    std::string FormatEdit(const std::string& text) override {
        std::string edited = text;
        if (ControlListener* view = field_.GetView()) view->NumericFormatEdit(edited);
        return edited;
    }
    bool DigitFits(const std::string& text, int position) override {
        ControlListener* view = field_.GetView();
        return !view || view->NumericDigitFits(text, position);
    }
    int Decimals() override {
        ControlListener* view = field_.GetView();
        return view ? view->NumericDecimals() : 0;
    }

private:
    WxNumericIText& field_;
};

// --- Validator ---

WxNumericValidator::WxNumericValidator() : wxTextValidator(wxFILTER_NONE) {
    Bind(wxEVT_KEY_DOWN, &WxNumericValidator::EvtKeyDown, this);
    Bind(wxEVT_CHAR, &WxNumericValidator::EvtChar, this);
    Bind(wxEVT_TEXT, &WxNumericValidator::EvtText, this);
    Bind(wxEVT_TEXT_MAXLEN, [](wxCommandEvent& event) { event.Skip(); });
    Bind(wxEVT_MOUSE_CAPTURE_CHANGED, &WxNumericValidator::EvtMouseCaptureChanged, this);
}

WxNumericValidator::WxNumericValidator(const WxNumericValidator& other) : WxNumericValidator() {
    Copy(other);
}

WxNumericIText* WxNumericValidator::Field() const {
    return dynamic_cast<WxNumericIText*>(GetWindow());
}

bool WxNumericValidator::Validate(wxWindow* parent) {
    const long style = GetStyle();
    SetStyle(style | wxFILTER_NUMERIC);
    const bool valid = wxTextValidator::Validate(parent);
    SetStyle(style);
    return valid;
}

bool WxNumericValidator::LinuxSetSelection() {
    WxNumericIText* field = Field();
    if (!field) return false;
    _ownerHasSelection = this;
    _stateHasSelection = field->HasSelection();
    return true;
}

bool WxNumericValidator::HasSelection() const {
    return _ownerHasSelection == this && _stateHasSelection;
}

void WxNumericValidator::Apply(WxNumericIText& field, const NumericEditResult& result) {
    if (result.warnNoDecimals) {
        PlatformHost& host = PlatformHost::get();
        bool found = false;
        const char* text = host.GetMelding(kNoDecimalsMessage, &found);
        host.ShowMessage(eMsgWarning, found && text ? text : "", eMsgStyleOk, nullptr, 0);
    }
    if (result.tooManyDigits) field.TellTooManyDigits(false);
    if (result.digitRefused) field.TellTooManyDigits(true);
    if (result.minusRefused) field.TellRefused(kNoMinusMessage);
    if (result.pasteFault != PasteFault::kNone)
        field.TellRefused(PasteFaultMessage(result.pasteFault));
    if (result.beep && !IsSilent()) wxBell();
    if (result.setText) {
        // ChangeValue: the new text is already the view's form and needs no second round.
        field.ChangeValue(FromModelText(result.text));
        field.MarkDirty();
        field.StartTimer();
    }
    if (result.caret >= 0) field.SetInsertionPoint(result.caret);
}

bool WxNumericValidator::RefuseTyped(int character, long from, long to) {
    WxNumericIText* field = Field();
    if (!field) return false;
    const NumericEditResult r = field->Editing().TypedOver(
        character, ToModelText(field->GetValue()), static_cast<int>(from), static_cast<int>(to));
    if (!r.consumed) return false;
    Apply(*field, r);
    return true;
}

void WxNumericValidator::EvtKeyDown(wxKeyEvent& event) {
    LinuxSetSelection();
    WxNumericIText* field = Field();
    if (!field) {
        event.Skip();
        return;
    }
    keyCaret_ = static_cast<int>(field->GetInsertionPoint());
    keyLength_ = static_cast<int>(field->GetValue().length());
    const NumericEditResult r = field->Editing().KeyDown(
        event.GetKeyCode(), ToModelText(field->GetValue()), keyCaret_, HasSelection());
    Apply(*field, r);
    event.Skip(!r.consumed);
}

void WxNumericValidator::EvtChar(wxKeyEvent& event) {
    WxNumericIText* field = Field();
    if (!field) {
        event.Skip();
        return;
    }
    int code = event.GetKeyCode();
    if (event.GetUnicodeKey() != WXK_NONE && code < 300) code = event.GetUnicodeKey();
    const NumericEditResult r =
        field->Editing().Char(code, event.ControlDown(), ToModelText(field->GetValue()),
                              static_cast<int>(field->GetInsertionPoint()), HasSelection());
    Apply(*field, r);
    event.Skip(!r.consumed);
}

void WxNumericValidator::EvtText(wxCommandEvent& event) {
    WxNumericIText* field = Field();
    if (!field) {
        event.Skip();
        return;
    }
    const std::string typed = ToModelText(field->GetValue());
    int caret = static_cast<int>(field->GetInsertionPoint());
    // The editing counts from the caret before an insertion, as the toolkit moves the caret
    // over the inserted characters itself afterwards; GTK 3 already reports it moved.
    const int grown = static_cast<int>(typed.size()) - keyLength_;
    const bool moved = grown > 0 && caret == keyCaret_ + grown;
    NumericEditResult r = field->Editing().TextChanged(typed, moved ? keyCaret_ : caret,
                                                       HasSelection(), field->ShownText());
    if (r.tooManyDigits || r.minusRefused || r.pasteFault != PasteFault::kNone) {
        // Refused: the text before it is back, the caret where it stood.
        Apply(*field, r);
        return;
    }
    if (r.setText && moved) {
        // Such a toolkit moves the caret no more: it goes behind the same digit at once.
        r.caret = field->Editing().Reformat(typed, caret).caret;
        r.deferCaret = true;
    }
    if (!r.setText) {
        field->SetShownText(typed);
        event.Skip();
        return;
    }
    Apply(*field, r);
    if (r.deferCaret) {
        // The toolkit moves the caret itself after this handler; the command puts it back.
        auto* command = new wxCommandEvent(wxEVT_MY_CUSTOM_COMMAND, field->GetId());
        command->SetInt(r.caret);
        command->SetEventObject(field);
        field->GetEventHandler()->QueueEvent(command);
    }
}

void WxNumericValidator::EvtMouseCaptureChanged(wxMouseCaptureChangedEvent& event) {
    LinuxSetSelection();
    event.Skip();
}

// --- Field ---

WxNumericIText::WxNumericIText(bool negValue)
    : mNegValue(negValue),
      rules_(std::make_unique<ViewRules>(*this)),
      editing_(std::make_unique<NumericEdit>(*rules_, negValue)) {
    Bind(wxEVT_MY_CUSTOM_COMMAND, &WxNumericIText::EvtMyCustomCommand, this);
}

WxNumericIText::~WxNumericIText() {
    if (WxNumericValidator::_ownerHasSelection == GetValidator())
        WxNumericValidator::_ownerHasSelection = nullptr;
}

bool WxNumericIText::HasSelection() const {
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    return to - from >= 1;
}

wxValidator* WxNumericIText::CreateValidator(eInputFilter) {
    return new WxNumericValidator;
}

bool WxNumericIText::RefuseTyped(int character, long from, long to) {
    auto* validator = dynamic_cast<WxNumericValidator*>(GetValidator());
    return validator && validator->RefuseTyped(character, from, to);
}

void WxNumericIText::EvtMyCustomCommand(wxCommandEvent& event) {
    if (event.GetInt() > 0) SetInsertionPoint(event.GetInt());
}

void WxNumericIText::SetText(const char* text) {
    const long caret = GetInsertionPoint();
    const bool keepCaret = FocusHandler::getFocusControl() == this && FocusHandler::HasFocus() &&
                           caret != 0 && std::string(text ? text : "") == GetText();
    WxControlIText::SetText(text);
    if (keepCaret && GetInsertionPoint() == 0) SetInsertionPoint(caret);
}

void WxNumericIText::DoSetValue(const wxString& value, int flags) {
    mShown = ToModelText(value);
    WxControlIText::DoSetValue(value, flags);
}

void WxNumericIText::TellTooManyDigits(bool typed) {
    // A typed digit is refused with a word once while the field has the focus (the next ones
    // with the beep alone); a paste that does not fit is told every time.
    if (typed && mLimitTold) return;
    if (typed) mLimitTold = true;
    TellRefused(kTooManyDigitsMessage);
}

void WxNumericIText::TellRefused(int number) {
    // Shown after the toolkit's text change is over, not from inside it.
    CallAfter([this, number] {
        PlatformHost& host = PlatformHost::get();
        bool found = false;
        const char* message = host.GetMelding(number, &found);
        if (!found || !message) return;
        std::string text = message;
        const size_t at = text.find("%d");
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(GetView() ? GetView()->NumericDigits() : 0));
        host.ShowMessage(eMsgWarning, text.c_str(), eMsgStyleOk, nullptr, 0);
        // The typing goes on in the field once the box is closed.
        if (FocusHandler::getFocusControl() == this) FocusHandler::SetFocus(this, true);
    });
}

void WxNumericIText::FormatOnFocusChange(bool gained) {
    if (!gained) WxControlIText::FormatOnFocusChange(false);
}
