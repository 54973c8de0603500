#pragma once

// Script actions: an ActionListController holds an element's (or a screen's) ActionControllers
// and runs those of one type in list order. An action either evaluates an action rule of the
// model (code -1, bound by its data reference), performs an engine operation identified by its
// code (a popup script, the version information, the person, help, the end of the program,
// continue, the file-management choices), or hands its code to the application object.
//
// GUI thread only.

#include <string>

#include "engine/controllers/BaseController.h"

class ActionListController : public BaseController {
public:
    ActionListController();
    ~ActionListController() override;

    // A click action is placed before the first click action that opens a popup script, so
    // that the popups of an element open after its other click actions.
    void AddSubController(BaseController* action, bool append) override;
    // Runs the actions of the type in list order; once one fails the later ones are passed
    // over. Ends at once when an action replaced the screen (the ACTive member changed or the
    // list lost its actions).
    bool DoActions(eActionType type) override;
    // The first action of the type runs; false when there is none.
    bool DoFirstAction(eActionType type) override;
};

class ActionController : public BaseController {
public:
    // Action codes handled by the engine itself.
    static constexpr int kEvaluateRule = -1;
    static constexpr int kVersionInfo = 0;
    static constexpr int kSelectAangever = 1;
    static constexpr int kSelectPartner = 2;
    static constexpr int kStartPopup = 3;
    static constexpr int kTerminate = 9;
    static constexpr int kContinue = 11;
    static constexpr int kStartHelp = 12;
    static constexpr int kBestandsBeheer = 600;
    static constexpr int kSokayBestandsBeheer = 601;
    static constexpr int kOvernemenVorigJaar = 602;

    ActionController();
    ~ActionController() override;
    // Actions ignore model changes.
    void Update() override {}

    // False when type is not the action's type or the action's type is 0; otherwise the result
    // of the action's operation.
    bool DoIt(eActionType type);

    void SetScript(const char* script) { mScript = script ? script : ""; }
    const char* GetScript() const { return mScript.empty() ? nullptr : mScript.c_str(); }
    // A path starting with '/' is kept; another path is prefixed with the dotted name of the
    // current scope component and a '.'.
    void SetGomSubScopeRef(const char* path);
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

// The file-management operations started by the actions 600 to 602 and by the start-up.
bool StartBestandsBeheer();
bool sokayBestandsBeheer();
bool OpenBestaande();
bool OpenNieuwZonderOvernemen();
bool OpenNieuwMetOvernemen();
bool OpenNieuwMetVoorinvullen(bool fromScreen, const char* directory);
// OK on the take-over screen of last year's return: the screen is left, then the take-over
// (COvernemen::ACTDoOk) opens the return found, opens the file manager on several, or marks
// the take-over handled; the return starts at its first screen.
bool OvernemenVorigJaar();
