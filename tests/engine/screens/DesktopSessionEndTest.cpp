// The end of the desktop session on the screens' side. Asked to save at a logout that may yet be
// cancelled, the program keeps the screen's changes and the screen goes on in a frame of its
// own; asked while a window stands (its code waits further up), the return is written and all
// else stays as that code left it. With the display gone, the changes are kept without a screen
// closed: a popup's changes are rolled back in the model alone, the screen below keeps its own.

#include <gtest/gtest.h>

#include "engine/messages/MessageStack.h"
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

// Under a window of the screen with a message of its code queued: the return's own file is
// written, and the window, its frame and the queued message stay as they were.
TEST_F(ScreensTest, AskedToSaveUnderAWindowTheReturnIsWrittenAndAllElseStaysAsItWas) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    ScreenController::StartPopup("POPUP", nullptr);
    ScreenController* popup = ScreenController::getScreenController();
    ASSERT_NE(popup, main.get());
    ASSERT_TRUE(Field()->SetGomDataRefValue("uit venster", true));
    MessageStack::CreateMessage(eMsgError, "de vraag van het venster", nullptr, eMsgStyleOk,
                                "Fout!");
    const int queued = MessageStack::getMessageCount();
    appl.writes = 0;
    appl.ownFileWrites = 0;
    const std::size_t shown = factory.messages().size();
    EXPECT_TRUE(main->KeepUnderOpenWindow());
    EXPECT_EQ(appl.ownFileWrites, 1);
    EXPECT_EQ(appl.writes, 0);
    EXPECT_EQ(factory.messages().size(), shown);
    EXPECT_EQ(ScreenController::getScreenController(), popup);
    EXPECT_EQ(MessageStack::getMessageCount(), queued);
    // The window's answer is still in its own frame, the screen's change in the screen's.
    EXPECT_EQ(Text(aangever->Extra()), "uit venster");
    EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
    EXPECT_TRUE(CAppl::TxHasChangedGom(-1, -1, true));
    CAppl::TxRollbackGom();
    EXPECT_EQ(Text(aangever->Extra()), "");
    EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
    MessageStack::ClearStack();
}

// With the display gone no window is touched: the popup stays open. One of the program's own
// keeps nothing of its choices and the screen below is kept as it passes its checks; a window of
// the screen (a help's property window) keeps its answers with the screen's, unfinished.
TEST_F(ScreensTest, WithTheDisplayGoneAPopupStaysOpenAndOnlyAWindowOfTheScreenKeepsItsAnswers) {
    struct Case {
        const char* script;
        const char* extraKept;
        int writes, ownFileWrites;
    };
    appl.archive["SCR/PRINT.SCR"] = kPopup;
    for (const Case& c : {Case{"PRINT", "", 1, 0}, Case{"POPUP", "uit venster", 0, 1}}) {
        SCOPED_TRACE(c.script);
        Start();
        ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
        ScreenController::StartPopup(c.script, nullptr);
        ScreenController* popup = ScreenController::getScreenController();
        ASSERT_NE(popup, main.get());
        ASSERT_TRUE(Field()->SetGomDataRefValue("uit venster", true));
        appl.writes = 0;
        appl.ownFileWrites = 0;
        const std::size_t shown = factory.messages().size();
        EXPECT_TRUE(main->KeepChangesWithoutDisplay());
        EXPECT_EQ(ScreenController::getScreenController(), popup);
        EXPECT_EQ(appl.writes, c.writes);
        EXPECT_EQ(appl.ownFileWrites, c.ownFileWrites);
        EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
        EXPECT_EQ(Text(aangever->Extra()), c.extraKept);
        EXPECT_EQ(factory.messages().size(), shown);
        ScreenController::StopScreen(popup);
        main->Cleanup();
        main.reset();
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        aangever->Voornaam(EVariant(""));
        aangever->Extra(EVariant(""));
    }
}

}  // namespace
