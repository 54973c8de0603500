// Text references: the "@@" forms, the format letters and styles, and the fitting of a
// replacement into the caller's buffer.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/text/TextReplacer.h"
#include "tests/support/TestHost.h"

namespace {

// The texts are single-byte: in Windows-1252 0x80 is the euro sign and 0xA0 the non-breaking
// space. Each sign therefore takes one byte of a buffer.
const std::string kEuro = "\x80";
const std::string kNbsp = "\xA0";

// Answers text references from a table instead of a model.
class ReferenceHost : public ScopedTestHost {
public:
    // The initialisers fill what a table entry leaves out: {"2012", 's'} also gets "EUR" and 'e',
    // so only foreign currencies have to name theirs.
    struct Value {
        std::string text;
        char letter = 's';
        std::string currency = "EUR";
        char sign = 'e';
    };

    const char* GetCurrencySymbolString() override { return "\x80"; }

    // Records the path, runs onRead and only then looks the path up. That order lets a callback
    // store the very value that is about to be returned, which the nested replacement test relies
    // on.
    std::string GetReferenceText(const char* path, char* letter, std::string* currency,
                                 char* printChar) override {
        asked.push_back(path);
        if (onRead) onRead(path);
        const auto it = values.find(path);
        // An unknown path is no error: it answers with an empty text and the letter '0', so its
        // reference disappears from the result.
        const Value value = it == values.end() ? Value{"", '0'} : it->second;
        *letter = value.letter;
        *currency = value.currency;
        *printChar = value.sign;
        return value.text;
    }

    std::map<std::string, Value> values;
    std::vector<std::string> asked;
    // May stay empty; it is tested before the call.
    std::function<void(const std::string&)> onRead;
};

class TextReplacerTest : public ::testing::Test {
protected:
    // The amounts carry a decimal comma. Several tests count on "abcdefghij" being exactly ten
    // characters, so changing it shifts their expected cuts.
    void SetUp() override {
        CTextReplacer::Create();
        host.values["/txt.BelJaar()"] = {"2012", 's'};
        host.values["bedrag"] = {"1234567,0000", 'w'};
        host.values["dollar"] = {"1234,0000", 'w', "USD", '$'};
        host.values["tarief"] = {"0,12500", 'a'};
        host.values["lang"] = {"abcdefghij", 's'};
        host.values["lus"] = {"@@<lang>", 's'};
    }
    void TearDown() override { CTextReplacer::Delete(); }

    // Replaces the references of text in a buffer of size bytes; returns the text.
    std::string Replace(const std::string& text, int size, bool* result = nullptr) {
        // The 16 spare bytes hold a text that is longer than the declared size, also for sizes
        // below one: -5 wraps to 11 bytes, enough for "@@<lang>" and its terminator. A text must
        // be shorter than size + 16 bytes.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 16, '#');
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        // Gets the declared size, not the real one, so the cutting can be tested without leaving
        // the vector.
        const bool ok = CTextReplacer::ReplaceDynamicText(buffer.data(), size);
        if (result) *result = ok;
        return buffer.data();
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlives
    // the replacer instance.
    ReferenceHost host;
};

TEST(TextReplacerStatic, TextContainsDynamicText) {
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(nullptr));
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(""));
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText("a@b@c"));
    EXPECT_TRUE(CTextReplacer::TextContainsDynamicText("a@@b"));
}

// A null format selects the default of the letter. A percentage is multiplied by 100 (0,125
// becomes 12,5%), and a format's decimal point turns into a comma with dots between the thousands.
// Dates and nine-digit numbers are grouped only at their full length: seven digits for a date or
// eight for 'Sofi' come back unchanged. An empty amount still gets its currency sign, an empty
// percentage gives nothing.
TEST_F(TextReplacerTest, FormatLettersOnTheScreen) {
    struct Case {
        eFormat letter;
        const char* text;
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {eFormatPercentage, "0,125", nullptr, "12,5%"},
        {eFormatPercentage, "0,125", "%.2f%%", "12,50%"},
        {eFormatPercentage, "", nullptr, ""},
        {eFormatBedrag, "1234567,0000", nullptr, kEuro + kNbsp + "1.234.567"},
        {eFormatBedrag, "-1234,4000", nullptr, kEuro + kNbsp + "-1.234"},
        {eFormatBedrag, "1234,5", "%.2f", kEuro + kNbsp + "1.234,50"},
        {eFormatBedrag, "", nullptr, kEuro + kNbsp},
        {eFormatFloat, "1234,5678", "%.2f", "1.234,57"},
        {eFormatFloat, "1234567", nullptr, "1.234.567"},
        {eFormatGetal, "-1234567,5", nullptr, "-1.234.567,5"},
        {eFormatGetal, "007", nullptr, "7"},
        {eFormatDatum, "31012019", nullptr, "31-01-2019"},
        {eFormatDatum, "3101201", nullptr, "3101201"},
        {eFormatDagMnd, "0503", nullptr, "05-03"},
        {eFormatSofi, "123456789", nullptr, "1234.56.789"},
        {eFormatSofi, "12345678", nullptr, "12345678"},
        {eFormatTekst, "1234", nullptr, "1234"},
    };
    const CTextReplacer& replacer = *CTextReplacer::_spTextReplacer;
    for (const Case& c : cases) {
        // The message replaces a null format by "", because streaming a null char pointer is
        // undefined.
        EXPECT_EQ(replacer.FormatResult(c.text, c.letter, c.format, "EUR", 'e'), c.expected)
            << static_cast<char>(c.letter) << " " << c.text << " " << (c.format ? c.format : "");
    }
}

