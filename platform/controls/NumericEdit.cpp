#include "platform/controls/NumericEdit.h"

#include <algorithm>
#include <vector>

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

// A line break or tab: what separates lines and spreadsheet cells.
bool isLineSpace(char c) {
    return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || isLineSpace(c); };
    size_t from = 0;
    size_t to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// What a change put into the text: the part of `typed` that `before` does not share at its start
// and its end.
std::string insertedPart(const std::string& before, const std::string& typed) {
    const size_t shorter = std::min(before.size(), typed.size());
    size_t start = 0;
    while (start < shorter && before[start] == typed[start])
        ++start;
    size_t end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == typed[typed.size() - 1 - end])
        ++end;
    return typed.substr(start, typed.size() - start - end);
}

// Whether a text (without blanks around it) is one number as it is written: an optional minus,
// the digits before the comma ungrouped, or grouped by points or by spaces (one kind) in threes
// after a first group of one to three; then possibly a comma with the decimals, or with "-" or
// "--" for a whole amount ("1.500,-"). An empty text holds nothing wrong.
PasteFault amountForm(const std::string& text) {
    const size_t n = text.size();
    size_t i = 0;
    if (i < n && text[i] == '-') ++i;
    char separator = 0;
    std::vector<int> groups(1, 0);
    for (; i < n && (isDigit(text[i]) || text[i] == '.' || text[i] == ' '); ++i) {
        if (isDigit(text[i])) {
            ++groups.back();
            continue;
        }
        if (separator != 0 && text[i] != separator) return PasteFault::kGrouping;
        separator = text[i];
        groups.push_back(0);
    }
    if (groups.size() > 1) {
        if (groups.front() < 1 || groups.front() > 3) return PasteFault::kGrouping;
        for (size_t g = 1; g < groups.size(); ++g)
            if (groups[g] != 3) return PasteFault::kGrouping;
    }
    if (i < n && text[i] == ',') {
        const std::string rest = text.substr(i + 1);
        if (rest == "-" || rest == "--" || std::all_of(rest.begin(), rest.end(), isDigit))
            return PasteFault::kNone;
        return PasteFault::kNotAnAmount;
    }
    return i == n ? PasteFault::kNone : PasteFault::kNotAnAmount;
}

// Why the text of a change holds what the keys could never have put there: a typed key brings
// only a digit, and the field's own text holds only digits, points, a comma and a minus.
PasteFault characterFault(const std::string& typed) {
    const std::string whole = trimmed(typed);
    if (std::any_of(whole.begin(), whole.end(), isLineSpace)) return PasteFault::kSeveralLines;
    for (char c : whole)
        if (!isDigit(c) && c != '.' && c != ',' && c != '-' && c != ' ')
            return PasteFault::kNotAnAmount;
    return PasteFault::kNone;
}

// Why the text of a change, of characters a number holds, is not one number as it is written.
// The form is judged on the whole text, or else on what the change put in (typing a digit or
// deleting one leaves the groups of the rest uneven until the re-format).
PasteFault formFault(const std::string& before, const std::string& typed, int decimals) {
    const std::string whole = trimmed(typed);
    if (decimals <= 0) {
        const size_t comma = whole.find(',');
        const size_t next =
            comma == std::string::npos ? comma : whole.find_first_not_of(' ', comma + 1);
        if (next != std::string::npos && isDigit(whole[next])) return PasteFault::kNoDecimals;
    }
    if (amountForm(whole) == PasteFault::kNone) return PasteFault::kNone;
    // A minus inside the text was never typed there.
    if (whole.find('-', 1) != std::string::npos) return PasteFault::kNotAnAmount;
    return amountForm(trimmed(insertedPart(before, typed)));
}

// A minus that makes the number negative: any but the one of a whole amount's ",-".
bool hasMinusSign(const std::string& text) {
    std::string t = trimmed(text);
    for (const char* ending : {",--", ",-"}) {
        const std::string e = ending;
        if (t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0) {
            t.resize(t.size() - e.size());
            break;
        }
    }
    return t.find('-') != std::string::npos;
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

NumericEditResult NumericEdit::TypedOver(int code, const std::string& text, int from, int to) {
    const size_t start = std::min(static_cast<size_t>(std::max(from, 0)), text.size());
    const size_t end = std::clamp(static_cast<size_t>(std::max(to, 0)), start, text.size());
    const std::string rest = text.substr(0, start) + text.substr(end);
    // The code is the character itself, never a key code of the toolkit as in Char: one beyond
    // Latin-1 (a euro sign) is no part of a number either.
    if (code > 0xff) return refused();
    const NumericEditResult r = Char(code, false, rest, static_cast<int>(start), true);
    return r.consumed && !r.setText ? r : NumericEditResult{};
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
    // A text that is not one number is refused whole: two lines or cells are never joined,
    // letters never dropped, decimals never moved before the comma.
    const auto refuseAs = [&](PasteFault why) {
        NumericEditResult r = refused();
        r.pasteFault = why;
        return keepBefore(r);
    };
    if (const PasteFault fault = characterFault(typed); fault != PasteFault::kNone)
        return refuseAs(fault);
    // A pasted minus is no more taken than a typed one: the re-format would drop it and keep
    // the opposite figure.
    if (!negativeAllowed_ && hasMinusSign(typed) && !hasMinusSign(before)) {
        NumericEditResult r = refused();
        r.minusRefused = true;
        return keepBefore(r);
    }
    if (const PasteFault fault = formFault(before, typed, rules_.Decimals());
        fault != PasteFault::kNone)
        return refuseAs(fault);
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
