#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <istream>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "runtime/files/Checksum.h"
#include "runtime/files/Encrypt.h"
#include "runtime/files/GOMrw.h"
#include "runtime/files/GOMrwIO.h"

// The record layer of the return data file, which the keyed-item files share, and the byte
// helpers of all of them.

CGOMrw* CGOMrw::theGOMrw = nullptr;

namespace {

// Takes the place of a key byte of 0, which would leave the bytes only half scrambled.
constexpr unsigned char kNonZeroKey = 0xA5;
// The key of every new file when set (a test seam); 0: a new random key per file.
unsigned char gFixedKey = 0;

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Makes the directory entry of a renamed file durable; failures change nothing that was done.
void SyncDirectory(const std::string& path) {
    std::string dir = DirectoryOf(path);
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Puts data into path: writes it to a new temporary file in the same directory (created 0600;
// tmpName, or a unique name when empty), flushes it to disk and renames it over path. On any

}  // namespace

namespace gomrw {

// The key byte of a new file. It only keeps the file from being read as plain text; any byte
// will do but 0.
unsigned char NewFileKey() {
    if (gFixedKey != 0) return gFixedKey;
    static std::minstd_rand engine(static_cast<std::minstd_rand::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    const auto key = static_cast<unsigned char>(engine() & 0xFF);
    return key != 0 ? key : kNonZeroKey;
}

void SetFixedKey(unsigned char key) {
    gFixedKey = key;
}

// A decimal integer that is the whole text (an optional sign, then digits); false otherwise.
bool ParseInt(const char* text, long* value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    *value = v;
    return true;
}

// The CRC as the trailer writes it: a signed 32-bit decimal number.
std::string CrcText(std::uint32_t crc) {
    return std::to_string(static_cast<std::int32_t>(crc));
}

bool CrcMatches(const char* text, std::uint32_t crc) {
    long value = 0;
    return ParseInt(text, &value) && value == static_cast<std::int32_t>(crc);
}

std::uint32_t AddCrc(std::uint32_t crc, const char* bytes, std::size_t length) {
    return static_cast<std::uint32_t>(Crc32Block(crc, bytes, length));
}

unsigned char ScrambleByte(unsigned char b, unsigned char key) {
    return static_cast<unsigned char>(((b << 4) | (b >> 4)) ^ key);
}

// The next byte of the stream, -1 at its end.
int NextByte(std::istream* in) {
    if (!in || !*in) return -1;
    int c = std::char_traits<char>::eof();
    try {
        // A file stream's buffer throws when the system read fails (a directory, an I/O
        // error): that is the end of what can be read, not of the program.
        if (in->rdbuf()) c = in->rdbuf()->sbumpc();
    } catch (...) {
        in->setstate(std::ios::badbit);
        return -1;
    }
    if (c == std::char_traits<char>::eof()) {
        in->setstate(std::ios::eofbit | std::ios::failbit);
        return -1;
    }
    return c & 0xFF;
}

// Whether the stream is at its end (nothing more to read).
bool AtEnd(std::istream* in) {
    if (!in || !*in || !in->rdbuf()) return true;
    try {
        return in->rdbuf()->sgetc() == std::char_traits<char>::eof();
    } catch (...) {
        in->setstate(std::ios::badbit);
        return true;
    }
}

LoadResult LoadFile(const std::string& path, std::size_t cap, std::string* out, bool prefix) {
    out->clear();
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR || path.empty() ? LoadResult::kMissing
                                                                   : LoadResult::kNotOpened;
    }
    // Not blocking: a name that turns out to be a pipe must not hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return LoadResult::kNotOpened;
    LoadResult result = LoadResult::kLoaded;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = LoadResult::kNotAFile;
    } else if (!prefix && static_cast<std::uintmax_t>(info.st_size) > cap) {
        result = LoadResult::kTooLarge;
    } else {
        out->reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), cap));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = LoadResult::kReadFailed;
                break;
            }
            if (n == 0) break;
            // The file may grow while it is read.
            if (out->size() + static_cast<std::size_t>(n) > cap) {
                if (prefix) {
                    out->append(buffer, cap - out->size());
                } else {
                    result = LoadResult::kTooLarge;
                }
                break;
            }
            out->append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (result != LoadResult::kLoaded) out->clear();
    return result;
}

