#include "ModelHost.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "Cache.h"
#include "Component.h"
#include "EVariant.h"
#include "FileVersion.h"
#include "GOM.h"
#include "MessageKinds.h"
#include "Messages.h"
#include "TextReplacer.h"

namespace {

class DefaultHost final : public ModelHost {
public:
    int Jaar() const override { return 2012; }
};

DefaultHost gDefaultHost;
ModelHost* gHost = nullptr;

}  // namespace

int ModelHost::ProgrammaType() const {
    return ('Z' << 8) | 'Q';
}

const char* ModelHost::ProgrammaCode() const {
    return "ZQ";
}

const char* ModelHost::GetBinDir() const {
    return "";
}

const char* ModelHost::GetResDir() const {
    return "";
}

const char* ModelHost::GetDatDir() const {
    return "";
}

const char* ModelHost::GetAppDatDir() {
    return "";
}

char* ModelHost::GetReposStream(const char* /*name*/, const char* /*type*/, long* size) {
    if (size) *size = 0;
    return nullptr;
}

void ModelHost::FreeReposBuffer(const char* /*type*/) {}

const char* ModelHost::GetMelding(int /*number*/, bool* found) {
    if (found) *found = false;
    return "Foutmelding(of ~bestand) niet gevonden.";
}

int ModelHost::ShowMessage(int /*severity*/, const char* text, int /*style*/, const char* title) {
    std::fprintf(stderr, "%s\n%s\n", title ? title : "", text ? text : "");
    std::fflush(stderr);
    return 1;
}

void ModelHost::CreateMessage(int /*severity*/, const char* /*text*/, BaseController* /*focus*/,
                              int /*style*/) {}

bool ModelHost::HostDoNotifyUsers(int /*object*/, int /*member*/) {
    return true;
}

bool ModelHost::SupportsVoorinvullen() const {
    return false;
}

EVariant ModelHost::HostQuerySet(int object, int member, const EVariant& value, bool raw,
                                 bool* changed) {
    return CGOM::Query(object, member, value, raw, changed);
}

bool ModelHost::HostAcceptValue(bool set, bool arg) {
    return set ? true : arg;
}

