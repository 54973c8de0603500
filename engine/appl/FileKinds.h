#pragma once

// The application object's file kinds and the names of its directories.

#include <cstdint>

// The maker's directory name, and the hidden per-user application-data directory name.
extern const char* const defKORVANDELDIR;
extern const char* const defKORVANDELAPPDIR;
// The documents folder in the home directory, and the layout of the resource directory
// (program directory, "..", "share", the maker's directory, the product code and year).
extern const char* const defDOCUMENTDIR;
extern const char* const defRESOURCEDIRMASK;

// Purpose bits of a file kind.
enum eFilePurpose : uint32_t {
    eFilePurposeNone = 0,
    eFilePurposeAangifte = 1,   // return files
    eFilePurposeVorigJaar = 2,  // last year's returns (take-over)
    eFilePurposeVoorinvul = 4,  // pre-filled-data files
};

// What CAppl::LaadBestand loaded.
enum UpdTypes : int {
    eUpdGeen = 0,     // nothing
    eUpdNieuw = 1,    // a new return, without a file name
    eUpdBestand = 2,  // the named file
};

// One entry of the table of file kinds (CAppl::TheHeaders): the files the file manager shows
// and the return reader accepts. The table ends at the first entry whose extension is null.
struct FileHeader {
    const char* header = nullptr;       // the exact text a file of this kind starts with
    const char* extension = nullptr;    // with its dot
    const char* description = nullptr;  // shown by the file manager
    int productType = 0;                // two letters, the first in the high byte
    int year = 0;
    bool enabled = false;
    uint32_t purpose = eFilePurposeNone;
};
