#include <gtest/gtest.h>

#include <string>

#include "platform/controls/NumericEdit.h"
#include "tests/platform/editing/EngineNumericRules.h"

namespace {

// The messages a refusal tells the user (the field control shows them).
constexpr int kNone = 0;
constexpr int kNoDecimals = 1019;
constexpr int kTooManyDigits = 1022;
constexpr int kNoMinus = 16330;
constexpr int kSeveralLines = 16380;
constexpr int kNotAnAmount = 16381;
constexpr int kPastedDecimals = 16382;
constexpr int kGrouping = 16383;

// The field as the toolkit runs it: a key goes down, then its character arrives, then the
// toolkit changes the text itself (the caret it reports meanwhile is the one before an
// insertion and the one after a deletion), moves the caret after an insertion, and finally
// runs the deferred caret command. Texts are written with "|" for the caret.
struct Field {
    std::string text;
    int caret = 0;
    bool beep = false;
    // The message the user was last told (0 none): 1019 no decimals in this field, 1022 no room
    // for the digits, 16330 no minus in this field, 16380-16383 a pasted text that is not one
    // number.
    int told = 0;
    // The selection, "[" to "]" in the marked text (the caret at its end); empty when from == to.
    int selectedFrom = 0;
    int modified = 0;

    explicit Field(const std::string& marked) {
        const size_t open = marked.find('[');
        if (open != std::string::npos) {
            const size_t close = marked.find(']');
            text = marked.substr(0, open) + marked.substr(open + 1, close - open - 1) +
                   marked.substr(close + 1);
            selectedFrom = static_cast<int>(open);
            caret = static_cast<int>(close - 1);
            return;
        }
        caret = static_cast<int>(marked.find('|'));
        selectedFrom = caret;
        text = marked.substr(0, static_cast<size_t>(caret)) +
               marked.substr(static_cast<size_t>(caret) + 1);
    }
    std::string marked() const {
        return text.substr(0, static_cast<size_t>(caret)) + "|" +
               text.substr(static_cast<size_t>(caret));
    }

    void apply(const NumericEditResult& r) {
        beep |= r.beep;
        if (r.warnNoDecimals) told = kNoDecimals;
        if (r.tooManyDigits || r.digitRefused) told = kTooManyDigits;
        if (r.minusRefused) told = kNoMinus;
        switch (r.pasteFault) {
            case PasteFault::kNone:
                break;
            case PasteFault::kSeveralLines:
                told = kSeveralLines;
                break;
            case PasteFault::kNotAnAmount:
                told = kNotAnAmount;
                break;
            case PasteFault::kNoDecimals:
                told = kPastedDecimals;
                break;
            case PasteFault::kGrouping:
                told = kGrouping;
                break;
        }
        if (r.setText) {
            text = r.text;
            ++modified;
        }
        if (r.caret >= 0) caret = r.caret;
    }

