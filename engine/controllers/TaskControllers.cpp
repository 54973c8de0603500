// The task menu: tasks and separators with their views, the menu root, the done lists and the
// task history.

#include "engine/controllers/TaskControllers.h"

#include <strings.h>
#include <cstring>

#include "engine/appl/Appl.h"
#include "engine/appl/ScreenStack.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "engine/views/ElementViews.h"
#include "platform/api/ControlFactory.h"
#include "runtime/text/Messages.h"
#include "runtime/text/Tokenizer.h"

namespace {

// The task cannot be opened (a format with one "%s" for the task's text).
constexpr int kTaakNietBeschikbaar = 1602;
// A chain of sub-tasks deeper than this is a defect of the menu script.
constexpr int kMaxSearchSteps = 10000;

// Selects the task's person for the life of the object and restores the previous selection.
class PersonOf {
public:
    // The initialiser reads the current selection before the body changes it. The destructor puts
    // it back on every way out of the scope, early returns included, so a method only has to
    // declare one of these first.
    explicit PersonOf(const TaskController& task) : mWasPartner(CAppl::GOM::IsSelectedPartner()) {
        if (task.IsAangeverTask())
            CAppl::GOM::SelectAangever();
        else
            CAppl::GOM::SelectPartner();
    }
    ~PersonOf() {
        if (mWasPartner)
            CAppl::GOM::SelectPartner();
        else
            CAppl::GOM::SelectAangever();
    }
    PersonOf(const PersonOf&) = delete;
    PersonOf& operator=(const PersonOf&) = delete;

private:
    bool mWasPartner;
};

}  // namespace

void TaskController::ShowNotAvailable(TaskController* task) {
    CAppl* appl = CAppl::getAppl();
    // Without an application, or when no message is found, the format is a bare "%s" and the box
    // shows the task's text alone.
    const char* format = appl ? appl->GetMelding(kTaakNietBeschikbaar, nullptr) : "%s";
    const std::string text = FormatMeldingText(format ? format : "%s", task->GetText());
    MessageStack::ShowMessage(eMsgWarning, text.c_str(), nullptr, eMsgStyleOk);
}

// ---------------------------------------------------------------------------------------------
// Views

TaskView::TaskView(BaseController* controller) : RowView(controller) {
    KeptText().clear();
}

TaskController* TaskView::Task() const {
    return dynamic_cast<TaskController*>(GetController());
}

void TaskView::Create() {
    // Only notes that a control is wanted. MakeControl makes it at the first Show or Select, or
    // when the control of a sub-task needs it, so a menu with many tasks does not make all its
    // controls at once.
    if (!Control()) mWanted = true;
}

void TaskView::Flush() {
    // The wish goes too; otherwise a Show after the flush would make a control again without a new
    // Create.
    mWanted = false;
    RowView::Flush();
}

void TaskView::Show() {
    MakeControl(true);
    RowView::Show();
}

void TaskView::Select() {
    MakeControl(false);
    RowView::Select();
}

PlatformControl* TaskView::NewControl(ControlFactory& factory) {
    return factory.CreateTask(this);
}

void TaskView::MakeControl(bool showing) {
    if (!mWanted || Control()) return;
    // Cleared before the steps that can fail: after a missing controller or factory, later calls
    // do nothing until Create asks again. It also ends the work early when a call comes back here
    // for the same view.
    mWanted = false;
    BaseController* controller = GetController();
    ControlFactory* factory = ControlFactory::Get();
    if (!controller || !factory) return;
    BaseController* parent = controller->GetParent();
    // Works upwards first, so that a parent's control, if still wanted, exists before that of its
    // child. The parent is not being shown by this call, hence false: it is hidden below when its
    // view is not visible.
    if (auto* parentView = dynamic_cast<TaskView*>(parent ? parent->View() : nullptr))
        parentView->MakeControl(false);
    PlatformControl* control = MakePlacedControl(*factory);
    SetControl(control);
    if (!control) return;
    // With showing true this is left out, because Show goes on to RowView::Show right after the
    // control is made.
    if (!showing && !Visible()) control->Hide();
    SetDirty();
}

void TaskView::Update() {
    if (!Control() || KeptText().empty()) return;
    BaseController* controller = GetController();
    // SetScriptName gives a task a dynamic text reference even when its text holds nothing
    // dynamic, so the reference alone does not mean there is something to replace. Such plain text
    // goes to the control as it was kept.
    if (controller && controller->GetGomDynTextRef() &&
        !CAppl::TextContainsDynamicText(KeptText().c_str())) {
        Control()->SetText(KeptText().c_str());
        return;
    }
    BaseViewText::Update();
}

