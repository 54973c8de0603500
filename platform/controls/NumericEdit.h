#pragma once

#include <string>

// Key-by-key editing of a number in a numeric input field, without the toolkit: the field's
// validator hands each key down, character and text change to this class and carries out what
// it answers (set the text, move the caret, mark the field modified, restart the save timer,
// beep, show warning 1019). The view's rules come through NumericRules.
//
// Texts are model text (one byte per character); positions are character indexes.

// What a numeric view says about its numbers (INumericView).
class NumericRules {
public:
    virtual ~NumericRules() = default;
    // The typed text re-formatted for editing (thousands ".", decimal ",").
    virtual std::string FormatEdit(const std::string& text) = 0;
    // True while another digit fits at the position.
    virtual bool DigitFits(const std::string& text, int position) = 0;
    // Number of decimals; 0 means the number has no decimal comma.
    virtual int Decimals() = 0;
};

// Key codes the editing reacts to (the toolkit's codes).
enum NumericKey : int {
    kKeyBack = 8,
    kKeyDelete = 127,
    kKeyMinus = '-',
    kKeyNumpadSubtract = 390,
};

// Why a text the toolkit put into the field (a paste, a drop) was refused whole: it is not one
// number as this field takes it, and taking it would show another figure than the one copied.
enum class PasteFault {
    kNone,
    // A line break or tab inside: more than one line, or more than one cell of a spreadsheet
    // (their digits would be joined into one number).
    kSeveralLines,
    // Letters or signs that no number holds.
    kNotAnAmount,
    // Digits after a comma in a field without decimals.
    kNoDecimals,
    // A point or space that does not separate groups of three digits ("15.00" is not 1.500).
    kGrouping,
};

// The answer to one event.
struct NumericEditResult {
    // The event is consumed: the toolkit must not act on it.
    bool consumed = false;
    // A refused character: consumed with a beep.
    bool beep = false;
    // Message 1019 (no decimals in this field) is to be shown as a warning.
    bool warnNoDecimals = false;
    // A change (a paste, a digit over a separator) would lose digits: the text before it stays
    // and the user is told that the number does not fit.
    bool tooManyDigits = false;
    // A typed digit for which the field has no room: refused, and the user is told why (once
    // while the field has the focus).
    bool digitRefused = false;
    // A minus in a field that takes no negative amount: refused, and the user is told why (the
    // sign is never dropped without a word, which would keep the opposite figure).
    bool minusRefused = false;
    // A changed text that is not one number: refused whole, and the user is told why.
    PasteFault pasteFault = PasteFault::kNone;
    // The text is replaced by `text`, the field marked modified and the save timer restarted.
    bool setText = false;
    std::string text;
    // The caret goes to `caret` (when >= 0).
    int caret = -1;
    // After the toolkit's own caret move, the caret goes to `caret` once more (a re-format
    // that added one separator).
    bool deferCaret = false;
};

class NumericEdit {
public:
    NumericEdit(NumericRules& rules, bool negativeAllowed)
        : rules_(rules), negativeAllowed_(negativeAllowed) {}

    // A key goes down. hasSelection: part of the text is selected.
    NumericEditResult KeyDown(int key, const std::string& text, int caret, bool hasSelection);
    // A character arrives. control: the Ctrl key is held. selectionAtKeyDown: as KeyDown saw
    // it.
    NumericEditResult Char(int code, bool control, const std::string& text, int caret,
                           bool selectionAtKeyDown);
    // A character typed while [from, to) of the text is selected, asked before the toolkit acts
    // on the key: the toolkit deletes the selection before it hands over the character, so a
    // character the field refuses would still empty it. The answer of Char in what remains when
    // that answer is a refusal (the key is then refused whole, nothing deleted), else nothing:
    // the key goes on, and Char answers it once the selection is gone.
    NumericEditResult TypedOver(int code, const std::string& text, int from, int to);
    // The toolkit changed the text from `before` to `typed`; caret as the toolkit reports it
    // meanwhile. A change whose re-format would drop digits, that brings a minus into a field
    // without negative amounts, or whose text is not one number as written (PasteFault) is
    // refused: `before` comes back.
    NumericEditResult TextChanged(const std::string& typed, int caret, bool selectionAtKeyDown,
                                  const std::string& before);

    // The sign toggled by the minus key (in a field with negative amounts): "-" becomes empty,
    // empty and "0" become "-", any other text loses its leading "-" or gets one (then
    // re-formatted).
    std::string ToggleSign(const std::string& text);
    // The text re-formatted by the view with the caret kept after the same digit or comma.
    NumericEditResult Reformat(const std::string& text, int caret);

    bool NegativeAllowed() const { return negativeAllowed_; }

private:
    NumericRules& rules_;
    bool negativeAllowed_;
};
