#pragma once

#include <memory>
#include <string>

#include "runtime/files/Repository.h"

class CAppl;

// The six resource archives of the application, reached by archive code:
//   "SCR" screen scripts, "MLD" message texts, "EFR" message templates, "PRT" print layouts,
//   "TOP" explanation texts, "GUI" general resources (pictures).
// Each archive is the file of its file-version record of the application object, in the
// resource directory, and must carry that record's header as its identifier.
class RepositoryBase {
public:
    explicit RepositoryBase(CAppl& appl);
    ~RepositoryBase();
    RepositoryBase(const RepositoryBase&) = delete;
    RepositoryBase& operator=(const RepositoryBase&) = delete;

    // The resource directory.
    void SetBaseDirectory(const char* dir) { mBaseDirectory = dir ? dir : ""; }
    const char* GetBaseDirectory() const { return mBaseDirectory.c_str(); }

    // Closes and reopens SCR, PRT, TOP, GUI and, except in the network edition, EFR. A damaged
    // archive ends the program.
    bool OpenArchRepos();
    // Opens nothing; true.
    bool OpenDirRepos() { return true; }
    // Closes and reopens MLD, then sets the application's edition code to message 1500.
    bool OpenMelding();

    // The archive of a code (exact, upper case), or null.
    CRepository* GetRepository(const char* code);
    // CRepository::GetEntry, ReleaseEntry, whether GetIndex finds the name, and Valid, on the
    // archive of code; null or false for an unknown code or an archive that is not open.
    char* Get(const char* name, const char* code, long* size);
    void FreeBuffer(const char* code);
    bool Exists(const char* name, const char* code);
    bool Valid(const char* code);

    // The base directory, "/", the subdirectory, "/" and name (a "/" only where missing); name
    // alone when the base directory or the subdirectory is empty.
    std::string GetFullPath(const char* subdirectory, const char* name) const;

    // Deletes every archive; the message archive only when withMessages.
    void ReleaseMembers(bool withMessages);

private:
    std::unique_ptr<CArchiveRepos>* Slot(const char* code);

    CAppl& mAppl;
    std::string mBaseDirectory;
    std::unique_ptr<CArchiveRepos> mScr;
    std::unique_ptr<CArchiveRepos> mMld;
    std::unique_ptr<CArchiveRepos> mEfr;
    std::unique_ptr<CArchiveRepos> mPrt;
    std::unique_ptr<CArchiveRepos> mTop;
    std::unique_ptr<CArchiveRepos> mGui;
};
