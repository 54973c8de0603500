#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/appl/ApplModelFacade.h"
#include "engine/appl/ApplTexts.h"
#include "engine/appl/FileKinds.h"
#include "engine/appl/RepositoryBase.h"
#include "platform/api/PlatformTypes.h"
#include "runtime/files/FileVersion.h"
#include "runtime/files/GegFile.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TextReplacer.h"

class Meldingen;
class ValutaClass;

// The application object: one per process, between the screens and the model. It knows where
// everything lives (program, resource, data and application-data directories), holds a record
// of every installed or written file, the table of file kinds and the resource archives, and
// checks the installation at start-up. It is the model runtime's host (ModelHost).
//
// Its class-wide operations by concern are parts of their own, which code that needs no more
// includes: the model facade (ApplModelFacade.h), the texts with references (ApplTexts.h), the
// file kinds (FileKinds.h) and what it asks of the screens (ScreenHost.h).
//
// CAppl is abstract: the application class of the product derives from it, sets the identity
// and the file kinds in its constructor and creates the model root (CreateGOM).
class CAppl : public ModelHost, public ApplModelFacade, public ApplTexts {
public:
    ~CAppl() override;
    CAppl(const CAppl&) = delete;
    CAppl& operator=(const CAppl&) = delete;

    // Makes the one instance (CreateAppl), its model root and cache, its directories, opens the
    // messages archive, reads the history and sets up the data directory and the text replacer.
    // False when a step fails (the step has queued its reason where it has one).
    static bool Create(const char* binDir);
    // Deletes the text replacer, every queued message and the instance.
    static void Delete();

    // The one instance; null when none exists.
    static CAppl* getAppl() { return mspAppl; }
    static bool hasAppl() { return mspAppl != nullptr; }

    // --- Read and write errors of the return data file (worded in FileMessages.h) ---
    char* GetGOMReadError(int kind, char* buffer, const char* file, unsigned size = kMaxMelding) {
        return ::GetGOMReadError(*this, kind, buffer, file, size);
    }
    void MsgBoxGOMError(int kind, const char* file) { ::MsgBoxGOMError(*this, kind, file); }
    void WriteGOMIOError(int kind) { ::WriteGOMIOError(*this, kind); }
    // The texts of the first count message numbers, shown as a Yes/No warning; true on Yes.
    template <class... Numbers>
    bool MsgBoxGOMInfo(int count, Numbers... numbers) {
        const int all[sizeof...(Numbers) + 1] = {static_cast<int>(numbers)..., 0};
        const std::size_t used = std::min<std::size_t>(
            count > 0 ? static_cast<std::size_t>(count) : 0, sizeof...(Numbers));
        return ::MsgBoxGOMInfo(*this, std::span<const int>(all, used));
    }

    // --- Identity ---
    const char* ProgrammaTitel() const override { return mTitle.c_str(); }
    const char* ProgrammaCode() const override { return mCode.c_str(); }
    int ProgrammaType() const override { return mProgramType; }
    int Jaar() const override { return mYear; }
    int MajorVersie() const override { return mMajor; }
    int MinorVersie() const override { return mMinor; }
    int BuildVersie() const { return mBuild; }
    int RevisionVersie() const { return mRevision; }
    const char* SchermNummer() const override { return mSchermNummer.c_str(); }
    const char* EdifactSoortAangifte() const { return mEdifactSoort.c_str(); }
    // The edition code: the text of message 1500, set when the message archive opens.
    const char* ProgrammaLeverancierCode() const { return mLeverancierCode.c_str(); }
    void SetProgrammaLeverancierCode(const char* code) { mLeverancierCode = code ? code : ""; }
    // The send deadline: eight digits, day, month and year ("" when none), and the send term in
    // years.
    const char* VerzendDatum() const override { return mVerzendDatum.c_str(); }
    int VerzendTermijn() const { return mVerzendTermijn; }
    int HulpTopicNrBediening() const { return mHulpTopics[0]; }
    int HulpTopicNrInhoud() const { return mHulpTopics[1]; }
    int HulpTopicNrBestandsBeheer() const { return mHulpTopics[2]; }
    int HulpTopicNrVerzenden() const { return mHulpTopics[3]; }
    int HulpTopicNrMaximaliseren() const { return mHulpTopics[4]; }

