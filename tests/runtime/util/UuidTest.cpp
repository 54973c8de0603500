/*
 * Checks the text that gen_uuid writes into the caller's buffer: its form, its length and that
 * repeated calls differ.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "runtime/files/Uuid.h"

namespace {

// 8-4-4-4-12 lower-case hexadecimal digits, version 5 and the RFC 4122 variant.
bool IsVersion5Text(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 opens the third group and holds the version; index 19 opens the fourth, where
    // variant bits 10 allow 8 to b.
    return text[14] == '5' && std::string("89ab").find(text[19]) != std::string::npos;
}

TEST(GenUuid, VersionFiveTextForm) {
    char out[40];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(gen_uuid(out), out);
    EXPECT_EQ(std::strlen(out), 36U);
    EXPECT_TRUE(IsVersion5Text(out)) << out;
    // The text and its zero fill indexes 0 to 36, so the filler survives here.
    EXPECT_EQ(out[37], '#');
}

TEST(GenUuid, IdentifiersInQuickSuccessionDiffer) {
    std::set<std::string> seen;
    char out[37];
    for (int i = 0; i < 2000; ++i)
        seen.insert(gen_uuid(out));
    EXPECT_EQ(seen.size(), 2000U);
}

}  // namespace
