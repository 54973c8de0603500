#pragma once

// The task menu of the main window: the menu root (MenuController), its entries (TaskController,
// SeperatorController) with their views, the task ids with which the done lists (".SUR" entries
// of the screens archive) name tasks, and the back and forward history of visited tasks.
//
// A task opens one content screen script for the declarant or the partner, may have sub-tasks
// and is marked done when its screen has been confirmed. Its data reference is its done mark in
// the model, its enabled reference its availability, its visibility reference its visibility.
//
// GUI thread only.

#include <memory>
#include <string>

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"
#include "engine/views/ContainerViews.h"

class ControlFactory;
class PanelController;
class TaskController;

// The view of one menu entry.
// Its control is made when the entry is first shown or selected, not with the menu: most entries
// stay hidden (sub-tasks of a closed group, tasks of a person or section that does not apply),
// and making them all cost much of the start-up. A late control takes its place among the
// controls of its neighbours (PlatformControl::PlaceBefore), so the menu's layout and tab order
// follow the script whatever order the entries were shown in.
class TaskView : public RowView {
public:
    explicit TaskView(BaseController* controller);
    // Only notes that the control is wanted; MakeControl makes it.
    void Create() override;
    void Flush() override;
    // The control made first.
    void Show() override;
    void Select() override;
    // Without control or text nothing; a dynamic-text task whose text holds no "@@" reference
    // gets its text as it is; otherwise the text view's refresh.
    void Update() override;
    // The done mark goes to the control, which draws it.
    virtual void UpdateDone(bool done);
    // A click on the entry: the task acts; true when the focus is here afterwards.
    bool Clicked() override;
    bool AcceptFocus() override { return BaseView::AcceptFocus(); }

    virtual bool IsSubTask() const;
    virtual bool IsActive() const;
    virtual bool IsDone() const;
    virtual bool IsCollapsed() const;
    virtual bool HasVisibleMembers() const;

    // What the menu entry's control asks.
    bool TaskIsActive() override { return IsActive(); }
    bool TaskIsDone() override { return IsDone(); }
    bool TaskIsSubTask() override { return IsSubTask(); }
    bool TaskHasVisibleMembers() override { return HasVisibleMembers(); }

protected:
    TaskController* Task() const;
    // The entry's control from the factory.
    PlatformControl* NewControl(ControlFactory& factory) override;

private:
    // Makes the control when it is wanted and not made yet: the parent task's first (a
    // sub-task's control lies inside it), at its place before the next made entry of the same
    // level, with the view's enabled state (and hidden unless it is being shown).
    void MakeControl(bool showing);

    bool mWanted = false;
};

// The view of a separator between menu entries.
class SeperatorView : public TaskView {
public:
    using TaskView::TaskView;
    bool AcceptFocus() override { return false; }
    bool Enabled() const override { return false; }
    bool IsSubTask() const override { return false; }
    bool IsActive() const override { return false; }
    bool IsDone() const override { return true; }
    bool HasVisibleMembers() const override { return false; }

protected:
    PlatformControl* NewControl(ControlFactory& factory) override;
};

class TaskController : public RowController {
public:
    // The longest script name of a task.
    static constexpr std::size_t kMaxScriptName = 8;

    // A task without view and registration.
    TaskController();
    // A task of the script: previous is the task or separator made before it at the same level.
    explicit TaskController(TaskController* previous);
    // No longer the active task; releases the done reference and the done list.
    ~TaskController() override;

    // Marks the view for a refresh: enabled or disabled by the task's availability.
    void Update() override;
    // The menu's visibility pass for the task and its sub-tasks; done over the sub-tasks.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // A click on the menu entry.
    bool Act(const char* text) override;
    using RowController::Act;
    // Not done, then the base reset.
    void Reset() override;
    void ReleaseGomRefs() override;
    // Appends a done-list reference for a non-empty path that resolves.
    virtual void AddTaskDoneRef(const char* path);
    virtual BaseController* getInstruction() { return nullptr; }

    // Copies the name (refused when longer than kMaxScriptName), registers the task with the
    // menu and takes a recalculation reference, so that the task is updated at every
    // recalculation.
    bool SetScriptName(const char* name);
    const char* GetScriptName() const { return mScriptName.c_str(); }
    void SetGomSubScopeRef(const char* text);
    const char* GetGomSubScopeRef() const {
        return mSubScope.empty() ? nullptr : mSubScope.c_str();
    }
    void SetGomTaskDoneRef(const char* path);
    GOMREF* GetGomTaskDoneRef() const { return mTaskDoneRef; }
    // The task done reference, when there is one, takes done; a sub-task that becomes not done
    // passes that on to its parent task.
    void SetGomTaskDoneRefValue(bool done);
    void SetSubTask(bool subTask) { mSubTask = subTask; }
    bool IsSubTask() const { return mSubTask; }
    void SetAangeverTask(bool declarant) { mAangeverTask = declarant; }
    bool IsAangeverTask() const { return mAangeverTask; }
    void SetNoOntvink() { mOntvink = false; }
    bool GetDoOntvink() const { return mOntvink; }
    TaskController* GetPreviousTask() const { return mPreviousTask; }
    bool IsDone() const { return mDone; }
    bool HasVisibleMembers() const { return mHasVisibleMembers; }
    int DoneListCount() const { return static_cast<int>(mDoneList.size()); }