    // key: a character, or "BS", "DEL", "NUM-"; "^x" is x with Ctrl held.
    void press(NumericEdit& edit, const std::string& key) {
        int code = static_cast<unsigned char>(key[0]);
        bool control = false;
        if (key == "BS") code = kKeyBack;
        if (key == "DEL") code = kKeyDelete;
        if (key == "NUM-") code = kKeyNumpadSubtract;
        if (key.size() == 2 && key[0] == '^') {
            control = true;
            code = static_cast<unsigned char>(key[1]);
        }
        NumericEditResult down = edit.KeyDown(code, text, caret, false);
        apply(down);
        if (down.consumed) return;
        const int charCode = code == kKeyNumpadSubtract ? '-' : code;
        NumericEditResult typed = edit.Char(charCode, control, text, caret, false);
        apply(typed);
        if (typed.consumed) return;
        if (control) return;
        const std::string was = text;
        if (code == kKeyBack) {
            if (caret == 0) return;
            text.erase(static_cast<size_t>(--caret), 1);
            apply(edit.TextChanged(text, caret, false, was));
        } else if (code == kKeyDelete) {
            if (caret >= static_cast<int>(text.size())) return;
            text.erase(static_cast<size_t>(caret), 1);
            apply(edit.TextChanged(text, caret, false, was));
        } else {
            const int before = caret;
            text.insert(static_cast<size_t>(before), 1, static_cast<char>(code));
            const NumericEditResult changed = edit.TextChanged(text, before, false, was);
            apply(changed);
            caret = std::min(before + 1, static_cast<int>(text.size()));
            if (changed.deferCaret && changed.caret > 0) caret = changed.caret;
        }
    }
    // A character typed over the selection, as the toolkit runs it: the key goes down (where
    // the editing may refuse it whole), then the toolkit deletes the selection, the character
    // arrives, and the toolkit inserts it; one text change reports both.
    void typeOver(NumericEdit& edit, int code) {
        const NumericEditResult down = edit.TypedOver(code, text, selectedFrom, caret);
        apply(down);
        if (down.consumed) return;
        const std::string was = text;
        text.erase(static_cast<size_t>(selectedFrom), static_cast<size_t>(caret - selectedFrom));
        caret = selectedFrom;
        const NumericEditResult typed = edit.Char(code, false, text, caret, true);
        apply(typed);
        if (typed.consumed) {
            if (!typed.setText) apply(edit.TextChanged(text, caret, true, was));
            return;
        }
        text.insert(static_cast<size_t>(caret), 1, static_cast<char>(code));
        const NumericEditResult changed = edit.TextChanged(text, caret, true, was);
        apply(changed);
        if (!changed.setText) ++caret;
    }
    // The toolkit pastes a text in the place of the selection, or at the caret; the caret it
    // reports is the one after it.
    void paste(NumericEdit& edit, const std::string& pasted) {
        const std::string was = text;
        text.replace(static_cast<size_t>(selectedFrom), static_cast<size_t>(caret - selectedFrom),
                     pasted);
        caret = selectedFrom + static_cast<int>(pasted.size());
        selectedFrom = caret;
        apply(edit.TextChanged(text, caret, false, was));
    }
};

struct Case {
    const char* name;
    int digits;
    int decimals;
    bool negative;
    const char* before;
    std::vector<std::string> keys;
    const char* after;
    bool beep;
    int told;
};

class NumericEditTable : public ::testing::TestWithParam<Case> {};

TEST_P(NumericEditTable, KeysGiveTextCaretAndMessage) {
    const Case& c = GetParam();
    EngineNumericRules view(c.digits, c.decimals, c.negative);
    NumericEdit edit(view, c.negative);
    Field field(c.before);
    for (const std::string& key : c.keys)
        field.press(edit, key);
    EXPECT_EQ(field.marked(), c.after);
    EXPECT_EQ(field.beep, c.beep);
    EXPECT_EQ(field.told, c.told);
}

// clang-format off
const Case kCases[] = {
    // Minus toggles the sign where negatives are allowed, caret at the end.
    {"MinusOnEmpty", 9, 2, true, "|", {"-"}, "-|", false, kNone},
    {"MinusOnMinus", 9, 2, true, "-|", {"-"}, "|", false, kNone},
    {"MinusOnZero", 9, 2, true, "0|", {"-"}, "-|", false, kNone},
    {"MinusOnNumber", 9, 2, true, "1|2", {"-"}, "-12|", false, kNone},
    {"MinusOnNegative", 9, 2, true, "-12|", {"-"}, "12|", false, kNone},
    {"NumpadMinus", 9, 2, true, "1.234|", {"NUM-"}, "-1.234|", false, kNone},
    {"MinusKeepsGrouping", 9, 2, true, "-1.234,5|", {"-"}, "1.234,5|", false, kNone},
    // ... and is refused with a word where they are not: the sign is never dropped silently,
    // which would keep the opposite figure.
    {"MinusRefusedWithAWord", 9, 2, false, "12|", {"-"}, "12|", true, kNoMinus},
    {"NumpadMinusRefused", 9, 0, false, "|", {"NUM-"}, "|", true, kNoMinus},
    {"MinusBeforeDigitsRefused", 9, 0, false, "|", {"-", "5"}, "5|", true, kNoMinus},
    // Decimal comma in a field with decimals: "," and "." both insert one ",".
    {"PointInsertsComma", 9, 2, true, "1234|", {"."}, "1.234,|", false, kNone},
    {"CommaInMiddle", 9, 2, true, "12|34", {","}, "12,|34", false, kNone},
    {"SecondCommaRefused", 9, 2, true, "1,5|", {","}, "1,5|", true, kNone},
    {"CommaInEmptyRefused", 9, 2, true, "|", {","}, "|", true, kNone},
    {"CommaThenDecimals", 9, 2, true, "12|", {",", "5", "0"}, "12,50|", false, kNone},
    // ... and without decimals: warning 1019, nothing inserted.
    {"CommaWithoutDecimals", 9, 0, true, "12|", {","}, "12|", true, kNoDecimals},
    {"PointWithoutDecimals", 9, 0, true, "1.234|", {"."}, "1.234|", true, kNoDecimals},
    // Separators: the caret steps over them.
    {"BackspaceAfterSeparator", 9, 0, true, "1.|234", {"BS"}, "|234", false, kNone},
    {"DeleteBeforeSeparator", 9, 0, true, "1|.234", {"DEL"}, "1|34", false, kNone},
    {"BackspaceRegroups", 9, 0, true, "1.234.56|7", {"BS"}, "123.45|7", false, kNone},
    {"CommaOverComma", 9, 2, true, "12|,5", {","}, "12,|5", true, kNone},
    // A full field refuses a digit before or after the comma.
    {"FullBeforeComma", 4, 0, true, "1.234|", {"5"}, "1.234|", true, kTooManyDigits},
    {"FullDecimals", 9, 2, true, "1,25|", {"3"}, "1,25|", true, kTooManyDigits},
    {"RoomBeforeFullDecimals", 9, 2, true, "1|,25", {"3"}, "13|,25", false, kNone},
    // The caret after re-formatting stays behind the digit just typed.
    {"TypingGroups", 9, 2, true, "|", {"1", "2", "3", "4"}, "1.234|", false, kNone},
    {"TypingInMiddle", 9, 0, true, "1.2|34", {"5"}, "12.5|34", false, kNone},
    {"TypingAddsSeparator", 9, 0, true, "123.4|56", {"7"}, "1.234.7|56", false, kNone},
    {"LeadingZeroDropped", 9, 0, true, "0|", {"5"}, "5|", false, kNone},
    // Other characters are refused; Ctrl only with c, v and x.
    {"LetterRefused", 9, 2, true, "12|", {"a"}, "12|", true, kNone},
    {"ControlARefused", 9, 2, true, "12|", {"^a"}, "12|", true, kNone},
    {"ControlVPasses", 9, 2, true, "12|", {"^v"}, "12|", false, kNone},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, NumericEditTable, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NumericEdit, SelectedDigitIsReplacedEvenWhenFull) {
    EngineNumericRules view(4, 0, false);
    NumericEdit edit(view, false);
    // Without a selection the fifth digit has no room; with the last digit selected it does.
    EXPECT_TRUE(edit.Char('9', false, "1.234", 5, false).beep);
    EXPECT_FALSE(edit.Char('9', false, "1.234", 4, true).consumed);
}

TEST(NumericEdit, LongAndMinusOnlyTextsAreNotReformatted) {
    EngineNumericRules view(40, 0, true);
    NumericEdit edit(view, true);
    EXPECT_FALSE(edit.TextChanged("-", 1, false, "").setText);
    EXPECT_FALSE(edit.TextChanged(std::string(30, '1'), 30, false, "").setText);
    EXPECT_TRUE(edit.TextChanged(std::string(29, '1'), 29, false, "").setText);
}

TEST(NumericEdit, ReformatAfterAddedSeparatorDefersTheCaret) {
    EngineNumericRules view(9, 0, true);
    NumericEdit edit(view, true);
    const NumericEditResult r = edit.TextChanged("1234", 3, false, "123");
    EXPECT_EQ(r.text, "1.234");
    EXPECT_EQ(r.caret, 5);
    EXPECT_TRUE(r.deferCaret);
    // With a selection at key down the extra step is not taken.
    EXPECT_EQ(edit.TextChanged("1234", 3, true, "123").caret, 4);
}

// A key typed over a selected value: one the field refuses (a letter, a sign, a space, a comma
// where it has no place) is refused before the toolkit deletes the selection, and the value stays
// whole, with the word the key gives elsewhere; one it takes replaces the selection as before.
TEST(NumericEdit, AKeyTypedOverASelectionIsRefusedWholeOrReplacesIt) {
    struct OverCase {
        int digits;
        int decimals;
        bool negative;
        const char* before;  // the selection between "[" and "]"
        int key;
        const char* after;
        bool beep;
        int told;
    };
    // clang-format off
    const OverCase cases[] = {
        {9, 0, false, "[12.000]", 'a', "12.000", true, kNone},
        {9, 0, false, "[12.000]", '+', "12.000", true, kNone},
        {9, 0, false, "[12.000]", ' ', "12.000", true, kNone},
        {9, 0, false, "[12.000]", ',', "12.000", true, kNoDecimals},
        {9, 2, true, "[-1.500,25]", '/', "-1.500,25", true, kNone},
        {9, 2, true, "[1.500]", ',', "1.500", true, kNone},
        {9, 0, false, "1[2.00]0", 'x', "12.000", true, kNone},
        {9, 2, true, "[1.500]", 0x20AC, "1.500", true, kNone},  // a euro sign
        // Taken: a digit replaces the selection, also in a full field; a comma where decimals
        // may follow what stays.
        {9, 0, false, "[12.000]", '7', "7", false, kNone},
        {4, 0, false, "1.23[4]", '9', "1.239", false, kNone},
        {9, 2, true, "1.500[,25]", ',', "1.500,", false, kNone},
    };
    // clang-format on
    for (const OverCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + std::to_string(c.key));
        EngineNumericRules view(c.digits, c.decimals, c.negative);
        NumericEdit edit(view, c.negative);
        Field field(c.before);
        field.typeOver(edit, c.key);
        EXPECT_EQ(field.text + "", c.after);
        EXPECT_EQ(field.beep, c.beep);
        EXPECT_EQ(field.told, c.told);
    }
}

