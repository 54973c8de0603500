#pragma once

// The tasks of the menu script and their separators.
// Stand-in: the construction part only; the menu's behaviour builds on it.

#include <string>

#include "GroupControllers.h"

class TaskController : public RowController {
public:
    // The longest script name of a task.
    static constexpr std::size_t kMaxScriptName = 8;

    TaskController();
    // A task of the script: previous is the task or separator made before it at the same level.
    explicit TaskController(TaskController* previous);
    ~TaskController() override;

    // Copies the name (refused when longer than kMaxScriptName) and takes a recalculation
    // reference, so that the task is updated at every recalculation.
    bool SetScriptName(const char* name);
    const char* GetScriptName() const { return mScriptName.c_str(); }
    void SetGomSubScopeRef(const char* text);
    const char* GetGomSubScopeRef() const {
        return mSubScope.empty() ? nullptr : mSubScope.c_str();
    }
    void SetGomTaskDoneRef(const char* path);
    GOMREF* GetGomTaskDoneRef() const { return mTaskDoneRef; }
    void SetSubTask(bool subTask) { mSubTask = subTask; }
    bool IsSubTask() const { return mSubTask; }
    void SetAangeverTask(bool declarant) { mAangeverTask = declarant; }
    bool IsAangeverTask() const { return mAangeverTask; }
    void SetNoOntvink() { mOntvink = false; }
    bool GetDoOntvink() const { return mOntvink; }
    TaskController* GetPreviousTask() const { return mPreviousTask; }
    void ReleaseGomRefs() override;

    static TaskController* FirstTask() { return _firstTask; }
    static TaskController* LastTask() { return _lastTask; }

protected:
    TaskController* mPreviousTask = nullptr;
    bool mOntvink = true;
    std::string mScriptName;
    bool mAangeverTask = true;
    bool mSubTask = false;
    GOMREF* mTaskDoneRef = nullptr;
    std::string mSubScope;

    static inline TaskController* _firstTask = nullptr;
    static inline TaskController* _lastTask = nullptr;
};

class SeperatorController : public TaskController {
public:
    explicit SeperatorController(TaskController* previous) : TaskController(previous) {}
    ~SeperatorController() override;
    bool GomVisible() override { return true; }
    bool GomEnabled() override { return false; }
};
