// Quitting the program with changes on the main screen: the user is offered to keep them, as
// when going to another task, before the closing question; changes given up are given up only
// once the user leaves.

#include "tests/engine/screens/ScreensFixture.h"

TEST_F(ScreensTest, QuittingWithAChangedScreenOffersToKeepTheChanges) {
    struct Case {
        std::initializer_list<eMsgReply> replies;  // to "keep the changes?", then to closing
        bool ended;
        const char* kept;  // the name in the model afterwards
        int writes;
        size_t questions;
    };
    // The cases that end the program come last: the factory remembers that it was ended.
    for (const Case& c : {Case{{eMsgReplyCancel}, false, "Jan", 0, 1},
                          Case{{eMsgReplyYes, eMsgReplyNo}, false, "Jan", 1, 2},
                          Case{{eMsgReplyNo, eMsgReplyNo}, false, "Jan", 0, 2},
                          Case{{eMsgReplyYes, eMsgReplyYes}, true, "Jan", 1, 2},
                          Case{{eMsgReplyNo, eMsgReplyYes}, true, "", 0, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<eMsgReply>(c.replies)));
        Start();
        ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
        factory.ScriptReplies(c.replies);
        const size_t before = factory.messages().size();
        EXPECT_EQ(main->GetView()->Exit(), c.ended);
        EXPECT_EQ(factory.terminated(), c.ended);
        ASSERT_EQ(factory.messages().size(), before + c.questions);
        EXPECT_EQ(factory.messages()[before].text, "melding 2403");
        EXPECT_EQ(factory.messages()[before].style, eMsgStyleYesNoCancel);
        if (c.questions > 1) {
            EXPECT_EQ(factory.messages().back().style, eMsgStyleYesNo);
        }
        EXPECT_EQ(appl.writes, c.writes);
        EXPECT_EQ(Text(aangever->Voornaam()), c.kept);
        // The screen stays usable in a screen transaction: a user who stays is asked again
        // about what he changes next, and what was kept survives the end of the program.
        EXPECT_TRUE(CAppl::TxInTransaction());
        if (!c.ended) {
            ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
            EXPECT_TRUE(CAppl::TxHasChangedGom(-1, -1, true));
        }
        main->Cleanup();
        EXPECT_EQ(Text(aangever->Voornaam()), c.writes ? "Jan" : "");
        main.reset();
        aangever->Voornaam(EVariant(""));
        appl.writes = 0;
    }
}

// "Nee" to keeping the changes, or OK to leaving a screen its checks refuse without them: the
// closing question is asked on the return without the changes (whether it is complete), and a
// user who then stays has the screen as it was: the model holds what it shows, and the changes
// are still the screen's to keep or give up. Leaving gives them up.
TEST_F(ScreensTest, ChangesGivenUpOnLeavingAreGivenUpOnlyWhenTheUserLeaves) {
    appl.archive["SCR/EERSTE.SCR"] = kTweeVelden;
    struct Case {
        const char* plaats;  // "": the screen's check refuses it
        eMsgReply giveUp;
        const char* question;
    };
    for (const Case& c :
         {Case{"Utrecht", eMsgReplyNo, "melding 2403"}, Case{"", eMsgReplyOk, "melding 2402"}}) {
        SCOPED_TRACE(c.question);
        Start();
        ASSERT_TRUE(Field()->SetGomDataRefValue("Jan", true));
        aangever->Plaats(EVariant(c.plaats));
        for (const bool leave : {false, true}) {
            factory.ScriptReplies({c.giveUp});
            std::string seen = "-";
            EXPECT_EQ(main->LeaveProgram([&] {
                seen = Text(aangever->Voornaam()) + "/" + Text(aangever->Plaats());
                return leave;
            }),
                      leave);
            EXPECT_EQ(factory.messages().back().text, c.question);
            EXPECT_EQ(seen, "/");
            EXPECT_EQ(Text(aangever->Voornaam()), leave ? "" : "Jan");
            EXPECT_EQ(Text(aangever->Plaats()), leave ? "" : c.plaats);
            EXPECT_EQ(CAppl::TxHasChangedGom(-1, -1, true), !leave);
        }
        EXPECT_EQ(appl.writes, 0);
        main->Cleanup();
        main.reset();
    }
}

TEST_F(ScreensTest, QuittingWithoutChangesAsksOnlyTheClosingQuestion) {
    Start();
    factory.ScriptReplies({eMsgReplyYes});
    EXPECT_TRUE(main->GetView()->Exit());
    ASSERT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.messages()[0].style, eMsgStyleYesNo);
    EXPECT_EQ(appl.writes, 0);
}