bool ModelHost::HostDirHeeftLeesSchrijfRechten(const char* dir) {
    struct stat info {};
    return dir && ::stat(dir, &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(dir, R_OK | W_OK) == 0;
}

const char* ModelHost::SchermNummer() const {
    return "";
}

bool ModelHost::IsSelectedPartner() const {
    return false;
}

bool ModelHost::GetInstelbaarPadIndicator() const {
    return false;
}

const char* ModelHost::GetInstelbaarPad() const {
    return "";
}

namespace {

// The message numbers of the read and write errors of the return data file.
int ReadErrorMelding(int kind) {
    switch (kind) {
        case 1:
        case 7:
            return 2000;
        case 2:
            return 2003;
        case 3:
            return 2030;
        case 8:
            return 2010;
        case 14:
            return 2031;
        default:
            return 2004;
    }
}

int WriteErrorMelding(int kind) {
    switch (kind) {
        case 10:
            return 2016;
        case 11:
            return 2040;
        default:
            return 2002;
    }
}

// The given file name, else the model root's current one.
const char* FileOrCurrent(const char* file) {
    if (file && *file) return file;
    const CGOM* gom = CGOM::getGOM();
    return gom ? gom->CurrentFileName() : "";
}

// The text of a message with the file name in place of its first "%s".
std::string FileMelding(ModelHost& host, int number, const char* file) {
    return FormatMeldingText(host.GetMelding(number, nullptr), FileOrCurrent(file));
}

// Per message of MsgBoxGOMInfo, the room its text may take.
constexpr std::size_t kInfoRoomPerMelding = 400;

}  // namespace

char* ModelHost::GetGOMReadError(int kind, char* buffer, const char* file, unsigned size) {
    if (!buffer || size == 0) return buffer;
    const std::string text = FileMelding(*this, ReadErrorMelding(kind), file);
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

void ModelHost::MsgBoxGOMError(int kind, const char* file) {
    char buffer[kMaxMelding];
    CreateMessage(msg::kFout, GetGOMReadError(kind, buffer, file, sizeof buffer), nullptr,
                  msg::kStijlStandaard);
}

void ModelHost::WriteGOMIOError(int kind) {
    std::string text = FileMelding(*this, WriteErrorMelding(kind), nullptr);
    if (text.size() >= kMaxMelding) text.resize(kMaxMelding - 1);
    CreateMessage(msg::kFout, text.c_str(), nullptr, msg::kStijlStandaard);
}

bool ModelHost::MsgBoxGOMInfo(int count, ...) {
    const std::size_t room =
        (count > 0 ? static_cast<std::size_t>(count) + 1 : 1) * kInfoRoomPerMelding;
    std::string text;
    std::va_list numbers;
    va_start(numbers, count);
    for (int i = 0; i < count; ++i) {
        const int number = va_arg(numbers, int);
        if (number == 0) continue;
        const char* part = GetMelding(number, nullptr);
        if (part) text += part;
    }
    va_end(numbers);
    if (text.size() > room) text.resize(room);
    return ShowMessage(msg::kWaarschuwing, text.c_str(), msg::kStijlJaNee, nullptr) ==
           msg::kAntwoordJa;
}

const char* ModelHost::Signature() const {
    return __DATE__ " " __TIME__;
}

CFileVersion& ModelHost::AangifteFile() {
    static CDatFileVersion record("", "", "ZQD", "Aangifte");
    return record;
}

CFileVersion& ModelHost::VoorinvulFile() {
    static CDatFileVersion record("", "", "ZQV2012", "Aangifte");
    return record;
}

CFileVersion& ModelHost::ProgrammaDataFile() {
    static CApplicationDataFileVersion record("", "", "DAT", "Programmadata");
    return record;
}

bool ModelHost::FileKind(int index, ModelFileKind* kind) {
    if (index != 0 || !kind) return false;
    CFileVersion& record = AangifteFile();
    kind->header = record.Header();
    kind->extension = record.Extension();
    kind->productType = ProgrammaType();
    kind->year = Jaar();
    kind->enabled = true;
    kind->purpose = 1;
    return true;
}

bool ModelHost::NetwerkVersie() const {
    return false;
}

bool ModelHost::BalieVersie() {
    return false;
}

bool ModelHost::SetInstelbaarPad(const char* /*path*/) {
    return false;
}

void ModelHost::SetInstelbaarPadIndicator(bool /*on*/) {}

void ModelHost::HostShowToolbarButtons(int /*kind*/, bool /*show*/) {}

void ModelHost::HostInitMenuTaskDone() {}

void ModelHost::UncheckMenuTaskDone() {}

bool ModelHost::HostOpenNieuweAangifte() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->OpenNieuweAangifte();
}

bool ModelHost::HostOpenBestaandeAangifte(const char* file, bool ask) {
    CGOM* gom = CGOM::getGOM();
    bool startedNew = false;
    return gom && gom->OpenBestaandeAangifte(file, startedNew, ask);
}

int ModelHost::HostImportVoorinvulGegevens(const char* file) {
    CGOM* gom = CGOM::getGOM();
    if (!gom || !SupportsVoorinvullen()) return 0;
    return gom->ImportVoorinvulGegevens(file);
}

bool ModelHost::ReadGom(int* error) {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->Read(error);
}

bool ModelHost::VoorinvulBestand_GetInfo(const char* file, char* name, char* number,
                                         char* partnerName, char* partnerNumber, int& year,
                                         int& productType, char* sendTime, char* partnerSendTime,
                                         char* sendType) {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->VIB_GetInfo(file, name, number, partnerName, partnerNumber, year,
                                   productType, sendTime, partnerSendTime, sendType);
}

int ModelHost::QueuedMessageCount() const {
    return 0;
}

void ModelHost::DropQueuedMessages(int /*keep*/) {}

const char* ModelHost::ProgrammaTitel() const {
    return "";
}

const char* ModelHost::VerzendDatum() const {
    return "";
}

int ModelHost::UitersteVerzendJaar() const {
    return Jaar();
}

const char* ModelHost::GetDocumentCode() {
    return "";
}

const char* ModelHost::GetCurrencySymbolString() {
    return "\x80";
}

void ModelHost::AdjustTextWidth(std::string& text, int width) {
    const std::size_t cells = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (text.size() <= 3 || text.size() <= cells || cells <= 3) return;
    text.resize(cells - 3);
    text += "...";
}

std::string ModelHost::GetReferenceText(const char* path, char* letter, std::string* currency,
                                        char* printChar) {
    int object = -1;
    int member = -1;
    if (path && *path) CGOM::Query(path, &object, &member, -1, nullptr);
    const EVariant value = CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr);
    return CTextReplacer::ReferenceValueText(value, letter, currency, printChar);
}

int ModelHost::MajorVersie() const {
    return 0;
}

int ModelHost::MinorVersie() const {
    return 0;
}

bool ModelHost::IsDranvikVersion() const {
    return false;
}

bool ModelHost::VerzendtermijnVerstreken() {
    return false;
}

void ModelHost::ResetVerzendFlags() {}

void ModelHost::CreateMessageWithTitle(int severity, const char* text, int style,
                                       const char* /*title*/) {
    CreateMessage(severity, text, nullptr, style);
}

bool ModelHost::UseRescaling() {
    return false;
}

bool ModelHost::SetRescaling(bool on) {
    return on;
}

bool ModelHost::UseSystemColors() {
    return false;
}

bool ModelHost::SetSystemColors(bool on) {
    return on;
}

bool ModelHost::UseTooltipInfo() {
    return false;
}

bool ModelHost::SetTooltipInfo(bool on) {
    return on;
}

bool ModelHost::WriteHistoryGom() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->WriteHistory();
}

void ModelHost::HostOpenDirectoryDialog(const char* /*dir*/) {}

const char* ModelHost::HostGetDirectoryDialogKeuze() {
    return nullptr;
}

void ModelHost::HostStopDirectoryDialog() {}

ModelHost& ModelHost::get() {
    return gHost ? *gHost : gDefaultHost;
}

void ModelHost::install(ModelHost* host) {
    gHost = host;
}
