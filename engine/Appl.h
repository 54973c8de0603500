#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "FileVersion.h"
#include "ModelHost.h"
#include "PlatformTypes.h"
#include "RepositoryBase.h"

class Meldingen;
class ValutaClass;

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

// The application object: one per process, between the screens and the model. It knows where
// everything lives (program, resource, data and application-data directories), holds a record
// of every installed or written file, the table of file kinds and the resource archives, and
// checks the installation at start-up. It is the model runtime's host (ModelHost).
//
// CAppl is abstract: the application class of the product derives from it, sets the identity
// and the file kinds in its constructor and creates the model root (CreateGOM).
class CAppl : public ModelHost {
public:
    ~CAppl() override;
    CAppl(const CAppl&) = delete;
    CAppl& operator=(const CAppl&) = delete;

    // The one instance; null when none exists.
    static CAppl* getAppl() { return mspAppl; }
    static bool hasAppl() { return mspAppl != nullptr; }

    // --- Identity ---
    const char* ProgrammaTitel() const { return mTitle.c_str(); }
    const char* ProgrammaCode() const override { return mCode.c_str(); }
    int ProgrammaType() const override { return mProgramType; }
    int Jaar() const override { return mYear; }
    int MajorVersie() const { return mMajor; }
    int MinorVersie() const { return mMinor; }
    int BuildVersie() const { return mBuild; }
    int RevisionVersie() const { return mRevision; }
    const char* SchermNummer() const { return mSchermNummer.c_str(); }
    const char* EdifactSoortAangifte() const { return mEdifactSoort.c_str(); }
    // The edition code: the text of message 1500, set when the message archive opens.
    const char* ProgrammaLeverancierCode() const { return mLeverancierCode.c_str(); }
    void SetProgrammaLeverancierCode(const char* code) { mLeverancierCode = code ? code : ""; }
    // The send deadline: eight digits, day, month and year ("" when none), and the send term in
    // years.
    const char* VerzendDatum() const { return mVerzendDatum.c_str(); }
    int VerzendTermijn() const { return mVerzendTermijn; }
    int HulpTopicNrBediening() const { return mHulpTopics[0]; }
    int HulpTopicNrInhoud() const { return mHulpTopics[1]; }
    int HulpTopicNrBestandsBeheer() const { return mHulpTopics[2]; }
    int HulpTopicNrVerzenden() const { return mHulpTopics[3]; }
    int HulpTopicNrMaximaliseren() const { return mHulpTopics[4]; }

    // Edition checks: the edition code equals that of the network, test or development edition
    // (an empty code is none of them).
    bool NetwerkVersie() const;
    bool TestVersie() const;
    bool OntwikkelVersie() const;

    // --- Directories (each ends with the path separator) ---
    // The program directory: dir with a separator appended when it lacks one.
    void SetBinDir(const char* dir);
    // The resource directory: program directory + "../share/" + maker + "/" + product + year +
    // "/"; also the repository's base directory.
    void SetResDir();
    // The data directory of the returns: the user's folder when it is in force (path, else the
    // stored folder), otherwise Documents (or the home directory) + maker + product and year,
    // created when missing. False, with an error queued, when a folder cannot be made.
    bool SetDatDir(const char* path);
    // The hidden application-data directory in the home directory, created when missing.
    bool SetAppDatDir();
    const char* GetBinDir() const override { return mBinDir.c_str(); }
    const char* GetResDir() const override { return mResDir.c_str(); }
    const char* GetDatDir() const override { return mDatDir.c_str(); }
    // Set up (and created) on first use.
    const char* GetAppDatDir() override;

    // The user's own data folder (settings): stores it and recomputes the data directory.
    bool SetInstelbaarPad(const char* path);
    const char* GetInstelbaarPad() const { return mInstelbaarPad.c_str(); }
    void SetInstelbaarPadIndicator(bool on) { mInstelbaarPadIndicator = on; }
    bool GetInstelbaarPadIndicator() const { return mInstelbaarPadIndicator; }
    // The directory exists and is readable and writable.
    static bool DirHeeftLeesSchrijfRechten(const char* dir);

