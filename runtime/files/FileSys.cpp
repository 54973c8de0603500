/*
 * Gives the runtime its owned string, DOS-style calls on top of POSIX, and directory lists. A
 * directory search runs from unix_findfirst to unix_findnext, which both split the pattern and
 * read on in one DIR handle. CopyToFreeName ties the file helpers together: it takes a name from
 * FreeNameBeside unless the caller gives one, creates the file exclusively and moves the data
 * through CopyBytes. DirList rebuilds its DirInfoList after each move. The one state kept between
 * calls outside objects and handles is the cursor in CLowString::strwrap, so only one text can be
 * wrapped at a time.
 */
#include "runtime/files/FileSys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Empty input gives null rather than a one-byte buffer; this is what makes an empty CLowString
// hold null. The caller owns the result and frees it with delete[].
char* DupText(const char* text, std::size_t length) {
    if (!text || length == 0) return nullptr;
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

// Copies text into a buffer of kMaxFullPath bytes, cut when longer.
void CopyPart(char* out, std::string_view text) {
    if (!out) return;
    const std::size_t length = std::min<std::size_t>(text.size(), kMaxFullPath - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads dir on until an entry whose name ends with suffix; fills info from the file
// prefix + name.
int FindMatch(DIR* dir, std::string_view prefix, std::string_view suffix, find_t* info) {
    if (!dir) return -1;
    // Entries come in the order of readdir, unsorted, and with an empty suffix "." and ".." match
    // too.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() < suffix.size() || name.substr(name.size() - suffix.size()) != suffix)
            continue;
        if (info) {
            std::string file(prefix);
            file += name;
            struct stat st {};
            // An entry that stat cannot reach, such as a dangling link, is still a match; it is
            // reported with size and attrib 0.
            if (::stat(file.c_str(), &st) == 0) {
                info->size = static_cast<std::uint32_t>(st.st_size);
                info->attrib = S_ISDIR(st.st_mode) ? kFindAttribDirectory : 0;
            } else {
                info->size = 0;
                info->attrib = 0;
            }
            const std::size_t length = std::min(name.size(), sizeof(info->name) - 1);
            std::memcpy(info->name, name.data(), length);
            info->name[length] = '\0';
        }
        return 0;
    }
    return -1;
}

struct FindPattern {
    std::string directory;  // the directory to open
    std::string prefix;     // the pattern text before the "*"
    std::string suffix;     // what a matching name ends with
};

FindPattern SplitPattern(const char* pattern) {
    FindPattern result;
    const std::string_view text(pattern ? pattern : "");
    const std::size_t star = text.rfind('*');
    const std::string_view head = star == std::string_view::npos ? text : text.substr(0, star);
    const std::size_t separator = head.find_last_of("/\\");
    if (separator == std::string_view::npos) {
        result.directory = ".";
    } else {
        result.directory = std::string(head.substr(0, separator));
        if (result.directory.empty()) result.directory = "/";
    }
    result.prefix = std::string(head);
    // The "*" and the one character after it (the dot of an extension) are not part of the
    // suffix.
    if (star != std::string_view::npos && star + 2 <= text.size())
        result.suffix = std::string(text.substr(star + 2));
    return result;
}

}  // namespace

// ---- CLowString -------------------------------------------------------------------------------

CLowString::CLowString(const char* text) {
    Set(text);
}

CLowString::~CLowString() {
    Delete();
}

CLowString::CLowString(const CLowString& other) {
    Set(other.mText);
}

CLowString& CLowString::operator=(const CLowString& other) {
    if (this != &other) Set(other.mText);
    return *this;
}

CLowString::CLowString(CLowString&& other) noexcept : mText(other.mText) {
    other.mText = nullptr;
}

CLowString& CLowString::operator=(CLowString&& other) noexcept {
    if (this != &other) {
        Delete();
        mText = other.mText;
        other.mText = nullptr;
    }
    return *this;
}

void CLowString::Delete() {
    delete[] mText;
    mText = nullptr;
}

void CLowString::Set(const char* text) {
    // Setting a string to its own Get() has to leave it alone; null on an already empty string
    // ends here too.
    if (text == mText) return;
    // Copy first: text may point into the current buffer.
    char* copy = DupText(text, text ? std::strlen(text) : 0);
    Delete();
    mText = copy;
}

void CLowString::Cat(const char* text) {
    if (!text || !*text) return;
    const std::size_t own = mText ? std::strlen(mText) : 0;
    const std::size_t added = std::strlen(text);
    char* joined = new char[own + added + 1];
    if (own) std::memcpy(joined, mText, own);
    std::memcpy(joined + own, text, added);
    joined[own + added] = '\0';
    // The old buffer goes only after both copies are made, so text may point into it, as in
    // s.Cat(s.Get()).
    Delete();
    mText = joined;
}

void CLowString::Cat(int value) {
    char buffer[16];
    // 7 becomes "0007", -7 becomes "-007" and 12345 keeps its five digits. The longest int takes
    // 11 characters and the zero, which fits in 16 bytes.
    std::snprintf(buffer, sizeof buffer, "%04d", value);
    Cat(buffer);
}

int CLowString::Int() const {
    if (!mText) return 0;
    // Base 10 is fixed so that the leading zeros written by Cat(int) are not read as octal.
    // Parsing stops at the first non-digit: "12ab" gives 12.
    return static_cast<int>(std::strtol(mText, nullptr, 10));
}

void CLowString::Strlwr() {
    unix_strlwr(mText);
}

// With width 10, "hello world foo" is cut at index 5 and gives "hello"; the next call, with a null
// text, returns "world foo", and the one after it null. The lines point into the caller's text,
// which must be writable and outlive the run.
char* CLowString::strwrap(char* text, int width) {
    static char* cursor = nullptr;
    if (text) cursor = text;
    if (!cursor || !*cursor) {
        cursor = nullptr;
        return nullptr;
    }
    char* line = cursor;
    char* newline = std::strchr(line, '\n');
    const std::size_t length =
        newline ? static_cast<std::size_t>(newline - line) : std::strlen(line);
    const std::size_t limit = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (length > limit) {
        // The last blank at or before the width, else the first one after it.
        char* cut = nullptr;
        // Starts at index limit itself, because a blank there leaves a line of exactly limit
        // characters. limit is below length here, so the index stays inside the line.
        for (std::size_t i = limit + 1; i-- > 0;) {
            if (line[i] == ' ') {
                cut = line + i;
                break;
            }
        }
        if (!cut) {
            for (std::size_t i = limit; i < length; ++i) {
                if (line[i] == ' ') {
                    cut = line + i;
                    break;
                }
            }
        }
        if (cut) {
            *cut = '\0';
            cursor = cut + 1;
            return line;
        }
    }
    // Reached when the line fits or has no blank to cut at; it is then returned whole. Two
    // newlines in a row give an empty line, but a newline at the very end gives no extra one.
    if (newline) {
        *newline = '\0';
        cursor = newline + 1;
    } else {
        cursor = line + length;
    }
    return line;
}

// ---- Wrappers ---------------------------------------------------------------------------------

bool unix_open(const char* path, int flags, int* fd) {
    // The permissions 0664 count only when flags ask for a file to be created. Descriptor 0 is
    // valid, so failure is tested as below 0.
    const int result = path ? ::open(path, flags, 0664) : -1;
    if (fd) *fd = result;
    return result < 0;
}

bool unix_creat(const char* path, int mode, int* fd) {
    const int result = unix_creat(path, mode);
    if (fd) *fd = result;
    return result < 0;
}

int unix_creat(const char* path, int mode) {
    return path ? ::creat(path, static_cast<mode_t>(mode)) : -1;
}

int unix_close(int fd) {
    return ::close(fd);
}

bool unix_read(int fd, void* buffer, unsigned length, unsigned* count) {
    const ssize_t result = buffer ? ::read(fd, buffer, length) : -1;
    if (count) *count = static_cast<unsigned>(result);
    // The end of the file also returns true. The caller tells it from an error by count, which is
    // 0 at the end and (unsigned)-1 on an error.
    return result <= 0;
}

bool unix_write(int fd, const void* buffer, unsigned length, unsigned* count) {
    const ssize_t result = buffer ? ::write(fd, buffer, length) : -1;
    if (count) *count = static_cast<unsigned>(result);
    // A short write returns false, so the caller has to compare count with length to know that
    // everything was written.
    return result <= 0;
}

int unix_commit(int /*fd*/) {
    ::sync();
    return 0;
}

long unix_filelength(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

int unix_setftime(int /*fd*/, unsigned /*date*/, unsigned /*time*/) {
    return 0;
}

int unix_chdrive(int /*drive*/) {
    return 0;
}

int unix_getdrive() {
    struct stat st {};
    if (::stat(".", &st) != 0) return 0;
    return static_cast<int>(st.st_dev);
}

int unix_findfirst(const char* pattern, find_t* info, DIR** dir) {
    if (dir) *dir = nullptr;
    const FindPattern parts = SplitPattern(pattern);
    DIR* opened = ::opendir(parts.directory.c_str());
    if (!opened) return -1;
    if (FindMatch(opened, parts.prefix, parts.suffix, info) != 0) {
        ::closedir(opened);
        return -1;
    }
    // Without a place to hand the handle to, the search cannot be continued, so it is closed here
    // and only the first match is reported.
    if (dir) {
        *dir = opened;
    } else {
        ::closedir(opened);
    }
    return 0;
}

// The position lives in dir alone; the pattern is split afresh on each call, so the caller passes
// the same one as to unix_findfirst. The handle stays open after the last match.
int unix_findnext(const char* pattern, find_t* info, DIR* dir) {
    const FindPattern parts = SplitPattern(pattern);
    return FindMatch(dir, parts.prefix, parts.suffix, info);
}

void unix_splitpath(const char* path, char* drive, char* dir, char* name, char* ext) {
    // The outputs are emptied before path is read, so path must not be one of the output buffers.
    for (char* out : {drive, dir, name, ext}) {
        if (out) *out = '\0';
    }
    if (!path) return;
    const std::string_view text(path);
    struct stat st {};
    // The result depends on the disk: an existing directory "data" goes into dir as written, with
    // no slash added, while a missing "data" becomes the name.
    if (!text.empty() && ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode)) {
        CopyPart(dir, text);
        return;
    }
    const std::size_t separator = text.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    CopyPart(dir, text.substr(0, nameStart));
    const std::string_view rest = text.substr(nameStart);
    // The first dot splits, not the last: "data/model.tar.gz" gives name "model" and ext
    // ".tar.gz", and ".profile" gives an empty name.
    const std::size_t dot = rest.find('.');
    CopyPart(name, rest.substr(0, dot));
    if (dot != std::string_view::npos) CopyPart(ext, rest.substr(dot));
}

char* unix_fullpath(char* buffer, const char* /*path*/, int /*size*/) {
    return buffer;
}

int unix_mkdir(const char* path) {
    return path && ::mkdir(path, 0700) == 0 ? 0 : -1;
}

void* unix_halloc(long count, std::size_t size) {
    if (count <= 0 || size == 0) return nullptr;
    // The division tests for overflow without computing the product, which could wrap to a small
    // size.
    if (static_cast<unsigned long>(count) > SIZE_MAX / size) return nullptr;
    return std::calloc(static_cast<std::size_t>(count), size);
}

char* unix_ltoa(long value, char* buffer, int /*radix*/) {
    if (buffer) std::snprintf(buffer, 33, "%ld", value);
    return buffer;
}

char* unix_itoa(int value, char* buffer, int /*radix*/) {
    if (buffer) std::snprintf(buffer, 33, "%d", value);
    return buffer;
}

char* unix_strupr(char* text) {
    if (text) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes from 128 on have where char is signed.
        for (char* p = text; *p; ++p)
            *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return text;
}

char* unix_strlwr(char* text) {
    if (text) {
        for (char* p = text; *p; ++p)
            *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    return text;
}

char* unix_strrev(char* text) {
    if (text) std::reverse(text, text + std::strlen(text));
    return text;
}

// ---- Disk and file functions ------------------------------------------------------------------

bool CheckFileExist(const char* path) {
    struct stat st {};
    // stat follows links, so a dangling link counts as not existing here, although NameIsFree
    // reports its name as taken.
    return path && *path && ::stat(path, &st) == 0;
}

bool IsNoPlainFile(const char* path) {
    struct stat st {};
    return path && *path && ::stat(path, &st) == 0 && !S_ISREG(st.st_mode);
}

bool NameIsFree(const std::string& path) {
    struct stat st {};
    // Only ENOENT proves that a name is free. Other failures, such as a folder that may not be
    // searched, count as taken.
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// For "a.cfg" and ".bak" the candidates are "a.cfg.bak", "a.cfg.bak2" and so on. The answer holds
// only for the moment of the check, so whoever creates the file must do so exclusively.
std::string FreeNameBeside(const std::string& path, const std::string& suffix,
                           std::size_t maxLength) {
    const std::string base = path + suffix;
    for (int i = 1; i <= 999; ++i) {
        const std::string candidate = i == 1 ? base : base + std::to_string(i);
        // Later candidates are never shorter, so the search can end at the first one that is too
        // long.
        if (candidate.size() > maxLength) return {};
        if (NameIsFree(candidate)) return candidate;
    }
    return {};
}

namespace {

// Closes a descriptor when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Every byte of in written to out, and out on disk.
bool CopyBytes(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        // write may take fewer bytes than asked, so the rest of the block is offered again from
        // where it stopped.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += put;
        }
    }
    // A successful write may still sit in the cache; the copy counts as made only once fsync has
    // put it on disk.
    return ::fsync(out) == 0;
}

}  // namespace

// The source is opened before a name is chosen, so an unreadable source creates nothing. wanted is
// tried as given; maxLength limits only the names searched for beside from.
std::string CopyToFreeName(const std::string& from, const std::string& suffix,
                           std::size_t maxLength, const std::string& wanted) {
    const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0) return {};
    std::string name = wanted.empty() ? FreeNameBeside(from, suffix, maxLength) : wanted;
    // A name taken between the search and the making (by a file, a link, a folder) is passed
    // over for the next free one; a few tries, then no copy.
    for (int tries = 0; !name.empty() && tries < 100; ++tries) {
        // O_EXCL: made new or not at all, also where a (dangling) link has the name.
        Descriptor out(
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (out.fd < 0) {
            // Only a taken name is worth another try. Other errors, such as a folder without write
            // permission, would meet the next name as well.
            if (errno != EEXIST) return {};
            name = FreeNameBeside(from, suffix, maxLength);
            continue;
        }
        const bool copied = CopyBytes(in.fd, out.fd);
        // Closed by hand because close can still report a write error, which the destructor would
        // drop. Setting fd to -1 then keeps the destructor from closing the same number twice.
        const int closed = ::close(out.fd);
        out.fd = -1;
        if (copied && closed == 0) return name;
        // The new file is this copy's own: nothing half written stays.
        ::unlink(name.c_str());
        return {};
    }
    return {};
}

bool CheckFileForReadOnly(const char* path) {
    if (!path || ::access(path, W_OK) == 0) return false;
    // A missing file fails with ENOENT and gives false, so false does not mean that the file can
    // be written.
    return errno == EACCES || errno == EROFS;
}

bool CheckForAscii(const char* text) {
    if (!text) return false;
    for (const char* p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) >= 128) return true;
    }
    return false;
}

