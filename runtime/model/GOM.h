#pragma once

// CGOM: the root of the return model.
//
// One component at the top of the tree, registered under the name "GOM". It owns the returns of
// the declarant ("aangever") and the partner ("partner") and the program-wide components
// (print settings, last year's take-over, settings, file-management choice, text placeholders,
// untick list). It gives the object index its shape (shared static sections first, then the
// root, then everything else in construction order), resets the whole model to a new, empty
// return, resolves model paths into (object, member) ids and is the door through which reads,
// writes and validations by ids reach the components. It declares the operations through which
// the application object and the submission reach the return: file operations, send status and
// person data.
//
// The product's root derives from CGOM, builds the two returns in its Create before handing over
// to CGOM::Create, and supplies the pure operations (HeeftFiscalePartner, VDone, Gezamenlijk,
// SelectSubject, LeesVorigJaar, NeemOverVorigJaar). There is one root per process: it is made
// with new (CGOM::operator new), and new of a second root while one exists yields null, so no
// half-made second root ever enters the component tree.
//
// Where the operations live: GOM.cpp (creation, reset, the small operations), GOMQuery.cpp (path
// queries, reads and writes by ids, validation), GOMFiles.cpp (return files, opening and history),
// GOMPerson.cpp (send status, person data and the print rules).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "runtime/files/GOMrw.h"
#include "runtime/model/Component.h"

class BaseController;
class CAangifte;
class CBeheer;
class CGomPrinter;
class COntvink;
class COvernemen;
class CSettings;
class CTxtRepl;
class XmlDocumentController;

// The send type of a sent return, stored in the submission section as a character; its values
// belong to the submission.
enum eSendType : int;

class CGOM : public Component {
public:
    // The one root, or null (before the first root and after DeleteGOM).
    static CGOM* mGOM;
    // The number of days of the tax year (365 or 366), a number; 0 until the first root is made.
    static EVariant fiscaleDagenInAangifteJaar;

    // Allocates a root. Arrays constructed from now on are not static (the root's children are
    // its own). While a root exists the result is null: the second root is refused before any
    // of it is constructed.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    ~CGOM() override;

    // --- Member table (data members first) and the virtual operations in slot order ---
    GOM_MEMBERS(CGOM, Component);
    // Screen-set number of the program that wrote the data.
    GOM_SAVED(versieNummer, VersieNummer, TextKind(3));
    // Supplier code of the program that wrote the data.
    GOM_SAVED(leveranciersCode, LeveranciersCode, TextKind(4));
    // Last year's take-over was handled and still has to be recorded in the history file.
    GOM_TRANSIENT(bOvernemenDone, OvernemenDone, AD_BOOLEAN);
    // False when the opened return was written by a program with another supplier code or
    // screen-set number; true after construction and after every reset.
    GOM_TRANSIENT(bProgrammaEnDataVersiesGelijk, ProgrammaEnDataVersiesGelijk, AD_BOOLEAN);
    GOM_RULE(VersieNummerApplicatie);
    GOM_RULE(PRTBezigAangeverHeeftFiscalePartner);
    GOM_RULE(PRTBezigPartner);
    GOM_RULE(PRTVandaag);
    GOM_RULE(PRTVoorblad);
    // The declarant has a fiscal partner (a rule of the product's root).
    virtual EVariant HeeftFiscalePartner(const EVariant& value = EVariant::NULLVariant,
                                         bool raw = false, bool notify = false) = 0;
    virtual bool DubbelVersleutelen();
    GOM_VRULE(PRTNaam);
    GOM_VRULE(PRTLabelNaam);
    GOM_VRULE(PRTBurgerServiceNummer);
    GOM_VRULE(PRTLabelBurgerServiceNummer);
    GOM_VRULE(PRTDoneWaarschuwing);
    GOM_VRULE(VPersoonDone);
    GOM_RULE(FiscaleDagenInAangifteJaar);
    GOM_RULE(VISUseScreenReader);
    GOM_END_MEMBERS();

