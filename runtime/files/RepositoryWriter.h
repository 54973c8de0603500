#pragma once

#include <string>
#include <vector>

// Writes a resource archive in the layout that CArchiveRepos reads (Repository.h). The build
// uses it (tools/archiver) to pack the resource sources; tests use it to make archives of their
// own. The program itself never writes archives.
class CArchiveWriter {
public:
    // identifier: the text the header carries (the archive's file-version header, such as
    // "Schermen ZQ2012\r\n\x1a"); at most 39 bytes.
    explicit CArchiveWriter(std::string identifier);

    // Adds an entry whose data is the given bytes as they stand. Use AddText for texts, which
    // stores the terminating zero byte the reader expects. The name is stored in upper case;
    // false (nothing added) when it is empty, "<empty>", 40 characters or longer, holds a byte
    // outside printable ASCII, or names an entry already added.
    bool AddData(const std::string& name, const std::string& data);
    // Adds a text entry: the text and its terminating zero byte. False also when the text holds
    // a zero byte.
    bool AddText(const std::string& name, const std::string& text);

    // The key bytes: the header's, the directory's, and the first entry's (each following entry
    // takes the next key, skipping 0). By default all derive from today's date (DateKey).
    void SetKeys(unsigned char header, unsigned char directory, unsigned char firstEntry);

    // The archive's bytes.
    std::string Build() const;
    // Writes the archive to path; false with a reason in *error when that fails.
    bool Write(const std::string& path, std::string* error) const;

    // The key of a date: the sum modulo 256 of the character codes of the six digits of the date
    // written as month, day and two-digit year; a zero sum gives 0x5A.
    static unsigned char DateKey(int month, int day, int year);
    // DateKey of today (local time).
    static unsigned char TodayKey();

private:
    struct Entry {
        std::string name;
        std::string data;
    };

    std::string mIdentifier;
    std::vector<Entry> mEntries;
    unsigned char mHeaderKey;
    unsigned char mDirectoryKey;
    unsigned char mEntryKey;
};
