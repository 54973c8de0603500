/*
 * Holds the application's identity, directories, file kinds, resource archives and message texts,
 * and answers the model runtime as its host. Create builds the object through the registered maker
 * and then sets it up in a fixed order: directories first, then the message archive, the history
 * and the data directory. Later paths are built from earlier ones, so that order matters. Message
 * texts and tax-year parameters are loaded on first request. Delete takes everything down again
 * through the single static instance pointer.
 */
#include "engine/appl/Appl.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/appl/ApplMaker.h"
#include "engine/messages/MessageStack.h"
#include "platform/api/DesktopServices.h"
#include "platform/api/DisplaySettings.h"
#include "runtime/model/GOM.h"
#include "runtime/text/Messages.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/Valuta.h"

const char* const defKORVANDELDIR = "Korvandel";
const char* const defKORVANDELAPPDIR = ".Korvandel";
const char* const defDOCUMENTDIR = "Documents";
// Filled in by SetResDir; the order of its arguments must follow this mask.
const char* const defRESOURCEDIRMASK = "%s..%cshare%c%s%c%s%c";

CAppl* CAppl::mspAppl = nullptr;

namespace {

constexpr char kSeparator = '/';

// The four-character edition codes of the editions that behave differently.
constexpr const char* kNetwerkEditie = "NETW";
constexpr const char* kTestEditie = "TEST";
constexpr const char* kOntwikkelEditie = "ONTW";
// The product types of the personal-domain products (two letters, the first in the high byte).
constexpr int kPersoonlijkDomeinTypes[] = {('P' << 8) | 'D', ('P' << 8) | 'A', ('P' << 8) | 'Z'};

constexpr const char* kDocumentMapFout = "Document map kon niet aangemaakt worden";
constexpr const char* kPadTeLang =
    "Het pad waar de applicatie data bestanden worden geplaatst is te lang.\n\n";
constexpr const char* kPadTeLangTitel = "Pad te lang!";
constexpr const char* kMeldingenLaden = "Kon meldingen niet laden.";

// An application-data path of this length or more is refused.
constexpr size_t kMaxAppDatPath = 4071;

// Folders that will hold returns and the history file are for the user alone: the returns
// carry citizen service numbers.
constexpr mode_t kPrivateDirMode = 0700;

// Set while the message texts are being loaded, against a nested load.
short gLoadingMeldingen = 0;

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An empty path stays empty, so that it does not turn into the root directory.
std::string WithSeparator(std::string path) {
    if (!path.empty() && path.back() != kSeparator) path += kSeparator;
    return path;
}

// The user's home directory: $HOME, else the password database.
std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid())) {
        if (entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    }
    return "/";
}

// Creates the directory (not its parents) when it does not exist.
bool MakeDir(const std::string& path) {
    if (IsDirectory(path)) return true;
    // EEXIST is accepted when the path is a directory by now, which covers another process making
    // it between the test and mkdir.
    return ::mkdir(path.c_str(), kPrivateDirMode) == 0 || (errno == EEXIST && IsDirectory(path));
}

// Creates the directory and any missing parents.
bool MakeDirs(const std::string& path) {
    if (path.empty() || IsDirectory(path)) return true;
    // The search starts at 1 to step over the leading slash. For "/home/u/.Korvandel" it makes
    // "/home" and "/home/u" when missing, and the last line makes the full path.
    for (size_t at = path.find(kSeparator, 1); at != std::string::npos;
         at = path.find(kSeparator, at + 1)) {
        const std::string parent = path.substr(0, at);
        if (!parent.empty() && !MakeDir(parent)) return false;
    }
    return MakeDir(path);
}

// The callers pass the folder that failed as the title, so the user sees which one it was.
void QueueError(const char* text, const std::string& title) {
    MessageStack::CreateMessage(eMsgError, text, nullptr, eMsgStyleOk, title.c_str(), 0);
}

// Lower-case product code followed by the year.
std::string ProductFolder(const char* code, int year, bool padded) {
    // Code "PD" with year 2012 gives "pd2012". Padding makes a difference only for years below
    // 1000.
    std::string folder = code ? code : "";
    for (char& c : folder)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char digits[16];
    std::snprintf(digits, sizeof digits, padded ? "%04d" : "%d", year);
    return folder + digits;
}

