#pragma once

// What the model runtime asks of the application object.
//
// The application object (CAppl) lives in the screen engine, which builds on the runtime; the
// runtime reaches it only through this interface so that the runtime builds and is tested on
// its own. CAppl derives from ModelHost and installs itself; tests install a fake.
//
// Only the interface lives here: the defaults that reach the model root are in
// ModelHostDefaults.cpp, the others in ModelHost.cpp.
//
// Naming: an operation that CAppl offers class-wide (static) is reached here under its name with
// the prefix Host (HostQuerySet for CAppl::QuerySet, HostAcceptValue for CAppl::AcceptValue,
// ...): a static member of CAppl cannot share name and parameters with a virtual of its base.
// Operations of the CAppl object itself keep their own names.

#include <cstdint>
#include <string>

class BaseController;
class CFileVersion;
class Component;
class EVariant;

// One entry of the application's table of file kinds, as the return-file reader sees it.
struct ModelFileKind {
    const char* header = nullptr;     // the exact text a file of this kind starts with
    const char* extension = nullptr;  // with its dot
    int productType = 0;              // two letters, the first in the high byte
    int year = 0;
    bool enabled = false;
    unsigned purpose = 0;  // 1 return files, 2 last year's returns, 4 pre-filled-data files
};

class ModelHost {
public:
    virtual ~ModelHost() = default;

    // The tax year of the program (2012).
    virtual int Jaar() const = 0;

    // The product type: two capital letters packed into one integer, the first in the high byte.
    // Default: Z and Q.
    virtual int ProgrammaType() const;
    // The two-letter product code. Default: "ZQ".
    virtual const char* ProgrammaCode() const;

    // The program, resource, data and application-data directories, each ending with the path
    // separator, or "" when not known (the default: file names then resolve against the
    // current directory). The application-data directory is created on its first use.
    virtual const char* GetBinDir() const;
    virtual const char* GetResDir() const;
    virtual const char* GetDatDir() const;
    virtual const char* GetAppDatDir();

    // The text of entry name of the resource archive with the given code ("SCR", "MLD", ...),
    // null when absent (the default). The text stays valid until FreeReposBuffer(type) or the
    // next lookup in that archive; size (when not null) receives its length plus 1.
    virtual char* GetReposStream(const char* name, const char* type, long* size);
    // Releases the text handed out last by that archive. Default: nothing.
    virtual void FreeReposBuffer(const char* type);

    // The text of message number from the installed message texts; found (when not null) tells
    // whether the number itself has a text. Default: no message texts, so the built-in text for a
    // missing message and found false.
    virtual const char* GetMelding(int number, bool* found);
    // Shows a message at once and returns the reply (1 OK, 2 Yes, 3 No, 4 Cancel). severity: 1
    // information, 2 warning, 3 error; style: 0 by severity, 1 OK, 2 Yes/No, 3 OK/Cancel, 4
    // Yes/No/Cancel; title null for the severity's own. Default: writes the title and the text
    // to standard error and answers 1.
    virtual int ShowMessage(int severity, const char* text, int style, const char* title);
    // Queues a message to be shown later, newest first (the message stack); focus is the screen
    // field that gets the focus when it closes (may be null). severity and style as for
    // ShowMessage. Default: nothing is queued.
    virtual void CreateMessage(int severity, const char* text, BaseController* focus, int style);

    // A member accessor changed member of object with notify: the open screens update what they
    // show of it (CAppl::DoNotifyUsers). Default: nothing (there are no screens).
    virtual bool HostDoNotifyUsers(int object, int member);
    // Writes value into member of object (CAppl::QuerySet; the undo log writes old values back
    // through it). Default: the model root's write by ids (CGOM::Query): the evaluation cache is
    // reset and the member is called without notification; a negative member answers the
    // object's applicability.
    virtual EVariant HostQuerySet(int object, int member, const EVariant& value, bool raw,
                                  bool* changed);

    // The guard against changing a return that was already sent (CAppl::AcceptValue): set true
    // arms (arg true) or disarms it; set false asks before a saved member is written. Default:
    // no guard (set: true; otherwise arg).
    virtual bool HostAcceptValue(bool set, bool arg);
    // The directory exists and is readable and writable (CAppl::DirHeeftLeesSchrijfRechten).
    virtual bool HostDirHeeftLeesSchrijfRechten(const char* dir);

    // The screen-set number of the program ("" by default).
    virtual const char* SchermNummer() const;
    // The partner is the selected person (CAppl::GOM::IsSelectedPartner). Default: false, the
    // declarant is selected.
    virtual bool IsSelectedPartner() const;
    // The user's own data folder is in force, and that folder. Default: off, "".
    virtual bool GetInstelbaarPadIndicator() const;
    virtual const char* GetInstelbaarPad() const;

