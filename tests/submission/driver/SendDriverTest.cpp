// The submission driver over the real return model: a single and a joint return sent with a
// scripted client (what each person keeps, the progress steps, the failures) and with the real
// client against the loopback service; the signing address with its ids.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "engine/screens/ProgressDialog.h"
#include "form/model/Secties.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/files/Repository.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"
#include "submission/WebserviceClient.h"
#include "submission/driver/VerzendController.h"
#include "submission/model/ZQCVerzend.h"
#include "tests/submission/service/LoopbackSubmission.h"
#include "tests/submission/service/SignatureCheck.h"
#include "tests/submission/service/TremloReplies.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPlatformFactory.h"
#include "xml/XmlDocumentController.h"

namespace {

// Starts at the declarant, so the address lands there whoever is selected. The digest path below
// follows the selected person, which is how each person in a joint return gets a digest of their
// own.
constexpr const char* kUrlPad = "/aangever.verzend.sUrl";
constexpr const char* kDigestPad = "/aangifte.verzend.sDigest";
constexpr const char* kAangeverNr = "111222333";
constexpr const char* kPartnerNr = "444555666";

// Templates of the two texts: the selected person's citizen number in each.
constexpr const char* kBerichtTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<bericht maxOccurs="1"><nr isGOMref="1" maxOccurs="1">aangifte.soFi.sNr</nr></bericht>)";
constexpr const char* kMetaTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<meta maxOccurs="1"><nr isGOMref="1" maxOccurs="1">aangifte.soFi.sNr</nr></meta>)";

// The entry of the installed message-template archive.
std::string InstalledTemplate(const char* name) {
    // The text is copied into a string before ReleaseEntry, so the result does not depend on the
    // archive, which closes on return. A missing entry gives an empty string, which callers have
    // to check for themselves.
    CArchiveRepos archive((InstalledResourceDir() + "zq2012.efr").c_str(), nullptr, 'r');
    long size = 0;
    const char* text = archive.GetEntry(name, &size);
    std::string out = text ? std::string(text) : std::string();
    archive.ReleaseEntry();
    return out;
}

// The application: message n reads "M<n>", the message-template archive is a map.
class DriverAppl : public CAppl, public ZQCModelHost {
public:
    DriverAppl() {
        // The host is registered by plain pointer. The destructor clears it again, so that no
        // pointer to a destroyed application stays behind between tests.
        ZQCModelHost::install(this);
        SetProgrammaCode("ZQ");
        // The two letters packed into one number, first letter in the high byte: 0x5A00 | 0x51 =
        // 0x5A51.
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
    }
    ~DriverAppl() override { ZQCModelHost::install(nullptr); }
    void HostSelectPerson(bool partner) override {
        partner ? GOM::SelectPartner() : GOM::SelectAangever();
    }
    // The pointer is not kept here; SetUp reaches the model through ZQCGOM::Root().
    bool CreateGOM() override { return new ZQCGOM != nullptr; }
    bool CheckApplSpecificFiles(char*) override { return true; }
    bool UNOBConversie() override { return true; }
    // The text lives in the map because the caller gets a bare pointer. Map entries do not move
    // when others are added, so a title and a text fetched one after the other both stay valid:
    // 5113 gives "M5113" and 5115 gives "M5115".
    const char* GetMelding(int number, bool* found) override {
        std::string& text = texts[number];
        text = "M" + std::to_string(number);
        if (found) *found = true;
        return text.c_str();
    }
    // Hands out a writable copy, so a caller that changes the buffer leaves the template intact.
    // The size includes the closing zero: an empty template gives a non-null buffer of size 1,
    // while an unknown name or another type gives null. Each successful call overwrites the buffer
    // of the previous one.
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::string(type) != "EFR") return nullptr;
        const auto it = templates.find(name);
        if (it == templates.end()) return nullptr;
        handedOut = it->second;
        if (size) *size = static_cast<long>(handedOut.size() + 1);
        return handedOut.data();
    }
    // Nothing to free: the buffer belongs to the handedOut member.
    void FreeReposBuffer(const char*) override {}

    std::map<int, std::string> texts;
    std::map<std::string, std::string> templates;
    std::string handedOut;
};

