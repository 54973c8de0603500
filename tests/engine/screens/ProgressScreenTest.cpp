// The progress window as a screen of the stack: the application object starts it above the
// current screen, shows it and stops it; its own OK or Cancel may stop it first.

#include "engine/appl/Appl.h"
#include "engine/screens/ProgressDialog.h"
#include "tests/engine/screens/ScreensFixture.h"

TEST_F(ScreensTest, TheProgressScreenLivesAboveTheCurrentScreenUntilItIsStopped) {
    Start();
    ScreenController::StartPopup("POPUP", nullptr);
    ScreenController* below = ScreenController::getScreenController();
    ASSERT_NE(below, main.get());

    CAppl::CreateProgressDialog();
    auto* progress =
        dynamic_cast<ProgressDialogController*>(ScreenController::getScreenController());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetPreviousScreenController(), below);
    ASSERT_NE(progress->View(), nullptr);
    EXPECT_NE(progress->View()->GetPlatformControl(), nullptr);
    EXPECT_FALSE(below->View()->Enabled());
    CAppl::ShowProgressDialog();
    EXPECT_TRUE(progress->View()->Visible());

    CAppl::ExitProgressDialog();
    EXPECT_EQ(ScreenController::getScreenController(), below);
    EXPECT_TRUE(below->View()->Enabled());
}

TEST_F(ScreensTest, AProgressScreenThatStoppedItselfIsNotStoppedAgain) {
    Start();
    ScreenController::StartPopup("POPUP", nullptr);
    ScreenController* below = ScreenController::getScreenController();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        CAppl::CreateProgressDialog();
        CAppl::ShowProgressDialog();
        ScreenController* progress = ScreenController::getScreenController();
        ASSERT_NE(dynamic_cast<ProgressDialogController*>(progress), nullptr);
        ASSERT_TRUE(ok ? progress->doOk() : progress->doCancel());
        EXPECT_EQ(ScreenController::getScreenController(), below);
        // The operation ends its progress afterwards: the popup below stays.
        CAppl::ExitProgressDialog();
        EXPECT_EQ(ScreenController::getScreenController(), below);
    }
}
