/*
 * Opens the application's resource archives from the file records of the CAppl object and gives
 * access to their entries by three-letter code. Entry lookups pass through GetRepository and Slot,
 * so an unknown code and an archive that is not open both come out as null. OpenArchRepos,
 * OpenMelding and ReleaseMembers destroy archives, so a repository pointer obtained before one of
 * these calls may dangle after it and must be fetched again.
 */
#include "engine/appl/RepositoryBase.h"

#include <cstring>

#include "engine/appl/Appl.h"

namespace {

// Opens the archive of a file record, expecting the record's header as its identifier.
std::unique_ptr<CArchiveRepos> OpenArchive(CFileVersion& record) {
    const std::string path = record.FullName();
    const std::string identifier = record.Header();
    return std::make_unique<CArchiveRepos>(path.c_str(), identifier.c_str(), 'R');
}

}  // namespace

RepositoryBase::RepositoryBase(CAppl& appl) : mAppl(appl) {}

RepositoryBase::~RepositoryBase() = default;

bool RepositoryBase::OpenArchRepos() {
    // The false keeps the message archive open; only OpenMelding replaces it.
    ReleaseMembers(false);
    mScr = OpenArchive(mAppl.SchermFile());
    mPrt = OpenArchive(mAppl.PrintFrameFile());
    mTop = OpenArchive(mAppl.InfoFile());
    mGui = OpenArchive(mAppl.ResourceFile());
    // In the network edition mEfr stays null after the release above, so Get, Exists and Valid
    // answer null or false for "EFR".
    if (!mAppl.NetwerkVersie()) mEfr = OpenArchive(mAppl.EdiFrameFile());
    return true;
}

bool RepositoryBase::OpenMelding() {
    // Without this reset the assignment below would open the new archive while the old one is
    // still open.
    mMld.reset();
    mMld = OpenArchive(mAppl.MeldingFile());
    mAppl.SetProgrammaLeverancierCode(mAppl.GetMelding(1500, nullptr));
    return true;
}

// Returns the address of the owning pointer, so null means an unknown code, while a known code
// with a closed archive gives a slot that holds null.
std::unique_ptr<CArchiveRepos>* RepositoryBase::Slot(const char* code) {
    if (!code) return nullptr;
    if (std::strcmp(code, "SCR") == 0) return &mScr;
    if (std::strcmp(code, "MLD") == 0) return &mMld;
    if (std::strcmp(code, "EFR") == 0) return &mEfr;
    if (std::strcmp(code, "PRT") == 0) return &mPrt;
    if (std::strcmp(code, "TOP") == 0) return &mTop;
    if (std::strcmp(code, "GUI") == 0) return &mGui;
    return nullptr;
}

CRepository* RepositoryBase::GetRepository(const char* code) {
    std::unique_ptr<CArchiveRepos>* slot = Slot(code);
    return slot ? slot->get() : nullptr;
}

char* RepositoryBase::Get(const char* name, const char* code, long* size) {
    CRepository* repos = GetRepository(code);
    if (!repos) {
        if (size) *size = 0;
        return nullptr;
    }
    return repos->GetEntry(name, size);
}

void RepositoryBase::FreeBuffer(const char* code) {
    if (CRepository* repos = GetRepository(code)) repos->ReleaseEntry();
}

bool RepositoryBase::Exists(const char* name, const char* code) {
    CRepository* repos = GetRepository(code);
    return repos && repos->GetIndex(name) != nullptr;
}

bool RepositoryBase::Valid(const char* code) {
    CRepository* repos = GetRepository(code);
    return repos && repos->Valid();
}

std::string RepositoryBase::GetFullPath(const char* subdirectory, const char* name) const {
    const std::string file = name ? name : "";
    const std::string sub = subdirectory ? subdirectory : "";
    // With base "/res", subdirectory "scr" and name "a" the result is "/res/scr/a"; with an empty
    // base it is "a". Null arguments count as empty.
    if (mBaseDirectory.empty() || sub.empty()) return file;
    std::string path = mBaseDirectory;
    if (path.back() != '/') path += '/';
    path += sub;
    if (path.back() != '/') path += '/';
    return path + file;
}

void RepositoryBase::ReleaseMembers(bool withMessages) {
    mScr.reset();
    mEfr.reset();
    mPrt.reset();
    mTop.reset();
    mGui.reset();
    if (withMessages) mMld.reset();
}