    // The longest message text the runtime composes. The read and write errors of the return
    // data file are worded in FileMessages.h.
    static constexpr unsigned kMaxMelding = 1024;

    // Whether this program supports pre-filled data (the file-management choice shows it).
    // Default: false.
    virtual bool SupportsVoorinvullen() const;

    // --- Return files and history ---
    // The build signature: the build date and time ("Feb  6 2013 09:14:23"). Default: the
    // build moment of the runtime.
    virtual const char* Signature() const;
    // File records (names, headers, extensions) of the return files, the pre-filled-data files
    // and the program data (history) file. Defaults: extension "ZQD", "ZQV2012" and "DAT".
    virtual CFileVersion& AangifteFile();
    virtual CFileVersion& VoorinvulFile();
    virtual CFileVersion& ProgrammaDataFile();
    // Entry index of the table of file kinds; false past its end (the first entry without an
    // extension). Default: one entry, the return files of this program (purpose 1, enabled).
    virtual bool FileKind(int index, ModelFileKind* kind);
    // The network and the counter edition. Default: neither.
    virtual bool NetwerkVersie() const;
    virtual bool BalieVersie();
    // Stores the user's own data folder (false when it cannot be used), and switches it on or
    // off. Default: nothing is kept.
    virtual bool SetInstelbaarPad(const char* path);
    virtual void SetInstelbaarPadIndicator(bool on);
    // Shows or hides a set of toolbar buttons (kind 1: the buttons of an open return;
    // CAppl::ShowToolbarButtons). Default: nothing.
    virtual void HostShowToolbarButtons(int kind, bool show);
    // Recomputes the done marks of the task menu (CAppl::InitMenuTaskDone), or clears them (the
    // UncheckMenuTaskDone slot). Default: nothing.
    virtual void HostInitMenuTaskDone();
    virtual void UncheckMenuTaskDone();
    // Last year's returns for the take-over screen: the folder of last year's returns of entry
    // kind of the table of file kinds, into buffer (cut to size - 1 characters); whether some
    // enabled kind after the first, with a product type, has such a folder; the file kinds
    // enabled by purpose bits (CAppl::SetHeader); the file manager opened on a folder (null: its
    // own choice; CAppl::OpenFileManager); the next task selected is not recorded in the task
    // history. Defaults: no folders, nothing opened, nothing recorded.
    virtual bool GetDirectoryAangifteVorigJaar(char* buffer, unsigned size, int kind);
    virtual bool AangiftesVorigJaarAanwezig();
    virtual void SetHeader(std::uint32_t mask);
    virtual bool HostOpenFileManager(const char* dir);
    virtual void SetSkipRecordingActiveTask(bool skip);
    // The task of that script (the declarant's) opens after the screen being confirmed with
    // Verder, in place of the menu's next task not done (null forgets the request): a help whose
    // outcomes are to be taken over again leads to the take-over. Default: nothing.
    virtual void VolgendeTaak(const char* script);
    // Starting and opening returns through the application, which also switches off its guard
    // against changing a sent return (CAppl::OpenNieuweAangifte, CAppl::OpenBestaandeAangifte).
    // Defaults: the model root's operations.
    virtual bool HostOpenNieuweAangifte();
    virtual bool HostOpenBestaandeAangifte(const char* file, bool ask);
    // A pre-filled-data import (CAppl::ImportVoorinvulGegevens): 0 not supported, 1 unreadable
    // or invalid, 2 wrong year, 3 existing return opened instead, 4 no file name, 5 imported.
    // Default: 0 when pre-filled data are not supported, else the model root's import.
    virtual int HostImportVoorinvulGegevens(const char* file);
    // Reads the current return file into the model (the ReadGom slot). Default: the model
    // root's Read.
    virtual bool ReadGom(int* error);
    // The data header of a pre-filled-data file (the VoorinvulBestand_GetInfo slot). Default:
    // the model root's VIB_GetInfo.
    virtual bool VoorinvulBestand_GetInfo(const char* file, char* name, char* number,
                                          char* partnerName, char* partnerNumber, int& year,
                                          int& productType, char* sendTime, char* partnerSendTime,
                                          char* sendType);
    // The number of queued messages, and dropping the newest ones until keep are left (a
    // failed attempt takes back what it queued). Default: nothing is queued.
    virtual int QueuedMessageCount() const;
    virtual void DropQueuedMessages(int keep);
    // The highest severity among the queued messages (msg::kFout and the like); 0 when none is
    // queued. Default: 0.
    virtual int QueuedMessageSeverity() const;

