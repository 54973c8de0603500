#pragma once

// Where the running executable lies, from the process file system of Linux (/proc/self/exe,
// else /proc/self/maps), and the installation directories derived from it.
//
// Every text these functions return is newly allocated with malloc and owned by the caller,
// who releases it with free. The functions never fail loudly: they return null and leave an
// error code.

// Error codes of the initialisation.
enum BrInitError {
    BR_INIT_ERROR_NOMEM = 0,         // out of memory
    BR_INIT_ERROR_OPEN_MAPS = 1,     // /proc/self/maps cannot be opened
    BR_INIT_ERROR_READ_MAPS = 2,     // it cannot be read
    BR_INIT_ERROR_INVALID_MAPS = 3,  // its contents are not usable
    BR_INIT_ERROR_DISABLED = 4,      // accepted by the start-up; never reported here
};

// Finds the executable and keeps its path for the functions below; true when a path was found.
// error (may be null) receives the reason otherwise.
bool xLJk62403994232878_br_init(int* error);
// The same through the mapping that holds a constant of the program itself.
bool xLJk62403994232878_br_init_lib(int* error);

// A copy of the executable's path, else a copy of defaultExe, else null.
char* xLJk62403994232878_br_find_exe(const char* defaultExe);
// The executable's directory, else a copy of defaultDir (null when that is null).
char* xLJk62403994232878_br_find_exe_dir(const char* defaultDir);
// The directory of the executable's directory, else a copy of defaultPrefix.
char* xLJk62403994232878_br_find_prefix(const char* defaultPrefix);
// The prefix joined with "bin", "sbin", "share", "lib", "libexec" or "etc", else a copy of the
// default.
char* xLJk62403994232878_br_find_bin_dir(const char* defaultDir);
char* xLJk62403994232878_br_find_sbin_dir(const char* defaultDir);
char* xLJk62403994232878_br_find_data_dir(const char* defaultDir);
char* xLJk62403994232878_br_find_lib_dir(const char* defaultDir);
char* xLJk62403994232878_br_find_libexec_dir(const char* defaultDir);
char* xLJk62403994232878_br_find_etc_dir(const char* defaultDir);
// The data directory joined with "locale", else a copy of the default.
char* xLJk62403994232878_br_find_locale_dir(const char* defaultDir);

// a followed by b; a null side counts as "".
char* xLJk62403994232878_br_strcat(const char* a, const char* b);
// dir, "/" and file when dir is not empty and does not end with "/"; else dir followed by file.
char* xLJk62403994232878_br_build_path(const char* dir, const char* file);
// Null for null; "." when the path holds no "/"; otherwise the text before the last "/" with
// trailing "/" removed, or "/" when nothing is left.
char* xLJk62403994232878_br_dirname(const char* path);

// The executable's path found from the given link and mapping table (normally "/proc/self/exe"
// and "/proc/self/maps"), or null with the reason in *error. Used by br_init; open for tests.
char* br_locate_exe(const char* exeLink, const char* mapsFile, int* error);
// The path of the mapping in mapsFile that holds address, or null.
char* br_locate_exe_for_symbol(const char* mapsFile, const void* address);
