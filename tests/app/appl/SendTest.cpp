// Sending: what DoVerzend hands to the submission, the signing address, the question before a
// sent return is changed, the action codes, and the questions about the return.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/appl/ApplFixtures.h"

namespace {

using Strings = std::vector<std::string>;

// Gives the ApplTest model two persons with names and numbers and a file name for the return, so a
// send has subjects and a place to write. Flags() and AllFlags() list the same three values in the
// same order: the declarant's success, the partner's success, the declarant's Done. One comparison
// thus also shows which flags had to stay.
class SendTest : public ApplTest {
protected:
    void SetUp() override {
        // Must run first: it creates the model and sets root and the data directory used below.
        ApplTest::SetUp();
        root->fiscalePartner = true;
        root->aangever(0)->soFi(0)->Nr(EVariant("111222333"));
        root->partner(0)->soFi(0)->Nr(EVariant("444555666"));
        root->aangever(0)->Naam(EVariant("Jan Jansen"));
        root->partner(0)->Naam(EVariant("Marie Jansen-de Vries"));
        // The return file in the data directory.
        root->SetBestandNaam((std::string(appl.GetDatDir()) + "111222333.ZQD").c_str());
    }

    // The declarant's and the partner's success flags and the return's sent flag.
    void SetFlags(bool value) {
        VerzendAangever()->VerzendOk(EVariant(value));
        VerzendPartner()->VerzendOk(EVariant(value));
        VerzendAangever()->Done(EVariant(value));
    }
    Strings Flags() const {
        return {VerzendAangever()->VerzendOk().Get(), VerzendPartner()->VerzendOk().Get(),
                VerzendAangever()->Done().Get()};
    }
    static Strings AllFlags(bool value) {
        // The expected text comes from EVariant itself, so the tests do not depend on how a
        // boolean is written as text.
        const std::string text = EVariant(value).Get();
        return {text, text, text};
    }
};

TEST_F(SendTest, DoVerzendHandsTheSubjectsAndPathsToTheSubmission) {
    struct Case {
        bool joint;
        Strings subjects;
    };
    // A joint return adds the partner's number after the declarant's; the order counts in the
    // comparison.
    const Case cases[] = {
        {false, {"111222333"}},
        {true, {"111222333", "444555666"}},
    };
    for (const Case& c : cases) {
        root->gezamenlijk = c.joint;
        // The double's url is empty here, so true means that the submission accepted the return,
        // not that a signing address was opened.
        EXPECT_TRUE(appl.DoVerzend()) << c.joint;
        EXPECT_EQ(submission.subjects, c.subjects) << c.joint;
        EXPECT_EQ(submission.urlPath, "/aangever.verzend.sUrl");
        EXPECT_EQ(submission.digestPath, "/aangifte.verzend.sDigest");
    }
    // One call for each case, and none through DoVerzendPIN: the edition KVIB chosen in the
    // fixture uses VerzendVexa.
    EXPECT_EQ(submission.calls, 2);
    EXPECT_TRUE(appl.pinCalls.empty());
}

TEST_F(SendTest, FailedSubmissionOpensNothing) {
    // With ok false the double returns before it stores the address or queues a warning, so there
    // must be nothing to open or show.
    submission.ok = false;
    submission.url = "https://ondertekenen.korvandel.example/s?id=1";
    EXPECT_FALSE(appl.DoVerzendVexa("/test.sUrl", "/aangifte.verzend.sDigest", nullptr));
    EXPECT_TRUE(factory.browserUrls().empty());
    EXPECT_TRUE(factory.messages().empty());
}

TEST_F(SendTest, WithoutASubmissionNothingIsSent) {
    Submission::install(nullptr);
    EXPECT_FALSE(appl.DoVerzend());
    // The failure is left as an error on the message stack, which a caller can tell from a plain
    // false.
    EXPECT_EQ(MessageStack::getSeverity(), eMsgError);
    EXPECT_TRUE(factory.browserUrls().empty());
}

// The service's warnings are shown newest first; then the signing address opens in the browser.
TEST_F(SendTest, TheSigningAddressOpensAfterTheServiceMessages) {
    submission.url = "https://ondertekenen.korvandel.example/ondertekenen?bericht=A1&bericht=B2";
    submission.warnings = {"eerste", "tweede"};
    // The double stores the address through the ids of this path, so the path must name a real
    // member: the "test" child of TestRoot, whose text has room for a long address.
    EXPECT_TRUE(appl.DoVerzendVexa("/test.sUrl", "/aangifte.verzend.sDigest", nullptr));
    EXPECT_EQ(Shown(), (Strings{"tweede", "eerste"}));
    EXPECT_EQ(factory.browserUrls(), Strings{submission.url});
    // Showing the messages also takes them off the stack, so they cannot turn up again at a later
    // send.
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
}

// The address comes from outside: anything but a well-formed https address is not opened.
TEST_F(SendTest, AnAddressThatIsNotWellFormedHttpsIsRefused) {
    for (const char* url : {"http://ondertekenen.korvandel.example/", "javascript:alert(1)",
                            "file:///etc/passwd", ""}) {
        submission.url = url;
        // A refused address does not undo the send: the result stays true and the user gets
        // message 15240 instead of a browser. The empty address counts as refused too, hence four
        // messages for four addresses.
        EXPECT_TRUE(appl.DoVerzendVexa("/test.sUrl", "/aangifte.verzend.sDigest", nullptr));
    }
    EXPECT_TRUE(factory.browserUrls().empty());
    EXPECT_EQ(Shown(), (Strings{"M15240", "M15240", "M15240", "M15240"}));
    EXPECT_EQ(factory.messages().front().severity, eMsgError);

    // The real paths of this model hold no address at all: refused as well.
    EXPECT_TRUE(appl.DoVerzend());
    EXPECT_TRUE(factory.browserUrls().empty());
    EXPECT_EQ(Shown().back(), "M15240");
}

TEST(SigningAddress, WellFormedHttpsOnly) {
    // Makes an address of 2129 characters, 29 before the path and 2100 in it, to show that length
    // alone is a reason for refusal.
    const std::string longPath(2100, 'a');
    // The scheme may be in any case, and a port, escapes and a fragment are allowed. The host may
    // not be empty, have empty labels, or labels that begin or end with "-". An "@" or a backslash
    // around the host is refused because programs can disagree about which host such an address
    // names. A port of 4 digits passes; an empty one or one of 7 digits does not. Spaces, quotes,
    // control characters and bytes outside ASCII are refused in every position tried here.
    const struct {
        std::string url;
        bool accepted;
    } cases[] = {
        {"https://ondertekenen.korvandel.example/o?id=1&id=2", true},
        {"HTTPS://ondertekenen.korvandel.example/", true},
        {"https://ondertekenen.korvandel.example:8443/a%20b#deel", true},
        {"https://ondertekenen.korvandel.example", true},
        {"http://ondertekenen.korvandel.example/", false},
        {"https://", false},
        {"https:///pad", false},
        {"https://gebruiker@elders.example/", false},
        {"https://ondertekenen.korvandel.example\\@elders.example/", false},
        {"https://-ondertekenen.example/", false},
        {"https://ondertekenen..example/", false},
        {"https://ondertekenen.example./", false},
        {"https://ondertekenen-.example/", false},
        {"https://ondertekenen.example:/", false},
        {"https://ondertekenen.example:1234567/", false},
        {" https://ondertekenen.example/", false},
        {"https://ondertekenen.example/a b", false},
        {"https://ondertekenen.example/\"onload", false},
        {"https://ondertekenen.example/\n", false},
        {"https://ondertekenen.example/caf\xE9", false},
        {"https://ondertekenen.example/" + longPath, false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAppl::IsOndertekenAdres(c.url.c_str()), c.accepted) << c.url;
    }
    // A null pointer is a permitted argument and counts as no address.
    EXPECT_FALSE(CAppl::IsOndertekenAdres(nullptr));
}

// The removable-disk editions: the PIN submission between two writes of the return, with the
// send screen's help topic 630 meanwhile and the code from the installation's setting.
TEST_F(SendTest, RemovableDiskEditionUsesThePinSubmission) {
    appl.SetProgrammaLeverancierCode("DV03");
    // The code is looked up as a message text; without this entry the fixture would answer "M" and
    // the number.
    appl.texts[ZQCAppl::kMeldingPinVerzendCode] = "OEFDMOX4586";
    // A value other than 630, so the test can see both the temporary topic and its return.
    appl.SetHulpTopicNrVerzenden(600);
    root->gezamenlijk = true;
    root->partnerVerzendt = true;
    SetFlags(true);

    EXPECT_TRUE(appl.DoVerzend());
    ASSERT_EQ(appl.pinCalls.size(), 1u);
    EXPECT_EQ(appl.pinCalls[0].subjects, (Strings{"111222333", "444555666"}));
    EXPECT_EQ(appl.pinCalls[0].code, "OEFDMOX4586");
    // Recorded inside DoVerzendPIN, so this is the topic during the call; the next check shows
    // that 600 was put back afterwards.
    EXPECT_EQ(appl.pinCalls[0].helpTopic, 630);
    EXPECT_EQ(appl.HulpTopicNrVerzenden(), 600);
    EXPECT_EQ(submission.calls, 0);
    // The flags were all true before the send, so the send itself cleared them.
    EXPECT_EQ(Flags(), AllFlags(false));

    appl.pinResult = false;
    EXPECT_FALSE(appl.DoVerzend());
}

TEST_F(SendTest, RemovableDiskEditionWithoutAgreementSendsNothing) {
    appl.SetProgrammaLeverancierCode("DV03");
    root->aangeverVerzendt = false;
    root->partnerVerzendt = false;
    SetFlags(true);
    // With neither person sending, the refusal comes before any flag is cleared, so an earlier
    // send status survives.
    EXPECT_FALSE(appl.DoVerzend());
    EXPECT_TRUE(appl.pinCalls.empty());
    EXPECT_EQ(Flags(), AllFlags(true));

    // Only the declarant agreed: the partner's success flag stays.
    root->aangeverVerzendt = true;
    EXPECT_TRUE(appl.DoVerzend());
    EXPECT_EQ(Flags(),
              (Strings{EVariant(false).Get(), EVariant(true).Get(), EVariant(false).Get()}));
}

TEST_F(SendTest, VerzendSavesAroundTheSend) {
    EXPECT_TRUE(appl.Verzend());
    EXPECT_EQ(submission.calls, 1);
    // SetUp only names the file; that it exists now shows that Verzend wrote the return.
    EXPECT_TRUE(std::filesystem::exists(root->CurrentFileName()));

    submission.ok = false;
    EXPECT_FALSE(appl.Verzend());

    // The network edition cannot send.
    appl.SetProgrammaLeverancierCode("NETW");
    // Accepting again, so the false below can come only from the edition. The call count stays at
    // 2, which shows that the refusal comes before the submission is reached.
    submission.ok = true;
    EXPECT_FALSE(appl.Verzend());
    EXPECT_EQ(submission.calls, 2);
    EXPECT_EQ(MessageStack::getSeverity(), eMsgError);
}

TEST_F(SendTest, QuestionBeforeASentReturnIsChanged) {
    struct Case {
        const char* edition;
        bool joint;
        const char* message;
    };
    // The edition picks the pair of messages and the joint return picks within it: KVIB asks 15398
    // or 15399, DV07 asks 15390 or 15395.
    const Case cases[] = {
        {"KVIB", false, "M15398"},
        {"KVIB", true, "M15399"},
        {"DV07", false, "M15390"},
        {"DV07", true, "M15395"},
    };
    for (const Case& c : cases) {
        appl.SetProgrammaLeverancierCode(c.edition);
        root->gezamenlijk = c.joint;
        SetFlags(true);
        // One scripted reply for the one question this case must ask.
        factory.ScriptReplies({eMsgReplyNo});
        EXPECT_FALSE(CAppl::VerzondenDoorgaan(false));
        EXPECT_EQ(Shown().back(), c.message);
        EXPECT_EQ(factory.messages().back().severity, eMsgWarning);
        EXPECT_EQ(Flags(), AllFlags(true));
    }

    // Yes keeps the flags when asked to, else clears them.
    factory.ScriptReplies({eMsgReplyYes, eMsgReplyYes});
    // The keeping call has to come first: the other one clears the flags, and then there is no
    // sent return left to ask about.
    EXPECT_TRUE(CAppl::VerzondenDoorgaan(true));
    EXPECT_EQ(Flags(), AllFlags(true));
    EXPECT_TRUE(CAppl::VerzondenDoorgaan(false));
    EXPECT_EQ(Flags(), AllFlags(false));
    const std::size_t asked = factory.messages().size();

    // Never sent: no question.
    EXPECT_TRUE(CAppl::VerzondenDoorgaan(false));
    // The count is unchanged, so true came without a question.
    EXPECT_EQ(factory.messages().size(), asked);
}

// The send times are the send status the return file carries: a changed return is no longer the
// one sent, so Yes takes them away with the flags; No, or Yes before sending again, keeps them.
TEST_F(SendTest, YesToAChangeTakesTheSendTimesAway) {
    struct Case {
        eMsgReply reply;
        bool keepFlags;
        std::string time;
    };
    const Case cases[] = {
        {eMsgReplyNo, false, "2013-03-02 09:05:03"},
        {eMsgReplyYes, true, "2013-03-02 09:05:03"},
        {eMsgReplyYes, false, ""},
    };
    for (const Case& c : cases) {
        // Set again for each case, because the question is asked only about a sent return and a
        // case may clear the flags.
        SetFlags(true);
        VerzendAangever()->VerzendTijdstip(EVariant("2013-03-02 09:05:03"));
        VerzendPartner()->VerzendTijdstip(EVariant("2013-03-02 09:05:03"));
        factory.ScriptReplies({c.reply});
        // The result is not checked here; this test looks only at the times. For Yes with false
        // both must become empty, the partner's as well as the declarant's.
        CAppl::VerzondenDoorgaan(c.keepFlags);
        EXPECT_EQ(root->GetVerzendTijdstipAangever().Get(), c.time) << c.reply << c.keepFlags;
        EXPECT_EQ(root->GetVerzendTijdstipPartner().Get(), c.time) << c.reply << c.keepFlags;
    }
}

TEST_F(SendTest, TheSendScreensNeverAsk) {
    // Static, so the lambda can use it without a capture and the returned pointer stays valid
    // after this block. TearDown removes the source again.
    static std::string script;
    CAppl::SetActiveTaskScriptSource([] { return script.c_str(); });
    SetFlags(true);
    for (const char* name : {"VERZEND", "VERZEPIN"}) {
        script = name;
        // The argument false would clear the flags after a Yes, but on these two screens the check
        // ends earlier: true, no question and the flags untouched.
        EXPECT_TRUE(CAppl::VerzondenDoorgaan(false)) << name;
    }
    EXPECT_TRUE(factory.messages().empty());
    EXPECT_EQ(Flags(), AllFlags(true));

    script = "INKWERK";
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(CAppl::VerzondenDoorgaan(false));
    // Exactly one message in all: the two send screens added none and this other screen asked
    // once.
    EXPECT_EQ(factory.messages().size(), 1u);
}

TEST_F(SendTest, ActionCodes) {
    // 406: never sent, so nothing is asked.
    EXPECT_TRUE(appl.DomainAct(406));
    EXPECT_TRUE(VerzondenDoorgaanMetVerzenden());
    EXPECT_TRUE(factory.messages().empty());
    // Sent: asked, and the flags stay on Yes.
    SetFlags(true);
    // The replies are used in order: No makes the first 406 return false, Yes makes the second
    // return true.
    factory.ScriptReplies({eMsgReplyNo, eMsgReplyYes});
    EXPECT_FALSE(appl.DomainAct(406));
    EXPECT_TRUE(appl.DomainAct(406));
    EXPECT_EQ(Flags(), AllFlags(true));

    // 303 resets the send screen: the PIN fields are emptied.
    EXPECT_TRUE(appl.DomainAct(303));
    // 803 copies only a well-formed signing address: none in this model, so nothing.
    EXPECT_FALSE(appl.DomainAct(803));
    EXPECT_TRUE(factory.clipboard().empty());
    // 802 records that no receipt came and refreshes the current screen; any other code.
    EXPECT_EQ(screens.refreshes, 0);
    EXPECT_TRUE(appl.DomainAct(802));
    // The count was 0 just before, so this one refresh comes from code 802.
    EXPECT_EQ(screens.refreshes, 1);
    // This code gives true as well, so a true from DomainAct does not by itself show that
    // something was done.
    EXPECT_TRUE(appl.DomainAct(12345));
    EXPECT_TRUE(ToggleVerzendButton());
    EXPECT_TRUE(EnableVerzendButton());
}

TEST_F(SendTest, ResetVerzendFlagsClearsThoseWhoSend) {
    struct Case {
        bool aangever;
        bool partner;
        Strings flags;
    };
    const std::string ja = EVariant(true).Get();
    const std::string nee = EVariant(false).Get();
    // The success flag is cleared only for a person who sends, but Done is cleared in each case,
    // even when nobody sends. With only the declarant sending, {ja, ja, ja} becomes {nee, ja,
    // nee}.
    const Case cases[] = {
        {true, false, {nee, ja, nee}},
        {false, true, {ja, nee, nee}},
        {true, true, {nee, nee, nee}},
        {false, false, {ja, ja, nee}},
    };
    for (const Case& c : cases) {
        root->aangeverVerzendt = c.aangever;
        root->partnerVerzendt = c.partner;
        // Needed before each run, or a flag cleared by the previous case would look like one
        // cleared by this case.
        SetFlags(true);
        appl.ResetVerzendFlags();
        EXPECT_EQ(Flags(), c.flags) << c.aangever << c.partner;
    }
}

TEST_F(SendTest, SelectedPersonAndIds) {
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());
    EXPECT_TRUE(CAppl::GOM::SelectAnder());
    EXPECT_TRUE(CAppl::GOM::IsSelectedPartner());
    EXPECT_TRUE(appl.IsSelectedPartner());
    // aangifte() follows the selection, so after SelectAnder it is the partner's return.
    EXPECT_EQ(root->aangifte(), root->partner(0));

