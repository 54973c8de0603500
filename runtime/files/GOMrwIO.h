#pragma once

// Byte-level helpers shared by the files that share the record layer of the return data file
// (GOMRecords.cpp, GOMrw.cpp, GOMKeyedItems.cpp, GOMPaspoort.cpp). Internal to the runtime.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace gomrw {

// The end of a header text, and the most bytes a header text may have.
constexpr char kHeaderEnd = '\x1a';
constexpr int kMaxHeader = 1023;

// The key byte of a new file: random (never 0), or the fixed test key when set.
unsigned char NewFileKey();
void SetFixedKey(unsigned char key);
// A decimal integer that is the whole text (an optional sign, then digits); false otherwise.
bool ParseInt(const char* text, long* value);
// The CRC as a trailer writes it (a signed 32-bit decimal number), and its check.
std::string CrcText(std::uint32_t crc);
bool CrcMatches(const char* text, std::uint32_t crc);
std::uint32_t AddCrc(std::uint32_t crc, const char* bytes, std::size_t length);
unsigned char ScrambleByte(unsigned char b, unsigned char key);
// The next byte of the stream, -1 at its end.
int NextByte(std::istream* in);
// Whether the stream is at its end (nothing more to read).
bool AtEnd(std::istream* in);
// Puts data into path: writes it to a new temporary file in the same directory (created 0600;
// tmpName, or a unique name when empty), flushes it to disk and renames it over path. On any
// failure the temporary file is removed and path is left as it was. Returns 0, 10 (the temporary
// file cannot be created) or 12 (a write, the flush, the close or the rename failed).
int ReplaceFile(const std::string& path, const std::string& tmpName, const std::string& data);
// The name of a keyed-item file's copy: its last extension replaced by ".tmp", or ".tmp"
// appended when the file name has none (a dot in a directory name does not count).
std::string CopyName(const std::string& file);
// Reads the header text up to and including 0x1A (at most kMaxHeader bytes); false when the
// stream ends first.
bool ReadHeaderText(std::istream* in, std::string* text);

}  // namespace gomrw
