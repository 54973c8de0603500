// Texts, characters and yes/no values, line wrapping, and the character mappings of the
// outgoing message.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/values/EString.h"
#include "runtime/values/EVariant.h"
#include "tests/runtime/values/ValueTestUtil.h"

namespace {

TEST(TextValue, NilMaximumAndOwnership) {
    EXPECT_TRUE(EVariant("   ").IsNil());
    EXPECT_TRUE(EVariant(" \t\r\n\v\f").IsNil());
    EXPECT_FALSE(EVariant("\xa0").IsNil());  // a byte with the high bit is no white space
    // A target that already has a kind goes through conversion, and there too white space must end
    // up as nil.
    EVariant member(AD_STRING);
    member = EVariant("   ");
    EXPECT_TRUE(member == EVariant(AD_STRING));

    // The maximum cuts on setting, but also right away when it is lowered below the length of the
    // stored text. It outlives nil: after Set(""), "xyz" is still cut to "xy".
    EVariant limited = Text("abcdef", 3);
    EXPECT_STREQ(limited.Text(), "abc");
    limited.SetMaxLength(2);
    EXPECT_STREQ(limited.Text(), "ab");
    limited.Set("");
    // Nil has no characters at all, so Text() returns a null pointer and not an empty text;
    // callers must check before using it.
    EXPECT_EQ(limited.Text(), nullptr);
    limited.Set("xyz");
    EXPECT_STREQ(limited.Text(), "xy");
    limited.Set(nullptr);
    EXPECT_TRUE(limited.IsNil());

    // Every copy owns its text.
    EVariant a("first");
    EVariant b(a);
    a.Set("second");
    EXPECT_STREQ(b.Text(), "first");

    // Set with the value's own text.
    EVariant self("abcdef");
    self.SetMaxLength(0);
    // The argument points into the buffer that Set is about to replace. The new text must be
    // copied before the old one is released, or it would be read after being freed.
    self.Set(self.Text() + 2);
    EXPECT_STREQ(self.Text(), "cdef");
}

TEST(TextValue, ComparisonAndArithmetic) {
    EXPECT_TRUE(EVariant("abc") == EVariant("abc"));
    EXPECT_FALSE(EVariant("abc") == EVariant("abC"));
    // Texts know equality but no order, so < is false even for abc and abd.
    EXPECT_FALSE(EVariant("abc") < EVariant("abd"));
    EXPECT_EQ(Describe(EVariant("abc") + EVariant("d")), "3:abcd");
    EXPECT_EQ((EVariant("abc") + EVariant("d")).MaxLength(), 0);
    EXPECT_EQ(Describe(EVariant("abc") + EVariant(5)), "0:5");  // "abc" reads as 0
    // With a number on the right the text is read as a number: 3 + 5 gives the amount 8, not the
    // text 35.
    EXPECT_EQ(Describe(EVariant("3") + EVariant(5)), "0:8");
}

TEST(TextValue, FormatIntoBuffers) {
    const EVariant t("abcdef");
    // Without a buffer the stored text itself comes back.
    EXPECT_EQ(t.Format(nullptr, nullptr), t.Text());
    EXPECT_STREQ(EVariant(AD_STRING).Format(nullptr, nullptr), "");
    EXPECT_STREQ(EVariant("  ").Format(nullptr, nullptr), "");
    EXPECT_STREQ(EVariant().Format(nullptr, nullptr), "");
    // A number has no stored text to point to, so without a buffer it yields an empty text and not
    // "5".
    EXPECT_STREQ(EVariant(5).Format(nullptr, nullptr), "");

    // Room for three characters and the terminator; the code has no influence on a text.
    char small[4];
    EXPECT_STREQ(t.Format("ignored", small, sizeof small), "abc");
    EXPECT_STREQ(t.Get(small, sizeof small), "abc");
    char buf[EVariant::FORMAT_BUFSIZE];
    EXPECT_STREQ(EVariant("  ").Get(buf), "");

    // The unsized form writes at most TEXT_BUFSIZE bytes, the std::string form everything.
    const std::string longText(5000, 'x');
    const EVariant big(longText.c_str());
    // The unsized form isn't told how large the buffer is, so callers must provide TEXT_BUFSIZE
    // bytes. One of these goes to the terminator.
    std::vector<char> out(EVariant::TEXT_BUFSIZE, '\0');
    big.Get(out.data());
    EXPECT_EQ(std::strlen(out.data()), EVariant::TEXT_BUFSIZE - 1);
    EXPECT_EQ(big.Get(), longText);
    // None writes an empty text.
    char none[2] = "x";
    EXPECT_STREQ(EVariant().Get(none, sizeof none), "");
}

TEST(TextValue, DigitAndSpaceChecks) {
    struct Case {
        const char* text;
        bool digits, spaces;
    };
    // An empty or null text passes both checks, since no character breaks the rule. Callers that
    // need at least one digit must test for that themselves.
    const std::vector<Case> cases = {
        {"", true, true},      {nullptr, true, true},        {"0123", true, false},
        {"12a", false, false}, {" \t\n\v\f\r", false, true}, {"\xa0", false, false},
        {"1 2", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EString::AllDigits(c.text), c.digits) << (c.text ? c.text : "null");
        EXPECT_EQ(EString::AllSpaces(c.text), c.spaces) << (c.text ? c.text : "null");
    }
}

// Collects the lines for one width. The buffer has two bytes more than the width, for a space kept
// at the cut and for the terminator.
std::vector<std::string> AllLines(const char* text, int width) {
    const EVariant v(text);
    std::vector<std::string> lines;
    std::vector<char> out(static_cast<std::size_t>(width) + 2, '#');
    for (int n = 0; EString::getline(v, out.data(), width, n); ++n)
        lines.emplace_back(out.data());
    return lines;
}

TEST(TextGetline, WrapsAtWordsAndSkipsBlankLines) {
    using Lines = std::vector<std::string>;
    // With width 10 the cut falls behind "Dit is een" and the space there is kept, so the line has
    // 11 characters. "lange regel" is one too long and breaks after the space. A word longer than
    // the width is split hard, as the next check shows.
    EXPECT_EQ(AllLines("Dit is een lange regel", 10), (Lines{"Dit is een ", "lange ", "regel"}));
    EXPECT_EQ(AllLines("abcdefghijkl", 5), (Lines{"abcde", "fghij", "kl"}));
    EXPECT_EQ(AllLines("ab cdefg", 5), (Lines{"ab ", "cdefg"}));
    // The line break stands exactly at the cut and is consumed with the first line, so no empty
    // line follows.
    EXPECT_EQ(AllLines("abcde\nfg", 5), (Lines{"abcde", "fg"}));
    EXPECT_EQ(AllLines("abc\r\ndef", 10), (Lines{"abc", "def"}));
    EXPECT_EQ(AllLines("aaa\n\n  \nbbb\n", 10), (Lines{"aaa", "bbb"}));
    EXPECT_EQ(AllLines("   ", 10), Lines{});
    EXPECT_EQ(AllLines("", 10), Lines{});
    EXPECT_EQ(AllLines("abc", 0), Lines{});

    // The count of skipped lines is kept between calls and reset by line 0.
    const EVariant v("aaa\n\n  \nbbb");
    std::string line;
    EXPECT_TRUE(EString::getline(v, line, 10, 0));
    EXPECT_EQ(line, "aaa");
    EXPECT_TRUE(EString::getline(v, line, 10, 1));
    EXPECT_EQ(line, "bbb");
    EXPECT_FALSE(EString::getline(v, line, 10, 2));
    EXPECT_EQ(line, "");
    EXPECT_TRUE(EString::getline(v, line, 10, 0));
    EXPECT_TRUE(EString::getline(v, line, 10, 1));
    EXPECT_EQ(line, "bbb");
    EXPECT_FALSE(EString::getline(EVariant(AD_STRING), line, 10, 0));
}

TEST(TextGetline, StaysWithinWidthPlusTwo) {
    // A full line with the space at the cut: width + 1 characters and the terminator.
    char out[5 + 2];
    EXPECT_TRUE(EString::getline(EVariant("abcde fgh"), out, 5, 0));
    EXPECT_STREQ(out, "abcde ");
}

TEST(CharacterValue, SetConvertFormat) {
    EVariant c(AD_CHAR);
    EXPECT_TRUE(c.IsNil());
    // The space is the nil character, so a caller can't tell nil from a space by its text.
    EXPECT_EQ(c.Get(), " ");  // also nil has a text form
    c.Set("xyz");
    EXPECT_EQ(c.Get(), "x");
    c.Set("");
    EXPECT_TRUE(c.IsNil());
    c.Set("Q");
    c = EVariant(AD_STRING);  // a null text gives a space
    EXPECT_TRUE(c.IsNil());

    const EType& h = *EVariant('a').thisTypeHandler();
    // The handler's own LAND and LOR are called here, on the handler that belongs to the kind of
    // the value. They work on the character without treating the space as false.
    EXPECT_TRUE(h.LAND(EVariant('a'), EVariant(' ')));  // a space counts as true
    EXPECT_TRUE(h.LOR(EVariant(' '), EVariant(' ')));
    int number = 5;
    EXPECT_TRUE(EVariant('?').Validate(number));
    EXPECT_EQ(number, 5);
}

TEST(BooleanValue, SetConvertFormat) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Set looks for "Ja" with a capital and takes the other rows as no, including "1". Assigning a
    // text value is more lenient: there "1" becomes yes.
    const std::vector<Case> cases = {
        {"Ja", "J"}, {"ja", "N"}, {"1", "N"}, {"", "N"}, {nullptr, "N"}};
    for (const Case& c : cases) {
        EVariant b(AD_BOOLEAN);
        b.Set(c.text);
        EXPECT_EQ(b.Get(), c.expected) << (c.text ? c.text : "null");
    }
    EXPECT_TRUE(Bool(EVariant(true)));
    EXPECT_EQ(EVariant(true).Format("ignored"), "J");