    // The task's done mark in the model (its data reference); without one, the mark the
    // application derives for the task's script and person (CAppl::AfgeleideTaakDone).
    bool GomDone();
    // Reads the task's done list (".SUR") once.
    void Initialise();
    // check false: takes the snapshot of the done list; check true: a value of the list that
    // changed since un-marks the task (not the active one), and so does the task's coming back
    // (CameBack).
    void UpdateDone(bool check);
    // Notes whether the task can be opened now: done when a screen of the menu starts its
    // changes, so that UpdateDone can tell a task that the screen's answers brought back.
    void RememberAvailable();
    // Un-marks the task as done, in the model too.
    void UncheckDone();
    // Makes the task the active one, selects its view and records it in the history.
    void Select();
    // False while this task or one of its sub-tasks (through a chain of sub-tasks) is active.
    bool IsCollapsed() const;
    // Whether the task can be opened: visible, and no enabled reference or that one is true.
    bool IsAvailable();
    bool Active() const { return _activeTask == this; }

    static TaskController* ActiveTask() { return _activeTask; }
    static TaskController* FirstTask() { return _firstTask; }
    static TaskController* LastTask() { return _lastTask; }
    static bool IsActiveTask(const TaskController* task) { return task && task == _activeTask; }
    static bool IsFirstTask(const TaskController* task) { return task && task == _firstTask; }
    static bool IsLastTask(const TaskController* task) { return task && task == _lastTask; }

    // Message 1602 with the task's text, shown at once as a warning with OK: the task cannot be
    // opened now.
    static void ShowNotAvailable(TaskController* task);

    // The id of a task: sub-scope, ":0:" (declarant) or ":1:" (partner), script name.
    static std::string MakeTaskID(const TaskController* task);
    // Splits an id "<prefix>:<c>:<rest>"; prefix and rest are set when not empty, isDeclarant
    // for '0' (true) and '1' (false). False when the id has not that form.
    static bool SplitTaskID(const char* id, std::string* prefix, bool* isDeclarant,
                            std::string* rest);

protected:
    TaskController* mPreviousTask = nullptr;
    std::vector<std::unique_ptr<CachedGOMREF>> mDoneList;
    bool mOntvink = true;
    std::string mScriptName;
    bool mAangeverTask = true;
    bool mSubTask = false;
    bool mDone = false;
    bool mHasVisibleMembers = false;
    // The task could be opened when the screen's changes started (RememberAvailable).
    bool mAvailableAtStart = true;
    GOMREF* mTaskDoneRef = nullptr;
    std::string mSubScope;

    static inline TaskController* _activeTask = nullptr;
    static inline TaskController* _firstTask = nullptr;
    static inline TaskController* _lastTask = nullptr;

private:
    // The task could not be opened when the screen's changes started and can now, while its
    // done mark dates from before them: the answers that closed it once have opened it again,
    // and what it holds was confirmed under other answers (a part of its screen may be new).
    bool CameBack();
    // The task this sub-task belongs to (the nearest task above it), or null.
    TaskController* ParentTask() const;
    TaskView* GetTaskView() const;
};

class SeperatorController : public TaskController {
public:
    explicit SeperatorController(TaskController* previous);
    ~SeperatorController() override;
    bool GomVisible() override { return true; }
    bool GomEnabled() override { return false; }
};

// The root of the task menu script.
class MenuController : public ParserController {
public:
    MenuController();
    ~MenuController() override;

    // Empties the task registry, forgets the panel, flushes and deletes the task history.
    void Flush() override;
    // A click on a task that is not the active one: the main screen opens it.
    bool Act(BaseController* controller) override;
    using ParserController::Act;
    // The searches stay inside the menu.
    BaseController* GetNextController(BaseController* from, Predicate accept,
                                      Predicate skip) override;
    BaseController* GetPrevController(BaseController* from, Predicate accept,
                                      Predicate skip) override;
    // The keyboard enters the menu on the current task (when it takes the focus), so that the
    // arrows go on from there.
    ViewOwner* FirstFocusMember() override;
    void SetScope(const char*) override {}
    void SetButtons(unsigned int) override {}
    void EndScope() override {}
    BaseController* GetPanel() override { return mPanel; }

    static void RegisterTask(TaskController* task);
    static void UnregisterTask(TaskController* task);
    static void InitialiseTask();
    static void UpdateTaskDone(bool check);
    // RememberAvailable for every registered task.
    static void RememberAvailable();
    static void UncheckMenuTaskDone();
    // The first registered task that is visible and enabled, else the first registered one.
    static TaskController* GetFirstTask();
    // The task that "verder" moves to (forward) or back to.
    static TaskController* GetNextTask(bool forward);
    static const PointerList<TaskController>& getTaskControllers() { return _taskControllers; }

private:
    PanelController* mPanel = nullptr;
    static inline PointerList<TaskController> _taskControllers;
};

// The history of visited tasks behind the previous and next buttons.
class TaskHistory {
public:
    explicit TaskHistory(TaskController* task) : mTask(task) {}
    // Unlinks the node; the current node moves to a neighbour.
    ~TaskHistory();
    TaskHistory(const TaskHistory&) = delete;
    TaskHistory& operator=(const TaskHistory&) = delete;

    // Records task after the current node (dropping the forward part).
    static void Record(TaskController* task);
    // Deletes every node.
    static void Delete();
    static TaskController* Current();
    static TaskController* Previous();
    static TaskController* Next();
    // Opens the previous (next) available task of the history on screen (a screen of the
    // screen stack).
    static bool goPrevious(BaseController* screen);
    static bool goNext(BaseController* screen);
    // Forgets the task (it is being destroyed): its nodes are deleted.
    static void Forget(TaskController* task);
    // The number of nodes (for inspection).
    static int Count();

private:
    static bool Go(BaseController* screen, bool back);

    TaskController* mTask;
    TaskHistory* mPrevious = nullptr;
    TaskHistory* mNext = nullptr;

    static inline TaskHistory* _current = nullptr;
    static inline bool _recording = true;
};
