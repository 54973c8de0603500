/*
 * Reads and sets single items in a file of length-prefixed binary records, which follow a header
 * text and a key byte and end with an empty trailer record and four raw CRC bytes. PasRecords
 * converts between records and bytes and sums the CRC on the way. The key is the global thePasXOR,
 * which both functions set before they touch a record, so two calls must not overlap. Setting an
 * item loads all the others, then writes the whole file again under a new key.
 */
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/files/Encrypt.h"
#include "runtime/files/FileSys.h"
#include "runtime/files/GOMrw.h"
#include "runtime/files/GOMrwIO.h"

// The passport item file: binary records in the return file's header and key.

unsigned char thePasXOR = 0;

using namespace gomrw;

namespace {

// Largest data of a passport item.
constexpr int kMaxPaspoortData = 1024;

// Reads and writes the binary records of a passport item file, keeping the CRC of every record
// byte as stored.
struct PasRecords {
    // Starts at 0 for each pass over a file, so reading and writing each use a fresh PasRecords.
    std::uint32_t crc = 0;

    // Adds the byte to the CRC before anything is unscrambled; the end of the stream gives -1 and
    // leaves the CRC alone.
    int Byte(std::istream* in) {
        const int c = NextByte(in);
        if (c >= 0) {
            const char b = static_cast<char>(c);
            crc = AddCrc(crc, &b, 1);
        }
        return c;
    }

    // One record: false when the stream ends inside it or its length is too large.
    bool Read(std::istream* in, int* number, std::string* data) {
        const int lo = Byte(in);
        const int hi = Byte(in);
        if (lo < 0 || hi < 0) return false;
        // Low byte first, with the top bit as a flag: bytes 05 80 make 0x8005, which is item 5
        // followed by one extra byte that is read and ignored.
        const int word = lo | (hi << 8);
        if (word & 0x8000) {
            if (Byte(in) < 0) return false;  // the flag byte
        }
        *number = word & 0x7FFF;
        const int first = Byte(in);
        if (first < 0) return false;
        // A set top bit means a one-byte length: 0x85 is 5. Otherwise the two bytes form the
        // length, high byte first: 01 2C is 300.
        int length = first & 0x7F;
        if (!(first & 0x80)) {
            const int second = Byte(in);
            if (second < 0) return false;
            length = (first << 8) | second;
        }
        // Checked before the data is read, so a damaged length cannot make the loop collect more
        // than 1024 bytes.
        if (length > kMaxPaspoortData) return false;
        data->clear();
        for (int i = 0; i < length; ++i) {
            const int c = Byte(in);
            if (c < 0) return false;
            data->push_back(static_cast<char>(c));
        }
        ::EncryptBuffer(data->data(), static_cast<unsigned>(data->size()), thePasXOR, false);
        return true;
    }

    void Put(std::string& out, unsigned char b) {
        const char c = static_cast<char>(b);
        out.push_back(c);
        crc = AddCrc(crc, &c, 1);
    }

    void Write(std::string& out, int number, const std::string& data) {
        Put(out, static_cast<unsigned char>(number & 0xFF));
        // The mask keeps the flag bit clear, so no flag byte has to follow.
        Put(out, static_cast<unsigned char>((number >> 8) & 0x7F));
        const int length = static_cast<int>(data.size());
        // The short form ends at 127 because its top bit is the marker. A length of 128 is written
        // as 00 80, which Read() takes as the long form.
        if (length < 128) {
            Put(out, static_cast<unsigned char>(0x80 | length));
        } else {
            Put(out, static_cast<unsigned char>(length >> 8));
            Put(out, static_cast<unsigned char>(length & 0xFF));
        }
        // Scrambling works in place, so it is done on a copy and the caller's data stays readable.
        std::string scrambled = data;
        ::EncryptBuffer(scrambled.data(), static_cast<unsigned>(scrambled.size()), thePasXOR, true);
        for (char c : scrambled)
            Put(out, static_cast<unsigned char>(c));
    }
};

// The four raw CRC bytes after the trailer, least significant first; false at the end.
bool ReadRawCrc(std::istream* in, std::uint32_t* crc) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int c = NextByte(in);
        if (c < 0) return false;
        value |= static_cast<std::uint32_t>(c) << shift;
    }
    *crc = value;
    return true;
}