    const EType& h = *EVariant(true).thisTypeHandler();
    EXPECT_TRUE(h.LAND(EVariant(true), EVariant(true)));
    EXPECT_FALSE(h.LAND(EVariant(true), EVariant(false)));
    EXPECT_TRUE(h.LOR(EVariant(false), EVariant(true)));
}

// The UNOB mapping of every byte, row by row (16 bytes per row).
const char* const kUnob[16] = {
    "                ",   // 0x00
    "                ",   // 0x10
    " !\"  %&'()*+,-./",  // 0x20
    "0123456789:;<=>?",   // 0x30
    " ABCDEFGHIJKLMNO",   // 0x40
    "PQRSTUVWXYZ     ",   // 0x50
    "'abcdefghijklmno",   // 0x60
    "pqrstuvwxyz     ",   // 0x70
    "                ",   // 0x80
    " ''             ",   // 0x90
    "                ",   // 0xA0
    "                ",   // 0xB0
    "AAAAAA  EEEEIIII",   // 0xC0
    "DNOOOOOX0UUUUY  ",   // 0xD0
    "aaaaaa  eeeeiiii",   // 0xE0
    "  ooooo 0uuuuy y",   // 0xF0
};

TEST(CharacterSets, UnoaAndUnobOverAllBytes) {
    for (int c = 0; c < 256; ++c) {
        const char unob = kUnob[c / 16][c % 16];
        // UNOA is derived from the UNOB table by turning a-z into capitals, so a change in the
        // table alters both expectations.
        const char unoa = unob >= 'a' && unob <= 'z' ? static_cast<char>(unob - 'a' + 'A') : unob;
        const unsigned char byte = static_cast<unsigned char>(c);
        EXPECT_EQ(etConvertToUNOB(byte), unob) << "byte " << c;
        EXPECT_EQ(etConvertToUNOA(byte), unoa) << "byte " << c;
        EXPECT_EQ(etConvertToUNOx(byte, false), unob) << "byte " << c;
        EXPECT_EQ(etConvertToUNOx(byte, true), unoa) << "byte " << c;
    }
    // Byte 233 is row 14, column 9 of the table: e in UNOB, E in UNOA.
    EXPECT_EQ(etConvertToUNOA(233), 'E');
    EXPECT_EQ(etConvertToUNOB(233), 'e');
    EXPECT_EQ(etConvertToUNOB(223), ' ');
    EXPECT_EQ(etConvertToUNOB(216), '0');
    EXPECT_EQ(etConvertToUNOB('@'), ' ');
    EXPECT_EQ(etConvertToUNOB('`'), '\'');
    EXPECT_EQ(etConvertToUNOB(209), 'N');
    EXPECT_EQ(etConvertToUNOB(241), ' ');
}