    // --- File records ---
    CFileVersion& Program() { return mProgram; }
    CFileVersion& ResourceFile() { return mResourceFile; }
    CFileVersion& HulpFile() { return mHulpFile; }
    CFileVersion& AangifteFile() { return mAangifteFile; }
    CFileVersion& VoorinvulFile() { return mVoorinvulFile; }
    CFileVersion& ProgrammaDataFile() { return mProgrammaDataFile; }
    CFileVersion& InfoFile() { return mInfoFile; }
    CFileVersion& SchermFile() { return mSchermFile; }
    CFileVersion& MeldingFile() { return mMeldingFile; }
    CFileVersion& PrintFrameFile() { return mPrintFrameFile; }
    CFileVersion& EdiFrameFile() { return mEdiFrameFile; }
    CFileVersion& PemFile() { return mPemFile; }
    CFileVersion& ValutaFile() { return mValutaFile; }
    CFileVersion& ComCfgFile() { return mComCfgFile; }

    // --- File kinds ---
    static constexpr int kMaxHeaders = 5;
    // The table, ended by the first entry whose extension is null.
    FileHeader* TheHeaders() { return mHeaders; }
    // Enables each entry whose purpose bits share a bit with mask (and disables the others).
    void SetHeader(uint32_t mask);
    // Enables every entry.
    void AllHeadersValid();
    // The first entry whose purpose bits equal purpose; the first entry when purpose is 0 or
    // nothing matches.
    FileHeader* GetHeader(uint32_t purpose);

    // --- Resource archives ---
    bool OpenRepos();
    bool OpenMeldingRepos();
    // The text of entry name of the archive of type ("SCR", "MLD", ...), null when absent.
    char* GetReposStream(const char* name, const char* type, long* size) override;
    void FreeReposBuffer(const char* type) override;
    bool ExistsInRepos(const char* name, const char* type);
    const char* GetBaseDirectory() const { return mRepository.GetBaseDirectory(); }
    RepositoryBase& Repository() { return mRepository; }

    // --- Installation checks ---
    // The message archive exists and opens (which sets the edition code).
    bool CheckMeldingFile();
    // The resource, explanation, print-layout, parameter, screen and help files exist, and the
    // application class's own files (CheckApplSpecificFiles).
    bool CheckFiles();
    // CheckFiles, then the archives open, then the message texts are loaded.
    bool ResourceCheck();

    // --- Last year's returns ---
    // Whether some enabled file kind after the first, with a product type, has a folder of
    // last year's returns.
    bool AangiftesVorigJaarAanwezig();
    // The folder of returns of file kind entry kind, into buffer (cut to size - 1 characters).
    bool GetDirectoryAangifteVorigJaar(char* buffer, unsigned size, int kind);

    // --- Send deadline and version ---
    int UitersteVerzendJaar() const { return mYear + mVerzendTermijn; }
    virtual bool VerzendtermijnVerstreken();
    // The version text shown by About, cut to size.
    char* GetVersionInfoString(char* buffer, int size);

    // --- Messages ---
    // The text of message n (loaded on first use); an unknown n gives message 4100 and *found
    // false. While the texts are being loaded: "Kon meldingen niet laden.".
    const char* GetMelding(int number, bool* found) override;
    bool HasMeldingen() const { return mMeldingen != nullptr; }
    // The model runtime's messages go to the message stack.
    int ShowMessage(int severity, const char* text, int style, const char* title) override;
    void CreateMessage(int severity, const char* text, BaseController* focus, int style) override;

    // --- Tax-year parameters ---
    // The table, made on first use; null (and no table) when the parameter file is not valid.
    ValutaClass* GetValuta();
    void DeleteValuta();

    // --- Operations of the application class ---
    virtual void SetHulpFile() {}
    // The files the application class needs besides the common ones; true when all exist.
    virtual bool CheckApplSpecificFiles(char* missing) { return true; }
    // Creates the model root and the evaluation cache.
    virtual bool CreateGOM() = 0;

protected:
    // Sets every member to its empty value, the file records, an empty repository; makes this
    // the one instance and the model runtime's host.
    CAppl();