void TaskView::UpdateDone(bool done) {
    if (Control()) Control()->SetDirty(done);
}

bool TaskView::Clicked() {
    if (BaseController* controller = GetController()) controller->Act("Clicked");
    // Asked after Act has run: the answer is whether this view is the active one by then, not what
    // Act returned.
    return BaseView::GetCurrentActiveView() == this;
}

bool TaskView::IsSubTask() const {
    TaskController* task = Task();
    return task && task->IsSubTask();
}

bool TaskView::IsActive() const {
    TaskController* task = Task();
    return task && task->Active();
}

bool TaskView::IsDone() const {
    TaskController* task = Task();
    return task && task->IsDone();
}

bool TaskView::IsCollapsed() const {
    TaskController* task = Task();
    // A view without a task counts as collapsed, whereas the other questions answer false for it.
    return !task || task->IsCollapsed();
}

bool TaskView::HasVisibleMembers() const {
    TaskController* task = Task();
    return task && task->HasVisibleMembers();
}

PlatformControl* SeperatorView::NewControl(ControlFactory& factory) {
    return factory.CreateSeparator(this);
}

// ---------------------------------------------------------------------------------------------
// Tasks

TaskController::TaskController() = default;

TaskController::TaskController(TaskController* previous)
    : RowController(nullptr), mPreviousTask(previous) {
    SetView(std::make_unique<TaskView>(this));
    // The first task made stays the first and each new one becomes the last, so the order of
    // construction decides both ends of the menu. Separators pass through here too and can
    // therefore be either end.
    if (!_firstTask) _firstTask = this;
    _lastTask = this;
}

TaskController::~TaskController() {
    // The statics must not keep a pointer to a deleted task, so the active, first and last
    // pointers, the menu's list and the history all let go of it here. The first and last pointers
    // become null; they do not move on to a neighbour.
    if (_activeTask == this) _activeTask = nullptr;
    if (_firstTask == this) _firstTask = nullptr;
    if (_lastTask == this) _lastTask = nullptr;
    MenuController::UnregisterTask(this);
    TaskHistory::Forget(this);
    TaskController::ReleaseGomRefs();
    mDoneList.clear();
}

bool TaskController::SetScriptName(const char* name) {
    if (!name || std::strlen(name) > kMaxScriptName) return false;
    mScriptName = name;
    // The task joins the menu's list at this point and not in the constructor. One without a
    // script name is therefore passed over by the menu's loops over done marks and availability.
    // RegisterTask ignores a task it already has, so a second name does no harm to the list.
    MenuController::RegisterTask(this);
    if (!mDynTextRef) mDynTextRef = GOMREF::GetGOMDataRef(this, "RECALC");
    return true;
}

void TaskController::SetGomSubScopeRef(const char* text) {
    if (text && *text) mSubScope = text;
}

void TaskController::SetGomTaskDoneRef(const char* path) {
    if (!path || !*path) return;
    if (GOMREF* old = mTaskDoneRef) {
        // Cleared before Release, so that a call back into this task during the release finds no
        // reference instead of one that is being given up.
        mTaskDoneRef = nullptr;
        old->Release(this);
    }
    mTaskDoneRef = GOMREF::GetGOMDataRef(this, path);
}

void TaskController::ReleaseGomRefs() {
    if (GOMREF* done = mTaskDoneRef) {
        mTaskDoneRef = nullptr;
        done->Release(this);
    }
    RowController::ReleaseGomRefs();
}

void TaskController::AddTaskDoneRef(const char* path) {
    if (!path || !*path) return;
    // A path for which Create gives nothing is dropped, so the list holds no null and UpdateDone
    // can use its entries unchecked.
    if (std::unique_ptr<CachedGOMREF> ref = CachedGOMREF::Create(path))
        mDoneList.push_back(std::move(ref));
}

void TaskController::SetGomTaskDoneRefValue(bool done) {
    if (mTaskDoneRef) mTaskDoneRef->SetValueBool(done, nullptr);
    // False travels up and true does not: one sub-task that is not done makes its parent not done,
    // and so on while the parent is itself a sub-task. A done sub-task says nothing about the
    // others, so true for the parent comes from its own CalcVisibility. The climb also happens
    // when this task has no reference of its own.
    if (!done && mSubTask)
        if (TaskController* parent = ParentTask()) parent->SetGomTaskDoneRefValue(false);
}

