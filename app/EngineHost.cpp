/*
 * Passes questions from the platform layer and the file manager dialog on to the engine's
 * singletons and static functions, and translates between their types. Neither class has fields:
 * the application object, the model root and the toolkit controller are looked up again on each
 * call that needs one. Such a call therefore has an answer while its object does not exist: the
 * base class's answer, an empty string or a neutral value. Null strings from the engine are turned
 * into empty ones where a std::string is returned from a pointer that may be null.
 */
#include "app/EngineHost.h"

#include "app/AppController.h"
#include "engine/appl/Appl.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "engine/views/InputViews.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/GOM.h"

const char* EngineHost::FontFaceName() const {
    wxAppController* app = wxAppController::getInstance();
    return app ? app->getLArg() : nullptr;
}

std::string EngineHost::ProgramName() const {
    CAppl* appl = CAppl::getAppl();
    return appl ? appl->Program().Name() : PlatformHost::ProgramName();
}

std::string EngineHost::ResourceDir() const {
    CAppl* appl = CAppl::getAppl();
    return appl ? appl->GetResDir() : std::string();
}

void EngineHost::SetValueFieldsAcceptFocus(bool accept) {
    ValueView::SetAcceptFocus(accept);
}

// Whichever side answers also receives found, so the flag and the text come from the same source.
const char* EngineHost::GetMelding(int number, bool* found) {
    CAppl* appl = CAppl::getAppl();
    if (!appl) return PlatformHost::GetMelding(number, found);
    return appl->GetMelding(number, found);
}

std::string EngineHost::DataDir() const {
    CAppl* appl = CAppl::getAppl();
    return appl ? appl->GetDatDir() : std::string();
}

void EngineHost::ReloadContent() {
    if (wxAppController* app = wxAppController::getInstance()) app->ReloadContent();
}

bool EngineHost::TextContainsDynamicText(const char* text) {
    return CAppl::TextContainsDynamicText(text);
}

void EngineHost::ReplaceDynamicText(char* buffer, int size, bool flag) {
    CAppl::ReplaceDynamicText(buffer, size, flag);
}

// The null is the controller that would get the focus, as ZQCAppl::HostCreateMessageMetHulp passes
// it; callers here have none to give.
void EngineHost::QueueMessage(eMsgSeverity severity, const char* text, eMsgStyle style,
                              const char* title, int helpTopic) {
    MessageStack::CreateMessage(severity, text, nullptr, style, title, helpTopic);
}

void EngineHost::ClearMessages() {
    MessageStack::ClearStack();
}

int EngineHost::ShowMessage(eMsgSeverity severity, const char* text, eMsgStyle style,
                            const char* title, int helpTopic) {
    return MessageStack::ShowMessage(severity, text, nullptr, style, title, helpTopic);
}

int EngineHost::MessageHelpTopic() {
    return BaseView::GetMessageHelptopic();
}
void EngineHost::SetMessageHelpTopic(int topic) {
    BaseView::SetMessageHelptopic(topic);
}

int EngineHost::MessageCount() {
    return MessageStack::getMessageCount();
}
// Without a toolkit controller the application counts as active; the order of the test also keeps
// the null pointer from being used.
bool EngineHost::ApplicationActive() {
    wxAppController* app = wxAppController::getInstance();
    return !app || app->IsProgramActive();
}

const char* EngineHost::GetReposStream(const char* file, const char* archive, long* length) {
    CAppl* appl = CAppl::getAppl();
    if (!appl) return PlatformHost::GetReposStream(file, archive, length);
    return appl->GetReposStream(file, archive, length);
}

bool EngineHost::TestVersie() {
    CAppl* appl = CAppl::getAppl();
    return appl && appl->TestVersie();
}

// Constructing a std::string from null is undefined, hence the second test. With ZQCAppl the
// result is "IBZQ2012L": the form code followed by the letter of OperatingSystem.
std::string EngineHost::DocumentCode() {
    CAppl* appl = CAppl::getAppl();
    const char* code = appl ? appl->GetDocumentCode() : nullptr;
    return code ? code : "";
}

// --- The file manager's host ---

