/*
 * Checks Base64 coding in memory and between files, including the result codes: 0 for success, 101
 * for an input file that cannot be opened, 102 for an output file, 103 for too much input and 104
 * for bad text or a null buffer. The memory tests compare with known vectors and fill their
 * buffers with a marker character to see which bytes were written. The file tests work in a
 * directory of their own and use the in-memory encoder as the reference for the files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/files/Base64.h"

namespace {

// Sizes the result at four characters for each started group of three bytes: 4 bytes give (4 + 2)
// / 3 * 4 = 8. A '?' left in the result shows a position that was not written.
std::string Encoded(const std::string& bytes) {
    CBase64 coder;
    std::string out((bytes.size() + 2) / 3 * 4, '?');
    // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
    EXPECT_EQ(coder.Encode(bytes.data(), static_cast<int>(bytes.size()), out.data()), 0);
    return out;
}

TEST(Base64, EncodesTheRfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"Man", "TWFu"},
        {"Ma", "TWE="},
        {"M", "TQ=="},
    };
    // The check after the loop passes its length explicitly, because the string would otherwise
    // end before the zero byte.
    for (const auto& [plain, text] : vectors)
        EXPECT_EQ(Encoded(plain), text) << text;
    // Bytes above 127 and zero bytes.
    EXPECT_EQ(Encoded(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(Base64, DecodesTheRfc4648Vectors) {
    CBase64 coder;
    for (const char* text : {"Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"}) {
        char out[16];
        // With the buffer filled, the text only ends properly if DecodeString writes the
        // terminator itself.
        std::memset(out, '#', sizeof out);
        ASSERT_EQ(coder.DecodeString(text, out), 0) << text;
        // The plain texts are all beginnings of "foobar", so one string serves every case.
        EXPECT_EQ(std::string(out), std::string("foobar").substr(0, std::strlen(out)));
    }
    char out[8];
    ASSERT_EQ(coder.DecodeString("TWE=", out), 0);
    EXPECT_STREQ(out, "Ma");
    // The buffer still holds "Ma", so an empty text must write a terminator too.
    ASSERT_EQ(coder.DecodeString("", out), 0);
    EXPECT_STREQ(out, "");
}

TEST(Base64, EncodeStringUsesTheTextLength) {
    CBase64 coder;
    char out[8] = {};
    EXPECT_EQ(coder.EncodeString("Man", out), 0);
    EXPECT_STREQ(out, "TWFu");
}

TEST(Base64, BadInputGives104AndStaysInsideTheBuffer) {
    CBase64 coder;
    // In the last text the escape ends after "ff", as 'W' is not a hexadecimal digit.
    const char* bad[] = {
        "TWE",       // three characters: 3 bytes expected, 2 decoded
        "TWFuT",     // a truncated group
        "==",        // padding only
        "=",         //
        "TW!u",      // a character outside the alphabet
        "TWFu====",  // too much padding
        "T\xffWFu",  // a high byte
    };
    for (const char* text : bad) {
        char out[16];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(coder.DecodeString(text, out), 104) << text;
        // Never more than the expected length and its terminating zero.
        const std::size_t length = std::strlen(text);
        // The first index that must be untouched: for "TWFuT" it is (5 + 3) / 4 * 3 + 1 = 7.
        for (std::size_t i = (length + 3) / 4 * 3 + 1; i < sizeof out; ++i)
            EXPECT_EQ(out[i], '#') << text;
    }
    EXPECT_EQ(coder.Encode("abc", 3, nullptr), 104);
    EXPECT_EQ(coder.Decode("TWFu", 4, nullptr), 104);
    char out[4] = {'#', '#', '#', '#'};
    // Zero bytes to encode is a success that writes nothing, not even a terminator.
    EXPECT_EQ(coder.Encode("abc", 0, out), 0);
    EXPECT_EQ(out[0], '#');
}

class Base64FileTest : public ::testing::Test {
protected:
    // The process number and the test name keep tests that run at the same time out of each
    // other's files.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velmora_b64_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const char* name) const { return (dir / name).string(); }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // coder opens it. Binary mode keeps line breaks and zero bytes as given.
    void Write(const char* name, const std::string& data) const {
        std::ofstream(dir / name, std::ios::binary) << data;
    }
    // A missing file reads as an empty string; tests that need the difference use exists().
    std::string Read(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
    CBase64 coder;
};

TEST_F(Base64FileTest, EncodeFileWritesOneLine) {
    std::string data;
    // 7 is odd, so the values modulo 256 run through all 256 bytes.
    for (int i = 0; i < 1000; ++i)
        data += static_cast<char>(i * 7);
    Write("in.bin", data);
    ASSERT_EQ(coder.EncodeFile(Path("in.bin").c_str(), Path("out.txt").c_str()), 0);
    EXPECT_EQ(Read("out.txt"), Encoded(data));

    ASSERT_EQ(coder.DecodeFile(Path("out.txt").c_str(), Path("back.bin").c_str()), 0);
    EXPECT_EQ(Read("back.bin"), data);
}

// The limit is inclusive: 32000 bytes are encoded, 32001 are refused before an output file
// appears.
TEST_F(Base64FileTest, EncodeFileLimitAndMissingFiles) {
    Write("limit.bin", std::string(32000, 'x'));
    EXPECT_EQ(coder.EncodeFile(Path("limit.bin").c_str(), Path("out.txt").c_str()), 0);
    Write("big.bin", std::string(32001, 'x'));
    EXPECT_EQ(coder.EncodeFile(Path("big.bin").c_str(), Path("out2.txt").c_str()), 103);
    EXPECT_FALSE(std::filesystem::exists(dir / "out2.txt"));

    EXPECT_EQ(coder.EncodeFile(Path("missing").c_str(), Path("out3.txt").c_str()), 101);
    EXPECT_EQ(coder.DecodeFile(Path("missing").c_str(), Path("out3.txt").c_str()), 101);
    EXPECT_EQ(coder.EncodeFile(Path("limit.bin").c_str(), Path("no/such/dir/x").c_str()), 102);
    Write("ok.txt", "TWFu");
    EXPECT_EQ(coder.DecodeFile(Path("ok.txt").c_str(), Path("no/such/dir/x").c_str()), 102);
}

// 40000 bytes is above the limit of EncodeFile, so the text is made in memory. Its 53336
// characters are split into lines of 76; the last has 60 and also ends in a line break.
TEST_F(Base64FileTest, DecodeFileIgnoresLineBreaksAndHasNoSizeLimit) {
    std::string data(40000, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i % 251);
    const std::string text = Encoded(data);
    std::string lines;
    for (std::size_t i = 0; i < text.size(); i += 76)
        lines += text.substr(i, 76) + "\r\n";
    Write("lines.txt", lines);
    ASSERT_EQ(coder.DecodeFile(Path("lines.txt").c_str(), Path("out.bin").c_str()), 0);
    EXPECT_EQ(Read("out.bin"), data);
}

// Three whole groups decode before the single last character proves the text bad. The old content
// must survive that, so the output may only be opened once the whole text has been decoded.
TEST_F(Base64FileTest, DecodeFileReportsABadTextAndWritesNothing) {
    Write("truncated.txt", "Zm9vYmFyZm9vY");
    Write("keep.bin", "previous content");
    EXPECT_EQ(coder.DecodeFile(Path("truncated.txt").c_str(), Path("keep.bin").c_str()), 104);
    EXPECT_EQ(Read("keep.bin"), "previous content");
    EXPECT_EQ(coder.DecodeFile(Path("truncated.txt").c_str(), Path("new.bin").c_str()), 104);
    EXPECT_FALSE(std::filesystem::exists(dir / "new.bin"));
}

}  // namespace
