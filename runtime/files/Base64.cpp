/*
 * Converts bytes to Base64 text and back, in memory or from file to file. The string and file
 * methods only measure, load and store; they all end in Encode or Decode. Decode relies on a
 * lookup table shared by all objects, which the constructor fills before any method can run. The
 * decoded size is predicted from the text length and its padding, and a result of any other size
 * is an error. The file methods work on the whole content in memory and open the output only after
 * the conversion has succeeded.
 */
#include "runtime/files/Base64.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "runtime/files/FileSys.h"

namespace {

// The position of a character is the 6-bit value it stands for, so the order must not change.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside the values 0 to 63, so it cannot be mistaken for a decoded character.
constexpr unsigned char kNotInAlphabet = 255;

// Closes a descriptor at the end of a scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) unix_close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reports an error (such as a failed delayed write).
    bool close() {
        const int fd = fd_;
        // Cleared before the close, so the destructor does not close the same descriptor a second
        // time.
        fd_ = -1;
        return fd < 0 || unix_close(fd) == 0;
    }

private:
    int fd_;
};

// Reads the whole file; false when it cannot be opened or read.
bool ReadWholeFile(const char* path, long maxSize, std::vector<char>& data, bool& tooLarge) {
    tooLarge = false;
    int fd = -1;
    if (!path || unix_open(path, O_RDONLY, &fd)) return false;
    FileHandle file(fd);
    const long size = unix_filelength(fd);
    if (size < 0) return false;
    // A file over the limit still returns true, with data not filled, so the caller must test
    // tooLarge before using data. A negative maxSize means no limit.
    if (maxSize >= 0 && size > maxSize) {
        tooLarge = true;
        return true;
    }
    data.clear();
    char chunk[8192];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) return false;
        if (got == 0) break;
        data.insert(data.end(), chunk, chunk + got);
    }
    return true;
}

// Creates or truncates the file and writes the bytes; false on any failure.
bool WriteWholeFile(const char* path, const char* data, std::size_t length) {
    int fd = -1;
    if (!path || unix_open(path, O_WRONLY | O_CREAT | O_TRUNC, &fd)) return false;
    FileHandle file(fd);
    std::size_t written = 0;
    while (written < length) {
        // A write may take fewer bytes than asked, so the loop goes on from the count really
        // written.
        const ssize_t put = ::write(fd, data + written, length - written);
        if (put <= 0) return false;
        written += static_cast<std::size_t>(put);
    }
    return file.close();
}

}  // namespace

unsigned char CBase64::sDecode[256];

CBase64::CBase64() {
    FillBase64Codes();
}

void CBase64::FillBase64Codes() {
    // All 256 entries are marked as outside the alphabet first; the loop then overwrites the 64
    // that belong to it.
    std::memset(sDecode, kNotInAlphabet, sizeof sDecode);
    for (unsigned i = 0; i < 64; ++i)
        sDecode[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
}

int CBase64::Encode(const char* in, int length, char* out) {
    if (!out) return kBufferError;
    if (!in || length <= 0) return kOk;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    int o = 0;
    // Each step cuts three bytes into four 6-bit indexes; missing bytes count as 0 and their
    // characters become "=". For "Ma" (77, 97) the indexes are 19, 22 and 4, which gives "TWE=".
    for (int i = 0; i < length; i += 3) {
        const int left = length - i;
        const unsigned b0 = bytes[i];
        const unsigned b1 = left > 1 ? bytes[i + 1] : 0;
        const unsigned b2 = left > 2 ? bytes[i + 2] : 0;
        out[o++] = kAlphabet[b0 >> 2];
        out[o++] = kAlphabet[((b0 & 0x03U) << 4) | (b1 >> 4)];
        out[o++] = left > 1 ? kAlphabet[((b1 & 0x0FU) << 2) | (b2 >> 6)] : '=';
        out[o++] = left > 2 ? kAlphabet[b2 & 0x3FU] : '=';
    }
    return kOk;
}

// For "TWE=" the four characters give 3, less one for the padding: 2 bytes, with 3 characters to
// decode. A null text counts as length 0.
long CBase64::ExpectedLength(const char* in, int length, int* toDecode) {
    if (length < 0 || !in) length = 0;
    int characters = length;
    long expected = (static_cast<long>(length) + 3) / 4 * 3;
    // The padding of the last two characters is not decoded.
    for (int k = 0; k < 2 && characters > 0 && in[characters - 1] == '='; ++k) {
        --characters;
        --expected;
    }
    if (toDecode) *toDecode = characters;
    return expected;
}

int CBase64::Decode(const char* in, int length, char* out) {
    int toDecode = 0;
    const long expected = ExpectedLength(in, length, &toDecode);
    if (!out) return kBufferError;
    if (toDecode == 0) {
        // An empty text decodes to an empty string, but padding alone is an error: "==" still
        // leaves an expected length of 1.
        if (expected != 0) return kBufferError;
        out[0] = '\0';
        return kOk;
    }

    long emitted = 0;
    unsigned bits = 0;
    int bitCount = 0;
    for (int i = 0; i < toDecode; ++i) {
        const unsigned char value = sDecode[static_cast<unsigned char>(in[i])];
        if (value == kNotInAlphabet) continue;
        bits = ((bits << 6) | value) & 0xFFFFFFU;
        bitCount += 6;
        // At most 12 bits are pending here, so one character completes at most one byte. In "TWE="
        // the W brings the count to 12 and releases 77, the E brings it to 10 and releases 97; the
        // 2 bits left over are dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            // Never more than the expected bytes: the caller's buffer is sized by them.
            if (emitted == expected) return kBufferError;
            out[emitted++] = static_cast<char>((bits >> bitCount) & 0xFFU);
        }
    }
    // Text without its padding fails here: "TWE" yields 2 bytes where 3 are expected. After an
    // error out may already hold some bytes, without a terminating zero.
    if (emitted != expected) return kBufferError;
    out[emitted] = '\0';
    return kOk;
}

