/*
 * Reads and sets single items in a file made of a header text, a key byte, scrambled records of
 * two fields, and a trailer record that carries the CRC. Both methods work through the members
 * m_key, m_sep, m_crc and the two field buffers, so each call overwrites the state of the one
 * before. Setting an item reads the whole file, then writes all of it again under a new key and
 * swaps it in by a rename.
 */
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/files/FileSys.h"
#include "runtime/files/GOMrw.h"
#include "runtime/files/GOMrwIO.h"

// Keyed-item files (the history file): items by number in the records of the return data file.

using namespace gomrw;

bool CGOMrw::ReadDataItem(const char* file, const char* header, int item, char* result, int size) {
    if (result && size > 0) result[0] = '\0';
    std::string bytes;
    if (!file || LoadFile(file, kMaxFileSize, &bytes) != LoadResult::kLoaded) {
        m_error = kErrOpen;
        return false;
    }
    std::istringstream in(bytes, std::ios::binary);
    // Preset for the returns below, since ReadHeader() sets no error itself.
    m_error = kErrRecord;
    if (!ReadHeader(&in) || std::strcmp(m_field2, header ? header : "") != 0) return false;

    const int key = NextByte(&in);
    if (key <= 0) {
        m_error = kOk;
        return true;  // no items
    }
    // The key must be in place before SetSep(), which derives the separator byte from it; the CRC
    // starts at 0, as in WriteHeader().
    m_key = static_cast<unsigned char>(key);
    m_crc = 0;
    SetSep();

    std::string found;
    bool any = false;
    for (;;) {
        if (AtEnd(&in)) {
            // A file that ends right after its key holds no items; one that ends after items
            // has lost its trailer.
            if (!any) {
                m_error = kOk;
                return true;
            }
            m_error = kErrRecord;
            return false;
        }
        // ReadCRCBuffer() adds the record it reads to m_crc, but the trailer holds the CRC of the
        // records before it, so the earlier value is kept for the comparison.
        const std::uint32_t before = m_crc;
        if (!ReadCRCBuffer(&in, true)) return false;
        any = true;
        long number = -1;
        const bool numbered = ParseInt(m_field1, &number);
        if (numbered && number == kTrailerItem) {
            if (!CrcMatches(m_field2, before)) {
                m_error = kErrCrc;
                return false;
            }
            break;
        }
        // With duplicates the last one wins. An item that is not there leaves found empty, and the
        // call still succeeds.
        if (numbered && number == item) found = m_field2;
    }
    // Filled only after the CRC has matched, so a damaged file leaves result empty. A longer value
    // is cut to size - 1 characters.
    if (result && size > 0) {
        const std::size_t n = std::min(found.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(result, found.data(), n);
        result[n] = '\0';
    }
    m_error = kOk;
    return true;
}

bool CGOMrw::WriteDataItem(const char* file, const char* header, int item, const char* value) {
    if (!file || !*file || !header) return false;
    if (item < 0 || item >= kTrailerItem) return false;
    const std::string number = std::to_string(item);
    value = value ? value : "";
    // A value the file cannot hold is refused before anything is touched.
    if (!SetFields(number.c_str(), value)) return false;

    // The items of the present file, except the one being set.
    std::vector<std::pair<std::string, std::string>> kept;
    {
        std::string bytes;
        const LoadResult loaded = LoadFile(file, kMaxFileSize, &bytes);
        // There, but unreadable (or no file at all): its items would be lost.
        if (loaded != LoadResult::kLoaded && loaded != LoadResult::kMissing) return false;
        std::istringstream in(bytes, std::ios::binary);
        // A missing or empty file skips all this and is started afresh.
        if (!AtEnd(&in)) {
            if (!ReadHeader(&in) || std::strcmp(m_field2, header) != 0) return false;
            const int key = NextByte(&in);
            if (key > 0) {
                m_key = static_cast<unsigned char>(key);
                m_crc = 0;
                SetSep();
                bool any = false;
                for (;;) {
                    // Once a record has been read, an end without a trailer makes ReadCRCBuffer()
                    // fail, and the file stays as it was.
                    if (!any && AtEnd(&in)) break;  // ends after its key: no items
                    const std::uint32_t before = m_crc;
                    if (!ReadCRCBuffer(&in, true)) return false;
                    any = true;
                    long n = -1;
                    const bool numbered = ParseInt(m_field1, &n);
                    if (numbered && n == kTrailerItem) {
                        if (!CrcMatches(m_field2, before)) return false;
                        break;
                    }
                    // The old value is dropped here and the new one goes in after the kept items,
                    // so a set item moves to the end.
                    if (numbered && n == item) continue;
                    kept.emplace_back(m_field1, m_field2);
                }
            }
        }
    }

    std::ostringstream out(std::ios::binary);
    // Chooses a new key and resets m_crc, so the old records must all have been read by now.
    if (!WriteHeader(header, &out)) return false;
    kept.emplace_back(number, value);
    for (const auto& [field1, field2] : kept) {
        if (!SetFields(field1.c_str(), field2.c_str()) || !WriteCRCBuffer(&out, true)) return false;
    }
    // Taken before the trailer itself is added to the CRC, as the readers expect. The number is
    // signed: 0xFFFFFFFF is written as "-1".
    const std::string trailer = CrcText(m_crc);
    if (!SetFields(std::to_string(kTrailerItem).c_str(), trailer.c_str()) ||
        !WriteCRCBuffer(&out, true)) {
        return false;
    }
    // Here m_crc includes the trailer. Least significant byte first: 0x12345678 goes out as 78 56
    // 34 12. ReadDataItem() stops at the trailer and does not read these bytes.
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((m_crc >> shift) & 0xFF));
    if (!out) return false;
    return ReplaceFile(file, CopyName(file), out.str()) == kOk;
}