// One scripted send: whether it succeeds and what the reply leaves in the client.
struct Antwoord {
    // The field order matters, as the tests fill this by position. {true, "DIGEST-A", "BER-1"}
    // leaves the address and the time at their defaults.
    bool ok = true;
    std::string digest;
    std::string id;
    std::string url = "https://teken.example/start";
    std::string tijd = "2013-03-02 09:05:03";
};

// A client that answers from a script and records what it was given.
class ScriptClient : public WebserviceClient {
public:
    // The script belongs to the fixture and is only borrowed, so it has to outlive the client.
    explicit ScriptClient(std::deque<Antwoord>* script) : script(script) {}
    // Records both texts, with null stored as empty, and the progress step if a dialog is open.
    // The recording comes before the script check, so a send too many still shows up in the lists;
    // it then fails and leaves the previous reply in place. The reply is copied before it is
    // popped, which keeps the getters' pointers valid until the next send.
    bool Send(const char* message, const char* metadata) override {
        berichten.push_back(message ? message : "");
        metas.push_back(metadata ? metadata : "");
        if (ProgressDialog* dialog = ProgressDialog::getDialog())
            stappen.push_back(dialog->StepIndex());
        if (script->empty()) return false;
        last = script->front();
        script->pop_front();
        return last.ok;
    }
    const char* getDigest() override { return last.digest.c_str(); }
    const char* getMessageId() override { return last.id.c_str(); }
    const char* getUrl() override { return last.url.c_str(); }
    const char* getTimestamp() override { return last.tijd.c_str(); }
    void Create() override {}
    void Delete() override {}

    std::deque<Antwoord>* script;
    Antwoord last;
    // Static because the client is created inside Verzend and the test holds no pointer to it. The
    // lists therefore survive from one test to the next, and SetUp has to clear them.
    static inline std::vector<std::string> berichten, metas;
    static inline std::vector<int> stappen;
};

// A nil value becomes an empty string, so a member that was never written can be compared with "".
std::string Tekst(const EVariant& v) {
    return v.IsNil() ? std::string() : v.Format(nullptr);
}

