/*
 * Locates the running executable and derives installation directories from its path. One of the
 * two initialisations has to succeed first: it stores the path in gExe, and until then the
 * directory functions hand back copies of their defaults. Those functions pass through FromExe,
 * which makes that choice and otherwise runs a small derivation on the stored path. Paths are
 * handled as std::string inside and become malloc'ed texts through Copy on the way out.
 */
#include "engine/appl/ExePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The executable's path, once an initialisation succeeded.
std::optional<std::string> gExe;

// A malloc'ed copy of text; null for null or when memory runs out.
char* Copy(const std::string& text) {
    // The extra byte holds the terminating zero, which the copy below includes.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

char* CopyOrNull(const char* text) {
    return text ? Copy(text) : nullptr;
}

// Reads one line of at most limit characters (its newline included); false at the end.
bool ReadLine(std::FILE* file, std::string& line, size_t limit) {
    line.clear();
    int c;
    // The limit is tested before a character is taken, so an overlong line loses nothing: the next
    // call continues with its rest. c is an int so that EOF differs from every byte value.
    while (line.size() < limit && (c = std::fgetc(file)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    // A blank line still holds its newline, so an empty text means that nothing could be read.
    return !line.empty();
}

// Derives a directory from the executable's path with f, or copies the default.
template <typename F>
char* FromExe(const char* defaultValue, F derive) {
    if (!gExe) return CopyOrNull(defaultValue);
    return derive(*gExe);
}

std::string Dirname(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    std::string dir = path.substr(0, slash);
    // Repeated slashes go as well: "/usr//x" gives "/usr". For "/x" nothing remains, and the root
    // is returned.
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    return dir.empty() ? "/" : dir;
}

std::string BuildPath(const std::string& dir, const std::string& file) {
    // The test avoids a double slash after the root: "/" and "bin" give "/bin". An empty dir
    // leaves file relative.
    if (!dir.empty() && dir.back() != '/') return dir + "/" + file;
    return dir + file;
}

char* FromPrefix(const char* defaultValue, const char* sub) {
    return FromExe(defaultValue, [sub](const std::string& exe) {
        // The first Dirname removes the program name, the second its directory:
        // "/opt/app/bin/prog" becomes "/opt/app", and with "share" the result is "/opt/app/share".
        return Copy(BuildPath(Dirname(Dirname(exe)), sub));
    });
}

}  // namespace

char* br_locate_exe(const char* exeLink, const char* mapsFile, int* error) {
    // The link names the executable, as long as its target still exists.
    char target[4094];
    // readlink writes no terminating zero; asking for one byte less than the array holds keeps
    // room for it.
    const ssize_t length = ::readlink(exeLink, target, 4093);
    if (length > 0) {
        target[length] = '\0';
        struct stat info {};
        // Linux adds " (deleted)" to the link text of a removed executable, so this test fails
        // then and the mapping table is tried.
        if (::stat(target, &info) == 0) {
            char* result = Copy(target);
            // Running out of memory ends the search here, without trying the mapping table.
            if (!result && error) *error = BR_INIT_ERROR_NOMEM;
            return result;
        }
    }

    // Otherwise the first line of the mapping table: the program's own code.
    std::FILE* maps = std::fopen(mapsFile, "r");
    if (!maps) {
        if (error) *error = BR_INIT_ERROR_OPEN_MAPS;
        return nullptr;
    }
    std::string line;
    const bool read = ReadLine(maps, line, 4222);
    // The error state has to be read before fclose, after which the stream may not be used.
    const bool failed = std::ferror(maps) != 0;
    std::fclose(maps);
    // An empty table has no first line to read: the same error as a failed read.
    if (!read || failed) {
        if (error) *error = BR_INIT_ERROR_READ_MAPS;
        return nullptr;
    }
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const size_t slash = line.find('/');
    // The line must be an executable mapping with a file path. The fields before the path hold no
    // "/", so the first one starts the path.
    if (line.find(" r-xp ") == std::string::npos || slash == std::string::npos) {
        if (error) *error = BR_INIT_ERROR_INVALID_MAPS;
        return nullptr;
    }
    char* result = Copy(line.substr(slash));
    if (!result && error) *error = BR_INIT_ERROR_NOMEM;
    return result;
}

// Walks the mappings until an executable one with a path encloses address. Lines that do not fit
// the expected form are skipped, and a failure gives null without an error code.
char* br_locate_exe_for_symbol(const char* mapsFile, const void* address) {
    if (!address) return nullptr;
    std::FILE* maps = std::fopen(mapsFile, "r");
    if (!maps) return nullptr;
    const auto wanted = reinterpret_cast<uintptr_t>(address);
    char* result = nullptr;
    std::string line;
    while (!result && ReadLine(maps, line, 4194)) {
        const size_t slash = line.find('/');
        if (line.find(" r-xp ") == std::string::npos || slash == std::string::npos) continue;
        const size_t dash = line.find('-');
        // The dash must come before the path, since a file name can contain one too.
        if (dash == std::string::npos || dash > slash) continue;
        const size_t blank = line.find(' ', dash + 1);
        if (blank == std::string::npos) continue;
        const std::string start = line.substr(0, dash);
        // For "00400000-0040b000 r-xp ..." start is "00400000" and end is "0040b000".
        const std::string end = line.substr(dash + 1, blank - dash - 1);
        if (start.size() != end.size() || start.empty()) continue;

        std::string path = line.substr(slash);
        if (!path.empty() && path.back() == '\n') path.pop_back();
        // The kernel marks the mapping of a removed file this way; without the mark the path is
        // the one the file had.
        const std::string deleted = " (deleted)";
        if (path.size() >= deleted.size() &&
            path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
            path.resize(path.size() - deleted.size());
        }

        char* stop = nullptr;
        const unsigned long long low = std::strtoull(start.c_str(), &stop, 16);
        // strtoull stops at the first character that is not a hexadecimal digit, so the whole text
        // was a number only if it stopped at the end.
        if (*stop != '\0') continue;
        const unsigned long long high = std::strtoull(end.c_str(), &stop, 16);
        if (*stop != '\0') continue;
        // The end address is exclusive: 400000-40b000 holds 400000 but not 40b000.
        if (low <= wanted && wanted < high) result = Copy(path);
    }
    std::fclose(maps);
    return result;
}

bool xLJk62403994232878_br_init(int* error) {
    char* exe = br_locate_exe("/proc/self/exe", "/proc/self/maps", error);
    if (!exe) return false;
    // gExe keeps its own copy, so the malloc'ed text can be released right after. A failed call
    // returns earlier and leaves a path found before in place.
    gExe = exe;
    std::free(exe);
    return true;
}

bool xLJk62403994232878_br_init_lib(int* error) {
    // Code of the program itself: its mapping is executable and names the executable (constant
    // data lies in a read-only mapping of its own with current linkers).
    const void* self = reinterpret_cast<const void*>(&xLJk62403994232878_br_init_lib);
    // The address looked up is that of this very function, so the path found is that of the file
    // its code was loaded from.
    char* exe = br_locate_exe_for_symbol("/proc/self/maps", self);
    if (!exe) return false;
    gExe = exe;
    std::free(exe);
    return true;
}

char* xLJk62403994232878_br_find_exe(const char* defaultExe) {
    return FromExe(defaultExe, [](const std::string& exe) { return Copy(exe); });
}

char* xLJk62403994232878_br_find_exe_dir(const char* defaultDir) {
    return FromExe(defaultDir, [](const std::string& exe) { return Copy(Dirname(exe)); });
}

char* xLJk62403994232878_br_find_prefix(const char* defaultPrefix) {
    // "/usr/bin/prog" gives "/usr"; a program directly in the root gives "/".
    return FromExe(defaultPrefix,
                   [](const std::string& exe) { return Copy(Dirname(Dirname(exe))); });
}

char* xLJk62403994232878_br_find_bin_dir(const char* defaultDir) {
    return FromPrefix(defaultDir, "bin");
}

char* xLJk62403994232878_br_find_sbin_dir(const char* defaultDir) {
    return FromPrefix(defaultDir, "sbin");
}

char* xLJk62403994232878_br_find_data_dir(const char* defaultDir) {
    return FromPrefix(defaultDir, "share");
}

char* xLJk62403994232878_br_find_lib_dir(const char* defaultDir) {
    return FromPrefix(defaultDir, "lib");
}

char* xLJk62403994232878_br_find_libexec_dir(const char* defaultDir) {
    return FromPrefix(defaultDir, "libexec");
}

char* xLJk62403994232878_br_find_etc_dir(const char* defaultDir) {
    return FromPrefix(defaultDir, "etc");
}

char* xLJk62403994232878_br_find_locale_dir(const char* defaultDir) {
    return FromExe(defaultDir, [](const std::string& exe) {
        // "/opt/app/bin/prog" gives "/opt/app/share/locale".
        return Copy(BuildPath(BuildPath(Dirname(Dirname(exe)), "share"), "locale"));
    });
}

char* xLJk62403994232878_br_strcat(const char* a, const char* b) {
    // A std::string may not be built from null, hence the replacement by "" on both sides.
    return Copy(std::string(a ? a : "") + (b ? b : ""));
}

char* xLJk62403994232878_br_build_path(const char* dir, const char* file) {
    // Works on its arguments alone and needs no initialisation.
    return Copy(BuildPath(dir ? dir : "", file ? file : ""));
}

char* xLJk62403994232878_br_dirname(const char* path) {
    if (!path) return nullptr;
    return Copy(Dirname(path));
}