// Formats come from scripts and message texts: only one plain floating conversion is used,
// anything else falls back to the letter's default.
TEST_F(TextReplacerTest, UnsafeOrUnusualFormatsFallBackToTheDefault) {
    // A plain format has exactly one conversion, which takes one double. "%s" and "%n" expect a
    // pointer, "%*.1f" an extra int and "%Lf" a long double; "abc" and "" convert nothing, and
    // "%.1f%" ends in an incomplete conversion.
    const char* refused[] = {"%s",     "%n",  "%d",    "%.1f %.1f", "%*.1f",
                             "%.*f",   "%lf", "%100f", "%.100f",    "abc",
                             "%1$.1f", "%",   "%.1f%", "%Lf",       ""};
    const CTextReplacer& replacer = *CTextReplacer::_spTextReplacer;
    for (const char* format : refused) {
        EXPECT_FALSE(CTextReplacer::IsPlainNumberFormat(format)) << format;
        // Two letters are tried because their defaults differ: the percentage keeps its decimal,
        // the amount drops it.
        EXPECT_EQ(replacer.FormatResult("0,125", eFormatPercentage, format, "EUR", 'e'), "12,5%")
            << format;
        EXPECT_EQ(replacer.FormatResult("1234,5", eFormatBedrag, format, "EUR", 'e'),
                  kEuro + kNbsp + "1.234")
            << format;
    }
    // Flags, a small width, a precision, surrounding text and the literal "%%" are all allowed
    // around the single conversion.
    for (const char* format : {"%.1f%%", "%+08.2f", "%g", "%e", "per %5.1f %%"}) {
        EXPECT_TRUE(CTextReplacer::IsPlainNumberFormat(format)) << format;
    }
}

// The euro sign on the screen comes from the host's symbol string, while other currencies show
// their code there. The symbol style keeps that euro sign but takes the print character for the
// dollar; the 'Teken' style uses the print character for both, and the code style uses neither.
TEST_F(TextReplacerTest, CurrencySignByStyle) {
    struct Case {
        CTextReplacer::eFormatStyle style;
        std::string euro;
        std::string dollar;
    };
    const Case cases[] = {
        {CTextReplacer::eFormatStyleScherm, kEuro, "USD"},
        {CTextReplacer::eFormatStyleSymbool, kEuro, "$"},
        {CTextReplacer::eFormatStyleTeken, "e", "$"},
        {CTextReplacer::eFormatStyleCode, "EUR", "USD"},
    };
    CTextReplacer& replacer = *CTextReplacer::_spTextReplacer;
    for (const Case& c : cases) {
        // The style stays on the shared instance, so it governs both the direct FormatResult calls
        // and the static replacement below.
        replacer.SetFormatStyle(c.style);
        EXPECT_EQ(replacer.FormatResult("1234", eFormatBedrag, nullptr, "EUR", 'e'),
                  c.euro + kNbsp + "1.234")
            << c.style;
        EXPECT_EQ(replacer.FormatResult("1234", eFormatBedrag, nullptr, "USD", '$'),
                  c.dollar + kNbsp + "1.234")
            << c.style;
        EXPECT_EQ(Replace("@@<bedrag>", 64), c.euro + kNbsp + "1.234.567");
        EXPECT_EQ(Replace("@@<dollar>", 64), c.dollar + kNbsp + "1.234");
    }
}