class SendDriverTest : public ::testing::Test {
protected:
    // The service fixture inherits this, so it runs once for each of the two suites. Both calls
    // have to bear being repeated in one process.
    static void SetUpTestSuite() {
        Cache::Create(10000);
        RegistreerSecties();
    }
    // The model is created first, then filled as a new one, and only then is its root fetched. The
    // cache is switched on last and TearDown switches it off first, so it is on only while a model
    // exists.
    void SetUp() override {
        appl.templates["ediframe.txt"] = kBerichtTemplate;
        appl.templates["vexameta.txt"] = kMetaTemplate;
        ASSERT_TRUE(appl.CreateGOM());
        CGOM::CreateNewGOM(true);
        root = ZQCGOM::Root();
        ASSERT_NE(root, nullptr);
        Cache::On();
        ScriptClient::berichten.clear();
        ScriptClient::metas.clear();
        ScriptClient::stappen.clear();
        script.clear();
    }
    void TearDown() override {
        Cache::Off();
        CGOM::DeleteGOM();
        // Drops messages a test did not read, so that they cannot turn up in the next test's
        // Meldingen().
        MessageStack::Delete();
    }
    // Looks the member up by name and writes the value through the model's general query. An
    // unknown name gives a negative number. The assertion then leaves only this helper: the test
    // is marked as failed, but its remaining steps still run.
    static void Zet(Component* c, const char* member, const EVariant& value) {
        const int m = c->MethodID(member);
        ASSERT_GE(m, 0) << member;
        CGOM::Query(c->Item(), m, value, true, nullptr);
    }
    void Huishouden(bool gezamenlijk) {
        ZQCACAangifte* a = root->Aangever();
        Zet(a->soFi(0), "sNr", EVariant(kAangeverNr));
        Zet(a->geboorte(0), "dGeboorte", EVariant(15, 3, 1960));
        Zet(a->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(a->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('N'));
        Zet(a->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord",
            EVariant(gezamenlijk ? 'J' : 'N'));
        // A single return stops here, without any data for the partner.
        if (!gezamenlijk) return;
        Zet(a->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0), "cAntwoord", EVariant('J'));
        Zet(root->Partner()->soFi(0), "sNr", EVariant(kPartnerNr));
        Zet(root->Partner()->geboorte(0), "dGeboorte", EVariant(20, 5, 1962));
        Zet(root->Partner()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(a->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
        Zet(a->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
        // Checks that the answers together really produced a partner, so that a changed model rule
        // fails here and not somewhere in the send.
        ASSERT_EQ(Tekst(root->GetSofiPartner()), kPartnerNr);
    }
    // Runs the driver's steps as VerzendVexa does, with the scripted client.
    bool Verzend(const std::vector<const char*>& nummers) {
        subjects = nummers;
        // The driver takes a list that ends in null. The list is a member, so the array outlives
        // the controller that reads it.
        subjects.push_back(nullptr);
        VexaController controller(subjects.data(), kUrlPad, kDigestPad, new ScriptClient(&script));
        return controller.Verzend();
    }
    // Empties the stack while reading, so a second call returns only newer messages. Each one
    // reads "title|text", with null shown as empty.
    std::vector<std::string> Meldingen() {
        std::vector<std::string> out;
        while (Message* m = MessageStack::Pop())
            out.push_back(std::string(m->GetTitle() ? m->GetTitle() : "") + "|" +
                          (m->GetText() ? m->GetText() : ""));
        return out;
    }

    // The tax-year parameters that the rules of the message read.
    ValutaClass valuta;
    TestPlatformFactory factory;
    DriverAppl appl;
    ZQCAGOM* root = nullptr;
    std::deque<Antwoord> script;
    std::vector<const char*> subjects;
};

TEST(SendDriverPlan, ProgressEnds) {
    // Two ends per person, for preparing and for sending. The values fit a whole-number share of
    // 100 / n, with the first end at three quarters of it: for 3 persons the share is 33, giving
    // 24 and 33, then 33 + 24 = 57 and 66, then 90. The last end is 100 and not 3 * 33 = 99.
    EXPECT_EQ(VerzendController::ProgressEnds(1), (std::vector<int>{75, 100}));
    EXPECT_EQ(VerzendController::ProgressEnds(2), (std::vector<int>{37, 50, 87, 100}));
    EXPECT_EQ(VerzendController::ProgressEnds(3), (std::vector<int>{24, 33, 57, 66, 90, 100}));
    EXPECT_TRUE(VerzendController::ProgressEnds(0).empty());
}

TEST(SendDriverUrl, ExtendUrl) {
    struct Case {
        const char* address;
        std::vector<const char*> ids;
        unsigned size;
        bool ok;
        const char* expected;
    };
    // This address has 18 characters and "?berichtID=B1" adds 13. With the closing zero that makes
    // 32 bytes, so size 32 fits and 31 does not.
    const char* const lang = "https://a.example/";
    const std::vector<Case> cases = {
        {"https://a.example/t", {"B1"}, 1024, true, "https://a.example/t?berichtID=B1"},
        {"https://a.example/t",
         {"B1", "B2"},
         1024,
         true,
         "https://a.example/t?berichtID=B1&bericht2ID=B2"},
        // An existing query is kept and the ids are joined with "&".
        {"https://a.example/t?x=1", {"B1"}, 1024, true, "https://a.example/t?x=1&berichtID=B1"},
        // An id cannot add a parameter of its own.
        {"https://a.example/t",
         {"B1&admin=1 #"},
         1024,
         true,
         "https://a.example/t?berichtID=B1%26admin%3D1%20%23"},
        {"https://a.example/t", {}, 1024, false, ""},
        {"https://a.example/t", {"1", "2", "3"}, 1024, false, ""},
        {"https://a.example/t", {""}, 1024, false, ""},
        // Exactly fitting and one byte too long.
        {lang, {"B1"}, 32, true, "https://a.example/?berichtID=B1"},
        {lang, {"B1"}, 31, false, ""},
    };
    for (const Case& c : cases) {
        // Starts with old text, so the refused cases also prove that the buffer is emptied and
        // does not keep what was in it.
        char buffer[1024] = "vorige";
        EXPECT_EQ(VexaController::extendUrl(c.address, buffer, c.size, c.ids.data(),
                                            static_cast<int>(c.ids.size())),
                  c.ok)
            << c.address << " " << c.ids.size();
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST_F(SendDriverTest, SingleReturn) {
    Huishouden(false);
    script = {{true, "DIGEST-A", "BER-1"}};
    ASSERT_TRUE(Verzend({kAangeverNr}));
    ZQCACVerzend* va = ZQCACVerzend::VanAangever();
    EXPECT_EQ(Tekst(va->Digest()), "DIGEST-A");
    EXPECT_EQ(Tekst(va->Url()), "https://teken.example/start?berichtID=BER-1");
    EXPECT_EQ(Tekst(va->VerzendType()), "U");
    EXPECT_EQ(va->VerzendOk(), EVariant(true));
    EXPECT_EQ(Tekst(va->VerzendTijdstip()), "2013-03-02 09:05:03");
    ASSERT_EQ(ScriptClient::berichten.size(), 1u);
    EXPECT_NE(ScriptClient::berichten[0].find(kAangeverNr), std::string::npos);
    EXPECT_NE(ScriptClient::metas[0].find(kAangeverNr), std::string::npos);
    // The send runs in the second process of the plan.
    EXPECT_EQ(ScriptClient::stappen, (std::vector<int>{1}));
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());
    EXPECT_EQ(ProgressDialog::getDialog(), nullptr);
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(SendDriverTest, JointReturn) {
    Huishouden(true);
    // The two replies differ in address and time, to show which of them is used: the second one's,
    // for both.
    script = {{true, "DIGEST-A", "BER-1", "https://eerste.example/x", "2013-03-02 09:05:03"},
              {true, "DIGEST-P", "BER-2", "https://teken.example/start", "2013-03-02 09:06:00"}};
    ASSERT_TRUE(Verzend({kAangeverNr, kPartnerNr}));
    ZQCACVerzend* va = ZQCACVerzend::VanAangever();
    ZQCACVerzend* vp = ZQCACVerzend::VanPartner();
    EXPECT_EQ(Tekst(va->Digest()), "DIGEST-A");
    EXPECT_EQ(Tekst(vp->Digest()), "DIGEST-P");
    // The declarant holds the second reply's address with both ids.
    EXPECT_EQ(Tekst(va->Url()), "https://teken.example/start?berichtID=BER-1&bericht2ID=BER-2");
    EXPECT_EQ(Tekst(vp->Url()), "");
    for (ZQCACVerzend* v : {va, vp}) {
        EXPECT_EQ(Tekst(v->VerzendType()), "U");
        EXPECT_EQ(v->VerzendOk(), EVariant(true));
        // The declarant's own reply said 09:05:03; both persons get the time of the last reply.
        EXPECT_EQ(Tekst(v->VerzendTijdstip()), "2013-03-02 09:06:00");
    }
    ASSERT_EQ(ScriptClient::berichten.size(), 2u);
    // The template path names no person. The partner's number in the second text shows that the
    // driver selected the partner before filling it in.
    EXPECT_NE(ScriptClient::berichten[1].find(kPartnerNr), std::string::npos);
    // With two steps per person, counted from 0, the sends fall in steps 1 and 3 of the four.
    EXPECT_EQ(ScriptClient::stappen, (std::vector<int>{1, 3}));
    // The partner was handled last, so the driver has to put the selection back on the declarant.
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());
}

TEST_F(SendDriverTest, SecondSendFailsOnlyFirstKeepsDigest) {
    Huishouden(true);
    script = {{true, "DIGEST-A", "BER-1"}, {false, "", ""}};
    EXPECT_FALSE(Verzend({kAangeverNr, kPartnerNr}));
    ZQCACVerzend* va = ZQCACVerzend::VanAangever();
    ZQCACVerzend* vp = ZQCACVerzend::VanPartner();
    // A digest is kept per successful send, while the address, type, flag and time are written
    // only when the whole return has gone out.
    EXPECT_EQ(Tekst(va->Digest()), "DIGEST-A");
    EXPECT_EQ(Tekst(vp->Digest()), "");
    EXPECT_EQ(Tekst(va->Url()), "");
    for (ZQCACVerzend* v : {va, vp}) {
        EXPECT_EQ(Tekst(v->VerzendType()), "");
        // Compared as "not true", so that both a nil and a false value pass.
        EXPECT_NE(v->VerzendOk(), EVariant(true));
        EXPECT_EQ(Tekst(v->VerzendTijdstip()), "");
    }
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());
    EXPECT_EQ(ProgressDialog::getDialog(), nullptr);
}

TEST_F(SendDriverTest, EmptyTextStopsBeforeSending) {
    Huishouden(false);
    // Only the metadata is empty here. The message text is still good, yet nothing may be sent, so
    // both texts have to be checked before the client is called.
    appl.templates["vexameta.txt"] = "";
    script = {{true, "DIGEST-A", "BER-1"}};
    EXPECT_FALSE(Verzend({kAangeverNr}));
    EXPECT_TRUE(ScriptClient::berichten.empty());
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"M5113|M5115"}));
    EXPECT_EQ(Tekst(ZQCACVerzend::VanAangever()->Digest()), "");
}

