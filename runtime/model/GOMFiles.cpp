// Return files, opening and history of the model root: reading and writing the current return
// file through the root's CGOMrw, testing and opening return files (with the questions for a
// file of another tax year or product), naming return files after the declarant's citizen
// number, and the history file that keeps the last return, the take-over mark and the user's
// data folder from one run to the next.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/blocks/Numbers.h"
#include "runtime/files/FileSys.h"
#include "runtime/files/FileVersion.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Settings.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/Messages.h"

namespace {

// Items of the history file.
constexpr int kItemBestand = 2;
constexpr int kItemOvernemen = 3;
constexpr int kItemDataPad = 4;

// Messages.
constexpr int kMeldingBestandBestaatNiet = 2005;
constexpr int kMeldingNieuweAangifte = 2106;
constexpr int kMeldingAnderJaarEnProduct = 1902;
constexpr int kMeldingAnderProduct = 1901;
constexpr int kMeldingAnderJaar = 1900;
constexpr int kMeldingOvernemen1 = 1903;
constexpr int kMeldingOvernemen2 = 1904;
constexpr int kMeldingBestaatAl1 = 2100;
constexpr int kMeldingBestaatAl2 = 2107;
constexpr int kMeldingBestaatAl3 = 2102;
constexpr int kMeldingBestaatAlKopie = 16305;
constexpr int kMeldingKopieMislukt = 16306;
constexpr int kMeldingAndereVersie = 2115;
constexpr int kMeldingAangifteBestaat = 2110;
constexpr int kMeldingDataPadWeg = 2602;
constexpr int kMeldingVorigeOnleesbaar = 16300;
constexpr int kMeldingBeschadigdApart = 16302;
constexpr int kMeldingAnderJaarApart = 16329;
constexpr int kMeldingAnderProgrammaApart = 16328;
constexpr int kMeldingAnderePersoonApart = 16312;
constexpr int kMeldingApartMislukt = 16313;
constexpr int kMeldingOngewijzigd = 16322;
constexpr int kMeldingNogInProgramma = 16323;
constexpr int kMeldingAndereMap = 16324;
constexpr int kMeldingAndereMapBestaat = 16325;
// Read-error kind of a return file name that cannot be made (shown as the generic read error).
constexpr int kFoutBestandNaam = 2913;

using msg::kAntwoordOk;
using msg::kFout;
using msg::kStijlOk;
using msg::kStijlOkAnnuleren;
using msg::kWaarschuwing;

// Room of a full file name with its end.
constexpr unsigned kNaamRuimte = CGOM::kMaxBestandNaam + 1;
// A citizen number names a return file by its first eight digits.
constexpr std::size_t kBasisNaamLengte = 8;
// Room of the data header texts (their limits plus the end).
constexpr int kNaamRuimteHeader = CGOMrw::kMaxNaam + 1;
constexpr int kSofiRuimte = CGOMrw::kMaxSofi + 1;
constexpr int kTijdstipRuimte = CGOMrw::kMaxTijdstip + 1;

const char* const kTekstAnderePersoon =
    "Het bestand %s bevat de aangifte van iemand met een ander burgerservicenummer.\n"
    "De aangifte is niet bewaard.";
const char* const kTekstGeenNummer =
    "Het burgerservicenummer bestaat niet uit negen cijfers.\n"
    "De aangifte kan niet onder dit nummer worden bewaard.";

// Only a citizen number of exactly nine digits names a return file: anything else (a path
// separator or ".." out of a damaged or crafted file) could name a file elsewhere.
bool IsNegenCijfers(const std::string& number) {
    if (number.size() != 9) return false;
    for (char c : number) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool HasDirectoryPart(const char* name) {
    return std::strchr(name, '/') != nullptr || std::strchr(name, '\\') != nullptr;
}

void CopyText(char* out, const std::string& text) {
    if (!out) return;
    std::memcpy(out, text.c_str(), text.size() + 1);
}

// The text with the file name in place of its first "%s".
std::string MetBestand(const char* text, const char* file) {
    std::string result = text ? text : "";
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, file ? file : "");
    return result;
}

// A free name beside the damaged file to keep it under: "<name>.beschadigd", else the first of
// "<name>.beschadigd2", "<name>.beschadigd3", ... that is free; empty when none is.
std::string VrijeNaamVoorBeschadigd(const std::string& name) {
    return FreeNameBeside(name, ".beschadigd", CGOM::kMaxBestandNaam);
}

// Gives the file the free name without replacing anything that took that name meanwhile: a
// link under the new name (which fails when the name is taken), then the old name removed.
bool GeefAndereNaam(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        // Should the old name stay, the save still replaces only that name, not the kept file.
        ::unlink(from.c_str());
        return true;
    }
    // A file system without links: the name was free a moment ago.
    return errno != EEXIST && NameIsFree(to) && ::rename(from.c_str(), to.c_str()) == 0;
}

