#pragma once

#include <memory>

#include "platform/controls/NumericEdit.h"
#include "platform/controls/WxControlIText.h"

class WxNumericIText;

// The key filter of the numeric fields: digits only while the view has room for them, one
// decimal comma (typed as "," or "."), the minus key as a sign toggle, the caret stepping over
// separators, and the whole text re-formatted by the view after each change (NumericEdit).
class WxNumericValidator : public wxTextValidator {
public:
    WxNumericValidator();
    WxNumericValidator(const WxNumericValidator& other);
    wxObject* Clone() const override { return new WxNumericValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // Records this validator and whether its field has a selection (at every key down).
    bool LinuxSetSelection();
    // The recorded selection, when the record is this validator's.
    bool HasSelection() const;

    // A character typed over [from, to) of the field's text that the editing refuses in what
    // the toolkit would leave of the text: refused (a beep, a word where the editing gives
    // one), and true.
    bool RefuseTyped(int character, long from, long to);

    void EvtKeyDown(wxKeyEvent& event);
    void EvtChar(wxKeyEvent& event);
    void EvtText(wxCommandEvent& event);
    void EvtMouseCaptureChanged(wxMouseCaptureChangedEvent& event);

    static const WxNumericValidator* _ownerHasSelection;
    static bool _stateHasSelection;

private:
    WxNumericIText* Field() const;
    // Caret and text length at the last key down: they tell whether the toolkit reports the
    // caret before or after the characters it has just inserted.
    int keyCaret_ = 0;
    int keyLength_ = 0;
    // Carries out the editing's answer on the field.
    void Apply(WxNumericIText& field, const NumericEditResult& result);
};

// The base of the amount, factor, balance and percentage fields.
class WxNumericIText : public WxControlIText {
public:
    explicit WxNumericIText(bool negValue);
    ~WxNumericIText() override;

    bool NegValue() const { return mNegValue; }
    int GetMaxLength() { return getMaxChar(); }
    bool HasSelection() const;
    // The editing rules of this field's view.
    NumericEdit& Editing() { return *editing_; }

    void SetText(const char* text) override;
    wxValidator* CreateValidator(eInputFilter filter) override;
    void FormatOnFocusChange(bool gained) override;
    void EvtText(wxCommandEvent& event) override { event.Skip(); }
    void EvtMyCustomCommand(wxCommandEvent& event);
    // The text the field showed before the toolkit's latest change, as model text.
    const std::string& ShownText() const { return mShown; }
    void SetShownText(const std::string& text) { mShown = text; }
    // Tells the user, after the event that refused it, that a number did not fit: a paste or
    // change every time, a typed digit (typed) once while the field has the focus.
    void TellTooManyDigits(bool typed);
    // Shows the refusal message of that number as a warning after the event that refused what
    // was typed ("%d" in it becomes the field's digits before the comma); the typing goes on in
    // the field once the box is closed.
    void TellRefused(int number);

protected:
    bool RefuseTyped(int character, long from, long to) override;
    // Every text the program puts into the field is remembered as the one shown.
    void DoSetValue(const wxString& value, int flags) override;

    bool mNegValue;

private:
    class ViewRules;
    std::unique_ptr<ViewRules> rules_;
    std::unique_ptr<NumericEdit> editing_;
    std::string mShown;
};