// Copies text into buffer, cut to size - 1 characters.
void CopyCut(char* buffer, unsigned size, const std::string& text) {
    // A zero size would make size - 1 wrap around, so it is refused here.
    if (!buffer || size == 0) return;
    const size_t length = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The folder exists and holds a file whose name ends with extension.
bool HoldsFileOf(const char* folder, const char* extension) {
    if (!IsDirectory(folder)) return false;
    const std::string pattern = WithSeparator(folder) + "*" + (extension ? extension : "");
    find_t info;
    DIR* dir = nullptr;
    const bool found = unix_findfirst(pattern.c_str(), &info, &dir) == 0;
    // The search can leave its directory handle open whether or not it found a file, so it is
    // closed here in both cases.
    if (dir) ::closedir(dir);
    return found;
}

}  // namespace

// Registering in the constructor means that getAppl and ModelHost::get already work while the
// derived class is still being set up.
CAppl::CAppl() : mSignature(__DATE__ " " __TIME__) {
    mspAppl = this;
    ModelHost::install(this);
}

// Both registrations are withdrawn only if they still name this object, so that a newer instance
// is not unhooked. This comes before the message texts and parameters are released.
CAppl::~CAppl() {
    if (mspAppl == this) mspAppl = nullptr;
    if (&ModelHost::get() == this) ModelHost::install(nullptr);
    mMeldingen.reset();
    mValuta.reset();
}

namespace {
ApplMaker gApplMaker = nullptr;
}  // namespace

// Must be called before CAppl::Create, which fails without a maker.
void SetApplMaker(ApplMaker maker) {
    gApplMaker = maker;
}

// A false return leaves the half-built object registered as the instance, because its constructor
// did that; Delete releases it.
bool CAppl::Create(const char* binDir) {
    CAppl* appl = gApplMaker ? gApplMaker() : nullptr;
    if (!appl) return false;
    appl->CreateGOM();
    appl->SetBinDir(binDir);
    // Needs the program directory set just before, and gives the repository the base directory
    // from which the message archive is opened next.
    appl->SetResDir();
    if (!appl->CheckMeldingFile()) return false;
    appl->SetHulpFile();
    appl->ReadHistoryGom();
    if (!appl->SetDatDir(nullptr)) return false;
    CTextReplacer::Create();
    return true;
}

// The text replacer and the message stack go first, while the application object still exists.
void CAppl::Delete() {
    CTextReplacer::Delete();
    MessageStack::Delete();
    delete mspAppl;
    mspAppl = nullptr;
}

void CAppl::SetVersie(int major, int minor, int build, int revision) {
    mMajor = major;
    mMinor = minor;
    mBuild = build;
    mRevision = revision;
}

bool CAppl::NetwerkVersie() const {
    return !mLeverancierCode.empty() && mLeverancierCode == kNetwerkEditie;
}

bool CAppl::TestVersie() const {
    return !mLeverancierCode.empty() && mLeverancierCode == kTestEditie;
}

bool CAppl::OntwikkelVersie() const {
    return !mLeverancierCode.empty() && mLeverancierCode == kOntwikkelEditie;
}

// Compares the two packed letters: 'P' is 0x50 and 'D' is 0x44, so the type for PD is 0x5044.
bool CAppl::PersoonlijkDomeinVersie() const {
    for (int type : kPersoonlijkDomeinTypes)
        if (mProgramType == type) return true;
    return false;
}

// ---- Directories ----

void CAppl::SetBinDir(const char* dir) {
    mBinDir = WithSeparator(dir ? dir : "");
    // A null or empty directory becomes the root, so the value ends with a separator in every
    // case.
    if (mBinDir.empty()) mBinDir = std::string(1, kSeparator);
}

void CAppl::SetResDir() {
    const std::string product = ProductFolder(mCode.c_str(), mYear, true);
    // The first call only measures the length; the second writes into a buffer of that size plus
    // one for the terminator. With program directory "/opt/v/bin/", code "PD" and year 2012 the
    // result is "/opt/v/bin/../share/Korvandel/pd2012/".
    const int length =
        std::snprintf(nullptr, 0, defRESOURCEDIRMASK, mBinDir.c_str(), kSeparator, kSeparator,
                      defKORVANDELDIR, kSeparator, product.c_str(), kSeparator);
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 0) + 1);
    std::snprintf(buffer.data(), buffer.size(), defRESOURCEDIRMASK, mBinDir.c_str(), kSeparator,
                  kSeparator, defKORVANDELDIR, kSeparator, product.c_str(), kSeparator);
    mResDir = buffer.data();
    mRepository.SetBaseDirectory(mResDir.c_str());
}

