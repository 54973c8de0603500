// The end of the desktop session on the screens' side. Asked to save at a checkpoint (or a
// logout that may yet be cancelled), the program writes what the screen holds into the return's
// own file and decides nothing for the user: the changes stay the screen's, and given up they
// leave the file again; asked while a window stands (its code waits further up), all else stays
// as that code left it. With the display gone, the changes are kept without a screen closed: a
// popup's changes are rolled back in the model alone, the screen below keeps its own.

#include <gtest/gtest.h>

#include "engine/messages/MessageStack.h"
#include "tests/engine/screens/ScreensFixture.h"

namespace {

class DesktopSaveTest : public ScreensTest {
protected:
    // The desktop asks the program to save (KeepAtCheckpoint): the return's own file alone is
    // written, and no box is shown.
    void SaveForTheDesktop() {
        appl.writes = 0;
        appl.ownFileWrites = 0;
        const std::size_t shown = factory.messages().size();
        EXPECT_TRUE(main->KeepAtCheckpoint());
        EXPECT_EQ(appl.ownFileWrites, 1);
        EXPECT_EQ(appl.writes, 0);
        EXPECT_EQ(factory.messages().size(), shown);
    }
};

// A checkpoint, then the program left ("Afsluiten") or another task chosen: kept ("Ja"), the
// return is written as always; given up ("Nee") and left, the file is brought back to what was
// kept; given up and the program not left after all, the screen and the file stay as they are
// (the changes are the screen's again, and the file holds them for an end by the system).
TEST_F(DesktopSaveTest, AtACheckpointTheScreensChangesAreWrittenAndStayTheScreens) {
    struct Case {
        std::initializer_list<eMsgReply> replies;  // to keeping, then to closing
        bool quit;                                 // else: another task chosen
        bool left;
        int writes, restores;
        const char* kept;  // the name in the model afterwards
    };
    // The cases that end the program come last: the factory remembers that it was ended.
    for (const Case& c : {Case{{eMsgReplyNo, eMsgReplyNo}, true, false, 0, 0, "Jan"},
                          Case{{eMsgReplyNo}, false, true, 0, 1, ""},
                          Case{{eMsgReplyYes}, false, true, 1, 0, "Jan"},
                          Case{{eMsgReplyYes, eMsgReplyYes}, true, true, 1, 0, "Jan"},
                          Case{{eMsgReplyNo, eMsgReplyYes}, true, true, 0, 1, ""}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<eMsgReply>(c.replies)) +
                     (c.quit ? " quit" : " task"));
        Start();
        ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
        appl.restores = 0;
        SaveForTheDesktop();
        EXPECT_EQ(Text(aangever->Voornaam()), "Jan");
        EXPECT_TRUE(CAppl::TxHasChangedGom(-1, -1, true)) << "still the screen's";

        factory.ScriptReplies(c.replies);
        EXPECT_EQ(c.quit ? main->GetView()->Exit() : main->doTask(Task("Tweede")), c.left);
        EXPECT_EQ(appl.writes, c.writes);
        EXPECT_EQ(appl.restores, c.restores);
        EXPECT_EQ(appl.unkept, c.restores == 0 && c.writes == 0);
        EXPECT_EQ(Text(aangever->Voornaam()), c.kept);
        main->Cleanup();
        main.reset();
        aangever->Voornaam(EVariant(""));
        appl.unkept = false;
    }
}

// Under a window of the screen with a message of its code queued: the return's own file is
// written, and the window, its frame and the queued message stay as they were.
TEST_F(DesktopSaveTest, AskedToSaveUnderAWindowTheReturnIsWrittenAndAllElseStaysAsItWas) {
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    ScreenController::StartPopup("POPUP", nullptr);
    ScreenController* popup = ScreenController::getScreenController();
    ASSERT_NE(popup, main.get());
    ASSERT_TRUE(Field()->SetGomDataRefValue("uit venster", true));
    MessageStack::CreateMessage(eMsgError, "de vraag van het venster", nullptr, eMsgStyleOk,
                                "Fout!");
    const int queued = MessageStack::getMessageCount();
    SaveForTheDesktop();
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
