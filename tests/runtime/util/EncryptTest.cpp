/*
 * Scrambles byte buffers and unscrambles them again, at two levels. One level is the shared
 * CEncrypt object, which holds a key between calls; the other is its static passes and a free
 * function, which take the key as an argument. The tests sweep the key range and demand the
 * original bytes back. The CEncrypt tests also demand that no zero byte turns up in text that had
 * none, so the result can still be handled as a C string. The key lives in the shared object, so
 * the fixture destroys that object after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/files/Encrypt.h"

namespace {

// Every non-zero byte value, in a shuffled-looking order, plus a short text.
std::string AllNonZeroBytes() {
    std::string text;
    // 37 and 255 have no common factor, so i * 37 % 255 takes each value from 0 to 254 once, and
    // adding 1 shifts that to 1 to 255. For example, i = 1 gives 38 and i = 255 gives 1.
    for (int i = 1; i < 256; ++i)
        text += static_cast<char>((i * 37) % 255 + 1);
    return text;
}

class CEncryptTest : public ::testing::Test {
protected:
    // Without this a key set in one test would still be there in the next, and
    // KeyZeroAndNullBufferDoNothing expects a fresh object with key 0.
    void TearDown() override { CEncrypt::Destroy(); }
};

TEST_F(CEncryptTest, RoundTripsTextsWithoutZeroBytesForEveryKey) {
    const std::string samples[] = {AllNonZeroBytes(), "A", "ab", "abc", "https://example.nl/x"};
    CEncrypt* scrambler = CEncrypt::Instance();
    // Starts at 1, because key 0 leaves the buffer as it was and would fail the check for a
    // difference.
    for (int key = 1; key < 256; ++key) {
        scrambler->setEncryptKey(static_cast<unsigned char>(key));
        for (const std::string& sample : samples) {
            std::string buffer = sample;
            scrambler->EncryptBuffer(buffer.data(), static_cast<unsigned>(buffer.size()), true);
            ASSERT_EQ(buffer.find('\0'), std::string::npos) << "key " << key;
            // Only the 255-byte sample and the address are long enough to have to change. For the
            // texts of one to three bytes only the round trip counts.
            if (sample.size() > 4) {
                ASSERT_NE(buffer, sample) << "key " << key;
            }
            scrambler->EncryptBuffer(buffer.data(), static_cast<unsigned>(buffer.size()), false);
            ASSERT_EQ(buffer, sample) << "key " << key;
        }
    }
}

TEST_F(CEncryptTest, KeyZeroAndNullBufferDoNothing) {
    CEncrypt* scrambler = CEncrypt::Instance();
    EXPECT_EQ(scrambler->getEncryptKey(), 0);
    std::string buffer = "plain text";
    scrambler->EncryptBuffer(buffer.data(), static_cast<unsigned>(buffer.size()), true);
    EXPECT_EQ(buffer, "plain text");
    scrambler->setEncryptKey(0x5A);
    EXPECT_EQ(scrambler->getEncryptKey(), 0x5A);
    // The key is non-zero by now, so the null buffer has to be handled by itself and not by way of
    // key 0.
    scrambler->EncryptBuffer(nullptr, 10, true);
}

TEST_F(CEncryptTest, InstanceIsOneObjectUntilDestroyed) {
    CEncrypt* first = CEncrypt::Instance();
    first->setEncryptKey(7);
    EXPECT_EQ(CEncrypt::Instance(), first);
    CEncrypt::Destroy();
    // The pointer in first dangles from here on. The key is compared instead of the address,
    // because a new object may well be placed where the old one was.
    EXPECT_EQ(CEncrypt::Instance()->getEncryptKey(), 0);
}

TEST_F(CEncryptTest, PassesInvertAndKeepNonZeroBytes) {
    const std::string sample = AllNonZeroBytes();
    // Key 0 is included here, unlike in the test of the object: the passes must be reversible for
    // it too, though nothing demands that it leaves the buffer unchanged.
    for (int key = 0; key < 256; ++key) {
        const auto k = static_cast<unsigned char>(key);
        for (bool chain : {false, true}) {
            std::string buffer = sample;
            const auto length = static_cast<unsigned>(buffer.size());
            if (chain) {
                CEncrypt::EncryptBuf2(buffer.data(), length, k, true);
            } else {
                CEncrypt::EncryptBuf(buffer.data(), length, k, true);
            }
            ASSERT_EQ(buffer.find('\0'), std::string::npos) << "key " << key;
            if (chain) {
                CEncrypt::EncryptBuf2(buffer.data(), length, k, false);
            } else {
                CEncrypt::EncryptBuf(buffer.data(), length, k, false);
            }
            ASSERT_EQ(buffer, sample) << "key " << key << (chain ? " chain" : " byte");
        }
    }
}

TEST_F(CEncryptTest, ShuffleIsItsOwnInverseAndKeepsTheMiddle) {
    std::string one = "x";
    CEncrypt::ShuffleBuf(one.data(), 1);
    EXPECT_EQ(one, "x");

    std::string three = "abc";
    CEncrypt::ShuffleBuf(three.data(), 3);
    // With an odd length the middle byte has no partner and stays, so the difference demanded on
    // the next line must come from the outer two.
    EXPECT_EQ(three[1], 'b');
    EXPECT_NE(three, "abc");

    const std::string sample = AllNonZeroBytes();
    // Even and odd lengths, both at the short end and at the long end, where the sample has 255
    // bytes.
    for (std::size_t length : {2U, 3U, 254U, 255U}) {
        std::string buffer = sample.substr(0, length);
        CEncrypt::ShuffleBuf(buffer.data(), static_cast<unsigned>(length));
        EXPECT_EQ(buffer.find('\0'), std::string::npos);
        CEncrypt::ShuffleBuf(buffer.data(), static_cast<unsigned>(length));
        EXPECT_EQ(buffer, sample.substr(0, length));
    }
}

TEST(FreeEncryptBuffer, ExchangesNibblesAndXorsWithTheKey) {
    char byte = 0x12;
    EncryptBuffer(&byte, 1, 0x0F, true);
    // Exchanging the nibbles of 0x12 gives 0x21, and XOR with 0x0F makes that 0x2E. The way back
    // needs the opposite order: 0x2E ^ 0x0F is 0x21, and exchanged that is 0x12 again.
    EXPECT_EQ(static_cast<unsigned char>(byte), 0x21 ^ 0x0F);
    EncryptBuffer(&byte, 1, 0x0F, false);
    EXPECT_EQ(byte, 0x12);
}

TEST(FreeEncryptBuffer, RoundTripsEveryByteValueForEveryKey) {
    // Zero is among the values here. This function can also produce zeros, as 0x12 does with key
    // 0x21, so its result has to be carried with a length and not as a C string.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    for (int key = 0; key < 256; ++key) {
        std::string buffer = all;
        EncryptBuffer(buffer.data(), 256, static_cast<unsigned char>(key), true);
        EncryptBuffer(buffer.data(), 256, static_cast<unsigned char>(key), false);
        ASSERT_EQ(buffer, all) << "key " << key;
    }
    EncryptBuffer(nullptr, 5, 1, true);
}

}  // namespace