TaskController* TaskController::ParentTask() const {
    for (BaseController* c = GetParent(); c; c = c->GetParent())
        if (auto* task = dynamic_cast<TaskController*>(c)) return task;
    return nullptr;
}

TaskView* TaskController::GetTaskView() const {
    return dynamic_cast<TaskView*>(View());
}

bool TaskController::GomDone() {
    if (mDataRef) return mDataRef->GetValueBool();
    // A task whose screen stores no mark: the application derives it from the model.
    CAppl* appl = CAppl::getAppl();
    return appl && !mScriptName.empty() &&
           appl->AfgeleideTaakDone(mScriptName.c_str(), mAangeverTask);
}

bool TaskController::IsAvailable() {
    if (!GomVisible()) return false;
    GOMREF* enabled = GetGomEnabledRef();
    return !enabled || enabled->GetValueBool();
}

std::string TaskController::MakeTaskID(const TaskController* task) {
    if (!task) return std::string();
    // Sub scope "A", a task of the declarant and script "B" give "A:0:B"; for the partner it is
    // "A:1:B". Without a sub scope the id starts with the colon. SplitTaskID takes this form
    // apart, and Initialise looks for it in the script's entry, so the three must change together.
    std::string id = task->mSubScope;
    id += task->mAangeverTask ? ":0:" : ":1:";
    id += task->mScriptName;
    return id;
}

bool TaskController::SplitTaskID(const char* id, std::string* prefix, bool* isDeclarant,
                                 std::string* rest) {
    if (!id) return false;
    const char* colon = std::strchr(id, ':');
    // The tests run from left to right, so colon[2] is read only when colon[1] is not the
    // terminating zero. In "A:0:B" they find the digit and the second colon, and the rest starts
    // at colon[3].
    if (!colon || colon[1] == '\0' || colon[2] != ':') return false;
    // An empty prefix, an empty rest and a middle character other than 0 or 1 leave the caller's
    // variable as it was, while the result is still true. Callers therefore have to give these
    // variables a value beforehand.
    if (prefix && colon != id) prefix->assign(id, static_cast<std::size_t>(colon - id));
    if (isDeclarant) {
        if (colon[1] == '0') *isDeclarant = true;
        if (colon[1] == '1') *isDeclarant = false;
    }
    if (rest && colon[3] != '\0') rest->assign(colon + 3);
    return true;
}

void TaskController::Initialise() {
    // A task with neither reference has nowhere to store a mark, so there is no use in reading
    // what would clear it.
    if ((!mDataRef && !mTaskDoneRef) || mScriptName.empty()) return;
    const std::string entry = mScriptName + ".SUR";
    // A missing entry leaves the task without done list.
    Tokenizer reader;
    if (!reader.OpenFile(entry.c_str(), "SCR")) return;
    const std::string own = MakeTaskID(this);
    // Record by record: "id" { "path" ... }; an unexpected token ends the reading and keeps the
    // references read so far.
    while (reader.GetToken() == TOKEN_STRING) {
        // Compared before the next GetToken, which moves the reader on to another symbol.
        const bool match = strcasecmp(reader.GetSymbol(), own.c_str()) == 0;
        if (reader.GetToken() != TOKEN_LBRACE) break;
        int token = reader.GetToken();
        while (token == TOKEN_STRING) {
            // The paths of other tasks are read as well, to get to the end of their record, but
            // not kept. A second record with the same id adds to the list.
            if (match) AddTaskDoneRef(reader.GetSymbol());
            token = reader.GetToken();
        }
        if (token != TOKEN_RBRACE) break;
    }
    reader.CloseFile();
}

// Works in two phases: with check false every reference in the done list takes its present value
// as the starting point, and with check true a reference that changed since then clears the task's
// done mark. Without the first call the second has no starting point to compare with.
void TaskController::UpdateDone(bool check) {
    PersonOf person(*this);
    if (check && CameBack()) {
        mDone = false;
        SetGomDataRefValue(false, false);
    }
    // Nothing is left to clear for a task that is not done, has no members and is not active.
    if (check && !mDone && !HasSubControllers() && !Active()) return;
    for (const std::unique_ptr<CachedGOMREF>& ref : mDoneList) {
        if (!check) {
            // The snapshot: the value the reference sees now.
            ref->Reset();
            ref->IsChanged();
        } else if (ref->IsChanged() && !Active()) {
            mDone = false;
            SetGomDataRefValue(false, false);
        }
    }
}

