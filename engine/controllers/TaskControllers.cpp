#include "TaskControllers.h"

TaskController::TaskController() = default;

TaskController::TaskController(TaskController* previous)
    : RowController(nullptr), mPreviousTask(previous) {
    if (!_firstTask) _firstTask = this;
    _lastTask = this;
}

TaskController::~TaskController() {
    TaskController::ReleaseGomRefs();
    if (_firstTask == this) _firstTask = nullptr;
    if (_lastTask == this) _lastTask = nullptr;
}

bool TaskController::SetScriptName(const char* name) {
    if (!name || std::char_traits<char>::length(name) > kMaxScriptName) return false;
    mScriptName = name;
    if (!mDynTextRef) mDynTextRef = GOMREF::GetGOMDataRef(this, "RECALC");
    return true;
}

void TaskController::SetGomSubScopeRef(const char* text) {
    if (text && *text) mSubScope = text;
}

void TaskController::SetGomTaskDoneRef(const char* path) {
    if (!path || !*path) return;
    if (GOMREF* old = mTaskDoneRef) {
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

SeperatorController::~SeperatorController() = default;
