#include "submission/prefs/HttpPrefs.h"

#include <strings.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/files/Encrypt.h"

namespace {

constexpr char kMagic[3] = {'B', 'C', 'M'};
// The longest file the reader needs: the header and eleven fields of the largest length.
constexpr std::size_t kMaxFileSize = 4 + CHttpPrefs::kFieldCount * CHttpPrefs::kFieldSize;
// The keyword file is read a line at a time, at most this many characters of each.
constexpr std::size_t kMaxLine = 256;
// The longest text a field can store (its length byte holds the length plus one).
constexpr std::size_t kMaxText = 254;

bool IsSeparator(char c) {
    return c == '=' || c == ';';
}

// The next token of line from pos: leading separators are skipped, the token ends at the next
// separator or the end. Empty when there is none.
std::string NextToken(const std::string& line, std::size_t& pos) {
    while (pos < line.size() && IsSeparator(line[pos]))
        ++pos;
    const std::size_t begin = pos;
    while (pos < line.size() && !IsSeparator(line[pos]))
        ++pos;
    return line.substr(begin, pos - begin);
}

}  // namespace

const char* const CHttpPrefs::kKeywords[kFieldCount] = {
    "HTTP_START_URL", "SERVICE_USERID", "SERVICE_PASSWORD", "CONNECT_TIMEOUT",
    "SEND_TIMEOUT",   "REICV_TIMEOUT",  "PEMFILE",          "TARGETDOMAIN",
    "SOURCEDOMAIN",   "SMTPUSER",       "HTTP_DIGID_URL"};

CHttpPrefs::CHttpPrefs() : mSavedKey(CEncrypt::Instance()->getEncryptKey()) {}

void CHttpPrefs::EncryptBuffer(char* buffer, unsigned length, bool scramble) {
    if (buffer && length != 0) CEncrypt::Instance()->EncryptBuffer(buffer, length, scramble);
}

void CHttpPrefs::RestoreKey() const {
    if (mSavedKey != 0) CEncrypt::Instance()->setEncryptKey(mSavedKey);
}

bool CHttpPrefs::ReadPrefFile(const char* path) {
    CEncrypt::Instance()->setEncryptKey(kFileKey);
    bool ok = false;
    std::error_code error;
    if (path && *path && std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string bytes(kMaxFileSize, '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            ok = ReadPrefData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        }
    }
    RestoreKey();
    return ok;
}

bool CHttpPrefs::ReadPrefData(const unsigned char* data, std::size_t size) {
    CEncrypt::Instance()->setEncryptKey(kFileKey);
    const auto fail = [&] {
        RestoreKey();
        return false;
    };
    if (!data || size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        return fail();
    }
    if (size < sizeof kMagic + 1) return fail();
    mVersion = static_cast<signed char>(data[3]);
    if (data[3] != kVersion) return fail();

    // The fields are read into a copy, so that a damaged file changes none of them.
    char fields[kFieldCount][kFieldSize] = {};
    std::size_t pos = 4;
    for (auto& field : fields) {
        if (pos >= size) return fail();
        const std::size_t length = data[pos++];
        // A length byte of 0 is never written; a field may not run past the end of the file.
        if (length == 0 || length > size - pos) return fail();
        std::memcpy(field, data + pos, length);
        pos += length;
        field[length] = '\0';  // length <= 255 < kFieldSize
        EncryptBuffer(field, static_cast<unsigned>(length - 1), false);
    }
    std::memcpy(mFields, fields, sizeof mFields);
    mGood = true;
    RestoreKey();
    return true;
}

bool CHttpPrefs::WritePrefFile(const char* out) {
    CEncrypt::Instance()->setEncryptKey(kFileKey);
    struct KeyGuard {
        const CHttpPrefs* prefs;
        ~KeyGuard() { prefs->RestoreKey(); }
    } guard{this};

    std::error_code error;
    if (!out || !*out || !std::filesystem::is_regular_file(kKeywordFile, error)) return false;
    std::ifstream in(kKeywordFile);
    if (!in) return false;

    std::string line;
    bool leading = true;
    while (std::getline(in, line)) {
        if (line.size() > kMaxLine) line.resize(kMaxLine);
        if (leading && !line.empty() && line[0] == '/') continue;
        leading = false;
        std::size_t pos = 0;
        const std::string keyword = NextToken(line, pos);
        if (keyword.empty()) continue;
        std::string value = NextToken(line, pos);
        int field = -1;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (strcasecmp(keyword.c_str(), kKeywords[i]) == 0) field = static_cast<int>(i);
        }
        if (field < 0 || value.empty()) {
            std::printf("\"%s\" is een onbekend keywoord (let op spaties etc !!!)\n",
                        keyword.c_str());
            continue;
        }
        if (value.size() > kMaxText) value.resize(kMaxText);
        std::memcpy(mFields[field], value.c_str(), value.size() + 1);
    }

    std::string bytes(kMagic, sizeof kMagic);
    bytes += static_cast<char>(kVersion);
    for (const auto& field : mFields) {
        char text[kFieldSize] = {};
        const std::size_t n = strnlen(field, kMaxText);
        std::memcpy(text, field, n);
        EncryptBuffer(text, static_cast<unsigned>(n), true);
        bytes += static_cast<char>(n + 1);
        bytes.append(text, n);
        bytes += '\0';
    }

    // Written beside the target and renamed over it, so that a failed write leaves no half file.
    const std::string temp = std::string(out) + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::filesystem::remove(temp, error);
            return false;
        }
    }
    std::filesystem::rename(temp, out, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}