void TaskController::RememberAvailable() {
    PersonOf person(*this);
    // CameBack compares with this value, so it has to be taken before the changes are made and
    // UpdateDone(true) runs.
    mAvailableAtStart = IsAvailable();
}

bool TaskController::CameBack() {
    // A mark the screen's own changes set is no mark from before them.
    return !mAvailableAtStart && mDataRef && !Active() && IsAvailable() &&
           mDataRef->GetValueBool() && !mDataRef->IsModified();
}

void TaskController::UncheckDone() {
    PersonOf person(*this);
    mDone = false;
    SetGomDataRefValue(false, false);
    SetGomTaskDoneRefValue(false);
}

bool TaskController::CalcVisibility(bool* hasData, BaseController** labelOut) {
    if (hasData) *hasData = mDataRef != nullptr;
    if (!GomVisible()) {
        Hide();
        return false;
    }
    // Starts from the task's own mark and can only go down: one visible sub-task that is not done
    // makes it false. With a mark of true and two sub-tasks, one done and one not, the result is
    // false. A hidden sub-task does not count, as its CalcVisibility returns false.
    bool done = GomDone();
    bool visibleMembers = false;
    if (BaseControllerList* children = GetSubControllers()) {
        for (int i = 0; i < children->Count(); ++i) {
            auto* sub = dynamic_cast<TaskController*>(children->GetItem(i));
            if (!sub) continue;
            bool subData = false;
            if (sub->CalcVisibility(&subData, labelOut)) {
                visibleMembers = true;
                if (!sub->mDone) done = false;
            }
        }
    }
    mDone = done;
    mHasVisibleMembers = visibleMembers;
    // Has to follow the loop: sub-tasks that are not done write false into this task's reference
    // on the way, and the combined value is written over it here.
    SetGomTaskDoneRefValue(done);
    if (TaskView* view = GetTaskView()) view->UpdateDone(done);

    TaskController* parent = mSubTask ? ParentTask() : nullptr;
    // Under a collapsed parent only the view is hidden. The result stays true, so the parent still
    // counts this sub-task in its done mark and in HasVisibleMembers.
    if (parent && parent->IsCollapsed()) {
        if (View()) View()->Hide();
    } else if (View()) {
        View()->Show();
        GOMREF* enabled = mEnabledRef;
        // The active task stays enabled even when its reference says otherwise.
        if (Active() || !enabled || enabled->GetValueBool())
            View()->Enable();
        else
            View()->Disable();
    }
    return true;
}

void TaskController::Select() {
    if (_activeTask && _activeTask != this && _activeTask->View()) _activeTask->View()->Deselect();
    _activeTask = this;
    if (View()) View()->Select();
    CAppl* appl = CAppl::getAppl();
    // The skip mark holds for one selection: it is taken back here, and the next Select is
    // recorded again.
    if (appl && appl->SkipRecordingActiveTask()) {
        appl->SetSkipRecordingActiveTask(false);
        return;
    }
    TaskHistory::Record(this);
}

bool TaskController::IsCollapsed() const {
    // Open are the active task and the tasks above it, as far as the chain of sub-tasks goes. When
    // C is active and a sub-task of B, C and B are open and the rest is collapsed. Without an
    // active task everything is collapsed.
    for (const TaskController* active = _activeTask; active;) {
        if (active == this) return false;
        if (!active->mSubTask) break;
        active = active->ParentTask();
    }
    return true;
}

bool TaskController::Act(const char* text) {
    ParserController* content = ScreenHost::get().ContentScreen();
    // With bit 0x1000 among the content screen's buttons, availability is not tested and the click
    // goes on. Without it the test comes before the one for the active task, so a click on an
    // active task that is no longer available also brings the message.
    const bool keepByOk = content && (content->GetButtons() & 0x1000) != 0;
    if (keepByOk || IsAvailable()) {
        if (Active()) return true;
        return RowController::Act(text);
    }
    ShowNotAvailable(this);
    return false;
}