    // Edition checks: the edition code equals that of the network, test or development edition
    // (an empty code is none of them).
    bool NetwerkVersie() const override;
    bool TestVersie() const;
    bool OntwikkelVersie() const;
    // The program is one of the personal-domain products (compared by product type); never
    // this product.
    bool PersoonlijkDomeinVersie() const;
    // The build date and time in the compiler's form ("Feb  6 2013 09:14:23").
    const char* Signature() const override { return mSignature.c_str(); }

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
    const char* GetInstelbaarPad() const override { return mInstelbaarPad.c_str(); }
    void SetInstelbaarPadIndicator(bool on) { mInstelbaarPadIndicator = on; }
    bool GetInstelbaarPadIndicator() const override { return mInstelbaarPadIndicator; }
    // The directory exists and is readable and writable.
    static bool DirHeeftLeesSchrijfRechten(const char* dir);

    // --- File records ---
    CFileVersion& Program() { return mProgram; }
    CFileVersion& ResourceFile() { return mResourceFile; }
    CFileVersion& HulpFile() { return mHulpFile; }
    CFileVersion& AangifteFile() override { return mAangifteFile; }
    CFileVersion& VoorinvulFile() override { return mVoorinvulFile; }
    CFileVersion& ProgrammaDataFile() override { return mProgrammaDataFile; }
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
    void SetHeader(uint32_t mask) override;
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
    bool AangiftesVorigJaarAanwezig() override;
    // The folder of returns of file kind entry kind, into buffer (cut to size - 1 characters).
    bool GetDirectoryAangifteVorigJaar(char* buffer, unsigned size, int kind) override;
    // The model root's flag that the last opened return is of another year or product.
    bool HeeftGegVorigJaar() const;
    // Whether last year's take-over was handled: the model root's take-over letter is 'J'.
    bool GegevensOvergenomen() const;

    // --- Send deadline and version ---
    int UitersteVerzendJaar() const override { return mYear + mVerzendTermijn; }
    bool VerzendtermijnVerstreken() override;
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
    void CreateMessageWithTitle(int severity, const char* text, int style,
                                const char* title) override;
    // The queue as the model runtime sees it: how many messages wait, and dropping the newest
    // ones down to keep.
    int QueuedMessageCount() const override;
    void DropQueuedMessages(int keep) override;
    int QueuedMessageSeverity() const override;
    // The table of file kinds as the model runtime reads it (TheHeaders).
    bool FileKind(int index, ModelFileKind* kind) override;
    // The display switches, kept by the platform layer.
    bool UseRescaling() override;
    bool SetRescaling(bool on) override;
    bool UseSystemColors() override;
    bool SetSystemColors(bool on) override;
    bool UseTooltipInfo() override;
    bool SetTooltipInfo(bool on) override;

    // --- Tax-year parameters ---
    // The table, made on first use; null (and no table) when the parameter file is not valid.
    ValutaClass* GetValuta();
    void DeleteValuta();

    // The question before a sent return is changed; true to go on. keepFlags false: a yes
    // clears the return's sent marks.
    static bool VerzondenDoorgaan(bool keepFlags);