TEST_F(SendDriverTest, MissingIdOrTooLongAddressStoresOnlyDigests) {
    Huishouden(false);
    // An address of 18 + 1100 = 1118 characters, too long for the driver even before an id is
    // added. The send itself has succeeded by then, which is why the digest stays.
    script = {{true, "DIGEST-A", "BER-1", "https://a.example/" + std::string(1100, 'x')}};
    EXPECT_FALSE(Verzend({kAangeverNr}));
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"M5113|M5116"}));
    ZQCACVerzend* va = ZQCACVerzend::VanAangever();
    EXPECT_EQ(Tekst(va->Digest()), "DIGEST-A");
    EXPECT_EQ(Tekst(va->Url()), "");
    EXPECT_NE(va->VerzendOk(), EVariant(true));

    // The second case, a reply without an id, runs on the same model. The digest changing from A
    // to B shows that this send got as far as its reply.
    script = {{true, "DIGEST-B", ""}};
    EXPECT_FALSE(Verzend({kAangeverNr}));
    EXPECT_EQ(Tekst(va->Digest()), "DIGEST-B");
    EXPECT_EQ(Tekst(va->Url()), "");
}

// A return that was sent before is sent again from a screen transaction: the reply is part of
// the send and is written without the question about changing a sent return.
TEST_F(SendDriverTest, ReplyIsWrittenPastTheSentReturnGuard) {
    Huishouden(false);
    Zet(ZQCACVerzend::VanAangever(), "bDone", EVariant(true));
    CAppl::AcceptValue(true, true);
    CAppl::TxBeginGom();
    script = {{true, "DIGEST-2", "BER-2"}};
    // Must not become an ASSERT: that would leave the test at once, skipping the commit and the
    // closing AcceptValue call below.
    EXPECT_TRUE(Verzend({kAangeverNr}));
    CAppl::TxCommitGom();
    CAppl::AcceptValue(true, false);
    ZQCACVerzend* va = ZQCACVerzend::VanAangever();
    EXPECT_EQ(Tekst(va->Digest()), "DIGEST-2");
    EXPECT_EQ(Tekst(va->Url()), "https://teken.example/start?berichtID=BER-2");
}

