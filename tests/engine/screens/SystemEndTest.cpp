// Ended by the system (logout, shutdown) on a screen whose checks do not pass yet: what its
// fields hold is written with the return all the same, into the return's own file only, while
// its task stays not done and its "ssave" actions do not run.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// A window of the screen open over it (a help's property window): its answers are kept with
// the screen's values as unfinished ones, the screen's task not done and its "ssave" actions
// not run, also when the screen would pass its checks.
TEST_F(ScreensTest, EndedByTheSystemTheAnswersOfAWindowOfTheScreenAreKeptUnfinished) {
    aangever->Een(EVariant(true));
    Start();
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    ScreenController::StartPopup("POPUP", nullptr);
    ASSERT_NE(ScreenController::getScreenController(), main.get());
    ASSERT_TRUE(Field()->SetGomDataRefValue("uit venster", true));
    appl.writes = 0;
    appl.ownFileWrites = 0;
    const std::size_t shown = factory.messages().size();

    EXPECT_TRUE(main->KeepChangesUnasked());
    EXPECT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(appl.ownFileWrites, 1);
    EXPECT_EQ(appl.writes, 0);
    EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
    EXPECT_EQ(Text(aangever->Extra()), "uit venster");
    EXPECT_FALSE(Bool(aangever->Een()));
    EXPECT_EQ(Taak::goed, 0);
    EXPECT_EQ(factory.messages().size(), shown);
}

// The focused field holds a text it refuses (too long for its member): that text stays out of
// the return, what the other fields hold is written, and the task stays not done.
TEST_F(ScreensTest, EndedByTheSystemATextTheFocusedFieldRefusesIsNotKept) {
    appl.archive["SCR/TWEEDE.SCR"] = kTweedeMetNaam;
    aangever->Twee(EVariant(true));
    Start();
    ASSERT_TRUE(main->doTask(Task("Tweede")));
    ASSERT_TRUE(Field()->SetGomDataRefValue("Piet", true));
    // The place's field: the screen's second text field.
    std::vector<BaseController*> fields;
    std::function<void(BaseController*)> collect = [&](BaseController* c) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            if (dynamic_cast<ITextController*>(children->GetItem(i)))
                fields.push_back(children->GetItem(i));
            collect(children->GetItem(i));
        }
    };
    collect(main->getContent());
    ASSERT_EQ(fields.size(), 2u);
    BaseController* plaats = fields[1];
    ASSERT_NE(plaats->View(), nullptr);
    auto* control = static_cast<TestPlatformControl*>(plaats->View()->GetOwnControl());
    ASSERT_NE(control, nullptr);
    control->text = "Een plaats met een veel te lange naam";
    control->modified = true;
    BaseView::SetCurrentActiveView(plaats->View());
    appl.writes = 0;

    EXPECT_TRUE(main->KeepChangesUnasked());
    EXPECT_EQ(appl.ownFileWrites, 1);
    EXPECT_EQ(appl.writes, 0);
    EXPECT_EQ(Text(aangever->Voornaam()), "Piet");
    EXPECT_EQ(Text(aangever->Plaats()), "");
    EXPECT_FALSE(Bool(aangever->Twee()));
}

}  // namespace