    void SetProgrammaTitel(const char* title) { mTitle = title ? title : ""; }
    void SetProgrammaCode(const char* code) { mCode = code ? code : ""; }
    void SetProgrammaType(int type) { mProgramType = type; }
    void SetJaar(int year) { mYear = year; }
    void SetVersie(int major, int minor, int build, int revision);
    void SetSchermNummer(const char* number) { mSchermNummer = number ? number : ""; }
    void SetEdifactSoortAangifte(const char* code) { mEdifactSoort = code ? code : ""; }
    void SetVerzendDatum(const char* date) { mVerzendDatum = date ? date : ""; }
    void SetVerzendTermijn(int years) { mVerzendTermijn = years; }
    void SetHulpTopicNrBediening(int topic) { mHulpTopics[0] = topic; }
    void SetHulpTopicNrInhoud(int topic) { mHulpTopics[1] = topic; }
    void SetHulpTopicNrBestandsBeheer(int topic) { mHulpTopics[2] = topic; }
    void SetHulpTopicNrVerzenden(int topic) { mHulpTopics[3] = topic; }
    void SetHulpTopicNrMaximaliseren(int topic) { mHulpTopics[4] = topic; }
    // Fills entry index (0 to kMaxHeaders - 1) of the file kinds; the texts are copied. A null
    // extension makes the entry the end of the table.
    void SetFileHeader(int index, const char* header, const char* extension,
                       const char* description, int productType, int year, bool enabled,
                       uint32_t purpose);

    // Reads item of a keyed-item file (the program data file of another product or year) into
    // value (at most maximum - 1 characters); false when it cannot be read. The model root's
    // keyed-item reader answers this once the model exists; until then nothing is read.
    virtual bool GetDataItem(const char* file, const char* header, int item, char* value,
                             int maximum);

private:
    static CAppl* mspAppl;

    std::string mBinDir;
    std::string mResDir;
    std::string mDatDir;
    std::string mAppDatDir;

    std::string mTitle;
    std::string mCode;
    int mProgramType = 0;
    int mYear = 0;
    int mMajor = 0;
    int mMinor = 0;
    int mBuild = 0;
    int mRevision = 0;
    std::string mSchermNummer;
    std::string mLeverancierCode;
    std::string mEdifactSoort;

    CBinFileVersion mProgram{"", "", "", ""};
    CResFileVersion mResourceFile{"", "", "GUI", "Resource"};
    CResFileVersion mHulpFile{"", "", "ZIP", "Hulp"};
    CDatFileVersion mAangifteFile{"", "", "", "Aangifte"};
    CDatFileVersion mVoorinvulFile{"", "", "", "Aangifte"};
    CApplicationDataFileVersion mProgrammaDataFile{"", "", "DAT", "Programmadata"};
    std::string mVerzendDatum;
    int mVerzendTermijn = 0;
    int mHulpTopics[5] = {};
    CResFileVersion mInfoFile{"", "", "TOP", "Toelichting"};
    CResFileVersion mSchermFile{"", "", "SCR", "Schermen"};
    CResFileVersion mMeldingFile{"", "", "MLD", "Meldingen"};
    CResFileVersion mPrintFrameFile{"", "", "PFR", "Print"};
    CResFileVersion mEdiFrameFile{"", "", "EFR", "Edifact"};
    CResFileVersion mPemFile{"", "", "PEM", ""};
    CResFileVersion mValutaFile{"", "", "BDR", "Bedragen"};
    CResFileVersion mComCfgFile{"", "D", "CFG", ""};

    std::unique_ptr<Meldingen> mMeldingen;
    std::unique_ptr<ValutaClass> mValuta;
    bool mInstelbaarPadIndicator = false;
    std::string mInstelbaarPad;

    FileHeader mHeaders[kMaxHeaders + 1];
    // The texts of the file kinds: header, extension, description per entry.
    std::string mHeaderTexts[kMaxHeaders][3];

    RepositoryBase mRepository{*this};
};