    // The whole return is done (a rule of the product's root).
    virtual EVariant VDone(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                           bool notify = false) = 0;
    virtual bool VerzondenDoorgaanMetVerzenden();
    // The citizen number typed on the open screen names a readable return other than the
    // open one: queues message 2110 and answers true, so that the screen is not left and the
    // save does not write over that return. A damaged file or a folder of that name is left to
    // the save, which says what is in the way.
    virtual bool AangifteBestaat();
    virtual bool Read(int* error);
    virtual char* BuildBestandBaseName(char* buffer, unsigned size, const char* name = nullptr,
                                       const char* number = nullptr,
                                       const char* partnerName = nullptr,
                                       const char* partnerNumber = nullptr, int year = 0,
                                       int productType = 0, const char* sendTime = nullptr,
                                       const char* partnerSendTime = nullptr,
                                       const char* sendType = nullptr);
    // Opens a return file (one of another year or program converted into a new return saved
    // under its number, after the questions). False when nothing was opened: the file could not
    // be read or named, or a question was answered "Nee"; then a model that only bore the file's
    // name forgets it (NietGeopend).
    virtual bool OpenBestaandeAangifte(const char* file, bool& startedNew, bool ask);
    // Asked before a save replaces an existing return file: false keeps that file as it is and
    // nothing is written. Every replacement may go ahead here.
    virtual bool MagBestandVervangen(const char* /*file*/) { return true; }
    // A popup that opens by itself over the first screen of a return just opened, started or
    // imported (CAppl::RestartFirstScreen): its screen script, or null when none is due. Asked
    // only when it is opened. Here the take-over of last year's return ("VORIGJR"), while the
    // take-over was not handled and a return of last year is found.
    virtual const char* ZelfOpenendePopup();
    // Pre-filled data: not supported by this root (0, nothing, false).
    virtual int ImportVoorinvulGegevens(const char* file);
    virtual void GeenVoorinvulGegevens();
    virtual bool IsValidVoorinvulBestand(XmlDocumentController* document);
    // Counts the valid pre-filled-data files in the data directory: 0; 1 with path that file;
    // 2 for two or more, with path their directory. Path is left alone while the count is 0.
    virtual void AnalyseOvixDataFiles(int& count, std::string& path);
    virtual bool VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                             char* partnerNumber, int& year, int& productType, char* sendTime,
                             char* partnerSendTime, char* sendType);
    virtual bool ReadHistory();
    virtual void SetVerzendType(eSendType type);
    virtual EVariant GetVerzendType();
    virtual void SetVerzendOk(bool ok);
    virtual EVariant GetVerzendOk();
    virtual void SetVerzendTijdstip(const char* time);
    virtual EVariant GetVerzendTijdstip();
    virtual EVariant GetVerzendTijdstipAangever();
    virtual EVariant GetVerzendTijdstipPartner();
    virtual EVariant GeboorteDatumAangever();
    virtual EVariant GeboorteDatumPartner();
    virtual EVariant GetSofiAangever();
    virtual EVariant GetSofiPartner();
    // Declarant and partner file one joint return.
    virtual bool Gezamenlijk() = 0;
    // Selects the person with that citizen number (empty: the declarant); false when none has it.
    virtual bool SelectSubject(const char* number) = 0;
    virtual EVariant NaamAangever();
    virtual EVariant NaamPartner();
    virtual EVariant PinAangever();
    virtual EVariant PinPartner();
    virtual void SetVerzendDone(EVariant done);
    virtual bool VerzendenAangever();
    virtual bool VerzendenPartner();
    virtual const char* GetBestandNaam();
    virtual bool KindJongerDan27() const;
    // Whether entries of a return file of that year and product type are converted one by one
    // (LeesVorigJaar, NeemOverVorigJaar) while it is read. False.
    virtual bool KanOvernemen(int year, int productType);
    virtual bool LeesVorigJaar(const char* path, const char* value) = 0;
    virtual bool NeemOverVorigJaar() = 0;
    virtual void StopFileManager(bool stop);

    // --- Children: element i of each array (the last element for i past the end) ---
    // The declarant's and the partner's return; built by the product's root.
    ComponentArrayOf<CAangifte> aangever;
    ComponentArrayOf<CAangifte> partner;
    ComponentArrayOf<CGomPrinter> printerInst;
    ComponentArrayOf<COvernemen> overnemenGeg;
    ComponentArrayOf<CSettings> settings;
    ComponentArrayOf<CBeheer> beheer;
    ComponentArrayOf<CTxtRepl> txt;
    ComponentArrayOf<COntvink> ontvink;

    // The return of the selected person: the partner's while the partner is selected, else the
    // declarant's.
    CAangifte* aangifte() const;

    // Builds, each only while still empty and in this order, settings, beheer, txt, ontvink,
    // overnemenGeg and printerInst (one element each). The product's root builds aangever and
    // partner (and may fill the others with its own classes) before calling this.
    void Create() override;

    // --- Lifetime, new return and reset ---
    // Destroys the root and clears mGOM.
    static void DeleteGOM();
    static CGOM* getGOM() { return mGOM; }
    // Starts a new, empty return. The first call of the process (of a root's life) registers
    // the model (Component::Init: the tree is built and the object index filled) and resets with
    // initial data whatever the flag; later calls reset with the flag. Then, while the
    // application's own data folder is in force, puts it back into the settings. Nothing
    // without a root.
    static void CreateNewGOM(bool initData);
    // Resets every component: the cache and the file name are cleared, the static components
    // are reset from the highest index down, then all others from the highest index down to the
    // root; then the supplier code and screen-set number of this program are set (logged) and
    // bProgrammaEnDataVersiesGelijk becomes true (not logged). Nothing while off line.
    void Reset(bool initData);

    // --- Small operations ---
    static bool IsStaticObject(int id) { return Component::IsStaticObject(id); }
    static const char* QueryFullName(int object, int member);
    // The tax year.
    static int GetGOMAangifteJaar();
    // leveranciersCode equals a text value of code.
    bool LeveranciersCodeIs(const char* code);
    static EVariant* FDIAJ() { return &fiscaleDagenInAangifteJaar; }
    void ToggleGOMTrace() {}
    void SetExitOvernemen(bool exit) { mExitOvernemen = exit; }
    bool GetExitOvernemen() const { return mExitOvernemen; }
    // 'J' once last year's take-over has been handled, else 0.
    int ReedsOvergenomen() const { return mOvernemenLetter; }
    // The return last opened came from another tax year or product type.
    bool HeeftGegVorigJaar() const { return mGegVorigJaar; }
    // The reader and writer of the return data file; null for a root that is not the first.
    CGOMrw* GetGOMrw() const { return mGOMrw.get(); }
    // The current return file name as it stands ("" when none); GetBestandNaam may derive one.
    const char* CurrentFileName() const { return mBestandNaam.c_str(); }

    // --- Path queries, reads and writes by ids, validation ---
    // Resolves a dotted model path from start (any value outside the index: the root). Names
    // are separated by "."; a leading "/" starts at the root; at the root, "aangifte" names the
    // selected person's return and "ander" the other person's; a last name ending in "()" is a
    // rule; a member wins over a child of the same name. Only the first 255 characters count.
    // Writes object, member and kind (0 nothing, 1 an object, else the member's kind) where the
    // pointers are not null, and returns the member id, or the object id when the path ends at
    // an object, else -1. Off line: -1 and nothing written.
    static int Query(const char* path, int* object, int* member, int start, GomRefType* kind);
    // Reads (value none: the cache is switched on) or writes (any other value: the cache is
    // reset, whatever the value) one member. Object unknown: none; member negative: the
    // object's applicability as yes/no. Never notifies the screens.
    static EVariant Query(int object, int member, const EVariant& value, bool raw, bool* changed);
    // Validates a text typed for a member (errors are queued); false for an unknown object.
    static bool ExternalValidate(int object, int member, const char* text,
                                 BaseController* controller);
    // Asks the object whether text is an acceptable value of the member.
    static bool QueryValidateValue(int object, int member, const char* text);
    // Hands a before-set (true) or after-set (false) event of a member to its object.
    static void evtValueSet(bool before, int object, int member);

    // --- Return files, opening and history (GOMFiles.cpp) ---
    // Writes the return; a return never saved goes to the returns folder the settings show now
    // (NaamInHuidigeMap).
    bool Write();
    // Writes the return only into its own file, unasked: the file it was read from or saved
    // to, or, for a return never saved, the name its number gives where nothing is yet. False,
    // and nothing written, when there is no such file (a new return whose number gives no
    // name) or another file is in the way.
    bool WriteOwnFile();
    // As WriteOwnFile for values the user has not kept (a checkpoint of the desktop's session
    // writes the open screen's changes, for the case that the program is ended before the user
    // decides on them): until the return is written again, the file holds them, and
    // RestoreOwnFile brings back what the user kept.
    bool WriteOwnFileUnkept();
    // The values given up that only WriteOwnFileUnkept put into the return's own file leave it
    // again: the file is written from the model, or, for a return that had no file before those
    // writes, removed, and the return's name, also in the history, is what it was. Nothing
    // happens when no such write came since the return was last written. True unless the write
    // or the removal failed.
    bool RestoreOwnFile();
    static bool WriteGOM();
    char* GetReadError(int code, char* text, const char* file);
    bool CheckAangifte(const char* file, int* error);
    // Test-reads the current file; error (when given) receives the read's code, 0 when no file
    // is named.
    bool CheckVorigeAangifte(int* error = nullptr);
    // The last return of the history exists but could not be read (code error): queues the
    // error that says so with its file and the reason, and forgets its name, also in the
    // history, so that the new return is not taken for it (a later save would write over it).
    void VergeetOnleesbareVorigeAangifte(int error);
    bool IsAangifte(const char* file, char* name, char* number, char* partnerName,
                    char* partnerNumber, int& year, int& productType, char* sendTime,
                    char* partnerSendTime, char* sendType);
    void SetBestandNaam(const char* name);
    void SetBestandNaam();
    char* BuildBestandFullName(char* buffer, unsigned size, const char* directory, const char* base,
                               const char* extension);
    // The file a save gives the return of that citizen number (the declarant's when null): the
    // data directory, the base name (BuildBestandBaseName) and the return extension. Every
    // lookup of a return by its number goes through here. Empty when the number names no file
    // or the name does not fit.
    std::string AangifteBestandVan(const char* number = nullptr);
    bool HasBestandNaam() const { return !mBestandNaam.empty(); }
    bool OpenNieuweAangifte();
    bool WriteHistory();
    bool SetOvernemenDone();
    // Marks last year's take-over as handled and names the return after the citizen number
    // (nine digits that pass the 11-test, in the data directory), as the identity of pre-filled
    // data is taken over in the open screen. The history file is written only when the
    // screen's changes are kept; when they are undone, name and mark are what they were before.
    // False (name unchanged, the user told why) for a number that cannot name a return.
    bool OvernemenEnBestandNaamBijBevestiging(const std::string& nummer);
    bool GetDataItem(const char* file, const char* header, int item, char* value, int maximum);
    bool SetDataItem(const char* file, const char* header, int item, const char* value);
    void WriteError(int code);

    // The longest return file name (the buffer of the original holds 4096 bytes).
    static constexpr std::size_t kMaxBestandNaam = 4095;

