/*
 * Gives the answers the runtime works with when no application object replaces them: fixed values,
 * empty strings, refusals and calls that do nothing. The runtime obtains its host through get(),
 * and a virtual call then lands either in the installed host or in one of these bodies, so a host
 * overrides just what it can really offer. Some defaults call other virtuals of the same object,
 * so overriding one can change the result of another. The installed host pointer and the list of
 * message listeners are shared by the whole process, and the listeners stay registered when the
 * host changes.
 */
#include "runtime/model/ModelHost.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <vector>

#include "runtime/files/FileVersion.h"
#include "runtime/model/Component.h"
#include "runtime/values/EVariant.h"

namespace {

class DefaultHost final : public ModelHost {
public:
    // Jaar is the one pure virtual of ModelHost, so a year is all that a concrete host has to add.
    int Jaar() const override { return 2012; }
};

DefaultHost gDefaultHost;
// Not owned: a host must be replaced, or install(nullptr) called, before it is destroyed, or get()
// would return a dangling reference.
ModelHost* gHost = nullptr;

// The list is built on the first call, so a static initialiser in another source file can register
// a listener whatever the initialisation order.
std::vector<ModelHost::RuleMessageShownListener>& RuleMessageShownListeners() {
    static std::vector<ModelHost::RuleMessageShownListener> listeners;
    return listeners;
}

}  // namespace

int ModelHost::ProgrammaType() const {
    // 'Z' is 0x5A and 'Q' is 0x51, which gives 0x5A51. ProgrammaCode spells the same letters, so a
    // host that overrides one should override both.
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

bool ModelHost::HostAcceptValue(bool set, bool arg) {
    return set ? true : arg;
}

bool ModelHost::HostDirHeeftLeesSchrijfRechten(const char* dir) {
    struct stat info {};
    // The directory test is needed because access() alone would also accept a readable and
    // writable plain file.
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

const char* ModelHost::Signature() const {
    return __DATE__ " " __TIME__;
}

CFileVersion& ModelHost::AangifteFile() {
    // One record for the whole process, built on first use and handed out by reference, so a
    // change made by one caller is seen by the next.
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
    // Index 1 already answers false, which ends a caller's walk through the table; kind is then
    // left untouched.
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

bool ModelHost::GetDirectoryAangifteVorigJaar(char* /*buffer*/, unsigned /*size*/, int /*kind*/) {
    return false;
}

bool ModelHost::AangiftesVorigJaarAanwezig() {
    return false;
}

void ModelHost::SetHeader(std::uint32_t /*mask*/) {}

bool ModelHost::HostOpenFileManager(const char* /*dir*/) {
    return false;
}

void ModelHost::SetSkipRecordingActiveTask(bool /*skip*/) {}

void ModelHost::VolgendeTaak(const char* /*script*/) {}

// Matches the default CreateMessage, which queues nothing; a host with a real queue has to
// override the count, the dropping and the severity together.
int ModelHost::QueuedMessageCount() const {
    return 0;
}

void ModelHost::DropQueuedMessages(int /*keep*/) {}
int ModelHost::QueuedMessageSeverity() const {
    return 0;
}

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
    // A single byte, not UTF-8.
    return "\x80";
}

void ModelHost::AdjustTextWidth(std::string& text, int width) {
    // A negative width becomes 0 before the cast, which would otherwise turn it into a huge size.
    // With width 8, "Omschrijving" (12 characters) keeps 5 and becomes "Omsch...", exactly 8. A
    // width of 3 or less leaves the text whole, since the dots would take all the room.
    const std::size_t cells = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (text.size() <= 3 || text.size() <= cells || cells <= 3) return;
    text.resize(cells - 3);
    text += "...";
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
bool ModelHost::HostApplicatieEditie(ApplicatieEditie&) {
    return false;
}
bool ModelHost::HostVerzend() {
    return false;
}

void ModelHost::CreateMessageWithTitle(int severity, const char* text, int style,
                                       const char* /*title*/) {
    // A virtual call, so a host that overrides only CreateMessage still receives titled messages.
    CreateMessage(severity, text, nullptr, style);
}

bool ModelHost::UseRescaling() {
    return false;
}

bool ModelHost::SetRescaling(bool on) {
    // Nothing is stored: the default UseRescaling keeps answering false afterwards. The colour and
    // tooltip switches work alike.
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

void ModelHost::HostOpenDirectoryDialog(const char* /*dir*/) {}

const char* ModelHost::HostGetDirectoryDialogKeuze() {
    return nullptr;
}

void ModelHost::HostStopDirectoryDialog() {}

ModelHost& ModelHost::get() {
    // Decided on each call, so a newly installed host serves from the next get(); a reference kept
    // from earlier still leads to the old one.
    return gHost ? *gHost : gDefaultHost;
}

void ModelHost::AddRuleMessageShownListener(RuleMessageShownListener listener) {
    auto& listeners = RuleMessageShownListeners();
    // Registering the same function twice has no effect, so a listener hears each message once.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void ModelHost::RuleMessageShown(int object, int member) {
    Component* component = Component::Index(object);
    if (!component || member < 0) return;
    // Listeners run in order of registration. They must not add a listener from here, because
    // growing the vector would invalidate this loop's iterators.
    for (RuleMessageShownListener listener : RuleMessageShownListeners())
        listener(component, member);
}

void ModelHost::install(ModelHost* host) {
    gHost = host;
}
