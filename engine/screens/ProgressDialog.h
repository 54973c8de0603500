#pragma once

// The progress of a long operation (printing, the building of XML documents, the submission):
// the facade through which the operation reports its steps and asks whether the user cancelled,
// and the progress screen that makes the platform's progress window.
//
// The facade works without a window too: reports then go nowhere and nothing is ever
// cancelled. While it is shown it is also the XML generation's progress sink.
//
// GUI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/screens/ScreenController.h"
#include "platform/api/ProgressDialogImp.h"
#include "xml/XmlProgress.h"

class ProgressDialog : public XmlProgress {
public:
    // A new facade over the current progress window; it becomes the current facade. marks are
    // the cumulative end percentages of the count steps.
    static ProgressDialog* getDialog(int helpTopic, int title, int count, const int* marks);
    static ProgressDialog* getDialog(int helpTopic, int title, std::initializer_list<int> marks);
    // The current facade, or null.
    static ProgressDialog* getDialog() { return gProgressDialog; }

    ProgressDialog(int helpTopic, int title, int count, const int* marks);
    // Forgets the window (the progress screen owns it); the current facade becomes null.
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // The title from message number (dynamic references replaced).
    void SetTitle(int number);
    // The status line.
    void Msg(const char* text);
    void Message(int number);
    // "!" and message number, formatted with argument when given: shown as an error line.
    void FoutMsg(int number, const char* argument);
    void WachtOpOk(const char* text);
    // True without window.
    bool WachtOpCancelOk(const char* text);
    // Progress within the current step, mapped onto the marks and drawn.
    void Percentage(int percent) override;
    void DrawPercentage(int percent);
    void NextProcess();
    bool StatusOk() { return true; }
    // Whether the user pressed Cancel; false without window.
    bool StatusCancel();
    // Lets the GUI process pending events; true only when the user pressed Cancel (never
    // without window).
    bool Suspend() override;
    void Clear();
    void AcceptYield(bool flag);
    void Ok(bool flag);
    void Cancel(bool flag);
    void EnableHelp(int topic);
    void EnableOk();
    // Shows the window and becomes the XML generation's progress sink until hidden.
    void Show();
    void Hide();
    void HideStatusWindow();
    void HideButtonbar();

    bool HasWindow() const { return Imp() != nullptr; }
    int StepIndex() const { return mIndex; }

    static ProgressDialog* gProgressDialog;

private:
    // The window, while it still exists (the progress screen may end it first).
    ProgressDialogImp* Imp() const {
        return mImp && mImp == ProgressDialogImp::Current() ? mImp : nullptr;
    }

    ProgressDialogImp* mImp = nullptr;
    int32_t mStepPercentage = 0;
    int32_t mCount = 0;
    int32_t mIndex = 0;
    std::vector<int32_t> mMarks;
};

// The progress screen: a screen of the stack, shown above the current screen, whose view makes
// the platform's progress window and is the pen's parent for the window's contents. Started,
// shown and stopped through ScreenController::StartProgressDialog and friends.
class ProgressDialogController : public ScreenController {
public:
    ProgressDialogController();
    ~ProgressDialogController() override;

    // Makes the window; true.
    bool StartMe(const char* a, const char* b) override;
    bool ShowMe(const char* a, const char* b) override;
    void StopMe() override { delete this; }
    bool doOk() override;
    bool doCancel() override;
    bool doContinue() override { return false; }
};
