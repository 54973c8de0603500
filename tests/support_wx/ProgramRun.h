#pragma once

// The program itself run in the test's process: its toolkit application with the whole start-up
// over the installed resources, driven by a timer of the test once it has started. The test
// executable lives in a tree whose share/ is the install tree's, so that the program finds its
// resources beside it.

#include <wx/app.h>
#include <wx/timer.h>

#include <utility>

#include "app/AppController.h"
#include "platform/controls/WxControlMessage.h"
#include "tests/support/TestFiles.h"

// Leaves the program's main loop without saving: the return of a test run is not needed, so
// the closing question is answered No.
inline void LeaveWithoutSaving() {
    WxMessageDialog::SetModalHook(
        [](WxMessageDialog& box) { return box.ButtonById(wxID_NO) ? wxID_NO : wxID_OK; });
    wxTheApp->ExitMainLoop();
}

// The program's application; once its start-up succeeded, every message box is answered by
// `boxes` and the Driver (a wxTimer) fires a second later. started tells whether it did.
template <class Driver>
class DrivenApp : public wxAppController {
public:
    DrivenApp(bool& started, WxMessageDialog::ModalHook boxes)
        : started_(started), boxes_(std::move(boxes)) {}
    bool OnInit() override {
        started_ = wxAppController::OnInit();
        if (!started_) return false;
        WxMessageDialog::SetModalHook(boxes_);
        driver_.StartOnce(1000);
        return true;
    }
    int OnExit() override {
        driver_.Stop();
        return wxAppController::OnExit();
    }

private:
    bool& started_;
    WxMessageDialog::ModalHook boxes_;
    Driver driver_;
};

// Runs the program with an empty home directory until its driver leaves the main loop; false
// when its start-up failed.
template <class Driver>
bool RunProgram(WxMessageDialog::ModalHook boxes) {
    TempDir home;
    ScopedHome scopedHome(home.path());
    bool started = false;
    wxApp::SetInstance(new DrivenApp<Driver>(started, std::move(boxes)));
    char program[] = "velmora";
    char* argv[] = {program, nullptr};
    int argc = 1;
    wxEntry(argc, argv);
    WxMessageDialog::SetModalHook(nullptr);
    return started;
}
