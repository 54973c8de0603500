#include "app/EngineHost.h"

#include "app/AppController.h"
#include "engine/appl/Appl.h"
#include "engine/controllers/BaseController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "engine/views/ElementViews.h"
#include "engine/views/InputViews.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/GOM.h"

namespace {

template <class T>
T* As(BaseView* view) {
    return dynamic_cast<T*>(view);
}

}  // namespace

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

bool EngineHost::ViewVisible(BaseView* view) {
    return view && view->Visible();
}
bool EngineHost::ViewEnabled(BaseView* view) {
    return view && view->Enabled();
}
bool EngineHost::ViewLDClicked(BaseView* view) {
    return view && view->LD_Clicked();
}
void EngineHost::ViewReleasePlatform(BaseView* view) {
    if (view) view->ReleasePlatform();
}
const char* EngineHost::ViewAccLabel(const BaseView* view) {
    return view ? view->GetAccLabel() : nullptr;
}
void EngineHost::ViewTabbed(BaseView* view, int backward) {
    if (view) view->Tabbed(backward != 0);
}
bool EngineHost::ViewFKeyAllowed(BaseView* view, int number, bool shift) {
    return view && view->FKeyAllowed(number, shift);
}
void EngineHost::ViewFKey(BaseView* view, int number, bool shift) {
    if (view) view->FKey(number, shift);
}
void EngineHost::ViewHelp(BaseView* view) {
    if (view) view->Help();
}
bool EngineHost::ViewShortCutAvailable(BaseView* view, int shortcut) {
    return view && view->ShortCutAvailable(shortcut);
}
void EngineHost::ViewShortCut(BaseView* view, int shortcut) {
    if (view) view->ShortCut(shortcut);
}
bool EngineHost::ViewClicked(BaseView* view) {
    return view && view->Clicked();
}
bool EngineHost::ViewExit(BaseView* view) {
    return !view || view->Exit();
}
void EngineHost::ViewDeselect(BaseView* view) {
    if (view) view->Deselect();
}
const char* EngineHost::ViewText(BaseView* view) {
    return view ? view->GetText() : nullptr;
}
void EngineHost::ViewSetText(BaseView* view, const char* text) {
    if (view) view->SetText(text);
}
PlatformControl* EngineHost::ViewPlatformControl(BaseView* view) {
    return view ? view->GetPlatformControl() : nullptr;
}
bool EngineHost::ViewBoundToModel(BaseView* view) {
    BaseController* controller = view ? view->GetController() : nullptr;
    return controller && controller->GetGomDataRef() != nullptr;
}
bool EngineHost::TaskIsActive(BaseView* view) {
    TaskView* task = As<TaskView>(view);
    return task && task->IsActive();
}
bool EngineHost::TaskIsDone(BaseView* view) {
    TaskView* task = As<TaskView>(view);
    return task && task->IsDone();
}
bool EngineHost::TaskIsSubTask(BaseView* view) {
    TaskView* task = As<TaskView>(view);
    return task && task->IsSubTask();
}
bool EngineHost::TaskHasVisibleMembers(BaseView* view) {
    TaskView* task = As<TaskView>(view);
    return task && task->HasVisibleMembers();
}
int EngineHost::ContextLayout(BaseView* view) {
    ContextView* context = As<ContextView>(view);
    return context ? context->GetLayout() : 0;
}
BaseView* EngineHost::NoteInstruction(BaseView* view) {
    NoteView* note = As<NoteView>(view);
    return note ? note->getInstruction() : nullptr;
}
int EngineHost::MessageHelpTopic() {
    return BaseView::GetMessageHelptopic();
}
void EngineHost::SetMessageHelpTopic(int topic) {
    BaseView::SetMessageHelptopic(topic);
}

bool EngineHost::ViewAct(BaseView* view) {
    return !view || view->Act();
}
bool EngineHost::ViewArrow(BaseView* view, int direction) {
    return !view || view->Arrow(direction);
}
bool EngineHost::ViewKeyPressed(BaseView* view, char key) {
    return view && view->KeyPressed(static_cast<unsigned char>(key));
}
bool EngineHost::ViewSaveModification(BaseView* view) {
    return !view || view->SaveModification();
}
void EngineHost::ViewFormatDisplay(BaseView* view, std::string& text) {
    if (view) view->FormatDisplay(text);
}
void EngineHost::ViewUnformatDisplay(BaseView* view, std::string& text) {
    if (view) view->UnformatDisplay(text);
}
void EngineHost::ViewSetDirty(BaseView* view) {
    if (view) view->SetDirty();
}
void EngineHost::ViewUpdate(BaseView* view) {
    if (view) view->Update();
}
std::string EngineHost::ViewValutaSoort(BaseView* view) {
    const char* code = view ? view->GetValutaSoort() : nullptr;
    return code && *code ? code : "EUR";
}
void EngineHost::NumericFormatEdit(BaseView* view, std::string& text) {
    if (INumericView* numeric = As<INumericView>(view)) numeric->FormatEdit(text);
}
bool EngineHost::NumericDigitFits(BaseView* view, const std::string& text, int position) {
    // The view's answer already means "another digit fits here".
    INumericView* numeric = As<INumericView>(view);
    return !numeric || numeric->MaxDigitsReachedAtPosition(text, position);
}
int EngineHost::NumericDigits(BaseView* view) {
    INumericView* numeric = As<INumericView>(view);
    return numeric ? static_cast<int>(numeric->GetDigits()) : 0;
}
int EngineHost::NumericDecimals(BaseView* view) {
    INumericView* numeric = As<INumericView>(view);
    return numeric ? static_cast<int>(numeric->GetDecimals()) : 0;
}
int EngineHost::MessageCount() {
    return MessageStack::getMessageCount();
}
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

std::string EngineHost::DocumentCode() {
    CAppl* appl = CAppl::getAppl();
    const char* code = appl ? appl->GetDocumentCode() : nullptr;
    return code ? code : "";
}

// --- The file manager's host ---

std::vector<FileManagerHost::Kind> AppFileManagerHost::FileKinds() {
    std::vector<Kind> kinds;
    CAppl* appl = CAppl::hasAppl() ? CAppl::getAppl() : nullptr;
    if (!appl) return kinds;
    const FileHeader* headers = appl->TheHeaders();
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
    return true;
}

bool AppFileManagerHost::Load(const std::string& path, int& updateKind) {
    updateKind = eUpdGeen;
    if (!CAppl::hasAppl()) return false;
    UpdTypes upd = eUpdGeen;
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
    while (MessageStack::getMessageCount() > 0)
        MessageStack::ShowAllMessagesInStack(false);
}
