// A failed check of the toolkit in the program itself (its toolkit application with the whole
// start-up, over the installed resources) goes to the log on stderr and never shows a box: a box
// in the toolkit's English would stop the program until someone answers it.

#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/timer.h>

#include <string>

#include "platform/WxToolkitDialogs.h"
#include "platform/controls/WxControlMessage.h"
#include "tests/support_wx/ProgramRun.h"

namespace {

struct AssertRun {
    bool boxShown = false;
    std::string logged;
};
AssertRun gRun;

// Once the program runs: a failed check, while a guard cancels a toolkit dialog that shows
// meanwhile (the toolkit's own assertion box, which would wait for an answer) and notes it.
class AssertDriver : public wxTimer {
public:
    void Notify() override {
        guard_.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            if (CancelToolkitDialogs()) gRun.boxShown = true;
        });
        guard_.Start(200);
        ::testing::internal::CaptureStderr();
        wxFAIL_MSG("een proef");
        gRun.logged = ::testing::internal::GetCapturedStderr();
        guard_.Stop();
        LeaveWithoutSaving();
    }

private:
    wxTimer guard_;
};

TEST(ProgramAssert, AFailedCheckOfTheToolkitGoesToStderrAndShowsNoBox) {
    ASSERT_TRUE(RunProgram<AssertDriver>(
        [](WxMessageDialog& box) { return box.ButtonById(wxID_NO) ? wxID_NO : wxID_OK; }));
    EXPECT_FALSE(gRun.boxShown);
    EXPECT_NE(gRun.logged.find("een proef"), std::string::npos) << gRun.logged;
    EXPECT_NE(gRun.logged.find("ProgramAssertTest.cpp"), std::string::npos) << gRun.logged;
}

}  // namespace