namespace {

// A return whose header reads but whose body or checksum does not (a cut copy, changed bytes);
// a file that cannot be opened at all, or has gone meanwhile, is not said to be damaged.
bool ReadsNotWhole(const std::string& path) {
    CGOM* root = CAppl::GetGOM();
    int error = CGOMrw::kOk;
    // The error code is looked at only after a failed check. IsBeschadigd then separates damage
    // from other failures, and without a model root nothing is reported as damaged.
    if (!root || root->CheckAangifte(path.c_str(), &error)) return false;
    return IsBeschadigd(error);
}

}  // namespace

std::vector<FileManagerHost::Kind> AppFileManagerHost::FileKinds() {
    std::vector<Kind> kinds;
    CAppl* appl = CAppl::hasAppl() ? CAppl::getAppl() : nullptr;
    if (!appl) return kinds;
    const FileHeader* headers = appl->TheHeaders();
    // The table ends at its first null extension or at kMaxHeaders, and the bound is tested before
    // the entry is read. ZQCAppl fills entries 0 to 2 and ends with entry 3, which gives three
    // kinds. Disabled entries are listed too, with their flag.
    for (int i = 0; i < CAppl::kMaxHeaders && headers[i].extension; ++i)
        kinds.push_back({headers[i].extension, headers[i].productType, headers[i].year,
                         headers[i].enabled, headers[i].purpose});
    return kinds;
}

bool AppFileManagerHost::ReadHeader(const std::string& path, Header& header) {
    if (!CAppl::hasAppl()) return false;
    // The header fields of a return file, each with room for its terminating zero.
    char name[CGOMrw::kMaxNaam + 1] = "", number[CGOMrw::kMaxSofi + 1] = "",
                                 partnerName[CGOMrw::kMaxNaam + 1] = "",
                                 partnerNumber[CGOMrw::kMaxSofi + 1] = "",
                                 sendTime[CGOMrw::kMaxTijdstip + 1] = "",
                                 partnerSendTime[CGOMrw::kMaxTijdstip + 1] = "", sendType[2] = "";
    // Year and product type are passed straight from header, so they may have changed even when
    // this fails; the texts are copied only after success.
    if (!CAppl::getAppl()->IsAangifte(path.c_str(), name, number, partnerName, partnerNumber,
                                      header.year, header.productType, sendTime, partnerSendTime,
                                      sendType))
        return false;
    header.name = name;
    header.number = number;
    header.partnerName = partnerName;
    header.partnerNumber = partnerNumber;
    header.sendTime = sendTime;
    header.partnerSendTime = partnerSendTime;
    header.sendType = sendType;
    // Damage does not make the call fail: a file with a readable header is still reported, with
    // this flag set.
    header.damaged = ReadsNotWhole(path);
    return true;
}

bool AppFileManagerHost::Load(const std::string& path, int& updateKind) {
    // Set before the first return, so the caller reads eUpdGeen when there is no application.
    updateKind = eUpdGeen;
    if (!CAppl::hasAppl()) return false;
    UpdTypes upd = eUpdGeen;
    // An empty path is handed over as null. The local upd is needed because an int cannot bind to
    // the UpdTypes reference; its value is passed back even when loading fails.
    const bool loaded = CAppl::getAppl()->LaadBestand(path.empty() ? nullptr : path.c_str(), upd);
    updateKind = upd;
    return loaded;
}

std::string AppFileManagerHost::CurrentReturn() {
    CGOM* root = CAppl::GetGOM();
    const char* name = root ? root->GetBestandNaam() : nullptr;
    return name ? name : "";
}

int AppFileManagerHost::ProgramYear() {
    return CAppl::hasAppl() ? CAppl::getAppl()->Jaar() : FileManagerHost::ProgramYear();
}

bool AppFileManagerHost::IsOvixVersion() {
    return CAppl::GOM::IsOvixVersion();
}

int AppFileManagerHost::HelpTopic() {
    return CAppl::hasAppl() ? CAppl::getAppl()->HulpTopicNrBestandsBeheer() : 0;
}

void AppFileManagerHost::ShowQueuedMessages() {
    // Counting again after each pass also shows messages that were queued while earlier ones were
    // on screen. The loop ends only once the stack is empty, so a pass has to lower the count.
    while (MessageStack::getMessageCount() > 0)
        MessageStack::ShowAllMessagesInStack(false);
}