bool CAppl::SetDatDir(const char* path) {
    std::string dir;
    if (mInstelbaarPadIndicator) {
        // The user's folder is taken as given: it is neither created nor tested here. If it is
        // empty the data directory becomes empty too, and the result is false.
        dir = WithSeparator(path ? path : mInstelbaarPad);
    } else {
        const std::string home = HomeDir();
        const std::string documents = WithSeparator(home) + defDOCUMENTDIR;
        // Documents is used only when it already exists; it is not created.
        dir = IsDirectory(documents) ? documents : home;

        dir = WithSeparator(dir) + defKORVANDELDIR;
        // MakeDir makes one level at a time, so the maker's folder has to exist before the product
        // folder inside it.
        if (!MakeDir(dir)) {
            QueueError(kDocumentMapFout, dir);
            return false;
        }
        dir = WithSeparator(dir) + ProductFolder(mCode.c_str(), mYear, false);
        if (!MakeDir(dir)) {
            QueueError(kDocumentMapFout, dir);
            return false;
        }
        dir = WithSeparator(dir);
    }
    // Reached only when the folders are in place; after a failure above, the earlier data
    // directory is kept.
    mDatDir = dir;
    return !mDatDir.empty();
}

bool CAppl::SetAppDatDir() {
    const std::string dir = WithSeparator(WithSeparator(HomeDir()) + defKORVANDELAPPDIR);
    // Tested before anything is created, so a refused path leaves no folders behind and the member
    // unchanged.
    if (dir.size() >= kMaxAppDatPath) {
        MessageStack::CreateMessage(eMsgError, (std::string(kPadTeLang) + dir).c_str(), nullptr,
                                    eMsgStyleOk, kPadTeLangTitel, 0);
        return false;
    }
    // The trailing separator is cut off, so that the last folder is made as the path itself and
    // not as one of its parents.
    if (!MakeDirs(dir.substr(0, dir.size() - 1))) QueueError(kDocumentMapFout, dir);
    mAppDatDir = dir;
    return !mAppDatDir.empty();
}

const char* CAppl::GetAppDatDir() {
    // An empty member means not set up yet, so a refused path is tried again at the next call.
    if (mAppDatDir.empty()) SetAppDatDir();
    return mAppDatDir.c_str();
}

bool CAppl::SetInstelbaarPad(const char* path) {
    mInstelbaarPad = path ? path : "";
    // The new folder takes effect only while the indicator is on; otherwise the default folder is
    // worked out again. Set the indicator before calling this.
    return SetDatDir(nullptr);
}

// Access is tested with the real user id, as access() does, and not by writing a trial file.
bool CAppl::DirHeeftLeesSchrijfRechten(const char* dir) {
    if (!dir || !IsDirectory(dir)) return false;
    if (::access(dir, R_OK) != 0) return false;
    return IsDirectory(dir) && ::access(dir, W_OK) == 0;
}

// ---- File kinds ----

void CAppl::SetFileHeader(int index, const char* header, const char* extension,
                          const char* description, int productType, int year, bool enabled,
                          uint32_t purpose) {
    // The last element of mHeaders lies outside this range and so keeps its null extension, which
    // ends the loops over the table.
    if (index < 0 || index >= kMaxHeaders) return;
    std::string* texts = mHeaderTexts[index];
    FileHeader& entry = mHeaders[index];
    texts[0] = header ? header : "";
    texts[1] = extension ? extension : "";
    texts[2] = description ? description : "";
    // The entry points into the strings of mHeaderTexts, which live as long as this object. A null
    // argument stays null and is not turned into an empty text, because a null extension marks the
    // end of the table.
    entry.header = header ? texts[0].c_str() : nullptr;
    entry.extension = extension ? texts[1].c_str() : nullptr;
    entry.description = description ? texts[2].c_str() : nullptr;
    entry.productType = productType;
    entry.year = year;
    entry.enabled = enabled;
    entry.purpose = purpose;
}

