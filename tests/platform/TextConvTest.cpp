/*
 * Checks the conversion between the model's one-byte text and the toolkit's wxString: nearly the
 * whole byte range there and back, chosen bytes against their Unicode values, and characters that
 * have no byte.
 */
#include <gtest/gtest.h>

#include "platform/TextConv.h"

namespace {

TEST(TextConv, EveryByteSurvivesTheRoundTripThroughTheToolkitString) {
    std::string all;
    // Zero is left out, since it ends a C string; the other 255 bytes must give one character
    // each.
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const wxString wide = FromModelText(all);
    ASSERT_EQ(wide.length(), all.size());
    EXPECT_EQ(ToModelText(wide), all);
}

TEST(TextConv, MapsTheCodePageToUnicode) {
    struct Case {
        unsigned char byte;
        wchar_t unicode;
    } cases[] = {
        {'A', L'A'},    {0x80, 0x20AC},  // euro sign
        {0x8A, 0x0160}, {0x9F, 0x0178},  // S with caron, Y with diaeresis
        {0x81, 0x0081}, {0xA0, 0x00A0},  // undefined in the code page: kept as control
        {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        const char text[2] = {static_cast<char>(c.byte), 0};
        const wxString wide = FromModelText(text);
        ASSERT_EQ(wide.length(), 1u);
        EXPECT_EQ(static_cast<wchar_t>(wide[0].GetValue()), c.unicode) << int(c.byte);
        EXPECT_EQ(UnicodeToCp1252(c.unicode), c.byte);
    }
}

TEST(TextConv, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Each foreign character becomes exactly one question mark, so four characters stay four.
    EXPECT_EQ(ToModelText(wxString(L"a\u0100b\u4E2D")), "a?b?");
    EXPECT_EQ(FromModelText(static_cast<const char*>(nullptr)), wxString());
}

}  // namespace