// A save refused for a damaged file of the return's name: asks whether to keep that file under
// a free name beside it (16302); true once it is kept there, so that the save can go ahead.
bool BeschadigdBestandApartZetten(ModelHost& host, const std::string& name) {
    const std::string apart = VrijeNaamVoorBeschadigd(name);
    if (apart.empty()) return false;
    std::string vraag =
        MetWaarden(host.GetMelding(kMeldingBeschadigdApart, nullptr), {name, apart});
    if (vraag.size() >= ModelHost::kMaxMelding) vraag.resize(ModelHost::kMaxMelding - 1);
    if (host.ShowMessage(kWaarschuwing, vraag.c_str(), msg::kStijlJaNee, nullptr) !=
        msg::kAntwoordJa)
        return false;
    return GeefAndereNaam(name, apart);
}

// A converted return is about to replace the return of its number (perhaps the very file it
// comes from): asks whether to go on, naming the copy the return there is kept under, and keeps
// that copy. True once it is kept.
bool BestaandeAangifteBewaard(ModelHost& host, const std::string& full) {
    std::string vraag;
    for (int number :
         {kMeldingBestaatAl1, kMeldingBestaatAl2, kMeldingBestaatAlKopie, kMeldingBestaatAl3}) {
        const char* part = host.GetMelding(number, nullptr);
        if (part) vraag += part;
    }
    // Copied: the question may ask for other texts before this one is shown.
    const char* tekst = host.GetMelding(kMeldingKopieMislukt, nullptr);
    const std::string mislukt = tekst ? tekst : "";
    return ReservekopieNaVraag(host, full, vraag, mislukt.c_str());
}

// The text of a message (a copy: the host may hand out one buffer).
std::string Tekst(ModelHost& host, int number) {
    const char* text = host.GetMelding(number, nullptr);
    return text ? text : "";
}

// A save refused for a file at the return's name that holds a return of another year or
// program, or of another person (code 17 or 13): asks whether to keep that file as a copy beside
// it, naming the copy, and keeps it. True once it is kept, so that the save can go ahead.
bool VreemdBestandBewaard(ModelHost& host, CGOMrw& rw, const std::string& name, int code) {
    CGOMrw::DataHeader header;
    rw.PeekDataHeader(name.c_str(), &header);
    int number = kMeldingAnderePersoonApart;
    if (code == CGOMrw::kErrOtherYear) {
        number = header.productType != host.ProgrammaType() ? kMeldingAnderProgrammaApart
                                                            : kMeldingAnderJaarApart;
    }
    const std::string vraag = Tekst(host, number);
    const std::string jaar = std::to_string(header.year);
    const std::string mislukt =
        FormatMeldingText(Tekst(host, kMeldingApartMislukt).c_str(), name.c_str());
    return ReservekopieNaVraag(
        host, name,
        [&](const std::string& kopie) {
            return number == kMeldingAnderJaarApart ? MetWaarden(vraag.c_str(), {name, jaar, kopie})
                                                    : MetWaarden(vraag.c_str(), {name, kopie});
        },
        mislukt.c_str());
}

// The save of a file in another folder that a user chose: a file already there is kept as a copy
// first, after a question that names it and its copy. True when the save may go ahead.
bool BestandInAndereMapBewaard(ModelHost& host, const std::string& name) {
    if (NameIsFree(name) || IsNoPlainFile(name.c_str())) return true;
    const std::string vraag = Tekst(host, kMeldingAndereMapBestaat);
    const std::string mislukt =
        FormatMeldingText(Tekst(host, kMeldingApartMislukt).c_str(), name.c_str());
    return ReservekopieNaVraag(
        host, name,
        [&](const std::string& kopie) {
            return MetWaarden(vraag.c_str(), {name, kopie});
        },
        mislukt.c_str());
}

