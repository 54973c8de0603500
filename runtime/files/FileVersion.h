#pragma once

// Descriptions of the program's versioned files: the directory a file lives in, its name made of
// prefix, product code, tax year, postfix and extension, and the text header it starts with.
// The product type, code, year and directories come from the application object (ModelHost);
// names and headers are built on first use and kept, so the application sets its identity
// before it asks for any.

#include "runtime/files/FileSys.h"

class CFileVersion {
public:
    CFileVersion(const char* prefix, const char* postfix, const char* extension,
                 const char* description);
    virtual ~CFileVersion() = default;

    // prefix + the two letters of the product type + "%04d" year + postfix + extension, in
    // lower case.
    virtual const char* Name();
    // The kind's directory followed by Name(), in the buffer shared by all records: valid until
    // the next FullName() call of any record. "" when it does not fit.
    virtual const char* FullName() = 0;
    virtual const char* PreFix() const;
    virtual const char* PostFix() const;
    // description, " ", the product code, "%04d" year, CR, LF, 0x1A.
    virtual const char* Header();
    // Whether a file exists at FullName().
    virtual bool Exists();

    // Stores prefix, postfix and description; the extension becomes "." + extension, or empty
    // when that is empty. Drops the kept name and header.
    void Set(const char* prefix, const char* postfix, const char* extension,
             const char* description);
    // The extension with its dot ("" when none), and without a leading dot.
    const char* Extension() const;
    const char* ExtensionWithoutDot() const;

protected:
    // Writes directory followed by file into the shared buffer; "" when it does not fit.
    static const char* ComposeFullName(const char* directory, const char* file);

    CLowString name;
    CLowString header;
    CLowString postfix;
    CLowString prefix;
    CLowString extension;
    CLowString description;

    static char mFullName[4095];
};

// In the program directory.
class CBinFileVersion : public CFileVersion {
public:
    using CFileVersion::CFileVersion;
    const char* FullName() override;
};

// In the resource directory.
class CResFileVersion : public CFileVersion {
public:
    using CFileVersion::CFileVersion;
    const char* FullName() override;
};

// In the data directory of the returns.
class CDatFileVersion : public CFileVersion {
public:
    using CFileVersion::CFileVersion;
    const char* FullName() override;
};

// In the per-user application-data directory.
class CApplicationDataFileVersion : public CFileVersion {
public:
    using CFileVersion::CFileVersion;
    const char* FullName() override;
};

// The program data file ("Programmadata", ".dat") of another product type and year, in the
// application-data directory.
class CPrevApplicationDataFileVersion : public CFileVersion {
public:
    CPrevApplicationDataFileVersion(int productType, int year);
    // The application-data directory, the lower-case code, the four-digit year and ".dat".
    const char* FullName() override;
    // "Programmadata", " ", the code, the four-digit year, CR, LF, 0x1A.
    const char* Header() override;

private:
    int year;
    int productType;
    CLowString code;
};