void TaskController::Update() {
    // The active task is left alone, in line with CalcVisibility, which keeps it enabled. A view
    // that is not visible can be enabled here but is not disabled or shown; showing is left to
    // CalcVisibility.
    if (!Active() && View()) {
        const bool available = GomVisible() && GomEnabled();
        if (View()->Visible()) {
            if (available)
                View()->Enable();
            else
                View()->Disable();
        } else if (available) {
            View()->Enable();
        }
    }
    RowController::Update();
}

void TaskController::Reset() {
    mDone = false;
    RowController::Reset();
}

SeperatorController::SeperatorController(TaskController* previous) : TaskController(previous) {
    // Replaces the TaskView that the base constructor has just set.
    SetView(std::make_unique<SeperatorView>(this));
}

SeperatorController::~SeperatorController() = default;

// ---------------------------------------------------------------------------------------------
// The menu

MenuController::MenuController() {
    // The application asks for the active task's script (the send screens never ask before a
    // sent return is changed).
    CAppl::SetActiveTaskScriptSource([]() -> const char* {
        TaskController* active = TaskController::ActiveTask();
        return active ? active->GetScriptName() : "";
    });
    SetView(std::make_unique<MenuView>(this));
    mPanel = new PanelController;
    mPanel->getCursor()->SetBounds(32, 50);
    // From here on the panel is one of the children, which the flush deletes; mPanel is only a
    // shortcut to it and must not be deleted separately.
    AddSubController(mPanel, true);
}

MenuController::~MenuController() {
    MenuController::Flush();
}

void MenuController::Flush() {
    // The list is emptied and the shortcut cleared before the children are deleted, so neither
    // points to a deleted object. The destructor of each task takes its own entries out of the
    // history, which is why the history can go last.
    _taskControllers.Clear();
    mPanel = nullptr;
    ParserController::Flush();
    TaskHistory::Delete();
}

bool MenuController::Act(BaseController* controller) {
    auto* task = dynamic_cast<TaskController*>(controller);
    if (task && !task->Active()) ScreenStack::get().DoTask(GetParent(), task);
    return true;
}

BaseController* MenuController::GetNextController(BaseController* from, Predicate accept,
                                                  Predicate skip) {
    return GetNextInMe(from, accept, skip);
}

BaseController* MenuController::GetPrevController(BaseController* from, Predicate accept,
                                                  Predicate skip) {
    return PreviousInFrame(this, from, accept, skip);
}

ViewOwner* MenuController::FirstFocusMember() {
    TaskController* active = TaskController::ActiveTask();
    if (active && AcceptFocus(active) && !IsHidden(active)) return active;
    return ParserController::FirstFocusMember();
}

void MenuController::RegisterTask(TaskController* task) {
    if (task && !_taskControllers.Contains(task)) _taskControllers.Append(task);
}

void MenuController::UnregisterTask(TaskController* task) {
    _taskControllers.Remove(task);
}

void MenuController::InitialiseTask() {
    for (TaskController* task : _taskControllers) {
        // The done list has to be read before the snapshot, since UpdateDone(false) covers only
        // references that are already in it.
        task->Initialise();
        task->UpdateDone(false);
    }
}

void MenuController::UpdateTaskDone(bool check) {
    for (TaskController* task : _taskControllers)
        task->UpdateDone(check);
}

void MenuController::RememberAvailable() {
    for (TaskController* task : _taskControllers)
        task->RememberAvailable();
}

void MenuController::UncheckMenuTaskDone() {
    for (TaskController* task : _taskControllers)
        task->UncheckDone();
}

TaskController* MenuController::GetFirstTask() {
    for (TaskController* task : _taskControllers)
        if (task->GomVisible() && task->GomEnabled()) return task;
    // When no task is both visible and enabled, the first registered one is given all the same, so
    // a caller cannot take the result to be available.
    return _taskControllers.First();
}