TEST_F(SendDriverTest, EmptySubjectListIsRefused) {
    // A list with only the terminator and a null list are both refused, and no progress dialog may
    // stay open afterwards.
    const char* leeg[] = {nullptr};
    EXPECT_FALSE(VexaController::VerzendVexa(leeg, kUrlPad, kDigestPad));
    EXPECT_FALSE(VexaController::VerzendVexa(nullptr, kUrlPad, kDigestPad));
    EXPECT_EQ(ProgressDialog::getDialog(), nullptr);
}

// The real client against the loopback service: the texts from the templates go out signed and
// each person keeps the digest the service computed.
class SendDriverServiceTest : public SendDriverTest {
protected:
    void SetUp() override {
        // The base goes first because it sets the short scripted templates, which the installed
        // ones replace below.
        SendDriverTest::SetUp();
        std::filesystem::create_directories(dir / "bin");
        std::filesystem::create_directories(dir / "share/Korvandel/zq2012");
        appl.SetBinDir((dir / "bin").c_str());
        appl.SetResDir();
        // Needs the directories set above, since the PEM path is asked from the application.
        loopback = std::make_unique<LoopbackSubmission>(appl.PemFile().FullName());
        appl.templates["ediframe.txt"] = InstalledTemplate("ediframe.txt");
        appl.templates["vexameta.txt"] = InstalledTemplate("vexameta.txt");
    }
    void TearDown() override {
        // The service goes before the model is torn down. Left to the destructor, it would stop
        // only after the base TearDown.
        loopback.reset();
        SendDriverTest::TearDown();
    }
    TempDir dir;
    std::unique_ptr<LoopbackSubmission> loopback;
};