protected:
    // Constructs the members and the arrays. The first root becomes mGOM: its members get their
    // kinds, bProgrammaEnDataVersiesGelijk is true, the tax year's day count is set and the
    // return file reader is made. (A root that is not the first stays inert; see operator new.)
    CGOM();

    // State of the file operations (GOMFiles.cpp).
    // A return never read from nor saved to a file, without a name or with one made from its
    // number in another folder (before the folder of the returns was changed), is named after
    // its citizen number in the returns folder as the settings show it now; the history names
    // it. Any other return keeps its name.
    void NaamInHuidigeMap();
    // The name NaamInHuidigeMap would give the return; empty when its name stays as it is.
    std::string NaamInHuidigeMapVoor();
    // A save that failed with code where another folder may help: says so with the cause and
    // that the file on disk is unchanged, and offers another folder; after Yes and a folder
    // chosen, that folder becomes the returns folder and the return is saved there under its
    // own name. True once it is saved.
    bool OpslaanInAndereMapNaVraag(int code);
    // The file opened was declined or could not be named: false; a model that bore only that
    // file's name (never read from it nor saved to it) forgets it, also in the history.
    bool NietGeopend(const char* file);

    std::string mBestandNaam;        // the current return file name; empty: none
    bool mNaamUitNummer = false;     // the name was made from the citizen number
    bool mExitOvernemen = false;     // the take-over screen is being left
    char mOvernemenLetter = 0;       // 'J': last year's take-over was handled
    std::unique_ptr<CGOMrw> mGOMrw;  // the return data file reader and writer of this root
    bool mGegVorigJaar = false;      // the last opened return is of another year or product
    // What the return's own file held before the first WriteOwnFileUnkept since the return was
    // last written: whether it was a file of its own, and the return's name then.
    struct KeptFile {
        bool ownFile = false;
        std::string naam;
        bool naamUitNummer = false;
    };
    std::optional<KeptFile> mUnkept;

private:
    // The first CreateNewGOM of a root's life registers the model.
    static bool sFirstCall;
    // IsAangifte into a data header: the headers of a return file, or the data of a pre-filled-data
    // file, when the file's extension is one of those kinds.
    bool AangifteHeader(const char* file, CGOMrw::DataHeader* header);
    // The ids of "aangever" and "partner" under the root, looked up by the first path query.
    static bool sPersonIdsKnown;
    static int sAangeverId;
    static int sPartnerId;
    static void KnowPersonIds();
    static bool PartnerSelected();
};
