#include <gtest/gtest.h>

#include <cerrno>

#include <wx/app.h>
#include <wx/init.h>

// One toolkit application for the whole test process of every toolkit test executable (linked in
// from velmora_testsupport_wx), started before the first test and ended after the last. The tests
// need a display (they run in a virtual X server); no event loop runs unless a test pumps pending
// events itself.

namespace {

class WxAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The application takes its name from the test executable.
        static char* argv[] = {program_invocation_short_name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run the tests under xvfb-run";
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    void TearDown() override {
        if (wxTheApp) wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new WxAppEnvironment);

}  // namespace