void PutRawCrc(std::string& out, std::uint32_t crc) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((crc >> shift) & 0xFF));
}

}  // namespace

// Gives the item as text, or "" with true when it is absent. There is no size argument: result
// must hold 1025 bytes, the largest item plus its terminator.
bool ReadPaspoortItem(const char* file, const char* header, int item, char* result) {
    if (result) result[0] = '\0';
    if (!file) return false;
    std::string bytes;
    if (LoadFile(file, kMaxFileSize, &bytes) != LoadResult::kLoaded) return false;
    std::istringstream in(bytes, std::ios::binary);
    std::string text;
    if (!ReadHeaderText(&in, &text) || text != (header ? header : "")) return false;
    const int key = NextByte(&in);
    if (key <= 0) return true;  // no items
    // Must be set before the first Read(), which unscrambles with it.
    thePasXOR = static_cast<unsigned char>(key);

    PasRecords records;
    std::string found;
    for (;;) {
        int number = 0;
        std::string data;
        if (!records.Read(&in, &number, &data)) return false;
        // Tested before the item number, so the trailer is never returned as an item. A file
        // without a trailer fails in Read() instead.
        if (number == CGOMrw::kTrailerItem) break;
        if (number == item) found = data;
    }
    std::uint32_t stored = 0;
    // Unlike the CRC in a keyed-item trailer, this one covers the trailer record too. The result
    // is filled only when it matches.
    if (!ReadRawCrc(&in, &stored) || stored != records.crc) return false;
    if (result) {
        // Data may hold a zero byte; the result is a text.
        const std::size_t n = strnlen(found.c_str(), found.size());
        std::memcpy(result, found.data(), n);
        result[n] = '\0';
    }
    return true;
}

bool WritePaspoortItem(const char* file, const char* header, int item, const char* value) {
    if (!file || !*file || !header) return false;
    if (item < 0 || item >= CGOMrw::kTrailerItem) return false;
    const std::string data = value ? value : "";
    // The same limit as in Read(); a longer item would make the whole file unreadable afterwards.
    if (static_cast<int>(data.size()) > kMaxPaspoortData) return false;

    std::vector<std::pair<int, std::string>> kept;
    {
        std::string bytes;
        const LoadResult loaded = LoadFile(file, kMaxFileSize, &bytes);
        if (loaded != LoadResult::kLoaded && loaded != LoadResult::kMissing) return false;
        std::istringstream in(bytes, std::ios::binary);
        if (!AtEnd(&in)) {
            std::string text;
            if (!ReadHeaderText(&in, &text) || text != header) return false;
            const int key = NextByte(&in);
            if (key > 0) {
                thePasXOR = static_cast<unsigned char>(key);
                PasRecords old;
                for (;;) {
                    int number = 0;
                    std::string content;
                    if (!old.Read(&in, &number, &content)) return false;
                    if (number == CGOMrw::kTrailerItem) break;
                    // Content is kept unscrambled and with its length, so zero bytes inside other
                    // items survive the rewrite.
                    if (number != item) kept.emplace_back(number, std::move(content));
                }
                std::uint32_t stored = 0;
                // A file that fails its CRC is left untouched rather than rewritten from doubtful
                // records.
                if (!ReadRawCrc(&in, &stored) || stored != old.crc) return false;
            }
        }
    }

    std::string out = header;
    // The new key may replace the old one only now, after the old records have been unscrambled.
    thePasXOR = NewFileKey();
    out.push_back(static_cast<char>(thePasXOR));
    PasRecords records;
    kept.emplace_back(item, data);
    for (const auto& [number, content] : kept)
        records.Write(out, number, content);
    // The trailer goes through Write() so that its bytes enter the CRC; the raw CRC then follows
    // outside the sum.
    records.Write(out, CGOMrw::kTrailerItem, std::string());
    PutRawCrc(out, records.crc);
    // Nothing has reached the disk until here. The copy is renamed over the file only once it is
    // completely written, so a failed write leaves the old file in place.
    return ReplaceFile(file, CopyName(file), out) == CGOMrw::kOk;
}