void CAppl::SetHeader(uint32_t mask) {
    for (FileHeader* entry = mHeaders; entry->extension; ++entry) {
        // With mask 3, an entry with purpose 2 is enabled and one with purpose 4 is disabled.
        entry->enabled = (entry->purpose & mask) != 0;
    }
}

void CAppl::AllHeadersValid() {
    for (FileHeader* entry = mHeaders; entry->extension; ++entry)
        entry->enabled = true;
}

FileHeader* CAppl::GetHeader(uint32_t purpose) {
    if (purpose != eFilePurposeNone) {
        for (FileHeader* entry = mHeaders; entry->extension; ++entry) {
            // The whole value must match, unlike the shared-bit test in SetHeader: asking for 1
            // does not find an entry with purpose 3.
            if (entry->purpose == purpose) return entry;
        }
    }
    // The result is not null, but in an empty table it is the end entry, whose extension is null.
    return mHeaders;
}

// ---- Resource archives ----

bool CAppl::OpenRepos() {
    return mRepository.OpenArchRepos();
}

bool CAppl::OpenMeldingRepos() {
    return mRepository.OpenMelding();
}

char* CAppl::GetReposStream(const char* name, const char* type, long* size) {
    return mRepository.Get(name, type, size);
}

void CAppl::FreeReposBuffer(const char* type) {
    mRepository.FreeBuffer(type);
}

bool CAppl::ExistsInRepos(const char* name, const char* type) {
    return mRepository.Exists(name, type);
}

// ---- Installation checks ----

bool CAppl::CheckMeldingFile() {
    // The file record is tested first, so opening is not tried for a missing archive.
    return MeldingFile().Exists() && mRepository.OpenMelding();
}

bool CAppl::CheckFiles() {
    for (CFileVersion* record :
         {&mResourceFile, &mInfoFile, &mPrintFrameFile, &mValutaFile, &mSchermFile, &mHulpFile}) {
        // Stops at the first missing file, before the application class's own check runs.
        if (!record->Exists()) return false;
    }
    char missing[kMaxFullPath] = {};
    return CheckApplSpecificFiles(missing);
}

bool CAppl::ResourceCheck() {
    if (!CheckFiles() || !OpenRepos()) return false;
    // Called for its effect and not its answer: the first request loads all message texts, which
    // needs the archives open.
    GetMelding(1500, nullptr);
    return true;
}

// ---- Last year's returns ----

bool CAppl::GetDataItem(const char* file, const char* header, int item, char* value, int maximum) {
    // Emptied first, so that the caller finds an empty text when there is no model root yet.
    if (value && maximum > 0) value[0] = '\0';
    CGOM* root = CGOM::getGOM();
    return root && root->GetDataItem(file, header, item, value, maximum);
}

// Tries three places in turn and takes the first that holds a file with the entry's extension. The
// buffer is overwritten by each candidate, so its content counts only when the result is true.
bool CAppl::GetDirectoryAangifteVorigJaar(char* buffer, unsigned size, int kind) {
    if (kind < 0 || kind >= kMaxHeaders) return false;
    const FileHeader& entry = mHeaders[kind];
    if (!entry.description || !*entry.description) return false;

    CPrevApplicationDataFileVersion data(entry.productType, entry.year);
    const std::string file = data.FullName();
    const std::string header = data.Header();

    auto accept = [&](const std::string& candidate) {
        CopyCut(buffer, size, candidate);
        // The test runs on the copy in the buffer, so a path that was cut to fit is judged as the
        // caller will receive it.
        return buffer && HoldsFileOf(buffer, entry.extension);
    };

    std::vector<char> item(kMaxFullPath, '\0');
    // The data folder recorded in that program's data file.
    if (GetDataItem(file.c_str(), header.c_str(), 4, item.data(), kMaxFullPath) && item[0] &&
        accept(item.data())) {
        return true;
    }
    // The folder of the last return it opened.
    if (GetDataItem(file.c_str(), header.c_str(), 2, item.data(), kMaxFullPath) && item[0]) {
        std::string folder = item.data();
        const size_t slash = folder.find_last_of(kSeparator);
        // Keeps the part up to and including the last slash: "/data/pd2011/a.ext" gives
        // "/data/pd2011/". A name without a slash gives an empty folder, which is skipped.
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
        if (!folder.empty() && IsDirectory(folder) && accept(folder)) return true;
    }
    // That program's default data folder: this program's data directory less its last two
    // folders, then the maker's folder and the entry's product code and year.
    std::string base = mDatDir;
    // Each round drops the trailing separators and then the last folder:
    // "/home/u/Documents/Korvandel/pd2012/" becomes "/home/u/Documents/Korvandel/" and then
    // "/home/u/Documents/".
    for (int i = 0; i < 2; ++i) {
        while (!base.empty() && base.back() == kSeparator)
            base.pop_back();
        const size_t slash = base.find_last_of(kSeparator);
        base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    }
    // Unpacks the two letters, high byte first: 0x5044 gives "PD", which with year 2011 leads to
    // the folder "pd2011/".
    const char code[3] = {static_cast<char>((entry.productType >> 8) & 0xFF),
                          static_cast<char>(entry.productType & 0xFF), '\0'};
    const std::string folder = WithSeparator(WithSeparator(base) + defKORVANDELDIR) +
                               ProductFolder(code, entry.year, false) + kSeparator;
    return accept(folder);
}