    // --- Model lifetime and files ---
    // The tax-year parameters, then a new, empty return.
    bool SetupGOM();
    bool ReadHistoryGom();
    bool WriteHistoryGom() override;
    // Writes the current return file (false when there is no model root or it fails).
    virtual bool WriteGom();
    // Writes the current return only into its own file (CGOM::WriteOwnFile): false, and nothing
    // written, where that is not possible.
    virtual bool WriteGomOwnFile();
    // As WriteGomOwnFile with values the user has not kept (CGOM::WriteOwnFileUnkept), and the
    // file brought back to what was kept once they are given up (CGOM::RestoreOwnFile).
    virtual bool WriteGomOwnFileUnkept();
    virtual bool RestoreGomOwnFile();
    bool IsAangifte(const char* file, char* name, char* number, char* partnerName,
                    char* partnerNumber, int& year, int& productType, char* sendTime,
                    char* partnerSendTime, char* sendType);
    bool CheckAangifte(const char* file, int* error);
    // A new, empty return; on success the sent-return guard is disarmed.
    bool OpenNieuweAangifte();
    // Opens an existing return file; on success the sent-return guard is disarmed.
    bool OpenBestaandeAangifte(const char* file, bool ask);
    // Takes up a file the user picked (file null or empty: a new return). The file already open
    // loads nothing (upd 0, true). Otherwise the changes of an open screen are offered for
    // saving first (HandleChanges; a refusal gives upd 0, false); then the data-file loader
    // loads it: upd 1 for a new return, 2 for the named file; a failure gives upd 0, false.
    bool LaadBestand(const char* file, UpdTypes& upd);
    CGegFile& GetGegFile() { return mGegFile; }
    // 0 (not supported) unless the program supports pre-filled data, else the model root's
    // import (1 unreadable or invalid, 2 wrong year, 3 existing return opened instead, 4 no file
    // name, 5 imported).
    int ImportVoorinvulGegevens(const char* file);
    void GeenVoorinvulGegevens();

    // --- Messages for the return files ---
    // Queues the error "De applicatie is niet goed geïnstalleerd!..." for a missing file.
    void BestandenError(const char* file, const char* title);

    // --- Selected person (CAppl::GOM) ---
    bool IsSelectedPartner() const override { return selectedSubject == 1; }
    class GOM;

    // --- What the model runtime reaches through its host ---
    bool HostDoNotifyUsers(int object, int member) override {
        return DoNotifyUsers(object, member);
    }
    bool HostAcceptValue(bool set, bool arg) override { return AcceptValue(set, arg); }
    bool HostDirHeeftLeesSchrijfRechten(const char* dir) override {
        return DirHeeftLeesSchrijfRechten(dir);
    }
    void HostOpenDirectoryDialog(const char* dir) override { OpenDirectoryDialog(dir); }
    const char* HostGetDirectoryDialogKeuze() override { return GetDirectoryDialogKeuze(); }
    void HostStopDirectoryDialog() override { StopDirectoryDialog(); }
    bool HostOpenNieuweAangifte() override { return OpenNieuweAangifte(); }
    bool HostOpenBestaandeAangifte(const char* file, bool ask) override {
        return OpenBestaandeAangifte(file, ask);
    }
    int HostImportVoorinvulGegevens(const char* file) override {
        return ImportVoorinvulGegevens(file);
    }

    // --- Texts with "@@" references (the text replacer: ApplTexts) ---
    // The value of the member or rule a text reference names, read through a model reference
    // made without a controller: a path without a leading "/" starts at the scope of the script
    // whose reference tree is active, as the paths of the script's elements do.
    std::string GetReferenceText(const char* path, char* letter, std::string* currency,
                                 char* printChar) override;
    // The platform's currency symbol, and the fitting of a text into display cells.
    const char* GetCurrencySymbolString() override;
    void AdjustTextWidth(std::string& text, int width) override;

    // --- Send continuation ---
    // The application action codes that screens run: 303 resets the send screen, 406 asks before
    // a sent return is sent again, 802 records that no receipt came, 803 copies the signing
    // address to the clipboard; any other code: true.
    bool DomainAct(int code);
    // Saves the return, sends it (DoVerzend) and saves it again. False in the network edition
    // (with an error queued), when a save fails, or when the send fails.
    bool Verzend();
    bool HostVerzend() override { return Verzend(); }
    // The edition data of this application object; true.
    bool HostApplicatieEditie(ApplicatieEditie& editie) override;
    // Hands the return of every subject (citizen service numbers, ended by null) to the
    // submission, which stores the signing address at urlPath and the digest at digestPath;
    // then shows the service's queued messages and opens the signing address in the browser.
    // The address comes from outside: it is opened only when IsOndertekenAdres accepts it,
    // otherwise an error is shown. False when the submission fails.
    bool DoVerzendVexa(const char* urlPath, const char* digestPath, const char** subjects);
    // A well-formed https address (CVerzend::IsOndertekenAdres).
    static bool IsOndertekenAdres(const char* url);
    // Clears the success flag of each person who sends and the return's sent flag (raw, without
    // notification).
    void ResetVerzendFlags() override;
    // The other ways of sending: none of them is used by this program. PD and PIN report
    // success, HTS failure.
    virtual bool DoVerzendPD(const char** subjects);
    virtual bool DoVerzendPIN(const char** subjects, const char* code);
    virtual bool DoVerzendHTS(const char** subjects);
    // The script name of the active menu task ("" when none): the send screens ("VERZEND",
    // "VERZEPIN") never ask before a sent return is changed. The task menu installs the source.
    static void SetActiveTaskScriptSource(const char* (*source)());
    static const char* ActiveTaskScript();
    bool IsDranvikVersion() const override;