    // --- Texts: text references ("@@", CTextReplacer) and the text placeholder component ---
    // The program title. Default: "".
    virtual const char* ProgrammaTitel() const;
    // The send deadline as eight digits, day, month and year ("" when none, the default), and
    // the last year in which a return can be sent (default: the tax year).
    virtual const char* VerzendDatum() const;
    virtual int UitersteVerzendJaar() const;
    // The document code of the return: the printed form code and the operating-system letter.
    // Default: "".
    virtual const char* GetDocumentCode();
    // The currency symbol of the display. Default: the euro sign of code page 1252.
    virtual const char* GetCurrencySymbolString();
    // Fits text into width character cells of the display: a text that is too wide is shortened
    // and ends in "...". Default: one character a cell.
    virtual void AdjustTextWidth(std::string& text, int width);
    // The value of the member or rule that a text reference names (a model path): its text (at
    // most 255 characters), the letter of its kind ('0' no value, 'w' amount, 'a' other number,
    // 'd' date, 'm' day and month, 's' text, 'k' character, 'b' yes/no, 't' time), its currency
    // code and print character. Default: the path resolved from the model root and read without
    // raw; a path that does not resolve has no value.
    virtual std::string GetReferenceText(const char* path, char* letter, std::string* currency,
                                         char* printChar);

    // --- Person data, send status and the settings screen ---
    // The program's major and minor version numbers. Default: 0 and 0.
    virtual int MajorVersie() const;
    virtual int MinorVersie() const;
    // The edition is one of the removable-disk editions (CAppl::GOM::IsDranvikVersion).
    // Default: false.
    virtual bool IsDranvikVersion() const;
    // The period in which the return may be sent has passed. Default: false.
    virtual bool VerzendtermijnVerstreken();
    // Clears the success flags of the persons who send and the return's sent flag
    // (CAppl::ResetVerzendFlags). Default: nothing.
    virtual void ResetVerzendFlags();
    // The application object's edition as the outgoing message names it: minor, build and
    // revision numbers, the supplier codes and the operating system.
    struct ApplicatieEditie {
        int minor = 0;
        int build = 0;
        int revision = 0;
        std::string ediLeverancierCode;
        std::string leverancierCode;
        char operatingSystem = 'L';
    };
    // Fills editie and answers true when an application object answers. Default: false.
    virtual bool HostApplicatieEditie(ApplicatieEditie& editie);
    // Saves, sends and saves the return again (CAppl::Verzend); whether it was sent. Default:
    // false (nothing is sent without an application object).
    virtual bool HostVerzend();
    // Queues a message with a title of its own (MessageStack::CreateMessage); severity and style
    // as for ShowMessage. Default: CreateMessage without the title.
    virtual void CreateMessageWithTitle(int severity, const char* text, int style,
                                        const char* title);
    // The platform's screen scaling, system colours and tooltips (the platform factory's
    // settings): Use* reads a switch, Set* stores one and answers the value now in force.
    // Defaults: off; Set* answers the value given.
    virtual bool UseRescaling();
    virtual bool SetRescaling(bool on);
    virtual bool UseSystemColors();
    virtual bool SetSystemColors(bool on);
    virtual bool UseTooltipInfo();
    virtual bool SetTooltipInfo(bool on);
    // Writes the history file (CAppl::WriteHistoryGom). Default: the model root's WriteHistory;
    // false without a root.
    virtual bool WriteHistoryGom();
    // The application's directory chooser (CAppl::OpenDirectoryDialog, GetDirectoryDialogKeuze,
    // StopDirectoryDialog): opened on a directory, the chosen directory (null or "" when none
    // was chosen), closed. Defaults: no chooser, nothing chosen.
    virtual void HostOpenDirectoryDialog(const char* dir);
    virtual const char* HostGetDirectoryDialogKeuze();
    virtual void HostStopDirectoryDialog();

    // --- Messages shown ---
    // A part of the model that remembers that one of its warnings was given (a saved "shown"
    // flag) learns it here rather than in the rule that decides the warning, so that the rule
    // stays a plain read: reading it through a path query or a check pass changes nothing.
    // The listener gets the object and the rule whose message the user was shown.
    using RuleMessageShownListener = void (*)(Component* object, int member);
    static void AddRuleMessageShownListener(RuleMessageShownListener listener);
    // The screens showed the message decided by rule member of the object at that index; every
    // listener is told. An index outside the model is ignored.
    static void RuleMessageShown(int object, int member);

    // The host in force: the installed one, else a default with tax year 2012. Never null.
    static ModelHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(ModelHost* host);
};
