#pragma once

#include "tests/support/TestFiles.h"

// A small return model for the return data file and the history file: a root with a declarant
// and a partner (the real person component with citizen number, send section and birth date),
// each with three rows holding a value of every kind, a section both persons share, and the
// program-wide components of the root. A host plays the application: directories in a
// temporary folder, message texts "M<n>", scripted answers to questions, a table of file kinds.
//
// ReferenceFile encodes and decodes the file format independently of the code under test, so
// the tests can pin bytes and craft damaged files.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/files/FileVersion.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestHost.h"

// A row with one saved member of every kind, a transient member and an action rule.
class RWaarden : public Component {
public:
    GOM_MEMBERS(RWaarden, Component);
    GOM_SAVED(wBedrag, Bedrag, AmountKind(2));
    GOM_SAVED(wHeel, Heel, AD_WAARDE);
    GOM_SAVED(aGetal, Getal, NumberKind(3));
    GOM_SAVED(sTekst, Tekst, TextKind(60));
    GOM_SAVED(sLang, Lang, AD_STRING);
    GOM_SAVED(dDatum, Datum, AD_DATUM);
    GOM_SAVED(dmDagMnd, DagMnd, AD_DAGMND);
    GOM_SAVED(cTeken, Teken, AD_CHAR);
    GOM_SAVED(bJaNee, JaNee, AD_BOOLEAN);
    GOM_SAVED(tTijd, Tijd, AD_TIJD);
    GOM_TRANSIENT(sVluchtig, Vluchtig, TextKind(20));
    // An action: a file must never run it.
    GOM_VRULE(ACTActie);
    GOM_END_MEMBERS();

    void Create() override {}
    static inline int actions = 0;
};

// The same row in a later build of the model: one member more, in front, so that every member
// index of the row moves.
class RWaardenNieuw : public RWaarden {
public:
    GOM_MEMBERS(RWaardenNieuw, RWaarden);
    GOM_SAVED(sExtra, Extra, TextKind(10));
    GOM_END_MEMBERS();
};

class RPersoon : public CAangifte {
public:
    GOM_MEMBERS(RPersoon, CAangifte);
    GOM_SAVED(wInkomen, Inkomen, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<RWaarden> waarden;
    static inline ComponentArrayOf<RWaarden> gedeeld;  // exists before the root: shared

    void Create() override;
    // Builds the rows of the later build.
    static inline bool nieuweBouw = false;
};

class RRoot : public CGOM {
public:
    GOM_OVERRIDE(HeeftFiscalePartner);
    GOM_OVERRIDE(VDone);
    bool Gezamenlijk() override { return false; }
    bool SelectSubject(const char*) override { return false; }
    bool KanOvernemen(int year, int productType) override;
    bool LeesVorigJaar(const char* path, const char* value) override;
    bool NeemOverVorigJaar() override;

    void Create() override;

    RPersoon* A() const { return static_cast<RPersoon*>(aangever(0)); }
    RPersoon* P() const { return static_cast<RPersoon*>(partner(0)); }
    void NameFile(const std::string& name) { mBestandNaam = name; }

    static inline bool fiscalePartner = true;
    // Take-over of files of another year entry by entry (LeesVorigJaar).
    static inline bool overnemen = false;
    std::vector<std::pair<std::string, std::string>> overgenomen;
    int neemOverCalls = 0;
};

// The application as the return files see it.
class ReturnHost : public RecordingHost {
public:
    explicit ReturnHost(int year = 2012);