// A plain file stands at name.
bool IsBestand(const std::string& name) {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A failed save that another folder may cure: the file could not be made, written or replaced
// there, or a folder stands at its name.
bool AndereMapKanHelpen(int code, int cause) {
    return code == CGOMrw::kErrCreate || code == CGOMrw::kErrReadOnly ||
           code == CGOMrw::kErrNotAFile || (code == CGOMrw::kErrWrite && cause != 0);
}

// The history file's name and header.
struct HistoryFile {
    std::string name;
    std::string header;
};

HistoryFile History() {
    CFileVersion& record = ModelHost::get().ProgrammaDataFile();
    HistoryFile history;
    // FullName answers in a buffer shared by all records: copy it at once.
    const char* name = record.FullName();
    history.name = name ? name : "";
    const char* header = record.Header();
    history.header = header ? header : "";
    return history;
}

// Hands out the values of a data header (each output may be null).
void CopyHeader(const CGOMrw::DataHeader& header, char* name, char* number, char* partnerName,
                char* partnerNumber, int& year, int& productType, char* sendTime,
                char* partnerSendTime, char* sendType) {
    CopyText(name, header.naamAangever);
    CopyText(number, header.sofiAangever);
    CopyText(sendTime, header.tijdstipAangever);
    CopyText(partnerName, header.naamPartner);
    CopyText(partnerNumber, header.sofiPartner);
    CopyText(partnerSendTime, header.tijdstipPartner);
    CopyText(sendType, header.verzendType.substr(0, 1));
    year = header.year;
    productType = header.productType;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading and writing

bool CGOM::Read(int* error) {
    const int code = mGOMrw ? mGOMrw->Read(false) : CGOMrw::kErrOpen;
    if (error) *error = code;
    return code == CGOMrw::kOk;
}

bool CGOM::Write() {
    NaamInHuidigeMap();
    const char* naam = GetBestandNaam();
    const std::string name = naam ? naam : "";
    if (!name.empty() && CheckFileExist(name.c_str()) && !MagBestandVervangen(name.c_str()))
        return false;
    if (!mGOMrw) {
        WriteError(CGOMrw::kErrCreate);
        return false;
    }
    ModelHost& host = ModelHost::get();
    int code = mGOMrw->Write(IsBewaardAlsKopie(name));
    // Another year's, another program's or another person's return is never replaced unasked:
    // kept as a copy after Yes, it makes room for this return.
    if ((code == CGOMrw::kErrOtherYear || code == CGOMrw::kErrOtherPerson) &&
        VreemdBestandBewaard(host, *mGOMrw, name, code))
        code = mGOMrw->Write(true);
    if (code == CGOMrw::kErrDamaged && BeschadigdBestandApartZetten(host, name))
        code = mGOMrw->Write();
    if (code == CGOMrw::kOk) {
        mUnkept.reset();
        return true;
    }
    if (AndereMapKanHelpen(code, mGOMrw->Cause())) return OpslaanInAndereMapNaVraag(code);
    WriteError(code);
    return false;
}

bool CGOM::OpslaanInAndereMapNaVraag(int code) {
    ModelHost& host = ModelHost::get();
    const std::string name = mBestandNaam;
    std::string text = WriteGOMIOErrorText(host, code, name.c_str()) +
                       OorzaakTekst(host, mGOMrw ? mGOMrw->Cause() : 0) +
                       Tekst(host, IsBestand(name) ? kMeldingOngewijzigd : kMeldingNogInProgramma) +
                       Tekst(host, kMeldingAndereMap);
    if (text.size() >= ModelHost::kMaxMelding) text.resize(ModelHost::kMaxMelding - 1);
    if (host.ShowMessage(kFout, text.c_str(), msg::kStijlJaNee, nullptr) != msg::kAntwoordJa)
        return false;
    // The chooser opens on the returns folder, or on the nearest folder above it that is still
    // there (a folder that went away).
    const char* dir = host.GetDatDir();
    std::filesystem::path start = dir ? dir : "";
    std::error_code fout;
    while (!start.empty() && start != start.root_path() &&
           !std::filesystem::is_directory(start, fout))
        start = start.has_filename() ? start.parent_path() : start.parent_path().parent_path();
    std::string map;
    if (!KiesAndereMap(host, start.string(), map)) return false;
    // The return goes there under its own name; new returns go there too, as after "Andere map
    // kiezen" in the settings.
    host.SetInstelbaarPadIndicator(true);
    host.SetInstelbaarPad(map.c_str());
    const char* nieuweMap = host.GetDatDir();
    const std::string nieuw =
        std::string(nieuweMap ? nieuweMap : "") + std::filesystem::path(name).filename().string();
    if (nieuw.size() > kMaxBestandNaam || !BestandInAndereMapBewaard(host, nieuw)) {
        WriteHistory();
        return false;
    }
    mBestandNaam = nieuw;
    WriteHistory();
    return Write();
}

bool CGOM::WriteOwnFile() {
    if (!mGOMrw) return false;
    const std::string eigen = mGOMrw->BoundFile();
    // A new return: only its number can name it.
    if (eigen.empty() && AangifteBestandVan().empty()) return false;
    const std::string nieuw = NaamInHuidigeMapVoor();
    const std::string naam = nieuw.empty() ? mBestandNaam : nieuw;
    // Anything else at the name (a return, a link, a folder) is not this return's to replace.
    if (naam.empty() || (naam != eigen && !NameIsFree(naam))) return false;
    return Write();
}

bool CGOM::WriteOwnFileUnkept() {
    // The first such write since the return was last written knows what the file held.
    std::optional<KeptFile> kept = mUnkept;
    if (!kept)
        kept = KeptFile{mGOMrw && !mGOMrw->BoundFile().empty(), mBestandNaam, mNaamUitNummer};
    if (!WriteOwnFile()) return false;
    mUnkept = kept;
    return true;
}

bool CGOM::RestoreOwnFile() {
    if (!mUnkept) return true;
    if (mUnkept->ownFile) return WriteOwnFile();
    // Only those writes gave the return a file: it goes, and the return is nameless again.
    const KeptFile kept = *mUnkept;
    mUnkept.reset();
    std::error_code fout;
    if (mGOMrw && !mGOMrw->BoundFile().empty()) std::filesystem::remove(mGOMrw->BoundFile(), fout);
    if (mGOMrw) mGOMrw->ForgetFile();
    mBestandNaam = kept.naam;
    mNaamUitNummer = kept.naamUitNummer;
    WriteHistory();
    return !fout;
}

std::string CGOM::NaamInHuidigeMapVoor() {
    if (!mGOMrw || !mGOMrw->BoundFile().empty()) return {};
    const char* map = ModelHost::get().GetDatDir();
    const std::filesystem::path folder = std::filesystem::path(map ? map : "").parent_path();
    if (!mBestandNaam.empty() &&
        (!mNaamUitNummer || std::filesystem::path(mBestandNaam).parent_path() == folder))
        return {};
    const std::string nieuw = AangifteBestandVan();
    return nieuw == mBestandNaam ? std::string() : nieuw;
}

void CGOM::NaamInHuidigeMap() {
    const std::string nieuw = NaamInHuidigeMapVoor();
    if (nieuw.empty()) return;
    mBestandNaam = nieuw;
    mNaamUitNummer = true;
    WriteHistory();
}

bool CGOM::WriteGOM() {
    return mGOM ? mGOM->Write() : true;
}

void CGOM::WriteError(int code) {
    ModelHost& host = ModelHost::get();
    if (code == CGOMrw::kErrOtherPerson) {
        std::string text = MetBestand(kTekstAnderePersoon, mBestandNaam.c_str());
        if (text.size() >= ModelHost::kMaxMelding) text.resize(ModelHost::kMaxMelding - 1);
        host.CreateMessage(kFout, text.c_str(), nullptr, msg::kStijlStandaard);
        return;
    }
    WriteGOMIOError(host, code);
}

char* CGOM::GetReadError(int code, char* text, const char* file) {
    return ::GetGOMReadError(ModelHost::get(), code, text, file);
}

bool CGOM::CheckAangifte(const char* file, int* error) {
    const std::string given = file ? file : "";
    int code = CGOMrw::kErrNoFile;
    // A name too long for a file name names no file (cutting it would name another).
    if (mGOMrw && given.size() <= kMaxBestandNaam) {
        const std::string kept = mBestandNaam;
        mBestandNaam = given;
        code = mGOMrw->Read(true);
        mBestandNaam = kept;
    }
    if (error) *error = code;
    return code == CGOMrw::kOk;
}

bool CGOM::CheckVorigeAangifte(int* error) {
    int code = CGOMrw::kOk;
    const std::string current = mBestandNaam;
    const bool readable = HasBestandNaam() && CheckAangifte(current.c_str(), &code);
    if (error) *error = code;
    return readable;
}

void CGOM::VergeetOnleesbareVorigeAangifte(int error) {
    ModelHost& host = ModelHost::get();
    char reden[ModelHost::kMaxMelding];
    GetReadError(error, reden, mBestandNaam.c_str());
    const char* inleiding = host.GetMelding(kMeldingVorigeOnleesbaar, nullptr);
    std::string text = std::string(inleiding ? inleiding : "") + "\n\n" + reden;
    if (text.size() >= ModelHost::kMaxMelding) text.resize(ModelHost::kMaxMelding - 1);
    host.CreateMessage(kFout, text.c_str(), nullptr, msg::kStijlStandaard);
    mBestandNaam.clear();
    mNaamUitNummer = false;
    WriteHistory();
}

bool CGOM::IsAangifte(const char* file, char* name, char* number, char* partnerName,
                      char* partnerNumber, int& year, int& productType, char* sendTime,
                      char* partnerSendTime, char* sendType) {
    CGOMrw::DataHeader header;
    if (!AangifteHeader(file, &header)) return false;
    CopyHeader(header, name, number, partnerName, partnerNumber, year, productType, sendTime,
               partnerSendTime, sendType);
    return true;
}

bool CGOM::AangifteHeader(const char* file, CGOMrw::DataHeader* header) {
    if (!file) return false;
    char ext[kMaxFullPath];
    unix_splitpath(file, nullptr, nullptr, nullptr, ext);
    if (!*ext) return false;
    unix_strupr(ext);

    ModelHost& host = ModelHost::get();
    const bool aangifte = std::strcmp(ext, host.AangifteFile().Extension()) == 0;
    const bool voorinvul = std::strcmp(ext, host.VoorinvulFile().Extension()) == 0;
    bool vorigJaar = false;
    ModelFileKind kind;
    for (int i = 1; !vorigJaar && host.FileKind(i, &kind); ++i) {
        vorigJaar = kind.enabled && kind.purpose == 2 && kind.extension &&
                    std::strcmp(ext, kind.extension) == 0;
    }
    if (!aangifte && !voorinvul && !vorigJaar) return false;

    if (voorinvul) {
        const int queued = host.QueuedMessageCount();
        char name[kNaamRuimteHeader] = {};
        char number[kSofiRuimte] = {};
        char partnerName[kNaamRuimteHeader] = {};
        char partnerNumber[kSofiRuimte] = {};
        char sendTime[kTijdstipRuimte] = {};
        char partnerSendTime[kTijdstipRuimte] = {};
        char sendType[2] = {};
        if (host.VoorinvulBestand_GetInfo(file, name, number, partnerName, partnerNumber,
                                          header->year, header->productType, sendTime,
                                          partnerSendTime, sendType)) {
            header->naamAangever = name;
            header->sofiAangever = number;
            header->naamPartner = partnerName;
            header->sofiPartner = partnerNumber;
            header->tijdstipAangever = sendTime;
            header->tijdstipPartner = partnerSendTime;
            header->verzendType = sendType;
            return true;
        }
        host.DropQueuedMessages(queued);
    }
    if (!aangifte && !vorigJaar) return false;
    return mGOMrw && mGOMrw->PeekDataHeader(file, header);
}

// ---------------------------------------------------------------------------------------------
// File names

void CGOM::SetBestandNaam(const char* name) {
    std::string text = name ? name : "";
    ModelHost& host = ModelHost::get();
    if (!text.empty() && !HasDirectoryPart(text.c_str()) &&
        (host.NetwerkVersie() || host.BalieVersie())) {
        const char* dir = host.GetDatDir();
        text = std::string(dir ? dir : "") + text;
    }
    // A name too long for a file name is not kept (cut, it would name another file).
    if (text.size() > kMaxBestandNaam) text.clear();
    mBestandNaam = text;
    mNaamUitNummer = false;
}

void CGOM::SetBestandNaam() {
    char base[kNaamRuimte];
    BuildBestandBaseName(base, sizeof base);
    ModelHost& host = ModelHost::get();
    if (!*base) {
        host.CreateMessage(kFout, kTekstGeenNummer, nullptr, msg::kStijlStandaard);
        return;
    }
    const std::string full = AangifteBestandVan();
    if (full.empty()) {
        WriteGOMIOError(host, CGOMrw::kErrCreate);
        return;
    }
    mBestandNaam = full;
    mNaamUitNummer = true;
    WriteHistory();
}

std::string CGOM::AangifteBestandVan(const char* number) {
    char base[kNaamRuimte];
    BuildBestandBaseName(base, sizeof base, nullptr, number);
    if (!*base) return {};
    ModelHost& host = ModelHost::get();
    char full[kNaamRuimte];
    if (!BuildBestandFullName(full, sizeof full, host.GetDatDir(), base,
                              host.AangifteFile().Extension()))
        return {};
    return full;
}

char* CGOM::BuildBestandBaseName(char* buffer, unsigned size, const char* /*name*/,
                                 const char* number, const char* /*partnerName*/,
                                 const char* /*partnerNumber*/, int /*year*/, int /*productType*/,
                                 const char* /*sendTime*/, const char* /*partnerSendTime*/,
                                 const char* /*sendType*/) {
    if (!buffer || size == 0) return buffer;
    buffer[0] = '\0';
    std::string nummer;
    if (number) {
        nummer = number;
    } else {
        CAangifte* declarant = aangever(0);
        CSoFiNp* sofi = declarant ? declarant->soFi(0) : nullptr;
        if (sofi) nummer = sofi->Nr().Format(nullptr);
    }
    if (!IsNegenCijfers(nummer)) return buffer;
    std::size_t length = std::min<std::size_t>(nummer.size(), size - 1);
    length = std::min(length, kBasisNaamLengte);
    std::memcpy(buffer, nummer.data(), length);
    buffer[length] = '\0';
    return buffer;
}

char* CGOM::BuildBestandFullName(char* buffer, unsigned size, const char* directory,
                                 const char* base, const char* extension) {
    const std::string dir = directory ? directory : "";
    const std::string name = base ? base : "";
    const std::string ext = extension ? extension : "";
    if (!buffer || size == 0 || dir.size() + name.size() + ext.size() > size - 1) return nullptr;
    CopyText(buffer, dir + name + ext);
    return buffer;
}

const char* CGOM::GetBestandNaam() {
    if (!mBestandNaam.empty()) return mBestandNaam.c_str();
    CAangifte* declarant = aangever(0);
    if (declarant && Bool(declarant->Done())) {
        SetBestandNaam();
    } else {
        ReadHistory();
    }
    return mBestandNaam.c_str();
}

// ---------------------------------------------------------------------------------------------
// Opening and starting

bool CGOM::OpenBestaandeAangifte(const char* file, bool& startedNew, bool ask) {
    startedNew = false;
    ModelHost& host = ModelHost::get();
    int error = 0;
    if (!CheckAangifte(file, &error)) {
        if (error == CGOMrw::kErrNoFile) {
            if (!MsgBoxGOMInfo(host,
                               std::array{kMeldingBestandBestaatNiet, kMeldingNieuweAangifte})) {
                return false;
            }
            startedNew = true;
            return OpenNieuweAangifte();
        }
        MsgBoxGOMError(host, error, file);
        return false;
    }

    CGOMrw::DataHeader header;
    if (!AangifteHeader(file, &header) && mGOMrw) {
        // A readable return under another extension: its headers still tell year and product.
        mGOMrw->PeekDataHeader(file, &header);
    }
    const int year = header.year;
    const int productType = header.productType;

    const bool otherYear = year != host.Jaar();
    const bool otherProduct = productType != host.ProgrammaType();
    const bool converted = otherYear || otherProduct;

    // The name the return gets when it is converted: data directory + number + extension.
    char base[kNaamRuimte];
    BuildBestandBaseName(base, sizeof base, header.naamAangever.c_str(),
                         header.sofiAangever.c_str(), header.naamPartner.c_str(),
                         header.sofiPartner.c_str(), year, productType,
                         header.tijdstipAangever.c_str(), header.tijdstipPartner.c_str(),
                         header.verzendType.c_str());
    char full[kNaamRuimte] = {};
    const bool named = *base && BuildBestandFullName(full, sizeof full, host.GetDatDir(), base,
                                                     host.AangifteFile().Extension());
    // A base name that does not fit, or a number that names no file, where the name is needed.
    if ((*base && !named) || (!*base && converted)) {
        MsgBoxGOMError(host, kFoutBestandNaam, file);
        return NietGeopend(file);
    }

    mGegVorigJaar = false;
    bool saveAsNew = false;
    if (converted) {
        mGegVorigJaar = true;
        if (ask) {
            const int first = otherYear && otherProduct ? kMeldingAnderJaarEnProduct
                              : otherProduct            ? kMeldingAnderProduct
                                                        : kMeldingAnderJaar;
            if (!MsgBoxGOMInfo(host, std::array{first, kMeldingOvernemen1, kMeldingOvernemen2})) {
                return NietGeopend(file);
            }
        }
        // The return that has the new name is kept as a copy before anything is read: after
        // Yes it is replaced.
        if (CheckFileExist(full) && !BestaandeAangifteBewaard(host, full)) return NietGeopend(file);
        saveAsNew = true;
    }

    // Another return: the model no longer stands for the file it came from.
    if (mGOMrw) mGOMrw->ForgetFile();
    mUnkept.reset();
    const std::string opened = file ? file : "";
    CreateNewGOM(converted);
    SetBestandNaam(opened.c_str());
    int readError = 0;
    bool result = host.ReadGom(&readError);
    if (!result) {
        MsgBoxGOMError(host, readError, opened.c_str());
        CreateNewGOM(true);
    } else if (saveAsNew) {
        // The opened file stays as it was (or, when it has the new name itself, in its copy);
        // the return lives on under its new name.
        SetBestandNaam(full);
        Write();
    }

    if (result) {
        mOvernemenLetter = 'J';
        bOvernemenDone = EVariant(true);
        if (!saveAsNew && !Bool(ProgrammaEnDataVersiesGelijk())) {
            const char* text = host.GetMelding(kMeldingAndereVersie, nullptr);
            if (host.ShowMessage(kWaarschuwing, text, kStijlOkAnnuleren, nullptr) == kAntwoordOk) {
                host.UncheckMenuTaskDone();
            } else {
                startedNew = true;
                result = host.HostOpenNieuweAangifte();
            }
        }
        WriteHistory();
    }
    host.HostInitMenuTaskDone();
    return result;
}

bool CGOM::NietGeopend(const char* file) {
    // A new return that only bore the declined file's name (the last return of the history) is
    // bound to no file: a later save names it after its number, in the returns folder.
    const bool gekozen = file && mBestandNaam == file;
    if (gekozen && (!mGOMrw || mGOMrw->BoundFile() != mBestandNaam)) {
        mBestandNaam.clear();
        mNaamUitNummer = false;
        WriteHistory();
    }
    return false;
}

bool CGOM::OpenNieuweAangifte() {
    if (mGOMrw) mGOMrw->ForgetFile();
    mUnkept.reset();
    CreateNewGOM(true);
    ModelHost::get().HostInitMenuTaskDone();
    return WriteHistory();
}

bool CGOM::AangifteBestaat() {
    int object = -1;
    int member = -1;
    Query("aangever.soFi.sNr", &object, &member, -1, nullptr);
    if (object < 0 || member < 0) return false;
    if (!CTransaction::HasChanged(object, member, false)) return false;
    const EVariant before = CTransaction::GetLastValue(object, member);
    const EVariant now = Query(object, member, EVariant::NULLVariant, false, nullptr);
    if (!(now != before)) return false;

    const std::string number = now.Format(nullptr);
    const std::string full = AangifteBestandVan(number.c_str());
    // The open return's own file (a number changed within its first eight digits) is no other.
    if (full.empty() || full == mBestandNaam || !CheckFileExist(full.c_str())) return false;
    // Only this year's return of that very number, which opens, stands in the way here: the
    // save asks about anything else (another year's or person's return, a damaged file).
    CGOMrw::DataHeader header;
    ModelHost& host = ModelHost::get();
    if (!mGOMrw || !mGOMrw->PeekDataHeader(full.c_str(), &header) || header.year != host.Jaar() ||
        header.productType != host.ProgrammaType() ||
        (!header.sofiAangever.empty() && header.sofiAangever != number) ||
        !CheckAangifte(full.c_str(), nullptr))
        return false;
    host.CreateMessage(kWaarschuwing, host.GetMelding(kMeldingAangifteBestaat, nullptr), nullptr,
                       kStijlOk);
    return true;
}

// ---------------------------------------------------------------------------------------------
// History

bool CGOM::ReadHistory() {
    ModelHost& host = ModelHost::get();
    const HistoryFile history = History();
    const char* file = history.name.c_str();
    const char* header = history.header.c_str();
    char value[kNaamRuimte];

    if (GetDataItem(file, header, kItemDataPad, value, sizeof value) && *value) {
        // The start reads the history twice (for the folder, then for the new return's name),
        // and a new return reads it again: a folder that is gone is said when it is first taken.
        const char* pad = host.GetInstelbaarPad();
        const bool genomen =
            host.GetInstelbaarPadIndicator() && pad && std::strcmp(pad, value) == 0;
        host.SetInstelbaarPadIndicator(true);
        host.SetInstelbaarPad(value);
        if (!genomen && !CheckFileExist(value)) {
            host.CreateMessage(kWaarschuwing, host.GetMelding(kMeldingDataPadWeg, nullptr), nullptr,
                               kStijlOk);
        }
    }

    bool result = false;
    mNaamUitNummer = false;
    if (!GetDataItem(file, header, kItemBestand, value, sizeof value)) {
        mBestandNaam.clear();
    } else {
        std::string name = value;
        if (!name.empty() && !HasDirectoryPart(value)) {
            const char* dir = host.GetDatDir();
            name = std::string(dir ? dir : "") + name;
        }
        // A name that has come to stand for a folder or a device is kept: the start reports
        // what is in the way (CheckVorigeAangifte, VergeetOnleesbareVorigeAangifte).
        if (name.size() > kMaxBestandNaam) name.clear();
        mBestandNaam = name;
        result = !name.empty() || !*value;
    }

    char letter[2];
    if (GetDataItem(file, header, kItemOvernemen, letter, sizeof letter) && *letter) {
        mOvernemenLetter = letter[0];
    }
    host.HostShowToolbarButtons(1, HasBestandNaam());
    return result;
}

bool CGOM::WriteHistory() {
    ModelHost& host = ModelHost::get();
    const HistoryFile history = History();
    const char* file = history.name.c_str();
    const char* header = history.header.c_str();

    SetDataItem(file, header, kItemBestand, mBestandNaam.c_str());
    if (Bool(bOvernemenDone) && SetDataItem(file, header, kItemOvernemen, "J")) {
        bOvernemenDone = EVariant(false);
    }
    const bool result =
        SetDataItem(file, header, kItemDataPad,
                    host.GetInstelbaarPadIndicator() ? host.GetInstelbaarPad() : "");
    host.HostShowToolbarButtons(1, HasBestandNaam());
    return result;
}

bool CGOM::SetOvernemenDone() {
    mOvernemenLetter = 'J';
    OvernemenDone(EVariant(true), false, false);
    return WriteHistory();
}

bool CGOM::OvernemenEnBestandNaamBijBevestiging(const std::string& nummer) {
    ModelHost& host = ModelHost::get();
    const char oudeLetter = mOvernemenLetter;
    mOvernemenLetter = 'J';
    OvernemenDone(EVariant(true), false, false);
    bool genoemd = false;
    const std::string oudeNaam = mBestandNaam;
    const bool oudUitNummer = mNaamUitNummer;
    if (!IsNegenCijfers(nummer) || !VoldoetAanElfProef(nummer)) {
        host.CreateMessage(kFout, kTekstGeenNummer, nullptr, msg::kStijlStandaard);
    } else if (const std::string full = AangifteBestandVan(nummer.c_str()); full.empty()) {
        WriteGOMIOError(host, CGOMrw::kErrCreate);
    } else {
        mBestandNaam = full;
        mNaamUitNummer = true;
        genoemd = true;
    }
    CGOM* self = this;
    CTransaction::AtEnd([self, oudeNaam, oudUitNummer, oudeLetter](bool kept) {
        if (CGOM::getGOM() != self) return;  // the model was replaced meanwhile
        if (kept) {
            // A commit gives transient members their old value: the mark is set again.
            self->OvernemenDone(EVariant(true), false, false);
            self->WriteHistory();
            return;
        }
        self->mBestandNaam = oudeNaam;
        self->mNaamUitNummer = oudUitNummer;
        self->mOvernemenLetter = oudeLetter;
    });
    return genoemd;
}

bool CGOM::GetDataItem(const char* file, const char* header, int item, char* value, int maximum) {
    return mGOMrw && mGOMrw->ReadDataItem(file, header, item, value, maximum);
}

bool CGOM::SetDataItem(const char* file, const char* header, int item, const char* value) {
    return mGOMrw && mGOMrw->WriteDataItem(file, header, item, value);
}