int ReplaceFile(const std::string& path, const std::string& tmpName, const std::string& data,
                int* cause) {
    if (cause) *cause = 0;
    // The first failure's error number: what the user is told.
    const auto failed = [cause](int code) {
        if (cause && *cause == 0) *cause = errno != 0 ? errno : EIO;
        return code;
    };
    std::string tmp;
    int fd = -1;
    if (tmpName.empty()) {
        std::vector<char> pattern(path.begin(), path.end());
        const std::string suffix = std::string(kCopyInfix) + std::string(kCopyRandom, 'X');
        pattern.insert(pattern.end(), suffix.begin(), suffix.end());
        pattern.push_back('\0');
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0) tmp = pattern.data();
    } else {
        // A copy left behind by an earlier rewrite goes first (a file or a link alike).
        tmp = tmpName;
        ::unlink(tmp.c_str());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) return failed(CGOMrw::kErrCreate);

    errno = 0;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) failed(CGOMrw::kErrWrite);
    ok = (::close(fd) == 0 || failed(CGOMrw::kErrWrite) == CGOMrw::kOk) && ok;
    ok = ok &&
         (::rename(tmp.c_str(), path.c_str()) == 0 || failed(CGOMrw::kErrWrite) == CGOMrw::kOk);
    if (!ok) {
        ::unlink(tmp.c_str());
        return CGOMrw::kErrWrite;
    }
    SyncDirectory(path);
    return CGOMrw::kOk;
}

int RemoveCopies(const std::string& dir, int minimumAgeSeconds,
                 const std::function<bool(const std::string&)>& isCopy) {
    DIR* d = ::opendir(dir.empty() ? "/" : dir.c_str());
    if (!d) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (!isCopy(name)) continue;
        const std::string full = dir + '/' + name;
        struct stat info {};
        // Only plain files that no save is writing any more (a save in progress of another
        // program on the same folder keeps its copy fresh).
        if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime < minimumAgeSeconds) continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

int RemoveStaleCopies(const std::string& path, int minimumAgeSeconds) {
    const std::size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string prefix =
        (slash == std::string::npos ? path : path.substr(slash + 1)) + kCopyInfix;
    return RemoveCopies(dir, minimumAgeSeconds, [&](const std::string& name) {
        return name.size() == prefix.size() + kCopyRandom &&
               name.compare(0, prefix.size(), prefix) == 0;
    });
}

// The name of the keyed-item file's copy: its last extension replaced by ".tmp", or ".tmp"
// appended when the file name has none (a dot in a directory name does not count).
std::string CopyName(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return file + ".tmp";
    return file.substr(0, dot) + ".tmp";
}

// Reads the header text up to and including 0x1A (at most kMaxHeader bytes); false when the
// stream ends first.
bool ReadHeaderText(std::istream* in, std::string* text) {
    text->clear();
    while (static_cast<int>(text->size()) < kMaxHeader) {
        const int c = NextByte(in);
        if (c < 0) return false;
        text->push_back(static_cast<char>(c));
        if (c == static_cast<unsigned char>(kHeaderEnd)) break;
    }
    return true;
}

}  // namespace gomrw

using namespace gomrw;

// ---------------------------------------------------------------------------------------------
// Construction

CGOMrw::CGOMrw(CGOM* root) : m_root(root) {
    theGOMrw = this;
}

CGOMrw::~CGOMrw() {
    if (theGOMrw == this) theGOMrw = nullptr;
}

void CGOMrw::ForgetFile() {
    m_boundFile.clear();
    m_boundSofi.clear();
}

void CGOMrw::SetFixedKey(unsigned char key) {
    gomrw::SetFixedKey(key);
}

// ---------------------------------------------------------------------------------------------
// Record layer