void RemoveWS(char* text) {
    if (!text) return;
    std::size_t start = 0;
    while (text[start] == ' ' || text[start] == '\t')
        ++start;
    std::size_t length = std::strlen(text + start);
    // The ranges overlap, hence memmove; the extra byte carries the terminating zero along. Blanks
    // inside the text stay: " ab c " becomes "AB C".
    std::memmove(text, text + start, length + 1);
    unix_strupr(text);
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t'))
        text[--length] = '\0';
}

bool FileCopy(const char* /*from*/, const char* /*to*/) {
    return true;
}

bool CheckDisk(const char* /*path*/, long /*size*/) {
    return false;
}

int WriteDummyFile(char drive) {
    std::string path;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    if (letter == 'A' || letter == 'B') {
        path += letter;
        path += ":/";
    }
    path += "vmdummy.tmp";
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return errno;
    const std::string line = std::string(80, ' ') + "\n";
    int error = 0;
    for (int i = 0; i < 80 && error == 0; ++i) {
        // EIO stands in when errno is 0, so that a failure is never returned as 0, which means
        // success.
        if (std::fputs(line.c_str(), file) == EOF) error = errno ? errno : EIO;
    }
    // stdio buffers the lines, so a full disk may show up only when fclose flushes them. The first
    // error is kept.
    if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
    std::remove(path.c_str());
    return error;
}

