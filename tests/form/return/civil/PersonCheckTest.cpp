// The person check on leaving the personal data again: the first check only records that it
// ran; a changed kind of partner or whole-year partnership asks before data are reset, and No
// changes nothing.

#include <memory>
#include "tests/form/return/civil/CivilFixture.h"

#include "runtime/text/MessageKinds.h"
#include "tests/support/RecordingHost.h"

namespace {

class PersonCheck : public CivilTest {
protected:
    void TearDown() override {
        meldingen.reset();
        ModelHost::install(&host);
        CivilTest::TearDown();
    }
    // Messages shown at once are answered by this host from now on.
    RecordingHost& Meldingen() {
        if (!meldingen) meldingen = std::make_unique<RecordingHost>(2012);
        return *meldingen;
    }
    void Getrouwd() {
        Vraag(S()->getrouwdVraag(0), 'J');
        Vraag(G()->heleJaarVraag(0), 'J');
        Zet(P()->soFi(0), "sNr", EVariant("444555666"));
        Zet(P()->geboorte(0), "dGeboorte", EVariant(20, 5, 1962));
    }
    // Married the whole year becomes living together the whole year with a contract.
    void WordtSamenwonend() {
        Vraag(S()->getrouwdVraag(0), 'N');
        HeleJaarSamen();
        Vraag(K()->notarielContract(0), 'J');
    }
    bool Check() { return Bool(A()->ACTPersoonCheck()); }

    std::unique_ptr<RecordingHost> meldingen;
};

TEST_F(PersonCheck, TheFirstCheckOnlyRecordsThatItRan) {
    Getrouwd();
    A()->ACTSaveValues();
    WordtSamenwonend();
    P()->Done(EVariant(true), true, false);
    RecordingHost& m = Meldingen();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Bool(A()->AangeverWasDone()));
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(P()->soFi(0)->Nr(), EVariant("444555666"));
    // The partner's return has its own flag.
    EXPECT_TRUE(Bool(P()->ACTPersoonCheck()));
    EXPECT_TRUE(Bool(P()->PartnerWasDone()));
}

TEST_F(PersonCheck, ChangedKindOfPartnerAsksWhenThePartnerWasDone) {
    Getrouwd();
    A()->ACTPersoonCheck();
    A()->ACTSaveValues();
    WordtSamenwonend();
    ASSERT_EQ(S()->GetPartnerType(), 2);
    P()->Done(EVariant(true), true, false);
    Zet(P()->box1(0)->loon(0), "bDone", EVariant(true));
    RecordingHost& m = Meldingen();
    m.replies = {msg::kAntwoordJa + 1};
    EXPECT_FALSE(Check());
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0], "M5407");
    EXPECT_EQ(P()->soFi(0)->Nr(), EVariant("444555666"));
    EXPECT_TRUE(Bool(P()->Done()));
    m.replies = {msg::kAntwoordJa};
    EXPECT_TRUE(Check());
    EXPECT_TRUE(P()->soFi(0)->Nr().IsNil());
    EXPECT_FALSE(Bool(P()->Done()));
    // A whole-year partner was recorded: the partner's tasks go with the personal data.
    EXPECT_TRUE(P()->box1(0)->loon(0)->Done(EVariant::NULLVariant, true).IsNil());
}

TEST_F(PersonCheck, FromNoPartnerToASpouseIsNoChangeOfKind) {
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'N');
    A()->ACTPersoonCheck();
    A()->ACTSaveValues();
    Zet(A()->box2(0), "bDone", EVariant(true));
    Getrouwd();
    RecordingHost& m = Meldingen();
    m.replies = {msg::kAntwoordJa + 1};
    // The whole-year partnership began while box 2 was done: asked, and No keeps box 2.
    EXPECT_FALSE(Check());
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0], "M5400M2404");
    EXPECT_TRUE(Bool(A()->box2(0)->Done()));
    m.replies = {msg::kAntwoordJa};
    EXPECT_TRUE(Check());
    EXPECT_FALSE(Bool(A()->box2(0)->Done()));
    EXPECT_EQ(P()->soFi(0)->Nr(), EVariant("444555666"));
}

TEST_F(PersonCheck, PartnershipEndingWithNothingSharedDoneResetsWithoutAsking) {
    Getrouwd();
    A()->ACTPersoonCheck();
    A()->ACTSaveValues();
    Zet(A()->box3(0), "bTaskDone", EVariant(true));
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'N');
    RecordingHost& m = Meldingen();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(m.shown.empty());
    EXPECT_FALSE(Bool(A()->box3(0)->TaskDone()));
}

}  // namespace
