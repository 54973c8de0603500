#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/files/Checksum.h"

namespace {

unsigned long Crc32Of(const std::string& text) {
    unsigned long crc = 0;
    return crc32(text.data(), static_cast<unsigned short>(text.size()), &crc);
}

TEST(Crc32, KnownTextsStartedAtZeroWithoutFinalInversion) {
    EXPECT_EQ(Crc32Of("abc"), 0xCA6598D0UL);
    // Signed, as the trailer of the return data file writes it.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned>(Crc32Of("abc"))), -899311408);
    // The standard check value 0xCBF43926 is this CRC started at ~0 and inverted at the end.
    EXPECT_EQ(Crc32Of("123456789"), 0x2DFD2D88UL);
    EXPECT_EQ(Crc32Of("The quick brown fox jumps over the lazy dog"), 0xB9C60808UL);
    EXPECT_EQ(Crc32Of(""), 0UL);
}

TEST(Crc32, RunsOnAcrossCallsAndUpdatesTheCaller) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    unsigned long crc = 0;
    crc32(text.data(), 10, &crc);
    const unsigned long result =
        crc32(text.data() + 10, static_cast<unsigned short>(text.size() - 10), &crc);
    EXPECT_EQ(result, Crc32Of(text));
    EXPECT_EQ(crc, result);

    unsigned long stepwise = 0;
    for (char c : text)
        stepwise = crc32(static_cast<unsigned char>(c), stepwise);
    EXPECT_EQ(stepwise, result);
}

TEST(Crc32, BytesAboveTheAsciiRangeAreUnsigned) {
    const char bytes[] = {'\xff', '\x80', '\x00', '\x7f'};
    unsigned long crc = 0;
    crc32(bytes, sizeof bytes, &crc);
    unsigned long expected = 0;
    for (unsigned short b : {0xFF, 0x80, 0x00, 0x7F})
        expected = crc32(b, expected);
    EXPECT_EQ(crc, expected);
    EXPECT_LE(crc, 0xFFFFFFFFUL);
}

TEST(Crc32, BlocksOfAnyLengthContinueTheRunningCrc) {
    // Longer than one 16-bit piece, so the block is fed in several steps.
    std::string block(200000, '\0');
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7 + 3);
    unsigned long expected = 0;
    for (char c : block)
        expected = crc32(static_cast<unsigned char>(c), expected);
    EXPECT_EQ(Crc32Block(0, block.data(), block.size()), expected);
    // Split anywhere, the second part continues from the first.
    const unsigned long first = Crc32Block(0, block.data(), 70001);
    EXPECT_EQ(Crc32Block(first, block.data() + 70001, block.size() - 70001), expected);
    EXPECT_EQ(Crc32Block(5, nullptr, 10), 5UL);
}

TEST(Crc16, BlockCrcIsXmodem) {
    const char* text = "123456789";
    EXPECT_EQ(block_crc16(static_cast<int>(std::strlen(text)), 0, text), 0x31C3);
    EXPECT_EQ(block_crc16(0, 0, ""), 0);
    // One step on a zero CRC only brings in the byte.
    EXPECT_EQ(crc16('A', 0), 'A');
}

}  // namespace