    // --- Operations of the application class ---
    virtual void SetHulpFile() {}
    // The edition code as sent in messages. Base: the edition code.
    virtual const char* EDILeverancierCode();
    // The operating-system letter of messages and the document code: 'L'.
    virtual int OperatingSystem();
    virtual bool SupportAccessibility();
    virtual bool SupportDranvikPad();
    // The start page of the pre-fill download service and the last day of the download
    // ("DDMMJJJJ"). Base: "".
    virtual const char* GetOVIXStartURL();
    virtual const char* GetOVIXUitersteDatum();
    // The edition supports pre-filled data. Base: false.
    virtual bool OvixVersie();
    // Values of outgoing messages are converted to the UNOB repertoire. Base: false.
    virtual bool UNOBConversie();
    // The files the application class needs besides the common ones; true when all exist.
    virtual bool CheckApplSpecificFiles(char* missing) { return true; }
    // Sends the return (between the two saves of Verzend). Base: nothing to send, false.
    virtual bool DoVerzend();
    // The done mark of a menu task that stores none (a task without data reference), derived
    // from the model for the task's script and person. Base: never done.
    virtual bool AfgeleideTaakDone(const char* /*script*/, bool /*declarant*/) { return false; }
    // Starts the first screen again with a fresh evaluation pass, then opens the popup the
    // return asks for over it (OpenZelfOpenendePopup).
    virtual void RestartFirstScreen();
    // Opens the popup that the model root asks to open by itself (CGOM::ZelfOpenendePopup) over
    // the main screen; nothing while another screen stands over the main screen.
    static void OpenZelfOpenendePopup();
    // The untick list of the model root's child "ontvink" arms its actions for the screen. True.
    virtual bool InitOntvinkListGom(const char* screen);
    // The menu's task-done state is checked against the done lists, then the untick actions of
    // the screen are carried out. True.
    virtual bool DoOntvinkGom(const char* screen);
    // Every menu task is marked not done.
    void UncheckMenuTaskDone() override;
    // The menu takes the snapshot of every task's done list.
    static void InitMenuTaskDone();
    void HostInitMenuTaskDone() override { InitMenuTaskDone(); }
    // One-shot: the next task selected is not recorded in the task history.
    void SetSkipRecordingActiveTask(bool skip) override { mSkipRecordingActiveTask = skip; }
    bool SkipRecordingActiveTask() const { return mSkipRecordingActiveTask; }
    // One-shot: the task that the main screen opens after the screen's Verder (the script's
    // name; empty: the menu's next task). NeemVolgendeTaak reads and forgets it.
    void VolgendeTaak(const char* script) override { mVolgendeTaak = script ? script : ""; }
    std::string NeemVolgendeTaak() { return std::exchange(mVolgendeTaak, std::string()); }
    // Shows or hides a hideable set of toolbar buttons of the main screen: kind 1 the buttons
    // that need an open return file (set 8), kind 2 set 512; other kinds nothing.
    static void ShowToolbarButtons(int kind, bool show);
    void HostShowToolbarButtons(int kind, bool show) override { ShowToolbarButtons(kind, show); }
    // The file manager and the directory chooser of the current screen.
    static bool OpenFileManager(const char* dir);
    bool HostOpenFileManager(const char* dir) override { return OpenFileManager(dir); }
    static void OpenFileManagerPopup();
    static void OpenDirectoryDialog(const char* dir);
    static const char* GetDirectoryDialogKeuze();
    static void StopDirectoryDialog();
    // The progress screen above the current screen: started (its window made, hidden), shown,
    // and stopped.
    static void CreateProgressDialog();
    static void ShowProgressDialog();
    static void ExitProgressDialog();
    // Whole days, hours and seconds between 1 January of the year before the tax year and the
    // build moment ("%ld.%ld.%ld"); empty when the signature cannot be read.
    const char* BuildNummer();
    void SetAangelogd(bool aangelogd) { mAangelogd = aangelogd; }
    bool IsAangelogd() const { return mAangelogd; }
    // The start-up is building its screens. Base: not kept, false.
    virtual void SetStartingGUI(bool starting);
    virtual bool GetStartingGUI();
    // Creates the model root and the evaluation cache.
    virtual bool CreateGOM() = 0;
    // Prints the print script called script (archive "PRT") through a print controller of the
    // current screen: file is the target file or null for the printer, preview asks for a
    // preview, flag asks for a confirmation after each page. Whether it succeeded (or the user
    // cancelled it); on failure the queued messages are shown.
    virtual bool doPrint(const char* script, bool flag, const char* file, bool preview);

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
    // keyed-item reader (CGOM::GetDataItem) answers this; without a model root nothing is read.
    virtual bool GetDataItem(const char* file, const char* header, int item, char* value,
                             int maximum);

private:
    static CAppl* mspAppl;
    // The selected person: 0 the declarant, 1 the partner.
    static inline int selectedSubject = 0;

