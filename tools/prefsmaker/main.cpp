// velmora_prefsmaker <output>: converts the keyword file "HTTP.CFG" of the current directory
// into a connection preferences file at <output>, and reads the result back as a check.

#include <cstdio>

#include "submission/prefs/HttpPrefs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_prefsmaker <output>  (reads HTTP.CFG)\n");
        return 2;
    }
    CHttpPrefs prefs;
    if (!prefs.WritePrefFile(argv[1])) {
        std::fprintf(stderr, "velmora_prefsmaker: cannot convert HTTP.CFG into %s\n", argv[1]);
        return 1;
    }
    CHttpPrefs check;
    if (!check.ReadPrefFile(argv[1])) {
        std::fprintf(stderr, "velmora_prefsmaker: %s does not read back\n", argv[1]);
        return 1;
    }
    return 0;
}
