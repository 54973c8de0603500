#pragma once

// Byte-level helpers shared by the files that share the record layer of the return data file
// (GOMRecords.cpp, GOMrw.cpp, GOMKeyedItems.cpp, GOMPaspoort.cpp). Internal to the runtime.

#include <cstddef>
#include <cstdint>
#include <functional>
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
// The whole content of a regular file of at most cap bytes (prefix: its first cap bytes
// whatever its size), read without the stream exceptions of a file stream. A directory, a
// device or a pipe is no file.
enum class LoadResult { kLoaded, kMissing, kNotOpened, kNotAFile, kReadFailed, kTooLarge };
LoadResult LoadFile(const std::string& path, std::size_t cap, std::string* out,
                    bool prefix = false);
// The most bytes a return data file or a keyed-item file may have: many times a fully filled
// return, so only something that is no return is refused.
constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

// Puts data into path: writes it to a new temporary file in the same directory (created 0600;
// tmpName, or a unique name path + kCopyInfix + kCopyRandom characters when empty), flushes it to
// disk and renames it over path. On any failure the temporary file is removed and path is left as
// it was. Returns 0, 10 (the temporary file cannot be created) or 12 (a write, the flush, the close
// or the rename failed); cause (when given) receives the system's error number of a failure (0
// after success).
int ReplaceFile(const std::string& path, const std::string& tmpName, const std::string& data,
                int* cause = nullptr);
inline constexpr char kCopyInfix[] = ".tmp-";
constexpr std::size_t kCopyRandom = 6;
// Removes the unique temporary copies of path (above) that an interrupted save left behind:
// plain files not changed for minimumAgeSeconds. Returns how many were removed.
int RemoveStaleCopies(const std::string& path, int minimumAgeSeconds);
// Removes the plain files of dir whose name isCopy accepts and that were not changed for
// minimumAgeSeconds. Returns how many were removed.
int RemoveCopies(const std::string& dir, int minimumAgeSeconds,
                 const std::function<bool(const std::string&)>& isCopy);
// The name of a keyed-item file's copy: its last extension replaced by ".tmp", or ".tmp"
// appended when the file name has none (a dot in a directory name does not count).
std::string CopyName(const std::string& file);
// Reads the header text up to and including 0x1A (at most kMaxHeader bytes); false when the
// stream ends first.
bool ReadHeaderText(std::istream* in, std::string* text);

}  // namespace gomrw