// The UTF-8 form of Windows-1252 0x80-0x9F equals the C library's conversion; every other byte
// (and the five unassigned ones) writes nothing.
TEST(CharacterSets, Utf8OfWindows1252OverAllBytes) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int assigned = 0;
    for (int c = 0; c < 256; ++c) {
        char out[8];
        // The filler shows whether a byte was written: for a byte without a conversion the first
        // position must still be #.
        std::memset(out, '#', sizeof out);
        const int n = etTranslateToUTF8(static_cast<unsigned char>(c), out);
        const bool unassigned = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        // Of the 32 bytes in 0x80-0x9F five are unassigned, which leaves the 27 counted below.
        if (c < 0x80 || c > 0x9F || unassigned) {
            EXPECT_EQ(n, 0) << "byte " << c;
            EXPECT_EQ(out[0], '#') << "byte " << c;
            continue;
        }
        ++assigned;
        char in[1] = {static_cast<char>(c)};
        // iconv writes no terminator, so the zeros provide it.
        char ref[8] = {};
        char* inPtr = in;
        char* refPtr = ref;
        std::size_t inLeft = 1;
        std::size_t refLeft = sizeof ref;
        ASSERT_NE(iconv(cd, &inPtr, &inLeft, &refPtr, &refLeft), static_cast<std::size_t>(-1));
        // Reading out as a text works because the function ends its bytes with a terminator;
        // without it the # signs would show up in the comparison.
        EXPECT_EQ(std::string(out), std::string(ref)) << "byte " << c;
        EXPECT_EQ(n, static_cast<int>(std::strlen(ref)));
    }
    iconv_close(cd);
    EXPECT_EQ(assigned, 27);
    // Three bytes for the euro sign and one for the terminator.
    char euro[4];
    ASSERT_EQ(etTranslateToUTF8(0x80, euro), 3);
    EXPECT_EQ(std::string(euro), "\xE2\x82\xAC");
}

}  // namespace
