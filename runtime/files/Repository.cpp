/*
 * Opens a resource archive, checks it and hands out its entries by name. Init runs from the
 * constructor: it checks the header, then the directory, then each entry in use, because each step
 * supplies what the next needs. Afterwards GetEntry looks a name up in the directory held in
 * memory and rereads that entry from the file through GetEntryByIndex. One buffer, mCurrent, holds
 * the entry last read, so each read replaces the one before.
 */
#include "runtime/files/Repository.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/files/Checksum.h"
#include "runtime/files/Encrypt.h"
#include "runtime/model/ModelHost.h"

const char* const msgCorruptFile =
    "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt "
    "beeindigd.";

// The lower-case letters matter: lookups and the writer turn names into upper case, so such a name
// never equals this marker.
const char* const kReposEmptyName = "<empty>";

namespace {

// Each byte is widened as unsigned before the shift, so a byte of 0x80 or more does not spread its
// sign. Bytes 2C 01 00 00 give 300 on a host of either byte order, and p needs no alignment.
uint32_t ReadLE32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

// CRC-32 of a block of any length.
uint32_t BlockCrc(const char* data, size_t length) {
    return static_cast<uint32_t>(Crc32Block(0, data, length));
}

void Unscramble(char* data, size_t length, unsigned char key) {
    while (length > 0) {
        // EncryptBuffer gets its length as an unsigned, so a longer block goes in pieces of at
        // most 1 GiB, each with the same key.
        const unsigned piece = length > 0x40000000 ? 0x40000000u : static_cast<unsigned>(length);
        EncryptBuffer(data, piece, key, false);
        data += piece;
        length -= piece;
    }
}

// The requested name as the directory holds it: upper case (ASCII only, whatever the locale).
// False when it cannot be a directory name.
bool DirectoryName(const char* name, char (&out)[kReposNameSize]) {
    if (!name) return false;
    const size_t length = std::strlen(name);
    // The 40 bytes of a directory name include its zero byte, so 39 characters still fit and 40 do
    // not.
    if (length >= static_cast<size_t>(kReposNameSize)) return false;
    for (size_t i = 0; i < length; ++i) {
        const char c = name[i];
        out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    out[length] = '\0';
    return true;
}

}  // namespace

// ---- CRepository ----

CRepository::~CRepository() = default;

// Refills the directory, so ReposIndex pointers obtained earlier must not be used after it. The
// clamp keeps count within the two bytes that the header has for it. With 3 entries mDataEnd
// becomes 52 + 3 x 48 = 196.
void CRepository::Reset(int count) {
    ReleaseEntry();
    if (count < 0) count = 0;
    if (count > 0xFFFF) count = 0xFFFF;
    mDirectory.assign(static_cast<size_t>(count), ReposIndex{});
    for (ReposIndex& index : mDirectory)
        std::strcpy(index.name, kReposEmptyName);
    mCount = static_cast<uint16_t>(count);
    mDataEnd = kReposDirectoryOffset + kReposIndexSize * static_cast<uint32_t>(count);
}

char* CRepository::GetEntry(const char* name, long* size) {
    // The release comes before the lookup, so a text from an earlier call is gone even when name
    // is not found.
    ReleaseEntry();
    if (size) *size = 0;
    ReposIndex* index = GetIndex(name);
    if (!index) return nullptr;
    char* text = nullptr;
    if (!GetEntryByIndex(index, text)) return nullptr;
    if (size) *size = mCurrentSize;
    return text;
}

void CRepository::ReleaseEntry() {
    mCurrent.reset();
    mCurrentSize = 0;
}

ReposIndex* CRepository::GetIndex(const char* name) {
    if (!name || std::strcmp(name, kReposEmptyName) == 0) return nullptr;
    char wanted[kReposNameSize];
    if (!DirectoryName(name, wanted)) return nullptr;
    for (ReposIndex& index : mDirectory) {
        if (std::strcmp(index.name, wanted) == 0) return &index;
    }
    return nullptr;
}

ReposIndex* CRepository::GetInfo(unsigned i) {
    if (i >= mDirectory.size()) return nullptr;
    return &mDirectory[i];
}

unsigned CRepository::EntryCount() const {
    unsigned count = 0;
    for (const ReposIndex& index : mDirectory) {
        if (std::strcmp(index.name, kReposEmptyName) != 0) ++count;
    }
    return count;
}

// ---- CArchiveRepos ----

CArchiveRepos::CArchiveRepos(const char* path, const char* identifier, char mode)
    : mReadOnly(mode != 'W'), mIdentifier(identifier ? identifier : "") {
    // The members already have their initial values here, mFd being -1, so Init finds nothing to
    // close. A virtual call from a constructor runs this class's own version.
    mPath = path ? path : "";
    mGrowable = false;
    if (!Init()) Fatal();
}

CArchiveRepos::~CArchiveRepos() {
    if (mFd >= 0) ::close(mFd);
}

void CArchiveRepos::Reset(int count) {
    CRepository::Reset(count);
}

// pread may deliver fewer bytes than asked, so the loop goes on from done. An interrupted call is
// repeated; a result of 0 means the file ended too early and counts as failure.
bool CArchiveRepos::ReadAt(uint64_t offset, char* buffer, size_t length) const {
    size_t done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(mFd, buffer + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool CArchiveRepos::Init() {
    mValid = false;
    if (mFd >= 0) ::close(mFd);
    mFd = ::open(mPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFd < 0) return false;
    struct stat info {};
    // Only a regular file has a size that the later bounds check on entries can use.
    if (::fstat(mFd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    mFileSize = static_cast<uint64_t>(info.st_size);

    // Header: key, CRC and the 42 header bytes.
    char head[1 + 4 + kReposHeaderSize];
    if (!ReadAt(0, head, sizeof head)) return false;
    char* header = head + 5;
    // The CRC was taken over the plain bytes, so unscrambling has to come before the comparison.
    Unscramble(header, kReposHeaderSize, static_cast<unsigned char>(head[0]));
    if (BlockCrc(header, kReposHeaderSize) != ReadLE32(head + 1)) return false;

    // The identifier runs from byte 0 to its zero byte, within the 40 bytes before the count.
    const size_t idLength = strnlen(header, kReposNameSize);
    const std::string found(header, idLength);
    // Without a requested identifier the archive's own is adopted, and Identifier() returns it
    // from then on.
    if (mIdentifier.empty()) {
        mIdentifier = found;
    } else if (found != mIdentifier) {
        return false;
    }

    const auto* count = reinterpret_cast<const unsigned char*>(header + 40);
    const int entries = count[0] | (count[1] << 8);
    // Gives mDirectory exactly entries elements, which the filling loop below indexes without a
    // further check.
    Reset(entries);

    // Directory: key, CRC and N x 48 bytes.
    char dirHead[5];
    if (!ReadAt(1 + 4 + kReposHeaderSize, dirHead, sizeof dirHead)) return false;
    const size_t dirLength = static_cast<size_t>(entries) * kReposIndexSize;
    std::vector<char> directory(dirLength);
    if (dirLength > 0 && !ReadAt(kReposDirectoryOffset, directory.data(), dirLength)) return false;
    Unscramble(directory.data(), dirLength, static_cast<unsigned char>(dirHead[0]));
    // An empty directory is checked too: its stored CRC must be that of zero bytes.
    if (BlockCrc(directory.data(), dirLength) != ReadLE32(dirHead + 1)) return false;

    for (int i = 0; i < entries; ++i) {
        const char* raw = directory.data() + static_cast<size_t>(i) * kReposIndexSize;
        ReposIndex& index = mDirectory[static_cast<size_t>(i)];
        std::memcpy(index.name, raw, kReposNameSize);
        // Forces an end on the name, so that the strcmp calls on it stay inside the array.
        index.name[kReposNameSize - 1] = '\0';
        index.size = ReadLE32(raw + kReposNameSize);
        index.offset = ReadLE32(raw + kReposNameSize + 4);
    }

    // Every entry is read once, so that damage anywhere is found now and not when the entry is
    // first needed.
    for (ReposIndex& index : mDirectory) {
        // A free entry describes no data, so its offset must not be followed.
        if (std::strcmp(index.name, kReposEmptyName) == 0) continue;
        char* text = nullptr;
        if (!GetEntryByIndex(&index, text)) return false;
    }
    // Drops the last entry read by the check, so a fresh archive holds no current entry.
    ReleaseEntry();

    mValid = true;
    return true;
}

bool CArchiveRepos::PutEntryByIndex(ReposIndex* /*index*/, char* /*data*/) {
    return false;
}

// Failed checks here end the process through Fatal instead of returning false, so a caller that
// gets control back has a verified text. The previous entry is freed first, which makes earlier
// text pointers invalid.
bool CArchiveRepos::GetEntryByIndex(ReposIndex* index, char*& text) {
    text = nullptr;
    ReleaseEntry();
    if (!index || mFd < 0) Fatal();

    char entryHeader[kReposEntryHeaderSize];
    if (!ReadAt(index->offset, entryHeader, sizeof entryHeader)) Fatal();
    const uint32_t stored = ReadLE32(entryHeader);
    const uint32_t length = ReadLE32(entryHeader + 4);
    const uint32_t crc = ReadLE32(entryHeader + 8);
    const auto key = static_cast<unsigned char>(entryHeader[12]);

    // The data must lie inside the file; this also keeps a damaged length from asking for an
    // absurd amount of memory.
    const uint64_t dataStart = static_cast<uint64_t>(index->offset) + kReposEntryHeaderSize;
    // The sum is made in 64 bits so that it cannot wrap. An entry at offset 100 with length 4 has
    // its data at 116 to 119 and needs a file of at least 120 bytes.
    if (stored != length || dataStart + length > mFileSize) Fatal();

    // The extra byte holds a zero after the data, so the text is ended even when the stored data
    // has no zero byte of its own.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    if (!buffer) Fatal();
    if (length > 0 && !ReadAt(dataStart, buffer.get(), length)) Fatal();
    buffer[length] = '\0';
    Unscramble(buffer.get(), length, key);
    if (BlockCrc(buffer.get(), length) != crc) Fatal();

    // The buffer becomes the current entry only after its CRC matched. For the text "abc", stored
    // as 4 bytes with its zero, mCurrentSize is 5.
    mCurrent = std::move(buffer);
    mCurrentSize = static_cast<long>(length) + 1;
    text = mCurrent.get();
    return true;
}

// Does not return, which the checks in GetEntryByIndex rely on: the code after them assumes that
// they passed.
void CArchiveRepos::Fatal() const {
    ModelHost::get().ShowMessage(3, msgCorruptFile, 1, mPath.c_str());
    std::exit(1);
}