int CBase64::EncodeString(const char* text, char* out) {
    const std::size_t length = text ? std::strlen(text) : 0;
    // Checked before the cast, since Encode takes its length as an int.
    if (length > static_cast<std::size_t>(INT_MAX)) return kBufferError;
    return Encode(text, static_cast<int>(length), out);
}

int CBase64::DecodeString(const char* text, char* out) {
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<std::size_t>(INT_MAX)) return kBufferError;
    return Decode(text, static_cast<int>(length), out);
}

int CBase64::EncodeFile(const char* inPath, const char* outPath) {
    try {
        std::vector<char> data;
        bool tooLarge = false;
        if (!ReadWholeFile(inPath, kMaxEncodeFileSize, data, tooLarge)) return kInputFileError;
        if (tooLarge) return kInputTooLarge;
        // Four characters for each started group of three bytes: the largest input, 32000 bytes,
        // gives 42668. An empty file gives an empty output file.
        std::string text((data.size() + 2) / 3 * 4, '\0');
        const int result = Encode(data.data(), static_cast<int>(data.size()), text.data());
        if (result != kOk) return result;
        return WriteWholeFile(outPath, text.data(), text.size()) ? kOk : kOutputFileError;
    } catch (const std::bad_alloc&) {
        return kBufferError;
    }
}

int CBase64::DecodeFile(const char* inPath, const char* outPath) {
    try {
        std::vector<char> data;
        bool tooLarge = false;
        if (!ReadWholeFile(inPath, -1, data, tooLarge)) return kInputFileError;
        std::string text;
        text.reserve(data.size());
        // Line breaks have to go before the length is measured. Decode would skip them, yet they
        // would still count towards the expected length: "TWFu" with one line feed has 5
        // characters, so 6 bytes would be expected and only 3 found.
        for (char c : data) {
            if (c != '\r' && c != '\n') text += c;
        }
        if (text.size() > static_cast<std::size_t>(INT_MAX)) return kBufferError;
        const int length = static_cast<int>(text.size());
        const long expected = ExpectedLength(text.data(), length, nullptr);
        // The extra byte is for the terminating zero that Decode adds; it is not written to the
        // file.
        std::vector<char> decoded(static_cast<std::size_t>(expected) + 1);
        // Nothing is written unless the text decodes to the expected length.
        const int result = Decode(text.data(), length, decoded.data());
        if (result != kOk) return result;
        return WriteWholeFile(outPath, decoded.data(), static_cast<std::size_t>(expected))
                   ? kOk
                   : kOutputFileError;
    } catch (const std::bad_alloc&) {
        return kBufferError;
    }
}