bool CAppl::HeeftGegVorigJaar() const {
    const CGOM* root = CGOM::getGOM();
    return root && root->HeeftGegVorigJaar();
}

bool CAppl::GegevensOvergenomen() const {
    const CGOM* root = CGOM::getGOM();
    // Without a model root nothing counts as taken over.
    return root && root->ReedsOvergenomen() == 'J';
}

bool CAppl::AangiftesVorigJaarAanwezig() {
    if (!mHeaders[0].extension) return false;
    std::vector<char> buffer(kMaxFullPath, '\0');
    // Starts at 1 because entry 0 is not searched for last year's returns; an empty table was
    // ruled out above.
    for (int kind = 1; kind < kMaxHeaders && mHeaders[kind].extension; ++kind) {
        const FileHeader& entry = mHeaders[kind];
        if (!entry.enabled || entry.productType == 0) continue;
        if (GetDirectoryAangifteVorigJaar(buffer.data(), kMaxFullPath - 1, kind)) return true;
    }
    return false;
}

// ---- Send deadline and version ----

bool CAppl::VerzendtermijnVerstreken() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const int year = today.tm_year + 1900;
    int day = 0, month = 0, deadlineYear = 0;
    if (!mVerzendDatum.empty() &&
        std::sscanf(mVerzendDatum.c_str(), "%2d%2d%4d", &day, &month, &deadlineYear) == 3) {
        // Year, month and day are packed into one number so that a single comparison orders dates.
        // Deadline "01042013" gives 20130401: on 1 April 2013 the term has not passed, on 2 April
        // (20130402) it has.
        const long todayKey = year * 10000L + (today.tm_mon + 1) * 100L + today.tm_mday;
        return todayKey > deadlineYear * 10000L + month * 100L + day;
    }
    // Without a readable date the whole last year still counts: tax year 2012 with a term of 5
    // runs through 2017 and has passed from 2018.
    return year > UitersteVerzendJaar();
}

char* CAppl::GetVersionInfoString(char* buffer, int size) {
    if (!buffer || size <= 0) return buffer;
    char platform[128] = "";
    if (DesktopServices* factory = DesktopServices::Get()) {
        // Without desktop services the platform text stays empty and the rest is still written.
        factory->PlatformVersionInfoString(platform, sizeof platform);
        platform[sizeof platform - 1] = '\0';
    }
    const char* publisher = GetMelding(1820, nullptr);
    std::snprintf(buffer, static_cast<size_t>(size),
                  "%s (Versie %d.%d Productcode %.2s%04i-%d.%d.%d.%d-%.4s)\n%s%s%s%s\n\n%s\n%s",
                  mTitle.c_str(), mMajor, mMinor, mCode.c_str(), mYear, mMajor, mMinor, mBuild,
                  mRevision, mLeverancierCode.c_str(), "", "", "", "", platform, publisher);
    return buffer;
}

// ---- Messages ----

