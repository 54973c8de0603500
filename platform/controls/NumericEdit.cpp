#include "platform/controls/NumericEdit.h"

#include <algorithm>

namespace {

bool isSeparator(char c) {
    return c == '.' || c == ',';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// The digits that carry a number's value: all but the zeros before its first other digit.
int significantDigits(const std::string& text) {
    int count = 0;
    bool leading = true;
    for (char c : text) {
        if (c == ',') leading = false;
        if (!isDigit(c) || (leading && c == '0')) continue;
        leading = false;
        ++count;
    }
    return count;
}

NumericEditResult refused() {
    NumericEditResult r;
    r.consumed = true;
    r.beep = true;
    return r;
}

}  // namespace

NumericEditResult NumericEdit::KeyDown(int key, const std::string& text, int caret,
                                       bool hasSelection) {
    NumericEditResult r;
    const int length = static_cast<int>(text.size());
    // The caret steps over a thousands or decimal separator before the key acts.
    if (!hasSelection && length > 1 && caret > 0 && caret < length) {
        if (key == kKeyBack && isSeparator(text[caret - 1]))
            r.caret = caret - 1;
        else if (key == kKeyDelete && isSeparator(text[caret]))
            r.caret = caret + 1;
        else if ((key == ',' || key == '.') && text[caret] == key)
            r.caret = caret + 1;
    }
    if (key == kKeyMinus || key == kKeyNumpadSubtract) {
        r.consumed = true;
        if (!negativeAllowed_) {
            r.beep = true;
            r.minusRefused = true;
            return r;
        }
        r.setText = true;
        r.text = ToggleSign(text);
        r.caret = static_cast<int>(r.text.size());
    }
    return r;
}

NumericEditResult NumericEdit::Char(int code, bool control, const std::string& text, int caret,
                                    bool selectionAtKeyDown) {
    if (code < 32 || code == kKeyDelete || code > 300) return {};
    if (control) {
        const int lower = code | 0x20;
        if (lower == 'c' || lower == 'v' || lower == 'x') return {};
        return refused();
    }
    if (isDigit(code)) {
        if (!selectionAtKeyDown && !rules_.DigitFits(text, caret)) {
            NumericEditResult r = refused();
            r.digitRefused = true;
            return r;
        }
        return {};
    }
    if (code == ',' || code == '.') {
        if (rules_.Decimals() <= 0) {
            NumericEditResult r = refused();
            r.warnNoDecimals = true;
            return r;
        }
        if (text.empty() || text.find(',') != std::string::npos) return refused();
        // The comma goes in at the caret; the view re-formats at once, the caret staying
        // just after the comma.
        const size_t at = std::min(static_cast<size_t>(std::max(caret, 0)), text.size());
        std::string inserted = text;
        inserted.insert(at, 1, ',');
        NumericEditResult r = Reformat(inserted, static_cast<int>(at) + 1);
        r.consumed = true;
        return r;
    }
    return refused();
}

NumericEditResult NumericEdit::TextChanged(const std::string& typed, int caret,
                                           bool selectionAtKeyDown, const std::string& before) {
    // A refused change: the text stays as it was, the caret where it stood before the change.
    const auto keepBefore = [&](NumericEditResult r) {
        r.setText = true;
        r.text = before;
        const int grown = static_cast<int>(typed.size()) - static_cast<int>(before.size());
        r.caret = std::clamp(caret - std::max(grown, 0), 0, static_cast<int>(before.size()));
        return r;
    };
    // A pasted minus is no more taken than a typed one: the re-format would drop it and keep
    // the opposite figure.
    if (!negativeAllowed_ && typed.find('-') != std::string::npos &&
        before.find('-') == std::string::npos) {
        NumericEditResult r = refused();
        r.minusRefused = true;
        return keepBefore(r);
    }
    if (typed == "-" || typed.size() >= 30) return {};
    const std::string formatted = rules_.FormatEdit(typed);
    if (significantDigits(formatted) < significantDigits(typed)) {
        // Never cut a number silently: the text stays as it was and the user is told.
        NumericEditResult r = refused();
        r.tooManyDigits = true;
        return keepBefore(r);
    }
    if (formatted == typed) return {};
    NumericEditResult r;
    r.consumed = true;
    r.setText = true;
    r.text = formatted;
    const int d = static_cast<int>(formatted.size()) - static_cast<int>(typed.size());
    int next = caret + d + (d == 1 && !selectionAtKeyDown ? 1 : 0);
    r.caret = std::clamp(next, 0, static_cast<int>(formatted.size()));
    r.deferCaret = d == 1;
    return r;
}

std::string NumericEdit::ToggleSign(const std::string& text) {
    if (text == "-") return std::string();
    if (text.empty() || text == "0") return "-";
    if (text[0] == '-') return rules_.FormatEdit(text.substr(1));
    return rules_.FormatEdit("-" + text);
}

NumericEditResult NumericEdit::Reformat(const std::string& text, int caret) {
    NumericEditResult r;
    r.setText = true;
    r.text = rules_.FormatEdit(text);
    // Count the digits, commas and signs before the caret and find the place after as many in
    // the new text.
    auto counts = [](char c) { return isDigit(c) || c == ',' || c == '-'; };
    const size_t end = std::min(static_cast<size_t>(std::max(caret, 0)), text.size());
    const auto wanted = std::count_if(text.begin(), text.begin() + static_cast<long>(end), counts);
    int position = 0;
    long seen = 0;
    while (seen < wanted && position < static_cast<int>(r.text.size()))
        if (counts(r.text[static_cast<size_t>(position++)])) ++seen;
    r.caret = position;
    return r;
}