TEST_F(SendDriverServiceTest, JointReturnThroughTheService) {
    Huishouden(true);
    loopback->service.Script({TremloReply(), TremloReply()});
    const char* lijst[] = {kAangeverNr, kPartnerNr, nullptr};
    const bool ok = VexaController::VerzendVexa(lijst, kUrlPad, kDigestPad);
    // Reported before the assertion on the result, so that a failed send shows its cause. A
    // message after a successful send also fails the test.
    for (const std::string& m : Meldingen())
        ADD_FAILURE() << m;
    ASSERT_TRUE(ok);
    ZQCACVerzend* va = ZQCACVerzend::VanAangever();
    ZQCACVerzend* vp = ZQCACVerzend::VanPartner();
    // Only lengths are compared for the digests and the time, as their values come from the
    // service. A time such as "2013-03-02 09:05:03" has 19 characters.
    EXPECT_EQ(Tekst(va->Digest()).size(), 28u);
    EXPECT_EQ(Tekst(vp->Digest()).size(), 28u);
    // Both replies are made with the same defaults, so the ids are equal. Their order is checked
    // in JointReturn, where they differ.
    EXPECT_EQ(
        Tekst(va->Url()),
        "https://ondertekenen.korvandel.example/teken?berichtID=BER-0001&bericht2ID=BER-0001");
    EXPECT_EQ(Tekst(va->VerzendType()), "U");
    EXPECT_EQ(Tekst(vp->VerzendTijdstip()).size(), 19u);
    // Each request carries that person's return, signed over the message as the service checks.
    const std::vector<RecordedRequest> requests = loopback->service.Requests();
    // Has to be fatal, because the loop below indexes both requests.
    ASSERT_EQ(requests.size(), 2u);
    const char* const nummers[] = {kAangeverNr, kPartnerNr};
    for (int i = 0; i < 2; ++i) {
        const SignatureReport report = CheckSignedRequest(requests[i].body);
        EXPECT_TRUE(report.verified) << report.error;
        EXPECT_EQ(report.berichtChild, "Aangifte");
        // The brackets make the number match as the whole text of an element and not as part of a
        // longer one.
        EXPECT_NE(requests[i].body.find(std::string(">") + nummers[i] + "<"), std::string::npos);
    }
    // Both persons sign; the declarant's message names the partner.
    EXPECT_NE(requests[0].body.find(std::string(">") + kPartnerNr + "</idp:ID>"),
              std::string::npos);
}

// Every model path of the installed templates names a member or rule of the return.
TEST_F(SendDriverTest, InstalledTemplatesBindToTheModel) {
    for (const char* name : {"ediframe.txt", "vexameta.txt"}) {
        const std::string text = InstalledTemplate(name);
        ASSERT_FALSE(text.empty()) << name;
        int count = 0;
        for (std::size_t at = text.find("isGOMref=\"1\""); at != std::string::npos;
             at = text.find("isGOMref=\"1\"", at + 1)) {
            // The path is the element's text, from the end of the opening tag to the next "<".
            const std::size_t begin = text.find('>', at) + 1;
            std::string path = text.substr(begin, text.find('<', begin) - begin);
            // A "#" stands where an index goes. At the very end the brackets are left empty,
            // elsewhere index 0 is filled in: "x(#).y(#)" becomes "x(0).y()". The end has to be
            // handled first, or the loop below would turn it into "(0)".
            if (path.ends_with("(#)")) path.replace(path.size() - 3, 3, "()");
            for (char& c : path)
                if (c == '#') c = '0';
            // Both start at -1, so a lookup that sets no member fails the check below.
            int object = -1, member = -1;
            EXPECT_GE(CAppl::QueryIds(path.c_str(), &object, &member, -1, nullptr), 0)
                << name << ": " << path;
            EXPECT_GE(member, 0) << name << ": " << path;
            ++count;
        }
        // Guards against a search that finds nothing and so passes without checking a single path.
        EXPECT_GT(count, 3) << name;
    }
}

}  // namespace