    // Message 1500 is the supplier code; the others "M<n>".
    const char* GetMelding(int number, bool* found) override;
    const char* SchermNummer() const override { return schermNummer.c_str(); }
    const char* GetDatDir() const override { return datDir.c_str(); }
    const char* GetAppDatDir() override { return appDatDir.c_str(); }
    const char* Signature() const override { return signature.c_str(); }
    CFileVersion& AangifteFile() override { return aangifteFile; }
    CFileVersion& VoorinvulFile() override { return voorinvulFile; }
    CFileVersion& ProgrammaDataFile() override { return programmaDataFile; }
    bool FileKind(int index, ModelFileKind* kind) override;
    bool GetInstelbaarPadIndicator() const override { return padIndicator; }
    const char* GetInstelbaarPad() const override { return pad.c_str(); }
    bool SetInstelbaarPad(const char* path) override;
    void SetInstelbaarPadIndicator(bool on) override { padIndicator = on; }
    void HostShowToolbarButtons(int kind, bool show) override { toolbar = kind == 1 && show; }
    void HostInitMenuTaskDone() override { ++menuUpdates; }
    void UncheckMenuTaskDone() override { ++menuUnchecks; }
    bool SupportsVoorinvullen() const override { return true; }
    int HostImportVoorinvulGegevens(const char* file) override;
    bool HostOpenBestaandeAangifte(const char* file, bool ask) override;
    bool VoorinvulBestand_GetInfo(const char* file, char* name, char* number, char* partnerName,
                                  char* partnerNumber, int& year, int& productType, char* sendTime,
                                  char* partnerSendTime, char* sendType) override;
    // The folder chooser answers dirChoice ("" as after Annuleren), counting its openings.
    void HostOpenDirectoryDialog(const char*) override { ++dirDialogs; }
    const char* HostGetDirectoryDialogKeuze() override { return dirChoice.c_str(); }
    int QueuedMessageCount() const override { return static_cast<int>(messages.size()); }
    void DropQueuedMessages(int keep) override;

    // A file kind besides the return files of this program.
    void AddKind(const std::string& header, const std::string& extension, int productType, int year,
                 bool enabled, unsigned purpose);

    std::string schermNummer = "11";
    std::string leveranciersCode = "KVIB";
    std::string datDir;
    std::string appDatDir;
    std::string signature = "Feb  6 2013 09:14:23";
    bool padIndicator = false;
    std::string pad;
    // A folder set in the settings becomes the data directory, as in the program.
    bool padIsDatDir = false;
    std::string dirChoice;
    int dirDialogs = 0;
    bool toolbar = false;
    int menuUpdates = 0;
    int menuUnchecks = 0;
    int importResult = 0;
    std::vector<std::string> imported;
    std::vector<std::string> opened;
    // The answer about pre-filled-data files; each question queues a message.
    bool voorinvulInfo = false;

    CDatFileVersion aangifteFile{"", "", "ZQD", "Aangifte"};
    CDatFileVersion voorinvulFile{"", "", "ZQV2012", "Aangifte"};
    CApplicationDataFileVersion programmaDataFile{"", "", "DAT", "Programmadata"};

private:
    struct Kind {
        std::string header;
        std::string extension;
        int productType;
        int year;
        bool enabled;
        unsigned purpose;
    };
    std::vector<Kind> kinds_;
};

// The product type ZQ.
constexpr int kZQ = ('Z' << 8) | 'Q';

std::string ReadBytes(const std::string& file);
void WriteBytes(const std::string& file, const std::string& bytes);

// What the return-file fuzz target does with one input, the file: the check read, the header
// test of the file manager and the full read into a new model. The host then forgets what it
// recorded of the input (its queued messages and the model's notifications), so that nothing
// is kept from one input to the next.
void ReadReturnInput(RRoot* root, ReturnHost& host, const std::string& file);

// The file format, encoded and decoded without the code under test.
namespace ReferenceFile {

using Record = std::pair<std::string, std::string>;

unsigned char Scramble(unsigned char b, unsigned char key);
unsigned char Unscramble(unsigned char b, unsigned char key);
std::uint32_t Crc(std::uint32_t crc, const std::string& bytes);

// header + key + records (field 1 and 2 scrambled, each followed by the scrambled TAB). With
// trailer, a trailer record "32767" with the CRC of all records as a signed decimal number.
std::string Encode(const std::string& header, unsigned char key, const std::vector<Record>& records,
                   bool trailer = true);
// The records after header and key; false when a field has no separator.
bool Decode(const std::string& bytes, std::size_t headerLength, std::vector<Record>* records,
            unsigned char* key = nullptr);

// A return file of eight data header records (version 1), the signature record and the body.
std::string ReturnFile(const std::string& header, unsigned char key,
                       const std::vector<std::string>& dataHeader, const std::string& signature,
                       const std::vector<std::string>& body);

}  // namespace ReferenceFile