    int object = -1;
    int member = -1;
    // These ids belong to the selected person, here the partner, while QueryIdSofiAangever below
    // gives the declarant's whoever is selected.
    CAppl::GOM::QueryIdSofiAangifte(&object, &member);
    EXPECT_EQ(CAppl::QueryGet(object, member).Get(), "444555666");
    CAppl::GOM::QueryIdSofiAangever(&object, &member);
    EXPECT_EQ(CAppl::QueryGet(object, member).Get(), "111222333");
    EXPECT_EQ(CAppl::GOM::QueryIdAangever(), root->aangever(0)->Item());
    EXPECT_EQ(CAppl::GOM::QueryIdPartner(), root->partner(0)->Item());
    EXPECT_TRUE(CAppl::GOM::SelectAangever());
    EXPECT_EQ(root->aangifte(), root->aangever(0));

    EXPECT_TRUE(CAppl::GOM::HeeftFiscalePartner());
    root->fiscalePartner = false;
    // The test changes a plain field, which the model cannot notice, so an answer cached by the
    // call above must be dropped before asking again.
    Cache::Reset();
    EXPECT_FALSE(CAppl::GOM::HeeftFiscalePartner());

    // An object number of -1, used in these tests for "not found", is accepted and is not static.
    EXPECT_TRUE(CAppl::GOM::IsStatic(-1) == false);
    CAppl::GOM::SetLeveranciersCode(EVariant("ABCD"));
    EXPECT_EQ(root->LeveranciersCode().Get(), "ABCD");
    CAppl::GOM::SetVersieNummer(EVariant("12"));
    EXPECT_EQ(root->VersieNummer().Get(), "12");
}