const char* CAppl::GetMelding(int number, bool* found) {
    if (!mMeldingen) {
        // The member is assigned only after the loader is built, so a request made during loading
        // still finds it null. The flag answers that request with a fixed text and prevents
        // endless recursion.
        if (gLoadingMeldingen) {
            if (found) *found = false;
            return kMeldingenLaden;
        }
        gLoadingMeldingen = 1;
        mMeldingen = std::make_unique<Meldingen>();
        gLoadingMeldingen = 0;
    }
    return mMeldingen->GetMelding(number, found);
}

// This shows the message and returns the reply, whereas the two methods after it put theirs on the
// stack.
int CAppl::ShowMessage(int severity, const char* text, int style, const char* title) {
    return MessageStack::ShowMessage(static_cast<eMsgSeverity>(severity), text, nullptr,
                                     static_cast<eMsgStyle>(style), title, 0);
}

void CAppl::CreateMessage(int severity, const char* text, BaseController* focus, int style) {
    MessageStack::CreateMessage(static_cast<eMsgSeverity>(severity), text, focus,
                                static_cast<eMsgStyle>(style), nullptr, 0);
}

void CAppl::CreateMessageWithTitle(int severity, const char* text, int style, const char* title) {
    MessageStack::CreateMessage(static_cast<eMsgSeverity>(severity), text, nullptr,
                                static_cast<eMsgStyle>(style), title, 0);
}

int CAppl::QueuedMessageCount() const {
    return MessageStack::getMessageCount();
}

int CAppl::QueuedMessageSeverity() const {
    return MessageStack::getSeverity();
}

void CAppl::DropQueuedMessages(int keep) {
    // Pops until keep messages remain; the second test ends the loop if the stack has nothing more
    // to give.
    while (MessageStack::getMessageCount() > keep && MessageStack::Pop()) {
    }
}

bool CAppl::FileKind(int index, ModelFileKind* kind) {
    if (index < 0 || index > kMaxHeaders) return false;
    // Entries behind the end of the table are refused even if they were filled in, in line with
    // the other loops over the table.
    for (int i = 0; i < index; ++i) {
        if (!mHeaders[i].extension) return false;
    }
    const FileHeader& entry = mHeaders[index];
    if (!entry.extension) return false;
    if (kind) {
        // The texts are passed as pointers into this object, so they change when SetFileHeader
        // refills the entry.
        kind->header = entry.header;
        kind->extension = entry.extension;
        kind->productType = entry.productType;
        kind->year = entry.year;
        kind->enabled = entry.enabled;
        kind->purpose = entry.purpose;
    }
    return true;
}

namespace {
DisplaySettings* PlatformDisplay() {
    return DisplaySettings::Get();
}
}  // namespace

bool CAppl::UseRescaling() {
    // This and the five methods below use the platform's display settings when there are any, and
    // otherwise fall back on the model host's own implementation.
    return PlatformDisplay() ? PlatformDisplay()->UseRescaling() : ModelHost::UseRescaling();
}
bool CAppl::SetRescaling(bool on) {
    return PlatformDisplay() ? PlatformDisplay()->SetRescaling(on) : ModelHost::SetRescaling(on);
}
bool CAppl::UseSystemColors() {
    return PlatformDisplay() ? PlatformDisplay()->UseSystemColors() : ModelHost::UseSystemColors();
}
bool CAppl::SetSystemColors(bool on) {
    return PlatformDisplay() ? PlatformDisplay()->SetSystemColors(on)
                             : ModelHost::SetSystemColors(on);
}
bool CAppl::UseTooltipInfo() {
    return PlatformDisplay() ? PlatformDisplay()->UseTooltipInfo() : ModelHost::UseTooltipInfo();
}
bool CAppl::SetTooltipInfo(bool on) {
    return PlatformDisplay() ? PlatformDisplay()->SetTooltipInfo(on)
                             : ModelHost::SetTooltipInfo(on);
}

// ---- Tax-year parameters ----

ValutaClass* CAppl::GetValuta() {
    if (!mValuta) {
        mValuta = std::make_unique<ValutaClass>();
        // A failed read discards the object, so the caller gets null and the next call reads the
        // file again.
        if (!mValuta->Read()) mValuta.reset();
    }
    return mValuta.get();
}

// Pointers handed out by GetValuta are invalid after this; the next call there reads the
// parameters anew.
void CAppl::DeleteValuta() {
    mValuta.reset();
}
