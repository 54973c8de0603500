// The model's code page against Unicode and UTF-8, the text typed on a screen, the plain form
// of shown text, form encoding and byte order.

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/text/ByteOrder.h"
#include "runtime/text/TextEncoding.h"
#include "runtime/text/UrlEncode.h"

namespace {

TEST(TextEncoding, TheCodePageAgainstUnicode) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
        const char* utf8;
    };
    const Case cases[] = {
        {'A', U'A', "A"},
        {0x7F, 0x7F, "\x7F"},
        {0x80, 0x20AC, "\xE2\x82\xAC"},  // euro sign
        {0x82, 0x201A, "\xE2\x80\x9A"},
        {0x83, 0x0192, "\xC6\x92"},
        {0x8A, 0x0160, "\xC5\xA0"},      // S with caron
        {0x99, 0x2122, "\xE2\x84\xA2"},  // trade mark
        {0x9F, 0x0178, "\xC5\xB8"},      // Y with diaeresis
        // Undefined in the code page: the control character of the same number.
        {0x81, 0x81, "\xC2\x81"},
        {0x8D, 0x8D, "\xC2\x8D"},
        {0x8F, 0x8F, "\xC2\x8F"},
        {0x90, 0x90, "\xC2\x90"},
        {0x9D, 0x9D, "\xC2\x9D"},
        {0xA0, 0xA0, "\xC2\xA0"},
        {0xE9, 0xE9, "\xC3\xA9"},
        {0xFF, 0xFF, "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(UnicodeToCp1252(c.unicode), c.byte) << int(c.byte);
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int(c.byte);
    }
    // Latin-1's C1 controls that the code page replaced, and what lies beyond it.
    for (const char32_t none :
         {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x4E2D}, char32_t{0x1F600}})
        EXPECT_EQ(UnicodeToCp1252(none), -1) << unsigned(none);
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp1252(""), "");
}

TEST(TextEncoding, Utf8OutsideTheCodePageOrMalformed) {
    struct Case {
        std::string utf8;
        std::optional<std::string> model;
    };
    const Case cases[] = {
        {"a\xC4\x80z", "a?z"},                   // U+0100
        {"\xE4\xB8\xAD", "?"},                   // U+4E2D
        {"\xF0\x9F\x98\x80!", "?!"},             // U+1F600, four bytes
        {"\xC2\x80", "?"},                       // U+0080: a C1 control the code page replaced
        {"\xE9", std::nullopt},                  // a Latin-1 byte alone
        {"caf\xC3", std::nullopt},               // cut short
        {"\xE2\x82", std::nullopt},              // cut short in a three-byte form
        {"\x80", std::nullopt},                  // a stray continuation byte
        {"\xC0\xAF", std::nullopt},              // over-long "/"
        {"\xE0\x80\xAF", std::nullopt},          // over-long in three bytes
        {"\xED\xA0\x80", std::nullopt},          // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},      // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", std::nullopt},  // five bytes
        {"\xC3\x28", std::nullopt},              // a lead byte without its continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.model) << c.utf8;
}

TEST(TextEncoding, TypedTextToModelText) {
    struct Case {
        std::string typed;
        std::string model;
    };
    const Case cases[] = {
        {"", ""},
        {"Velmora", "Velmora"},
        {"a\tb\t", "a b "},
        // Well-formed UTF-8 is decoded.
        {"caf\xC3\xA9\t\xE2\x82\xAC", "caf\xE9 \x80"},
        {"\xE2\x80\x9CJa\xE2\x80\x9D", "\x93Ja\x94"},
        {"\xC4\x80", "?"},
        // Other text is read as Latin-1: its bytes stay, except C1 controls the code page
        // replaced, which have no byte of their own.
        {"caf\xE9", "caf\xE9"},
        {"\xFF\xA0", "\xFF\xA0"},
        {"\x80\x9F\x81\x9D", "??\x81\x9D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayToModelText(c.typed), c.model) << c.typed;
}

TEST(TextEncoding, ThePlainFormOfShownText) {
    struct Case {
        std::string model;
        int euroByte;
        std::string plain;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"Velmora 2012", 0x80, "Velmora 2012"},
        {"caf\xE9 \xC9", 0, "cafe E"},
        {"\x80 5", 0x80, "e 5"},
        // Without a font that holds the euro sign, its byte is an ordinary one.
        {"\x80", 0, " "},
        {"\x92", 0, "'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelTextToPlain(c.model, c.euroByte), c.plain) << c.model;
}

TEST(TextEncoding, UrlEncoding) {
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(UrlEncode("a b&c\xE9"
                        "9"),
              "a+b%26c%E99");
    EXPECT_EQ(UrlEncode("\t/\x80\xFF"), "+%2F%80%FF");
    EXPECT_EQ(UrlEncode(""), "");
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(TextEncoding, ByteOrder) {
    static_assert(SwapBytes32(0x11223344u) == 0x44332211u);
    static_assert(SwapBytes16(0x1122) == 0x2211);
    static_assert(SwapBytes32(SwapBytes32(0xA1B2C3D4u)) == 0xA1B2C3D4u);
    const unsigned char bytes[4] = {0x44, 0x33, 0x22, 0x11};
    uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    EXPECT_EQ(LittleEndian32(value), 0x11223344u);
    uint16_t half = 0;
    std::memcpy(&half, bytes, sizeof half);
    EXPECT_EQ(LittleEndian16(half), 0x3344);
}

}  // namespace
