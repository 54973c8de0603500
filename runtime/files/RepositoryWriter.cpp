/*
 * Collects named entries in memory and turns them into the bytes of one archive. AddText and
 * AddData check and store entries, Build lays out header, directory and entry data, and Write puts
 * the result of Build in a file. The keys come from today's date unless SetKeys replaces them
 * before Build or Write, which is what makes the bytes repeatable from day to day. Build changes
 * no member, so repeated calls give the same bytes.
 */
#include "runtime/files/RepositoryWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "runtime/files/Checksum.h"
#include "runtime/files/Encrypt.h"
#include "runtime/files/Repository.h"

namespace {

// Shifting makes the order independent of the host: 300 is appended as 2C 01 00 00.
void PutLE32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t BlockCrc(const std::string& data) {
    return static_cast<uint32_t>(Crc32Block(0, data.data(), data.size()));
}

// Appends key, CRC of the plain block and the scrambled block.
void PutBlock(std::string& out, std::string block, unsigned char key) {
    out.push_back(static_cast<char>(key));
    // The CRC must be taken before the block is scrambled, since the reader compares it with the
    // unscrambled bytes. An empty block still gets its key and CRC, five bytes that the reader
    // expects.
    PutLE32(out, BlockCrc(block));
    if (!block.empty()) EncryptBuffer(block.data(), static_cast<unsigned>(block.size()), key, true);
    out += block;
}

// Key 255 wraps to 0 and is replaced by 1.
unsigned char NextKey(unsigned char key) {
    ++key;
    return key == 0 ? 1 : key;
}

}  // namespace

CArchiveWriter::CArchiveWriter(std::string identifier) : mIdentifier(std::move(identifier)) {
    const unsigned char key = TodayKey();
    mHeaderKey = key;
    mDirectoryKey = NextKey(key);
    mEntryKey = NextKey(mDirectoryKey);
}

// Names are compared after conversion to upper case, so "Menu" and "MENU" count as the same entry.
// The name is fully checked before anything is stored.
bool CArchiveWriter::AddData(const std::string& name, const std::string& data) {
    if (name.empty() || name.size() >= static_cast<size_t>(kReposNameSize)) return false;
    if (name == kReposEmptyName) return false;
    std::string upper;
    for (char c : name) {
        // Refuses spaces, control characters and bytes above 0x7E, whether char is signed or not.
        if (c < 0x21 || c > 0x7E) return false;
        upper.push_back((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c);
    }
    for (const Entry& entry : mEntries) {
        if (entry.name == upper) return false;
    }
    // The header stores the count in two bytes, so 65535 entries is the limit.
    if (mEntries.size() >= 0xFFFF) return false;
    mEntries.push_back({upper, data});
    return true;
}

bool CArchiveWriter::AddText(const std::string& name, const std::string& text) {
    // An embedded zero byte would end the text early for a reader that treats it as a C string.
    if (text.find('\0') != std::string::npos) return false;
    return AddData(name, text + '\0');
}

// Takes the bytes as given; NextKey is applied just to the keys after the first entry's.
void CArchiveWriter::SetKeys(unsigned char header, unsigned char directory,
                             unsigned char firstEntry) {
    mHeaderKey = header;
    mDirectoryKey = directory;
    mEntryKey = firstEntry;
}

std::string CArchiveWriter::Build() const {
    const uint32_t count = static_cast<uint32_t>(mEntries.size());

    std::string header(kReposHeaderSize, '\x66');
    // Leaves room for the zero byte within the 40 bytes before the count; a longer identifier is
    // cut to 39 bytes.
    const size_t idLength = std::min(mIdentifier.size(), static_cast<size_t>(kReposNameSize - 1));
    std::memcpy(header.data(), mIdentifier.data(), idLength);
    header[idLength] = '\0';
    header[40] = static_cast<char>(count & 0xFF);
    header[41] = static_cast<char>((count >> 8) & 0xFF);

    // Entries follow the directory in the order they were added.
    std::string directory;
    std::string entries;
    // Entry data starts right after the directory. With two entries the first is at 52 + 2 x 48 =
    // 148; if it holds "abc" and its zero byte, its size is 16 + 4 = 20 and the second starts at
    // 168.
    uint32_t offset = kReposDirectoryOffset + kReposIndexSize * count;
    unsigned char key = mEntryKey;
    for (const Entry& entry : mEntries) {
        const uint32_t length = static_cast<uint32_t>(entry.data.size());
        const uint32_t size = kReposEntryHeaderSize + length;

        std::string name(kReposNameSize, '\0');
        // AddData keeps names to at most 39 bytes, so at least one zero byte remains behind the
        // name.
        std::memcpy(name.data(), entry.name.data(), entry.name.size());
        directory += name;
        PutLE32(directory, size);
        PutLE32(directory, offset);

        std::string data = entry.data;
        PutLE32(entries, length);
        // The length is written twice on purpose: the reader refuses an entry whose two values
        // differ.
        PutLE32(entries, length);
        PutLE32(entries, BlockCrc(data));
        entries.push_back(static_cast<char>(key));
        entries.append(3, '\x62');
        if (!data.empty())
            EncryptBuffer(data.data(), static_cast<unsigned>(data.size()), key, true);
        entries += data;

        offset += size;
        key = NextKey(key);
    }

    std::string out;
    PutBlock(out, header, mHeaderKey);
    PutBlock(out, directory, mDirectoryKey);
    out += entries;
    return out;
}

bool CArchiveWriter::Write(const std::string& path, std::string* error) const {
    const std::string bytes = Build();
    // Offsets in the directory have 32 bits and would wrap in a larger archive. The test comes
    // before the file is opened, so an existing file at path is not truncated in that case.
    if (bytes.size() > UINT32_MAX) {
        if (error) *error = "archive larger than 4 GB: " + path;
        return false;
    }
    std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (out.is_open()) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.is_open() || !out.good()) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

// For 31 December 2024 the digits are "123124", whose codes add up to 301, so the key is 301 - 256
// = 45. The constructor would then use 45 for the header, 46 for the directory and 47 for the
// first entry.
unsigned char CArchiveWriter::DateKey(int month, int day, int year) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d%02d%02d", month % 100, day % 100, year % 100);
    unsigned sum = 0;
    for (const char* p = digits; *p; ++p)
        sum += static_cast<unsigned char>(*p);
    const auto key = static_cast<unsigned char>(sum & 0xFF);
    return key == 0 ? 0x5A : key;
}

unsigned char CArchiveWriter::TodayKey() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the two corrections.
    return DateKey(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}