// After "@@" come optional digits and a path in angle brackets. Two digits before "<" are a width,
// with 00 for no fitting; two digits alone are a text number, and four are a width followed by a
// number. So "@@0512<lang>" uses up all four digits and "<lang>" stays as plain text. A letter
// after "~" overrides the one the host returns: "tarief" is shown as stored, but "~p" makes it
// 12,5%.
TEST_F(TextReplacerTest, ReferenceForms) {
    struct Case {
        const char* text;
        std::string expected;
        bool result;
    };
    const Case cases[] = {
        {"Jaar @@</txt.BelJaar()>.", "Jaar 2012.", true},
        {"@@</txt.BelJaar()>@@</txt.BelJaar()>", "20122012", true},
        {"[@@05<lang>]", "[ab...]", true},       // fitted into 5 cells
        {"[@@10<lang>]", "[abcdefghij]", true},  // fits
        {"[@@00<lang>]", "[abcdefghij]", true},
        {"a@@12b", "ab", true},    // numbered text: empty
        {"a@@0512b", "ab", true},  // numbered text in 5 cells
        {"a@@0512<lang>", "a<lang>", true},
        {"@@<~p~tarief>", "12,5%", true},
        {"@@<~p%.2f%%~tarief>", "12,50%", true},
        {"@@<~ptarief>", "12,5%", true},  // no second "~": no format, the rest is the path
        {"@@<~f%.1f~tarief>", "0,1", true},
        {"@@<tarief>", "0,12500", true},
        {"@@<onbekend>x", "x", true},
        {"@@<lus>", "@@<lang>", true},  // a replacement is not searched again
        // Malformed markers stop the replacement there; earlier ones stay replaced.
        {"x@@1a @@<lang>", "x@@1a @@<lang>", false},
        {"@@<lang> @@123 @@<lang>", "abcdefghij @@123 @@<lang>", false},
        {"@@12345", "@@12345", false},
        {"@@x", "@@x", false},
        {"@@<lang", "@@<lang", false},
        {"tekst@@", "tekst@@", false},
    };
    for (const Case& c : cases) {
        // The 256 bytes below are ample for each case, so a false result comes from the marker and
        // not from cutting.
        bool result = false;
        EXPECT_EQ(Replace(c.text, 256, &result), c.expected) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

// Without a marker, or with a size of zero or less, the text stays as it was and the result is
// false.
TEST_F(TextReplacerTest, NothingToDo) {
    bool result = true;
    EXPECT_EQ(Replace("geen verwijzing", 64, &result), "geen verwijzing");
    EXPECT_FALSE(result);
    EXPECT_EQ(Replace("@@<lang>", 0, &result), "@@<lang>");
    EXPECT_FALSE(result);
    EXPECT_EQ(Replace("@@<lang>", -5, &result), "@@<lang>");
    EXPECT_FALSE(result);
    // No path was read at all, so the size is checked before the host is asked.
    EXPECT_TRUE(host.asked.empty());
}

// Only the replacement is shortened; the text around it is kept, and the result is still true.
// When cutting, two bytes of the size stay unused: with 9 bytes the text gets 7 characters, six of
// them are "abcdef", and the single one left holds one dot instead of three.
TEST_F(TextReplacerTest, AReplacementThatDoesNotFitIsCut) {
    bool result = false;
    // 2 + 10 + 2 characters need 15 bytes: the text becomes 12 - 2 = 10 characters.
    EXPECT_EQ(Replace("ab@@<lang>cd", 12, &result), "ababc...cd");
    EXPECT_TRUE(result);
    // Exactly fitting (14 characters and the terminator).
    EXPECT_EQ(Replace("ab@@<lang>cd", 15, &result), "ababcdefghijcd");
    EXPECT_TRUE(result);
    // Less room than "..." needs.
    EXPECT_EQ(Replace("abcdef@@<lang>", 9, &result), "abcdef.");
    EXPECT_TRUE(result);
}

TEST_F(TextReplacerTest, TheCallersBufferIsNeverOverrun) {
    // A text longer than the declared buffer before any replacement.
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "@@<lang>0123456789");
    EXPECT_FALSE(CTextReplacer::ReplaceDynamicText(buffer, 8));
    // Ten characters follow the reference, more than 8 bytes can hold, so nothing of the
    // replacement remains and the copy stops after seven characters and the terminator.
    EXPECT_STREQ(buffer, "0123456");
    // The reference is eight characters long, so index 8 is the first digit of the original text.
    EXPECT_EQ(buffer[8], '0');  // beyond the 8 bytes: untouched

    // A replacement of the same length as its reference leaves a too long text too long:
    // the copy back is cut to the buffer and the result is false.
    host.values["vijf"] = {"12345678", 's'};
    std::strcpy(buffer, "@@<vijf>abcdefgh");
    EXPECT_FALSE(CTextReplacer::ReplaceDynamicText(buffer, 10));
    // Both reference and replacement are 8 characters, so the text stays 16 long; 10 bytes hold
    // nine characters and the terminator.
    EXPECT_STREQ(buffer, "12345678a");
}

TEST_F(TextReplacerTest, PrintoutsShowTheCurrencyCode) {
    CTextReplacer& replacer = *CTextReplacer::_spTextReplacer;
    EXPECT_EQ(Replace("@@<bedrag>", 64), kEuro + kNbsp + "1.234.567");
    replacer.SetFormatStyle(CTextReplacer::eFormatStyleCode);
    EXPECT_EQ(Replace("@@<bedrag>", 64), "EUR" + kNbsp + "1.234.567");
}

// A rule evaluated during a replacement replaces a text of its own: a fresh instance with the
// default style does that, and the outer replacement carries on with its own style and text.
TEST_F(TextReplacerTest, NestedReplacementUsesAFreshInstance) {
    // Kept to check that the same instance is current again after the inner replacement.
    CTextReplacer* outer = CTextReplacer::_spTextReplacer;
    outer->SetFormatStyle(CTextReplacer::eFormatStyleCode);
    std::string inner;
    // Runs inside the outer replacement, while the host is answering "genest". It stores the
    // finished inner text in the table just before the host looks it up.
    host.onRead = [&](const std::string& path) {
        // The inner replacement reads "bedrag" through this same host and so calls this function
        // again; without the test it would recurse without end.
        if (path != "genest") return;
        char buffer[64] = "(@@<bedrag>)";
        EXPECT_TRUE(CTextReplacer::ReplaceDynamicText(buffer, sizeof buffer));
        EXPECT_EQ(CTextReplacer::_spTextReplacer, outer);
        host.values["genest"] = {buffer, 's'};
    };
    EXPECT_EQ(Replace("@@<bedrag> @@<genest> @@</txt.BelJaar()>", 128),
              "EUR" + kNbsp + "1.234.567 (" + kEuro + kNbsp + "1.234.567) 2012");
    // The inner replacement showed the euro sign, yet the outer style is still the code, and the
    // outer text is empty once the work is done.
    EXPECT_EQ(outer->GetFormatStyle(), CTextReplacer::eFormatStyleCode);
    EXPECT_STREQ(outer->GetText(), "");
}

// The static functions work without an instance and leave none behind. TearDown calls Delete a
// second time, so Delete has to accept that there is no instance.
TEST_F(TextReplacerTest, WithoutAnInstanceTheDefaultStyleIsUsed) {
    CTextReplacer::Delete();
    EXPECT_EQ(Replace("@@<bedrag>", 64), kEuro + kNbsp + "1.234.567");
    EXPECT_EQ(CTextReplacer::FormatEuro("", eFormatBedrag), kEuro + kNbsp);
    EXPECT_EQ(CTextReplacer::_spTextReplacer, nullptr);
}

// "12345" becomes "12.345", which needs 7 bytes with its terminator. In 6 bytes it is cut to
// "12.34" and the result is still true; only a null buffer or a size of zero gives false.
TEST_F(TextReplacerTest, CharBufferFormatting) {
    char small[6] = "12345";
    const CTextReplacer& replacer = *CTextReplacer::_spTextReplacer;
    EXPECT_TRUE(replacer.FormatResult(small, sizeof small, eFormatGetal, nullptr, "EUR", 'e'));
    EXPECT_STREQ(small, "12.34");  // cut to the buffer
    EXPECT_FALSE(replacer.FormatResult(nullptr, 10, eFormatGetal, nullptr, "EUR", 'e'));
    EXPECT_FALSE(replacer.FormatResult(small, 0, eFormatGetal, nullptr, "EUR", 'e'));

    char reference[CTextReplacer::kMaxValueText + 1];
    // The reference is passed without its "@@". The path is not in the table yet, and an unknown
    // path still counts as success.
    EXPECT_TRUE(CTextReplacer::_spTextReplacer->GetDynamicGomRefText("<~S~sofi>", reference, 20));
    host.values["sofi"] = {"123456789", 's'};
    EXPECT_TRUE(CTextReplacer::_spTextReplacer->GetDynamicGomRefText("<~S~sofi>", reference, 20));
    EXPECT_STREQ(reference, "1234.56.789");
}

}  // namespace