void CGOMrw::EncryptBuffer(char* buffer, bool scramble, unsigned length) {
    ::EncryptBuffer(buffer, length, m_key, scramble);
}

void CGOMrw::SetSep() {
    m_sep = ScrambleByte('\t', m_key);
}

void CGOMrw::CalcCrc(char* buffer, int length) {
    if (!buffer || length <= 0) return;
    m_crc = AddCrc(m_crc, buffer, static_cast<std::size_t>(length));
}

bool CGOMrw::ReadHeader(std::istream* in) {
    std::string text;
    if (!ReadHeaderText(in, &text)) return false;
    std::memcpy(m_field2, text.data(), text.size());
    m_field2[text.size()] = '\0';
    return true;
}

bool CGOMrw::WriteHeader(const char* text, std::ostream* out) {
    m_error = kErrWrite;
    if (!out) return false;
    if (text) out->write(text, static_cast<std::streamsize>(std::strlen(text)));
    m_key = NewFileKey();
    SetSep();
    m_crc = 0;
    out->put(static_cast<char>(m_key));
    if (!*out) return false;
    m_error = kOk;
    return true;
}

int CGOMrw::getline(std::istream* in, char* buffer, int max) {
    int count = 0;
    while (count < max) {
        const int c = NextByte(in);
        if (c < 0) return -1;
        if (c == m_sep) {
            buffer[count] = '\0';
            return count + 1;
        }
        buffer[count++] = static_cast<char>(c);
    }
    return count;
}

bool CGOMrw::ReadField(std::istream* in, char* buffer, int max, int* length) {
    // The separator must come within max bytes; a field that fills its buffer without one
    // belongs to a damaged file.
    for (int count = 0; count < max; ++count) {
        const int c = NextByte(in);
        if (c < 0) return false;
        if (c == m_sep) {
            buffer[count] = '\0';
            *length = count;
            return true;
        }
        buffer[count] = static_cast<char>(c);
    }
    return false;
}

bool CGOMrw::ReadCRCBuffer(std::istream* in, bool withCrc) {
    m_error = kErrRecord;
    int length = 0;
    for (auto [buffer, size] :
         {std::pair{m_field1, kField1Size}, std::pair{m_field2, kField2Size}}) {
        if (!ReadField(in, buffer, size, &length)) return false;
        if (withCrc) CalcCrc(buffer, length);
        EncryptBuffer(buffer, false, static_cast<unsigned>(length));
        buffer[length] = '\0';
    }
    m_error = kOk;
    return true;
}

bool CGOMrw::WriteCRCBuffer(std::ostream* out, bool withCrc) {
    m_error = kErrWrite;
    if (!out) return false;
    const std::size_t length1 = strnlen(m_field1, kField1Size - 1);
    const std::size_t length2 = strnlen(m_field2, kField2Size - 1);
    EncryptBuffer(m_field2, true, static_cast<unsigned>(length2));
    EncryptBuffer(m_field1, true, static_cast<unsigned>(length1));
    const char sep = static_cast<char>(m_sep);
    out->write(m_field1, static_cast<std::streamsize>(length1));
    out->put(sep);
    if (withCrc) CalcCrc(m_field1, static_cast<int>(length1));
    out->write(m_field2, static_cast<std::streamsize>(length2));
    out->put(sep);
    if (withCrc) CalcCrc(m_field2, static_cast<int>(length2));
    if (!*out) return false;
    m_error = kOk;
    return true;
}

bool CGOMrw::SetFields(const char* field1, const char* field2) {
    field1 = field1 ? field1 : "";
    field2 = field2 ? field2 : "";
    const std::size_t length1 = std::strlen(field1);
    const std::size_t length2 = std::strlen(field2);
    if (length1 >= static_cast<std::size_t>(kField1Size) ||
        length2 >= static_cast<std::size_t>(kField2Size)) {
        return false;
    }
    if (std::memchr(field1, '\t', length1) || std::memchr(field2, '\t', length2)) return false;
    std::memcpy(m_field1, field1, length1 + 1);
    std::memcpy(m_field2, field2, length2 + 1);
    return true;
}
