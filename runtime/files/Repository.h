#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Resource archives: the screen scripts, print layouts, explanation texts, general resources,
// message texts and message templates are installed as one archive file per kind, each holding
// named entries. Every block of an archive (header, directory, each entry) is scrambled with a
// key byte of its own and guarded by a CRC-32 of its plain bytes.
//
// Layout (integers least significant byte first):
//   0   1      header key
//   1   4      CRC-32 of the 42 plain header bytes
//   5   42     header: the identifier text ended by a zero byte (the rest filled), bytes 40-41
//              the number of directory entries N
//   47  1      directory key
//   48  4      CRC-32 of the N x 48 plain directory bytes
//   52  N x 48 directory: name (40 bytes, upper case, zero-ended; "<empty>" marks a free entry),
//              size (4: the entry's size in the file, entry header included), offset (4)
//   ... entries: stored length L, length L, CRC-32 of the L plain bytes, key, 3 filler bytes,
//              then L data bytes (a text and its terminating zero byte)
//
// An archive is verified in full when it is opened; any damage ends the program (the message
// "msgCorruptFile" with the archive's path as title, then exit status 1). The archives are
// written by the build (tools/archiver), never by the program.

// The text shown when an archive is damaged.
extern const char* const msgCorruptFile;

// The name of a free directory entry.
extern const char* const kReposEmptyName;

// Sizes of the archive layout.
constexpr int kReposNameSize = 40;
constexpr int kReposHeaderSize = 42;
constexpr int kReposIndexSize = 48;
constexpr int kReposEntryHeaderSize = 16;
constexpr int kReposDirectoryOffset = 1 + 4 + kReposHeaderSize + 1 + 4;  // 52

// One directory entry.
struct ReposIndex {
    char name[kReposNameSize] = {};
    uint32_t size = 0;    // the entry's total size in the file, entry header included
    uint32_t offset = 0;  // file offset of the entry header
};

// The entry directory of an archive and the lookup by name.
class CRepository {
public:
    CRepository() = default;
    virtual ~CRepository();
    CRepository(const CRepository&) = delete;
    CRepository& operator=(const CRepository&) = delete;

    // Makes a directory of count free entries and frees the current entry.
    virtual void Reset(int count);
    virtual bool Init() = 0;
    virtual bool ReInit() = 0;
    virtual bool PutEntryByIndex(ReposIndex* index, char* data) = 0;
    // Reads the entry of index into the current entry and points text at it.
    virtual bool GetEntryByIndex(ReposIndex* index, char*& text) = 0;

    // The text of the entry called name (any letter case), or null; *size (when given) receives
    // its length L + 1. The text stays valid until the next GetEntry or ReleaseEntry.
    char* GetEntry(const char* name, long* size);
    // Frees the current entry.
    void ReleaseEntry();
    // The directory entry called name (any letter case), or null; "<empty>" finds nothing.
    ReposIndex* GetIndex(const char* name);
    ReposIndex* GetInfo(const char* name) { return GetIndex(name); }
    // Directory entry i, or null beyond the directory.
    ReposIndex* GetInfo(unsigned i);
    // The number of entries that are not free.
    unsigned EntryCount() const;
    // The directory size.
    unsigned EntryMax() const { return mCount; }
    bool Valid() const { return mValid; }
    const char* Path() const { return mPath.c_str(); }

protected:
    std::string mPath;
    std::vector<ReposIndex> mDirectory;
    uint16_t mCount = 0;
    bool mGrowable = false;
    uint32_t mDataEnd = kReposDirectoryOffset;
    std::unique_ptr<char[]> mCurrent;
    long mCurrentSize = 0;  // L + 1 of the current entry
    bool mValid = false;
};

// One archive file, opened read-only and verified in full.
class CArchiveRepos : public CRepository {
public:
    // Opens the archive at path and verifies it; identifier is the text its header must carry
    // (null or "": the header's own is taken). A damaged or missing archive ends the program.
    CArchiveRepos(const char* path, const char* identifier, char mode);
    ~CArchiveRepos() override;

    void Reset(int count) override;
    bool Init() override;
    // Nothing to do: an open archive does not change.
    bool ReInit() override { return true; }
    // Archives are written by the build only: always false.
    bool PutEntryByIndex(ReposIndex* index, char* data) override;
    bool GetEntryByIndex(ReposIndex* index, char*& text) override;

    const char* Identifier() const { return mIdentifier.c_str(); }

private:
    // Reads exactly length bytes at offset; false on a short read or an error.
    bool ReadAt(uint64_t offset, char* buffer, size_t length) const;
    // Shows the corrupt-file message with the archive's path and ends the process (status 1).
    [[noreturn]] void Fatal() const;

    int mFd = -1;
    bool mReadOnly = true;
    std::string mIdentifier;
    uint64_t mFileSize = 0;
};
