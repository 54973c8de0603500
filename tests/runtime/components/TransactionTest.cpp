/*
 * Drives the static CTransaction calls through one model row whose Bedrag starts at 100. The tests
 * open frames with Start or StartUndo, write members, and close with End, where true keeps the
 * changes and false restores the old values. In between they ask the log what was recorded
 * (IsEmpty, HasChanged, GetLastValue) and read the model itself. Frames nest and belong to no
 * object, so each test closes every frame it opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/components/TestModel.h"

namespace {

class TransactionTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        row = A()->regels(0);
        // Together with row->Item(), a member number names one entry in the log, which is how
        // GetLastValue and HasChanged are asked about a single value.
        bedrag = row->MethodID("wBedrag");
        pin = row->MethodID("sPin");
        row->Bedrag(EVariant(100));  // no frame open: not recorded
    }
    int Amount() const { return Int(row->Bedrag()); }

    TRegel* row = nullptr;
    int bedrag = -1;
    int pin = -1;
};

TEST_F(TransactionTest, RollbackRestoresTheValueBeforeTheFirstChange) {
    EXPECT_TRUE(CTransaction::IsEmpty());
    CTransaction::Start();
    EXPECT_TRUE(CTransaction::InTransaction());
    EXPECT_TRUE(CTransaction::IsEmpty());
    row->Bedrag(EVariant(200));
    row->Bedrag(EVariant(300));
    // The first write logged 100; the second, from 200 to 300, leaves that entry alone. Rolling
    // back therefore takes one step to 100, not two.
    EXPECT_EQ(Int(CTransaction::GetLastValue(row->Item(), bedrag)), 100);
    EXPECT_TRUE(CTransaction::HasChanged(row->Item(), bedrag, false));
    // Drops the notifications of the two writes, so that the check after End sees only what the
    // rollback itself announces.
    host.notified.clear();

    CTransaction::End(false);
    EXPECT_EQ(Amount(), 100);
    EXPECT_FALSE(CTransaction::InTransaction());
    EXPECT_TRUE(host.notified.empty()) << "old values are written back without notification";
}

TEST_F(TransactionTest, ChangeBackToTheOldValueStillCountsAndEqualWritesDoNot) {
    CTransaction::Start();
    row->Bedrag(EVariant(100));
    EXPECT_TRUE(CTransaction::IsEmpty()) << "a write of the stored value records nothing";
    row->Bedrag(EVariant(200));
    // 100 to 200 to 100 is no net change, yet the entry made by the first of these writes stays:
    // the log is not compared with the current value.
    row->Bedrag(EVariant(100));
    EXPECT_FALSE(CTransaction::IsEmpty());
    EXPECT_TRUE(CTransaction::HasChanged(row->Item(), bedrag, false));
    // None means that no entry exists, here because pin was never written. It differs from Nil,
    // the empty value a member itself can hold.
    EXPECT_TRUE(CTransaction::GetLastValue(row->Item(), pin).IsNone());
    CTransaction::End(true);
    EXPECT_EQ(Amount(), 100);
}

TEST_F(TransactionTest, CommittedInnerFrameJoinsTheOuterOne) {
    CTransaction::Start();
    row->Bedrag(EVariant(200));
    CTransaction::Start();
    row->Bedrag(EVariant(300));
    row->Omschrijving(EVariant("nieuw"));
    // The inner frame has an entry of its own, holding the value at its first write: 200, although
    // the outer frame logged 100.
    EXPECT_EQ(Int(CTransaction::GetLastValue(row->Item(), bedrag)), 200);
    // Joining keeps the older entry. Bedrag is already logged outside with 100, so the inner 200
    // is dropped; Omschrijving has no outer entry yet and is added. That is why the last End can
    // undo both.
    CTransaction::End(true);

    EXPECT_EQ(Amount(), 300);
    EXPECT_EQ(Int(CTransaction::GetLastValue(row->Item(), bedrag)), 100);
    EXPECT_TRUE(CTransaction::HasChanged(row->Item(), row->MethodID("sOmschrijving"), false));
    CTransaction::End(false);
    EXPECT_EQ(Amount(), 100);
    EXPECT_TRUE(row->Omschrijving().IsNil());
}

TEST_F(TransactionTest, InnerRollbackIsNotLoggedInTheOuterFrame) {
    CTransaction::Start();
    CTransaction::Start();
    row->Bedrag(EVariant(200));
    CTransaction::End(false);
    EXPECT_EQ(Amount(), 100);
    // Writing 100 back over 200 is a change too; were it logged, the outer frame would hold an
    // entry here.
    EXPECT_TRUE(CTransaction::IsEmpty());
    CTransaction::End(false);
}

// A frame undone for a while in a frame of its own (a question answered on the state its
// rollback would leave): the old values stand in the model, unannounced; rolling that frame back
// brings the changes back with the frame below as it was, which a rollback then undoes for good.
TEST_F(TransactionTest, AFrameUndoneForAWhileComesBackWhenTheUndoingFrameRollsBack) {
    CTransaction::Start();
    row->Bedrag(EVariant(200));
    row->Bedrag(EVariant(300));
    row->Omschrijving(EVariant("nieuw"));
    host.notified.clear();

    // Opens a second frame on top, in which the model goes from 300 back to 100. It needs an End
    // of its own besides that of the frame below.
    CTransaction::StartUndo();
    EXPECT_EQ(Amount(), 100);
    EXPECT_TRUE(row->Omschrijving().IsNil());
    EXPECT_TRUE(host.notified.empty());
    CTransaction::End(false);

    EXPECT_EQ(Amount(), 300);
    EXPECT_EQ(row->Omschrijving().Get(), "nieuw");
    // Still 100 and not 300: the round trip left the lower frame's entries alone, and the End
    // below relies on them.
    EXPECT_EQ(Int(CTransaction::GetLastValue(row->Item(), bedrag)), 100);
    EXPECT_TRUE(CTransaction::HasChanged(row->Item(), bedrag, false));
    CTransaction::End(false);
    EXPECT_EQ(Amount(), 100);
    EXPECT_TRUE(row->Omschrijving().IsNil());

    // Without a frame below, the undoing frame has nothing to undo.
    CTransaction::StartUndo();
    // A frame is opened even so, and the caller has to close it as usual.
    EXPECT_TRUE(CTransaction::InTransaction());
    EXPECT_TRUE(CTransaction::IsEmpty());
    CTransaction::End(false);
    EXPECT_FALSE(CTransaction::InTransaction());
}

TEST_F(TransactionTest, CommitPutsTransientMembersBack) {
    // Written without a frame, so "1111" is the value the inner commit must return to.
    row->Pin(EVariant("1111"));
    CTransaction::Start();
    CTransaction::Start();
    row->Pin(EVariant("2222"));
    row->Bedrag(EVariant(500));
    // With savedOnly set, Bedrag alone makes this true; the change of Pin would not be enough.
    EXPECT_TRUE(CTransaction::HasChanged(-1, -1, true));
    CTransaction::End(true);
    EXPECT_EQ(row->Pin().Get(), "1111");
    EXPECT_EQ(Amount(), 500);
    EXPECT_TRUE(CTransaction::GetLastValue(row->Item(), pin).IsNone())
        << "a transient change does not join the outer frame";
    CTransaction::End(true);
    EXPECT_EQ(Amount(), 500);
}

TEST_F(TransactionTest, HasChangedMatchesObjectsMembersAndSavedOnly) {
    CTransaction::Start();
    row->Pin(EVariant("9"));
    EXPECT_FALSE(CTransaction::HasChanged(-1, -1, true)) << "only a transient member changed";
    EXPECT_TRUE(CTransaction::HasChanged(-1, -1, false));

    row->detail(0)->Notitie(EVariant("n"));
    Box3()->Vermogen(EVariant(1));
    // A member of -1 asks about the object as a whole, including the rows below it: A matches
    // through its row 0, while its row 1 does not. An object of -1 works only with a member of -1;
    // with pin it gives false, although the Pin of row was changed.
    struct Case {
        int object, member;
        bool changed;
    } cases[] = {
        {-1, -1, true},
        {A()->Item(), -1, true},
        {row->Item(), -1, true},
        {row->detail(0)->Item(), -1, true},
        {A()->regels(1)->Item(), -1, false},
        {P()->Item(), -1, true},  // through the shared section
        {P()->regels(0)->Item(), -1, false},
        {row->Item(), pin, true},
        {row->Item(), bedrag, false},
        {-1, pin, false},
    };
    for (const Case& c : cases) {
        // Only the first case asks for saved members alone. The others must count transient ones,
        // or row with pin would give false.
        const bool savedOnly = c.object == -1 && c.member == -1;
        EXPECT_EQ(CTransaction::HasChanged(c.object, c.member, savedOnly), c.changed)
            << c.object << "/" << c.member;
    }
    CTransaction::End(false);
    EXPECT_TRUE(Box3()->Vermogen().IsNil());
    EXPECT_TRUE(row->Pin().IsNil());
}

TEST_F(TransactionTest, EndWithoutFrameAndForcedChanges) {
    CTransaction::End(false);  // nothing open: nothing happens
    EXPECT_EQ(Amount(), 100);
    EXPECT_FALSE(CTransaction::HasChanged(-1, -1, false));
    // Makes HasChanged answer true for a member nobody wrote, with no frame open.
    CTransaction::ForceTransaction(true);
    EXPECT_TRUE(CTransaction::HasChanged(row->Item(), bedrag, false));
    CTransaction::End(true);  // clears the force even without a frame
    EXPECT_FALSE(CTransaction::HasChanged(row->Item(), bedrag, false));

    CTransaction::Start();
    CTransaction::End(false);  // an empty frame only closes
    EXPECT_FALSE(CTransaction::InTransaction());
}

TEST_F(TransactionTest, RollbackWritesRawAndUndoesAWholeReset) {
    A()->Aantal(EVariant(3));
    A()->regels(2)->Bedrag(EVariant(30));
    A()->regels(2)->detail(0)->Notitie(EVariant("d2"));
    CTransaction::Start();
    A()->Reset();
    A()->regels(2)->Bedrag(EVariant(31), true);  // the row no longer applies: raw
    EXPECT_FALSE(A()->regels(2)->Valid());
    // Row 2 is not valid when the rollback starts, so putting 30 back cannot depend on the row
    // being valid.
    CTransaction::End(false);
    EXPECT_EQ(Int(A()->Aantal()), 3);
    EXPECT_EQ(Int(A()->regels(2)->Bedrag()), 30);
    EXPECT_EQ(A()->regels(2)->detail(0)->Notitie().Get(), "d2");
    EXPECT_EQ(Amount(), 100);
}

TEST_F(TransactionTest, WorkAtTheEndRunsOnceTheOutermostFrameKeepsTheChanges) {
    // The frames opened around the registration, the inner first: true commits, false rolls
    // back. What the work hears, and when.
    struct Geval {
        const char* naam;
        // Its length also sets how many frames are opened.
        std::vector<bool> einden;
        // The text heard so far, not the text of that end alone: a second run after "undone" would
        // show up as "undonekept".
        std::vector<std::string> gehoord;  // after each end
    };
    const Geval gevallen[] = {
        {"no frame: at once", {}, {}},
        {"one frame kept", {true}, {"kept"}},
        {"one frame undone", {false}, {"undone"}},
        {"inner kept waits for the outer", {true, true}, {"", "kept"}},
        {"inner kept, outer undone", {true, false}, {"", "undone"}},
        {"inner undone: never again", {false, true}, {"undone", "undone"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (std::size_t i = 0; i < g.einden.size(); ++i)
            CTransaction::Start();
        std::string gehoord;
        // The work holds a reference to gehoord, which stays alive long enough because all frames
        // are closed before this round of the loop ends.
        CTransaction::AtEnd([&gehoord](bool kept) { gehoord += kept ? "kept" : "undone"; });
        if (g.einden.empty()) {
            EXPECT_EQ(gehoord, "kept");
        }
        for (std::size_t i = 0; i < g.einden.size(); ++i) {
            CTransaction::End(g.einden[i]);
            EXPECT_EQ(gehoord, g.gehoord[i]) << "after end " << i;
        }
        EXPECT_FALSE(CTransaction::InTransaction());
    }
}

TEST_F(TransactionTest, WorkAtTheEndIsUndoneNewestFirstAfterTheValues) {
    std::vector<std::string> gehoord;
    CTransaction::Start();
    row->Bedrag(EVariant(200));
    // Amount() is read when the work runs, not when it is registered. "eerste 100" thus shows that
    // the old value was already back; before that it would say 200.
    CTransaction::AtEnd([&](bool) { gehoord.push_back("eerste " + std::to_string(Amount())); });
    CTransaction::AtEnd([&](bool) { gehoord.push_back("tweede"); });
    CTransaction::End(false);
    EXPECT_EQ(gehoord, (std::vector<std::string>{"tweede", "eerste 100"}));
}

}  // namespace