    std::string mSignature;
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
    CGegFile mGegFile;
    bool mInstelbaarPadIndicator = false;
    bool mSkipRecordingActiveTask = false;
    std::string mVolgendeTaak;
    bool mAangelogd = false;
    std::string mBuildNummer;
    std::string mInstelbaarPad;

    FileHeader mHeaders[kMaxHeaders + 1];
    // The texts of the file kinds: header, extension, description per entry.
    std::string mHeaderTexts[kMaxHeaders][3];

    RepositoryBase mRepository{*this};
};

// Questions about the return for the screens and the model (all class-wide).
class CAppl::GOM {
public:
    // The selected person ("aangifte" in model paths): the declarant or the partner.
    static bool SelectAangever();
    static bool SelectPartner();
    static bool SelectAnder();
    // The model root selects the person with that citizen service number. True.
    static bool SelectSubject(const char* id);
    static bool IsSelectedAangever();
    static bool IsSelectedPartner();
    // Object ids of "aangever" and "partner", and the ids of the citizen number of the
    // declarant and of the selected person (the result of the path query).
    static int QueryIdAangever();
    static int QueryIdPartner();
    static int QueryIdSofiAangever(int* object, int* member);
    static int QueryIdSofiAangifte(int* object, int* member);
    static bool HeeftFiscalePartner();
    // Store the value in the model root's member, without notification.
    static void SetLeveranciersCode(EVariant code);
    static void SetVersieNummer(EVariant number);
    // The file action chosen on the opening screen.
    static EVariant GetBeheerKeuze();
    static bool IsStatic(int object);
    // The selected person's name, and "<declarant> en <partner>" with the declarant's name cut
    // to 15 characters and "..."; written into buffer (size bytes, cut to fit).
    static void ContextIndividueel(char* buffer, std::size_t size);
    static void ContextGezamenlijk(char* buffer, std::size_t size);
    // The edition is one of the removable-disk editions; the edition supports pre-filled data.
    static bool IsDranvikVersion();
    static bool IsOvixVersion();
    // The question when the program is closed (a warning with Yes and No); true on Yes.
    static bool MeldingBijAfsluiten();
};

// Asks before a return that was already sent is sent again; true when it was never sent.
bool VerzondenDoorgaanMetVerzenden();
// The send button needs no handling on this platform: true.
bool ToggleVerzendButton();
bool EnableVerzendButton();
