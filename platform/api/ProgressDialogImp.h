#pragma once

// The window side of a progress dialog, as the screen engine's progress facade (ProgressDialog)
// sees it. The platform's progress window implements it and registers itself as the current one
// while it exists; there is at most one.

class ProgressDialog;

class ProgressDialogImp {
public:
    virtual ~ProgressDialogImp() = default;

    virtual void SetTitle(const char* text) = 0;
    // A status line; a text beginning with "!" is shown (without the "!") as an error.
    virtual void SetXProgItemText(const char* text) = 0;
    virtual void DrawPercentage(long percent) = 0;
    // Lets the GUI process pending events; true when the user pressed Cancel.
    virtual bool Suspend() = 0;
    virtual void AcceptYield(bool flag) = 0;
    virtual void WachtOpOk() = 0;
    virtual bool WachtOpCancelOk() = 0;
    virtual void Cancel(bool flag) = 0;
    virtual bool CancelPressed() = 0;
    virtual void Ok(bool flag) = 0;
    virtual bool OkPressed() = 0;
    virtual void Help() = 0;
    virtual void Clear() = 0;
    virtual void EnableHelp(int topic) = 0;
    virtual void EnableOk() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void HideStatusWindow() = 0;
    virtual void HideButtonbar() = 0;

    // The current progress window, or null.
    static ProgressDialogImp* Current() { return sCurrent; }
    // Registered by the window for its lifetime (null: none).
    static void SetCurrent(ProgressDialogImp* imp) { sCurrent = imp; }

    // Gives the current window the help topic.
    virtual void SetHelpTopic(unsigned long topic) {}

private:
    static inline ProgressDialogImp* sCurrent = nullptr;
};

// The current progress window with the help topic set; null when there is none.
inline ProgressDialogImp* NewProgressDialogImp(ProgressDialog*, unsigned long helpTopic) {
    ProgressDialogImp* imp = ProgressDialogImp::Current();
    if (imp) imp->SetHelpTopic(helpTopic);
    return imp;
}

// The current progress window, or null.
inline ProgressDialogImp* GetProgressDialogImp() {
    return ProgressDialogImp::Current();
}