// A pasted number that does not fit is refused whole, never cut to the digits that fit; one that
// fits is re-formatted. Leading zeros carry no value and are dropped without a word. A pasted
// minus in a field without negative amounts is refused as a typed one is.
TEST(NumericEdit, APasteThatWouldLoseDigitsOrItsSignIsRefusedAndTold) {
    struct PasteCase {
        int digits;
        int decimals;
        const char* before;
        const char* pasted;
        const char* after;
        int told;
    };
    const PasteCase cases[] = {
        {10, 0, "|", "123456789012", "|", kTooManyDigits},
        {10, 0, "4|", "12345678901", "4|", kTooManyDigits},
        {10, 0, "|", "1234567890", "1.234.567.890|", kNone},
        {10, 0, "|", "007", "7|", kNone},
        {10, 2, "1|", ",505", "1|", kTooManyDigits},
        {10, 2, "1|", ",5", "1,5|", kNone},
        {10, 0, "|", "-500", "|", kNoMinus},
        {10, 0, "12|", "-", "12|", kNoMinus},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.pasted);
        EngineNumericRules view(c.digits, c.decimals, false);
        NumericEdit edit(view, false);
        Field field(c.before);
        field.paste(edit, c.pasted);
        EXPECT_EQ(field.marked(), c.after);
        EXPECT_EQ(field.told, c.told);
        EXPECT_EQ(field.beep, c.told != kNone);
    }
}

