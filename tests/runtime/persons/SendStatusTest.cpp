// The model root's send status of the selected person, the shared sent flag, PINs and the
// question before a sent return is sent again.

#include "tests/runtime/persons/PersonsModel.h"

namespace {

// Writes send data through the model root and reads it back there and in the separate send
// sections of declarant and partner. The root's setters and plain getters follow the person
// selected at that moment, so the selection made before a call decides which section it touches.
// The sent flag differs: both sections show one value. The later tests combine that flag with the
// PINs and with the host's records of questions asked, flags reset and guard calls.
const eSendType kWebservice = static_cast<eSendType>('U');

}  // namespace

TEST_F(PersonsTest, SendStatusIsSetAndReadForTheSelectedPerson) {
    gom->SetVerzendType(kWebservice);
    gom->SetVerzendOk(true);
    gom->SetVerzendTijdstip("2013-03-02 09:05:03");
    EXPECT_EQ(Char(gom->GetVerzendType()), 'U');
    EXPECT_TRUE(Bool(gom->GetVerzendOk()));
    EXPECT_EQ(Tekst(gom->GetVerzendTijdstip()), "2013-03-02 09:05:03");

    SelectPartner(true);
    // The same getters now answer for the partner, for whom nothing is set yet: type and time are
    // nil and the ok flag reads as false.
    EXPECT_TRUE(gom->GetVerzendType().IsNil());
    EXPECT_FALSE(Bool(gom->GetVerzendOk()));
    EXPECT_TRUE(gom->GetVerzendTijdstip().IsNil());
    gom->SetVerzendOk(true);
    gom->SetVerzendTijdstip("2013-03-02 09:06:00");
    EXPECT_TRUE(Bool(VerzendP()->VerzendOk()));
    // The getters that name a person ignore the selection: the partner is selected here, yet the
    // declarant's own time still comes back.
    EXPECT_EQ(Tekst(gom->GetVerzendTijdstipPartner()), "2013-03-02 09:06:00");
    EXPECT_EQ(Tekst(gom->GetVerzendTijdstipAangever()), "2013-03-02 09:05:03");

    // Clearing the partner's status leaves the declarant's alone.
    gom->SetVerzendOk(false);
    EXPECT_FALSE(Bool(VerzendP()->VerzendOk()));
    EXPECT_TRUE(Bool(VerzendA()->VerzendOk()));

    SelectPartner(false);
    EXPECT_TRUE(Bool(gom->GetVerzendOk()));
    EXPECT_EQ(Tekst(gom->GetVerzendTijdstip()), "2013-03-02 09:05:03");
}

TEST_F(PersonsTest, SendStatusOfAPartnerWhoseReturnDoesNotApplyIsNotStored) {
    host.partnerSelected = true;  // without a fiscal partner
    gom->SetVerzendOk(true);
    gom->SetVerzendType(kWebservice);
    // Nil in the partner's section shows that the values were dropped, and nil in the declarant's
    // that the ok flag did not land with the other person instead.
    EXPECT_TRUE(VerzendP()->VerzendOk(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(VerzendP()->VerzendType(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(VerzendA()->VerzendOk(EVariant::NULLVariant, true).IsNil());
}

TEST_F(PersonsTest, SentFlagIsTheDeclarantsAndSharedByBothSections) {
    gom->fiscalePartner = true;
    host.partnerSelected = true;
    gom->SetVerzendDone(EVariant(true));
    EXPECT_TRUE(Bool(VerzendA()->Done()));
    EXPECT_TRUE(Bool(VerzendP()->Done()));
    VerzendP()->Done(EVariant(false));
    EXPECT_FALSE(Bool(VerzendA()->Done()));
    // A new return clears it.
    gom->SetVerzendDone(EVariant(true));
    CGOM::CreateNewGOM(true);
    EXPECT_FALSE(Bool(VerzendA()->Done()));
}

TEST_F(PersonsTest, PinsAgreementAndResetOfTheSendScreen) {
    gom->fiscalePartner = true;
    VerzendA()->handtekening(0)->Pin1(EVariant("12345"));
    VerzendA()->handtekening(0)->Pin2(EVariant("12345"));
    VerzendP()->handtekening(0)->Pin1(EVariant("54321"));
    EXPECT_EQ(Tekst(gom->PinAangever()), "12345");
    EXPECT_EQ(Tekst(gom->PinPartner()), "54321");
    // The shared send section does not agree on its own.
    EXPECT_FALSE(gom->VerzendenAangever());
    EXPECT_FALSE(gom->VerzendenPartner());

    // The reset is called on the partner's section only, yet it empties the PINs of both persons,
    // including the declarant's repeated Pin2.
    EXPECT_TRUE(Bool(VerzendP()->ACTResetVerzendScherm()));
    EXPECT_TRUE(gom->PinAangever().IsNil());
    EXPECT_TRUE(VerzendA()->handtekening(0)->Pin2().IsNil());
    EXPECT_TRUE(gom->PinPartner().IsNil());
}

TEST_F(PersonsTest, SentReturnIsSentAgainOnlyAfterTheQuestion) {
    gom->fiscalePartner = true;
    VerzendA()->handtekening(0)->Pin1(EVariant("12345"));
    VerzendP()->handtekening(0)->Pin1(EVariant("54321"));

    // Never sent: no question.
    EXPECT_TRUE(gom->VerzondenDoorgaanMetVerzenden());
    EXPECT_EQ(host.acceptQuestions, 0);

    gom->SetVerzendDone(EVariant(true));
    // After a refusal the question has been asked once and nothing else has changed: no flags are
    // reset and the PINs stay.
    host.acceptAnswer = false;
    EXPECT_FALSE(gom->VerzondenDoorgaanMetVerzenden());
    EXPECT_EQ(host.acceptQuestions, 1);
    EXPECT_EQ(host.resetVerzendFlags, 0);
    EXPECT_EQ(Tekst(gom->PinAangever()), "12345");

    // Acceptance resets the host's flags once and clears both PINs, so they have to be entered
    // again before the new sending.
    host.acceptAnswer = true;
    EXPECT_TRUE(gom->VerzondenDoorgaanMetVerzenden());
    EXPECT_EQ(host.acceptQuestions, 2);
    EXPECT_EQ(host.resetVerzendFlags, 1);
    EXPECT_TRUE(gom->PinAangever().IsNil());
    EXPECT_TRUE(gom->PinPartner().IsNil());
}

TEST_F(PersonsTest, SentFlagArmsTheGuardOfTheApplication) {
    EXPECT_TRUE(Bool(VerzendA()->ACTAangifteVerzonden()));
    gom->SetVerzendDone(EVariant(true));
    EXPECT_TRUE(Bool(VerzendA()->ACTAangifteVerzonden()));
    // The partner's section does not apply without a fiscal partner: it hands over nothing.
    EXPECT_TRUE(Bool(VerzendP()->ACTAangifteVerzonden()));
    // Three calls leave two entries: false from the call before the flag was set, true from the
    // one after it, and none from the partner's section, although that call also returned true.
    EXPECT_EQ(host.guardArmed, (std::vector<bool>{false, true}));
}