// 0 stands both for code 0 and for a code without a message, such as 5, so the caller tests the
// code itself to detect an error.
int GetFoutNumber(int code, char /*c*/) {
    switch (code) {
        case 2:
            return 2906;
        case 9:
            return 2903;
        case 12:
            return 2911;
        case 13:
            return 2902;
        case 17:
            return 2904;
        case 24:
            return 2905;
        case 28:
            return 2912;
        default:
            return 0;
    }
}

void MTrace(const char* /*format*/, ...) {}

void AppendTrailingSlash(char* path) {
    if (!path || !*path) return;
    const std::size_t length = std::strlen(path);
    // A path of 4094 characters still fits: the slash goes to index 4094 and the zero to 4095, the
    // last byte. With 4095 characters the path stays as it is.
    if (path[length - 1] == '/' || length + 1 >= static_cast<std::size_t>(kMaxFullPath)) return;
    path[length] = '/';
    path[length + 1] = '\0';
}

// ---- Directory lists --------------------------------------------------------------------------

DirInfoList::DirInfoList(const char* dir) {
    const std::string base(dir ? dir : "");
    const bool driveRoot = base.size() == 3 && base[1] == ':';
    // Stored before the scan and outside found, so the sort below cannot move the drive from the
    // first place.
    if (driveRoot) mEntries.push_back({base, DirInfo::kDrive});

    DIR* handle = ::opendir(base.empty() ? "." : base.c_str());
    if (!handle) return;
    std::string prefix = base;
    // An empty base keeps an empty prefix, so names stay relative to the current directory instead
    // of becoming "/name" in the root.
    if (!prefix.empty() && !IsSeparator(prefix.back())) prefix += '/';

    std::vector<DirInfo> found;
    while (const dirent* entry = ::readdir(handle)) {
        const std::string name(entry->d_name);
        if (name == ".") continue;
        if (name == "..") {
            if (!driveRoot) found.push_back({name, DirInfo::kParent});
            continue;
        }
        const std::string path = prefix + name;
        if (!IsDirectory(path)) continue;
        bool hasSubdir = false;
        // Looks one level down and stops at the first subdirectory. A directory that cannot be
        // opened is listed as a leaf.
        if (DIR* inner = ::opendir(path.c_str())) {
            while (const dirent* child = ::readdir(inner)) {
                const std::string_view childName(child->d_name);
                if (childName == "." || childName == "..") continue;
                if (IsDirectory(path + "/" + std::string(childName))) {
                    hasSubdir = true;
                    break;
                }
            }
            ::closedir(inner);
        }
        found.push_back({name, hasSubdir ? DirInfo::kWithSubdirs : DirInfo::kLeaf});
    }
    ::closedir(handle);
    // The order is by byte value, so "Zoo" comes before "abc". ".." is sorted with the rest and
    // comes after a name such as "-old".
    std::sort(found.begin(), found.end(),
              [](const DirInfo& a, const DirInfo& b) { return a.name < b.name; });
    mEntries.insert(mEntries.end(), found.begin(), found.end());
}

const DirInfo* DirInfoList::Get(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return &mEntries[static_cast<std::size_t>(i)];
}

DirList::DirList(const char* dir) : mCurDir(dir ? dir : ""), mList(dir) {}

// The pointer belongs to the list entry and becomes invalid when MoveTo replaces the list.
const char* DirList::GetDirName(int i) const {
    const DirInfo* info = mList.Get(i);
    return info ? info->name.c_str() : "";
}

int DirList::GetType(int i) const {
    const DirInfo* info = mList.Get(i);
    return info ? info->type : DirInfo::kLeaf;
}

void DirList::MoveTo(int i) {
    const DirInfo* info = mList.Get(i);
    if (!info) return;
    // The new path is built in full first, because info points into mList, which is replaced
    // below. ".." is appended as text: from "/home/a" the current directory becomes "/home/a/..",
    // so going up lengthens the path too.
    std::string path = mCurDir;
    if (!path.empty() && !IsSeparator(path.back())) path += '/';
    path += info->name;
    // Leaves both directory and list unchanged, so the two keep describing the same place.
    if (path.size() >= static_cast<std::size_t>(kMaxFullPath)) return;
    mCurDir = path;
    mList = DirInfoList(mCurDir.c_str());
}