TaskController* MenuController::GetNextTask(bool forward) {
    TaskController* active = TaskController::ActiveTask();
    if (!active) return GetFirstTask();
    if (forward && TaskController::IsLastTask(active)) return active;
    if (!forward && TaskController::IsFirstTask(active)) return active;
    // The enabled-only focus search through the menu, from the active task on; it wraps inside
    // the menu, so it ends when it comes back to where it started.
    BaseController* at = active;
    for (int step = 0; step < kMaxSearchSteps; ++step) {
        BaseController* found =
            forward ? at->GetNextController(nullptr, BaseController::GOMEnabled, nullptr)
                    : at->GetPrevController(nullptr, BaseController::GOMEnabled, nullptr);
        // Back at the active task means that the whole menu was passed without a match; found ==
        // at means that the search no longer moves.
        if (!found || found == active || found == at) return nullptr;
        at = found;
        auto* task = dynamic_cast<TaskController*>(found);
        if (!task || !BaseController::AcceptFocus(task)) continue;
        // Done tasks are passed over, except the one at the end of the menu. With tasks 1 to 4, 1
        // active and 2 and 3 done, forward gives 4, whether it is done or not. Going back, the
        // first task has that role.
        if (forward && (!task->IsDone() || TaskController::IsLastTask(task))) return task;
        if (!forward && (!task->IsDone() || TaskController::IsFirstTask(task))) return task;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The history

TaskHistory::~TaskHistory() {
    // A node takes itself out of the chain and passes the current position to its older neighbour,
    // or else to the newer one. Record and Forget rely on this and delete nodes without mending
    // the links.
    if (mPrevious) mPrevious->mNext = mNext;
    if (mNext) mNext->mPrevious = mPrevious;
    if (_current == this) _current = mPrevious ? mPrevious : mNext;
}

void TaskHistory::Record(TaskController* task) {
    if (!_recording || !task) return;
    // Recording the current task again changes nothing, and the entries ahead of it are kept.
    if (_current && _current->mTask == task) return;
    // A new choice drops what lay ahead: after A, B, C and a step back to B, recording D leaves A,
    // B, D. The loop ends because each deleted node links its successor to _current.
    if (_current)
        while (_current->mNext)
            delete _current->mNext;
    auto* node = new TaskHistory(task);
    node->mPrevious = _current;
    if (_current) _current->mNext = node;
    _current = node;
}

void TaskHistory::Delete() {
    if (!_current) return;
    TaskHistory* first = _current;
    while (first->mPrevious)
        first = first->mPrevious;
    while (first) {
        TaskHistory* next = first->mNext;
        delete first;
        first = next;
    }
    _current = nullptr;
}

void TaskHistory::Forget(TaskController* task) {
    if (!_current) return;
    TaskHistory* node = _current;
    // Starts at the oldest entry, because a task can occur several times and on both sides of the
    // current position.
    while (node->mPrevious)
        node = node->mPrevious;
    while (node) {
        TaskHistory* next = node->mNext;
        if (node->mTask == task) delete node;
        node = next;
    }
}

int TaskHistory::Count() {
    if (!_current) return 0;
    const TaskHistory* node = _current;
    while (node->mPrevious)
        node = node->mPrevious;
    int count = 0;
    for (; node; node = node->mNext)
        ++count;
    return count;
}

TaskController* TaskHistory::Current() {
    return _current ? _current->mTask : nullptr;
}

TaskController* TaskHistory::Previous() {
    return _current && _current->mPrevious ? _current->mPrevious->mTask : nullptr;
}

TaskController* TaskHistory::Next() {
    return _current && _current->mNext ? _current->mNext->mTask : nullptr;
}

bool TaskHistory::goPrevious(BaseController* screen) {
    return Go(screen, true);
}

bool TaskHistory::goNext(BaseController* screen) {
    return Go(screen, false);
}

bool TaskHistory::Go(BaseController* screen, bool back) {
    if (!screen || !_current) return false;
    auto step = [back](TaskHistory* node) { return back ? node->mPrevious : node->mNext; };
    if (!step(_current)) return false;
    // Off while DoTask runs, so that a Select on the way adds no entry and drops none ahead. It
    // must be set again on every way out below this line.
    _recording = false;
    TaskHistory* remembered = _current;
    _current = step(_current);
    while (_current) {
        TaskController* task = _current->mTask;
        if (task->IsAvailable()) {
            // When DoTask refuses, the position goes back to where it was, but the result stays
            // true; false means that no available task was found in this direction.
            if (!ScreenStack::get().DoTask(screen, task)) _current = remembered;
            break;
        }
        // Each unavailable task on the way gets its own message before the next one is tried.
        TaskController::ShowNotAvailable(task);
        _current = step(_current);
    }
    bool result = true;
    if (!_current) {
        // The search ran off the end of the chain: the old position is restored and its task is
        // opened again, without asking whether it is available.
        _current = remembered;
        ScreenStack::get().DoTask(screen, remembered->mTask);
        result = false;
    }
    _recording = true;
    return result;
}
