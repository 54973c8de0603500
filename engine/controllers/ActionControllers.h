#pragma once

// Script actions: an ActionListController holds an element's ActionControllers.
// Stand-in: the construction part only; running the actions builds on it.

#include <string>

#include "BaseController.h"

class ActionListController : public BaseController {
public:
    ActionListController();
    ~ActionListController() override;
};

class ActionController : public BaseController {
public:
    // Action code -1: evaluate the bound action rule; 3: start the popup script.
    static constexpr int kEvaluateRule = -1;
    static constexpr int kStartPopup = 3;

    ActionController();
    ~ActionController() override;
    // Actions ignore model changes.
    void Update() override {}

    void SetScript(const char* script) { mScript = script ? script : ""; }
    const char* GetScript() const { return mScript.empty() ? nullptr : mScript.c_str(); }
    void SetGomSubScopeRef(const char* path) { mSubScope = path ? path : ""; }
    const char* GetGomSubScopeRef() const {
        return mSubScope.empty() ? nullptr : mSubScope.c_str();
    }
    int GetActionToPerform() const { return mCode; }
    void SetActionToPerform(int code) { mCode = code; }
    eActionType GetActionType() const { return mType; }
    void SetActionType(eActionType type) { mType = type; }

private:
    std::string mSubScope;
    eActionType mType = eActionNone;
    int32_t mCode = kEvaluateRule;
    std::string mScript;
};
