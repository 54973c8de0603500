#pragma once

// Portability layer under the model runtime: the owned string type, the DOS-style file,
// directory and string wrappers on Linux, a few disk functions and the directory list of a file
// manager.

#include <dirent.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Room of a full file name with its terminating zero (4095 characters).
constexpr int kMaxFullPath = 4096;

// An owned, zero-terminated text; null when empty. Copies are deep.
class CLowString {
public:
    CLowString() = default;
    CLowString(const char* text);  // NOLINT: converts like the text it copies
    ~CLowString();
    CLowString(const CLowString& other);
    CLowString& operator=(const CLowString& other);
    CLowString(CLowString&& other) noexcept;
    CLowString& operator=(CLowString&& other) noexcept;

    // Frees the text; the string is empty afterwards.
    void Delete();
    // Replaces the text by a copy of text (which may point into this string); null or "" empties.
    void Set(const char* text);
    // The text, null when empty.
    char* Get() { return mText; }
    const char* Get() const { return mText; }
    // Appends text (either side may be empty).
    void Cat(const char* text);
    // Appends value formatted "%04d".
    void Cat(int value);
    // The text as a decimal integer; 0 when empty.
    int Int() const;
    // Lower-cases the text in place.
    void Strlwr();

    // Line splitter with one class-wide cursor. A non-null text starts a new run over that text
    // (which is cut in place); every call returns the next line, ended at a newline or, when
    // longer than width, at the last blank at or before width (a line without such a blank
    // runs to its first blank after width). Null when the run is exhausted.
    static char* strwrap(char* text, int width);

private:
    char* mText = nullptr;
};

// Filled by unix_findfirst and unix_findnext.
struct find_t {
    unsigned char attrib = 0;  // 16 for a directory, else 0
    std::uint32_t size = 0;    // file size, cut to 32 bits
    char name[256] = {};       // entry name
};

constexpr unsigned char kFindAttribDirectory = 16;

// File wrappers. Where a wrapper returns bool, true means failure.
bool unix_open(const char* path, int flags, int* fd);
bool unix_creat(const char* path, int mode, int* fd);
int unix_creat(const char* path, int mode);
int unix_close(int fd);
// count receives the number of bytes read, or (unsigned)-1 on an error; true when nothing was
// read.
bool unix_read(int fd, void* buffer, unsigned length, unsigned* count);
bool unix_write(int fd, const void* buffer, unsigned length, unsigned* count);
// Flushes all file systems; 0.
int unix_commit(int fd);
// The size of the open file, -1 when it cannot be read.
long unix_filelength(int fd);
int unix_setftime(int fd, unsigned date, unsigned time);
int unix_chdrive(int drive);
// Device number of the current directory, 0 when it cannot be read.
int unix_getdrive();

// Directory search. pattern is a directory, "/", "*", one further character (the dot of an
// extension) and a suffix; an entry matches when its name ends with the suffix (an empty suffix
// matches every entry). Without a "/" the current directory is searched. The result is 0 for a
// match and -1 otherwise. After a 0 result of unix_findfirst, *dir is the open directory, which
// unix_findnext continues and the caller closes with closedir; on -1 *dir is null.
int unix_findfirst(const char* pattern, find_t* info, DIR** dir);
int unix_findnext(const char* pattern, find_t* info, DIR* dir);

// Splits a path into its parts; every output may be null and must otherwise hold kMaxFullPath
// bytes (longer parts are cut). drive stays empty. A path that names an existing directory
// (without following a final symbolic link) is all dir. Otherwise dir runs up to and including
// the last "/" or "\\", name up to the next ".", and ext holds the rest from that ".".
void unix_splitpath(const char* path, char* drive, char* dir, char* name, char* ext);
// Returns buffer unchanged.
char* unix_fullpath(char* buffer, const char* path, int size);
// Creates a directory with permissions 0700; 0 on success, -1 otherwise.
int unix_mkdir(const char* path);
// count * size zeroed bytes (released with free), null on overflow or when memory runs out.
void* unix_halloc(long count, std::size_t size);
// Decimal text of value; the radix is not used. buffer holds at least 33 bytes.
char* unix_ltoa(long value, char* buffer, int radix);
char* unix_itoa(int value, char* buffer, int radix);
// In-place upper-casing, lower-casing and reversal; each returns text.
char* unix_strupr(char* text);
char* unix_strlwr(char* text);
char* unix_strrev(char* text);

// Disk and file functions.
bool CheckFileExist(const char* path);
// Whether something other than a plain file has that name: a folder, a device, a pipe.
bool IsNoPlainFile(const char* path);
// Whether nothing at all has that name (not even a dangling link).
bool NameIsFree(const std::string& path);
// The first free name beside a file to keep a file under: path + suffix, else path + suffix +
// "2", "3", ... (up to 999); empty when none is free within maxLength characters.
std::string FreeNameBeside(const std::string& path, const std::string& suffix,
                           std::size_t maxLength);
// Copies the file at from into a new file of the first free name beside it (FreeNameBeside,
// starting at wanted when that is given): the copy is always a new file, made exclusively, so
// never written through a link or over a file that took the name meanwhile (then the next free
// name is taken). The name of the copy; empty when no copy was made (nothing is left behind).
std::string CopyToFreeName(const std::string& from, const std::string& suffix,
                           std::size_t maxLength, const std::string& wanted = {});
// True when the file cannot be written because access is denied.
bool CheckFileForReadOnly(const char* path);
// True when the text holds a byte of 128 or more.
bool CheckForAscii(const char* text);
// In place: removes leading blanks, upper-cases, removes trailing blanks.
void RemoveWS(char* text);
bool FileCopy(const char* from, const char* to);
bool CheckDisk(const char* path, long size);
// Writes and deletes a scratch file of 80 lines of 80 blanks (in the root of drive A or B, else
// in the current directory); 0 or the error number.
int WriteDummyFile(char drive);
// Message number of a disk error code, 0 for an unknown code.
int GetFoutNumber(int code, char c);
void MTrace(const char* format, ...);

// Appends "/" to a non-empty path that does not end with one. path holds kMaxFullPath bytes;
// nothing is appended when it is full.
void AppendTrailingSlash(char* path);

// One entry of a directory list.
struct DirInfo {
    enum DirType { kDrive = 0, kParent = 1, kLeaf = 2, kWithSubdirs = 3 };
    std::string name;
    int type = kLeaf;
};

// The subdirectories of one directory: ".." (type 1) and every other subdirectory except "."
// (type 3 when it holds a subdirectory of its own, else 2), sorted by name. A drive root such as
// "C:\" lists the drive itself first and no "..". An unreadable directory gives an empty list.
class DirInfoList {
public:
    explicit DirInfoList(const char* dir);
    int Count() const { return static_cast<int>(mEntries.size()); }
    const DirInfo* Get(int i) const;

private:
    std::vector<DirInfo> mEntries;
};

// A directory browser: the current directory and its list.
class DirList {
public:
    explicit DirList(const char* dir);
    const char* GetCurDir() const { return mCurDir.c_str(); }
    int GetNumberOfDirs() const { return mList.Count(); }
    // "" outside the list.
    const char* GetDirName(int i) const;
    // 2 outside the list.
    int GetType(int i) const;
    // Goes into the i-th directory of the list; nothing outside the list or when the path would
    // not fit in a full file name.
    void MoveTo(int i);

private:
    std::string mCurDir;
    DirInfoList mList;
};
