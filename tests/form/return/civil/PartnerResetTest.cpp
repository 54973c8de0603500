// The partner reset after the partner's citizen service number changed on a screen: a first
// entry changes nothing; without a whole-year fiscal partner two deductions and the declarant's
// credits are cleared at once; with one the user is asked, No changes nothing and Yes clears the
// partner's tasks but keeps the partner's personal data.

#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "tests/form/return/civil/PartnerFixture.h"

namespace {

class PartnerReset : public PartnerTest {
protected:
    void TearDown() override {
        CTransaction::End(false);
        PartnerTest::TearDown();
    }
    static bool IsDone(Component* c) { return Bool(modelpad::Lees(c, "bDone", true)); }
    // Work the user did under the old partner, then a new screen frame.
    void Gedaan() {
        Zet(P()->box1(0)->loon(0), "bDone", EVariant(true));
        Zet(A()->korting(0), "bDone", EVariant(true));
        Zet(A()->vrijstVerm(0), "bDone", EVariant(true));
        CTransaction::Start();
    }
    bool Reset() {
        Cache::Reset();
        return Bool(P()->ACTResetPartner());
    }
};

TEST_F(PartnerReset, AFirstEntryOrTheSameNumberChangesNothing) {
    Zet(P()->soFi(0), "sNr", EVariant(AD_STRING));
    Gedaan();
    RecordingHost& m = Meldingen();
    Zet(P()->soFi(0), "sNr", EVariant("444555666"));
    EXPECT_TRUE(Reset());
    Zet(P()->soFi(0), "sNr", EVariant("444555666"));
    EXPECT_TRUE(Reset());
    EXPECT_TRUE(m.shown.empty());
    EXPECT_TRUE(IsDone(P()->box1(0)->loon(0)));
    EXPECT_TRUE(IsDone(A()->korting(0)));
}

TEST_F(PartnerReset, AWholeYearPartnerIsAskedFirst) {
    Gedaan();
    Zet(P()->soFi(0), "sNr", EVariant("777888999"));
    RecordingHost& m = Meldingen();
    m.replies = {msg::kAntwoordJa + 1};
    EXPECT_FALSE(Reset());
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0], "M5405");
    EXPECT_TRUE(IsDone(P()->box1(0)->loon(0)));
    EXPECT_TRUE(IsDone(A()->korting(0)));

    m.replies = {msg::kAntwoordJa};
    EXPECT_TRUE(Reset());
    EXPECT_FALSE(IsDone(P()->box1(0)->loon(0)));
    EXPECT_FALSE(IsDone(A()->korting(0)));
    EXPECT_FALSE(IsDone(A()->vrijstVerm(0)));
    // The partner's personal data stay.
    EXPECT_EQ(P()->soFi(0)->Nr(), EVariant("777888999"));
    EXPECT_EQ(P()->geboorte(0)->Geboorte(), EVariant(20, 5, 1962));
}

TEST_F(PartnerReset, WithoutAWholeYearPartnerTheCreditsAreClearedWithoutAsking) {
    Alleenstaand();
    ASSERT_FALSE(Bool(root->HeleJaarFiscalePartner()));
    Gedaan();
    Zet(A()->soFi(0), "sNr", EVariant("123456782"));
    RecordingHost& m = Meldingen();
    Cache::Reset();
    EXPECT_TRUE(Bool(A()->ACTResetPartner()));
    EXPECT_TRUE(m.shown.empty());
    EXPECT_FALSE(IsDone(A()->korting(0)));
    EXPECT_TRUE(IsDone(P()->box1(0)->loon(0)));
}

TEST_F(PartnerReset, RollingBackTheScreenUndoesTheReset) {
    Gedaan();
    Zet(P()->soFi(0), "sNr", EVariant("777888999"));
    Meldingen().replies = {msg::kAntwoordJa};
    EXPECT_TRUE(Reset());
    CTransaction::End(false);
    EXPECT_TRUE(IsDone(P()->box1(0)->loon(0)));
    EXPECT_TRUE(IsDone(A()->korting(0)));
    EXPECT_EQ(P()->soFi(0)->Nr(), EVariant("444555666"));
}

TEST_F(PartnerReset, DataResetClearsThePartnersAccountAndQuestions) {
    auto* persoon = static_cast<ZQCPersoon*>(P()->persoon(0));
    Zet(persoon, "sRekeningNummer", EVariant("NL91ABNA0417164300"));
    PartnerDoetAangifte(true);
    A()->DataResetPartner();
    EXPECT_TRUE(persoon->RekeningNummer(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(persoon->berichtKorvandelVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(A()->gezamenlijkeAangifteVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(P()->soFi(0)->Nr(EVariant::NULLVariant, true).IsNil());
}

}  // namespace
