// The end of the desktop session on the screens' side. Asked to save at a logout that may yet be
// cancelled, the program keeps the screen's changes and the screen goes on in a frame of its
// own. With the display gone, the changes are kept without a screen closed: a popup's changes
// are rolled back in the model alone, the screen below keeps its own.

#include <gtest/gtest.h>

#include "tests/engine/screens/ScreensFixture.h"

namespace {

TEST_F(ScreensTest, AskedToSaveTheScreensChangesAreKeptAndTheScreenGoesOn) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
    const int writes = appl.writes;
    const std::size_t shown = factory.messages().size();
    EXPECT_TRUE(main->KeepChangesAndGoOn());
    EXPECT_EQ(appl.writes, writes + 1);
    EXPECT_EQ(Text(aangever->Voornaam()), "Jan");
    EXPECT_EQ(factory.messages().size(), shown);
    // What is changed after the save belongs to the screen again: leaving it without keeping
    // undoes it.
    EXPECT_TRUE(CAppl::TxInTransaction());
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    EXPECT_TRUE(CAppl::TxHasChangedGom(-1, -1, true));
    main->RollbackTransaction(false);
    EXPECT_EQ(Text(aangever->Voornaam()), "Jan");
}

TEST_F(ScreensTest, WithTheDisplayGoneAPopupStaysOpenAndKeepsNothingWhileTheScreenBelowIsKept) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    ScreenController::StartPopup("POPUP", nullptr);
    ScreenController* popup = ScreenController::getScreenController();
    ASSERT_NE(popup, main.get());
    ASSERT_TRUE(Field()->SetGomDataRefValue("uit venster", true));
    const int writes = appl.writes;
    const std::size_t shown = factory.messages().size();
    EXPECT_TRUE(main->KeepChangesWithoutDisplay());
    EXPECT_EQ(ScreenController::getScreenController(), popup);
    EXPECT_EQ(appl.writes, writes + 1);
    EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
    EXPECT_EQ(Text(aangever->Extra()), "");
    EXPECT_EQ(factory.messages().size(), shown);
    ScreenController::StopScreen(popup);
}

}  // namespace