TEST_F(SendTest, ContextNames) {
    struct Case {
        const char* declarant;
        std::string expected;
    };
    // Only the declarant's name is shortened: at 16 letters it keeps the first 15 and gets three
    // dots, while the partner's 21 characters stay whole.
    const Case cases[] = {
        {"Jan Jansen", "Jan Jansen en Marie Jansen-de Vries"},
        {"Abcdefghijklmno", "Abcdefghijklmno en Marie Jansen-de Vries"},      // 15: kept
        {"Abcdefghijklmnop", "Abcdefghijklmno... en Marie Jansen-de Vries"},  // 16: cut
    };
    char buffer[128];
    for (const Case& c : cases) {
        root->aangever(0)->Naam(EVariant(c.declarant));
        CAppl::GOM::ContextGezamenlijk(buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.expected);
    }
    // Cut to the buffer.
    char small[8];
    // The size includes the closing zero, so a buffer of 8 holds 7 letters.
    CAppl::GOM::ContextGezamenlijk(small, sizeof small);
    EXPECT_STREQ(small, "Abcdefg");

    // A single name is not shortened: the 16 letters that were cut in the joint text appear in
    // full. The name shown is that of the selected person, first the declarant and then the
    // partner.
    CAppl::GOM::ContextIndividueel(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Abcdefghijklmnop");
    CAppl::GOM::SelectPartner();
    CAppl::GOM::ContextIndividueel(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Marie Jansen-de Vries");
}

TEST_F(SendTest, ClosingQuestion) {
    struct Case {
        bool vdone;
        bool sent;
        bool joint;
        const char* text;
    };
    // The closing question 15343 comes last, after a status text unless the return is both vdone
    // and sent. Without vdone the status is 15353 or 15354 and being sent does not remove it; with
    // vdone but unsent it is 15350 or 15351. The higher number of each pair is for a joint return.
    const Case cases[] = {
        {true, true, false, "M15343"},         {true, true, true, "M15343"},
        {true, false, false, "M15350M15343"},  {true, false, true, "M15351M15343"},
        {false, false, false, "M15353M15343"}, {false, true, true, "M15354M15343"},
    };
    for (const Case& c : cases) {
        root->vdone = c.vdone;
        root->gezamenlijk = c.joint;
        VerzendAangever()->Done(EVariant(c.sent));
        factory.ScriptReplies({eMsgReplyYes});
        EXPECT_TRUE(CAppl::GOM::MeldingBijAfsluiten());
        EXPECT_EQ(Shown().back(), c.text);
        EXPECT_EQ(factory.messages().back().style, eMsgStyleYesNo);
    }
    // The reply alone decides the result: the model is still that of the last case, which gave
    // true on Yes.
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(CAppl::GOM::MeldingBijAfsluiten());
}

}  // namespace
