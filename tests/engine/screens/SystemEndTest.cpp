// Ended by the system (logout, shutdown) on a screen whose checks do not pass yet: what its
// fields hold is written with the return all the same, into the return's own file only, while
// its task stays not done and its "ssave" actions do not run.

#include <gtest/gtest.h>

#include "tests/engine/screens/ScreensFixture.h"

namespace {

// The second screen with a place that must be filled in and a name that need not.
const char* kTweedeMetNaam = R"(ok "Tweede scherm"
{
    "Naam"
    (+) itekst 20 <aangifte.sVoornaam> 20
    "Plaats"
    (+) itekst 20 <aangifte.sPlaats> 20 error "Plaats ontbreekt"
}
ssave <aangifte.ACTGoed()>
)";

TEST_F(ScreensTest, EndedByTheSystemAScreenThatFailsItsChecksIsWrittenAndStaysNotDone) {
    appl.archive["SCR/TWEEDE.SCR"] = kTweedeMetNaam;
    struct Geval {
        const char* wat;
        bool doneBefore;
        bool writeFails;
    };
    for (const Geval g : {Geval{"not done before", false, false}, Geval{"done before", true, false},
                          Geval{"no own file to write", true, true}}) {
        SCOPED_TRACE(g.wat);
        aangever->Twee(EVariant(g.doneBefore));
        aangever->Voornaam(EVariant());
        Start();
        ASSERT_TRUE(main->doTask(Task("Tweede")));
        ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
        appl.writes = 0;
        appl.ownFileWrites = 0;
        appl.failWrites = g.writeFails;
        const std::size_t shown = factory.messages().size();

        EXPECT_EQ(main->KeepChangesUnasked(), !g.writeFails);
        EXPECT_EQ(appl.ownFileWrites, 1);
        EXPECT_EQ(appl.writes, 0);
        EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
        EXPECT_FALSE(Bool(aangever->Twee()));
        EXPECT_EQ(Taak::goed, 0);
        EXPECT_EQ(factory.messages().size(), shown);

        main->Cleanup();
        main.reset();
        MessageStack::Delete();
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        appl.failWrites = false;
    }
}

}  // namespace