// A pasted text that is not one number is refused whole, whatever the field held, and the user
// is told why: two lines or two cells of a spreadsheet (never joined into one number), letters,
// decimals in a field without them, a point that is no thousands separator (an amount written
// with a decimal point). One number as it is written is taken: grouped by points or spaces,
// blanks and a line break around it (a copied cell), a whole amount's ",-", a paste over a
// selection that the pasted text repeats in part.
TEST(NumericEdit, APastedTextIsTakenOnlyAsOneNumber) {
    struct PasteCase {
        int decimals;
        bool negative;
        const char* before;
        const char* pasted;
        const char* after;
        int told;
    };
    const PasteCase cases[] = {
        {0, false, "|", "500\n700", "|", kSeveralLines},
        {0, false, "1.000|", "500\r\n700", "1.000|", kSeveralLines},
        {0, false, "[1.000]", "500\t700", "1.000|", kSeveralLines},
        {0, false, "|700", "500\n", "|700", kSeveralLines},
        {0, false, "|", "-500\n700", "|", kSeveralLines},
        {2, true, "|", "12abc", "|", kNotAnAmount},
        {0, false, "[1.000]", "12abc", "1.000|", kNotAnAmount},
        {0, false, "|", "500 EUR", "|", kNotAnAmount},
        {2, true, "|", "1,5,0", "|", kNotAnAmount},
        {0, true, "12|", "-5", "12|", kNotAnAmount},
        {0, false, "|", "12,50", "|", kPastedDecimals},
        {0, false, "[800]", "1.500,00", "800|", kPastedDecimals},
        {0, false, "|", "15.00", "|", kGrouping},
        {2, true, "1|", "2.50", "1|", kGrouping},
        {0, false, "|", "1.500", "1.500|", kNone},
        {0, false, "|", " 1.500\r\n", "1.500|", kNone},
        {0, false, "|", "1 500", "1.500|", kNone},
        {0, false, "|", "1.500,-", "1.500|", kNone},
        {0, false, "[34.567]", "1.234.567", "1.234.567|", kNone},
        {2, true, "|", "-1.500,25", "-1.500,25|", kNone},
        {0, false, "|", "1234567", "1.234.567|", kNone},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.pasted);
        EngineNumericRules view(10, c.decimals, c.negative);
        NumericEdit edit(view, c.negative);
        Field field(c.before);
        field.paste(edit, c.pasted);
        EXPECT_EQ(field.marked(), c.after);
        EXPECT_EQ(field.told, c.told);
        EXPECT_EQ(field.beep, c.told != kNone);
    }
}

}  // namespace
