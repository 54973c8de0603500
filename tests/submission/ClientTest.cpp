// The web-service client: preferences, the CA file, the endpoint check, the send thread and the
// messages the user gets.

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/appl/Appl.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "submission/ClientMaker.h"
#include "submission/ConnectionPrefs.h"
#include "submission/SendThread.h"
#include "submission/SubmissionMessages.h"
#include "submission/VexaWebserviceClient.h"
#include "tests/submission/ExchangeFixture.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// An application object with message texts "M<n>" and its resource directory in a temporary
// tree.
class ClientAppl : public CAppl {
public:
    // Code and year correspond to the directory share/Korvandel/zq2012 that the fixture creates
    // before it sets the resource directory.
    ClientAppl() {
        SetProgrammaCode("ZQ");
        SetJaar(2012);
    }
    bool CreateGOM() override { return true; }
    bool CheckApplSpecificFiles(char*) override { return true; }
    // Finds a text for every number: 5013 gives "M5013", so a test can tell from the text which
    // message was asked for. The string lives in the map because the caller gets a bare pointer;
    // std::map does not move its entries when others are added.
    const char* GetMelding(int number, bool* found) override {
        std::string& text = texts[number];
        text = "M" + std::to_string(number);
        if (found) *found = true;
        return text.c_str();
    }
    using CAppl::SetHulpTopicNrVerzenden;
    std::map<int, std::string> texts;
};

// A copy of a message's values, so the tests can compare them after the message has left the
// stack. Null texts become "".
struct Queued {
    std::string text;
    std::string title;
    eMsgSeverity severity;
};

class ClientTest : public ::testing::Test {
public:
    // The order counts: the directories exist before the application is pointed at them, and the
    // path of the CA file is asked for once the resource directory is set. The preferences reader
    // holds a pointer to this fixture, which is why TearDown has to take it away.
    void SetUp() override {
        std::filesystem::create_directories(dir / "bin");
        std::filesystem::create_directories(dir / "share/Korvandel/zq2012");
        appl.SetBinDir((dir / "bin").c_str());
        appl.SetResDir();
        appl.SetHulpTopicNrVerzenden(77);
        caFile = appl.PemFile().FullName();
        std::filesystem::copy_file(TestPki::Get().trustedCaFile, caFile);
        SetSigningFiles(TestSigning());
        // Looks at the members at the moment of the call, so a test can change prefsReadable or
        // timeout between two sends. Returning false plays an unreadable file.
        SetConnectionPrefsReader([this](const char* path, ConnectionSettings& out) {
            prefsPath = path;
            if (!prefsReadable) return false;
            out.httpStartUrl = service.Url();
            out.sendTimeout = timeout;
            return true;
        });
    }
    // Reader, signing files and message stack are shared by the whole process and would otherwise
    // carry over into the next test, the reader with a pointer to a fixture that is gone.
    void TearDown() override {
        SetConnectionPrefsReader(nullptr);
        SetSigningFiles({});
        MessageStack::Delete();
    }

    // The queued messages, newest first, taken off the stack.
    std::vector<Queued> TakeMessages() {
        std::vector<Queued> out;
        // Popping until null also leaves the stack empty, so a table of cases can count the
        // messages of each send by itself.
        while (Message* m = MessageStack::Pop()) {
            out.push_back({m->GetText() ? m->GetText() : "", m->GetTitle() ? m->GetTitle() : "",
                           m->GetSeverity()});
        }
        return out;
    }

    TempDir dir;
    ClientAppl appl;
    TestPlatformFactory factory;
    TestHttpsService service{TestPki::Get().server.certFile, TestPki::Get().server.keyFile};
    std::string caFile;
    std::string prefsPath;
    bool prefsReadable = true;
    std::string timeout = "10";
    // Declared last and therefore destroyed first, while the application object and the service
    // still exist.
    WxVexaWebserviceClient client;
};

TEST_F(ClientTest, AcceptedSendKeepsTheReplyAndQueuesNothing) {
    service.Script({TremloReply()});
    ASSERT_TRUE(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()));
    // The reader was handed the path of the application's own communication settings.
    EXPECT_EQ(prefsPath, appl.ComCfgFile().FullName());
    EXPECT_STREQ(client.getUrl(), "https://ondertekenen.korvandel.example/teken");
    EXPECT_STREQ(client.getMessageId(), "BER-0001");
    EXPECT_EQ(std::string(client.getDigest()).size(), 28u);
    EXPECT_EQ(std::string(client.getTimestamp()).size(), 19u);
    EXPECT_TRUE(TakeMessages().empty());
    // A new send forgets the last reply's values but the message id.
    client.InitReset();
    EXPECT_STREQ(client.getUrl(), "");
    EXPECT_STREQ(client.getDigest(), "");
    EXPECT_STREQ(client.getMessageId(), "BER-0001");
}

TEST_F(ClientTest, ReportsBecomeQueuedMessages) {
    TremloReplyFields warning;
    warning.classificatie = "waarschuwing";
    warning.code = "12";
    warning.tekst = "Let op.";
    TremloReplyFields refused;
    refused.classificatie = "fout";
    refused.code = "7";
    refused.tekst = "Geweigerd.";
    struct Case {
        const char* name;
        ScriptedReply reply;
        bool sent;
        eMsgSeverity severity;
        const char* title;
        const char* text;
    };
    // A warning is still a sent message: Send returns true and yet queues one message, with title
    // M5014. The refusal and the SOAP fault return false with title M5013. A report's text is its
    // code and text on separate lines; a fault's is a general message followed by the details.
    const Case cases[] = {
        {"warning", TremloReply(warning), true, eMsgWarning, "M5014", "Code: 12\nLet op."},
        {"refusal", TremloReply(refused), false, eMsgError, "M5013", "Code: 7\nGeweigerd."},
        {"fault", TremloFault("Afgekeurd", "Handtekening"), false, eMsgError, "M5013",
         "M3630\n\nFoutdetails:\nAfgekeurd\nHandtekening"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.Script({c.reply});
        EXPECT_EQ(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()), c.sent);
        const std::vector<Queued> queued = TakeMessages();
        // Stops the test when nothing was queued, since the lines below index the first element.
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].severity, c.severity);
        EXPECT_EQ(queued[0].title, c.title);
        EXPECT_EQ(queued[0].text, c.text);
    }
}

TEST_F(ClientTest, FailedSendCarriesTheSendScreensHelpTopic) {
    // A fault makes the send fail and queues a message; the topic 77 expected below is the number
    // SetUp gave the application object.
    service.Script({TremloFault("Afgekeurd", "")});
    EXPECT_FALSE(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()));
    // Passes the queued message on to the test platform, which records the help topic it was shown
    // with.
    MessageStack::ShowAllMessagesInStack(false);
    ASSERT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.messages()[0].helpTopic, 77);
}

TEST_F(ClientTest, StopsBeforeSendingWhenSomethingIsMissing) {
    struct Case {
        const char* name;
        // Gets the fixture as an argument, so the lambdas in the table need no capture.
        std::function<void(ClientTest&)> arrange;
        std::string text;
        std::string title;
    };
    const std::string prefs = appl.ComCfgFile().FullName();
    // The two rows about files carry the file's path as title and the message number as text; the
    // time-out rows have a fixed title. A time-out that does not parse stops the send instead of
    // falling back to a default.
    const Case cases[] = {
        {"preferences unreadable", [](ClientTest& t) { t.prefsReadable = false; }, "M5010", prefs},
        {"no CA file", [](ClientTest& t) { std::filesystem::remove(t.caFile); }, "M5011", caFile},
        {"time-out not a number", [](ClientTest& t) { t.timeout = "abc"; }, "M3636\n", "M5013"},
        {"empty time-out", [](ClientTest& t) { t.timeout = ""; }, "M3636\n", "M5013"},
        {"time-out followed by a letter", [](ClientTest& t) { t.timeout = "30s"; }, "M3636\n",
         "M5013"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        EXPECT_FALSE(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()));
        const std::vector<Queued> queued = TakeMessages();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].severity, eMsgError);
        EXPECT_EQ(queued[0].text, c.text);
        EXPECT_EQ(queued[0].title, c.title);
        // Undoes what arrange did, so that the next row has one fault of its own and not that of
        // the row before.
        prefsReadable = true;
        timeout = "10";
        // copy_file throws when its target exists, so the file is put back only after the row that
        // removed it.
        if (!std::filesystem::exists(caFile)) {
            std::filesystem::copy_file(TestPki::Get().trustedCaFile, caFile);
        }
    }
    // Checked once for all rows: none of them reached the service.
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(ClientTest, PowerUserConfirmsOrCancelsTheEndpoint) {
    // With Shift, Control and Alt held, the client shows the address and asks before it sends.
    factory.SetHeldKeys(keyStateShift | keyStateControl | keyStateAlt);
    // The replies are used in order: the first send is cancelled, the second confirmed.
    factory.ScriptReplies({eMsgReplyCancel, eMsgReplyOk});
    EXPECT_FALSE(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()));
    ASSERT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.messages()[0].text, service.Url());
    EXPECT_EQ(factory.messages()[0].title, "Verzenden naar ...");
    // Cancelling is reported under M5014, the title that a warning has, and nothing goes out.
    const std::vector<Queued> cancelled = TakeMessages();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].text, "M3517");
    EXPECT_EQ(cancelled[0].title, "M5014");
    EXPECT_TRUE(service.Requests().empty());

    // Scripted only now, because the cancelled send made no request that could have used the
    // reply.
    service.Script({TremloReply()});
    EXPECT_TRUE(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()));
    EXPECT_EQ(service.Requests().size(), 1u);
}

TEST_F(ClientTest, TimeOutsFromTheirText) {
    // Zero stands for a text that is not a usable time-out. Leading spaces and a plus sign are
    // accepted, trailing characters are not.
    EXPECT_EQ(ParseSendTimeout("30"), 30u);
    EXPECT_EQ(ParseSendTimeout("  30"), 30u);
    EXPECT_EQ(ParseSendTimeout("+30"), 30u);
    EXPECT_EQ(ParseSendTimeout("30a"), 0u);
    EXPECT_EQ(ParseSendTimeout(""), 0u);
    // Refused, where strtoul would accept the minus sign and give a huge positive number.
    EXPECT_EQ(ParseSendTimeout("-5"), 0u);
    // The largest value that fits 32 bits, 2^32 - 1, is still accepted; one more is refused.
    EXPECT_EQ(ParseSendTimeout("4294967295"), 4294967295u);
    EXPECT_EQ(ParseSendTimeout("4294967296"), 0u);
}

TEST_F(ClientTest, DeleteRemovesTheCurrentClient) {
    auto* other = static_cast<WxVexaWebserviceClient*>(CreateVexaWebserviceClient());
    // Making a client makes it the current one, although the fixture already holds another. After
    // Delete there is no current client: the fixture's does not come back.
    EXPECT_EQ(WxVexaWebserviceClient::Current(), other);
    other->Delete();
    EXPECT_EQ(WxVexaWebserviceClient::Current(), nullptr);
}

// The send driver's client: the submission's own, or what an installed maker makes until the
// maker is taken away again.
TEST_F(ClientTest, TheDriversClientIsTheSubmissionsOwnUnlessAnotherMakerIsInstalled) {
    WebserviceClient* own = MakeVexaClient();
    EXPECT_NE(dynamic_cast<WxVexaWebserviceClient*>(own), nullptr);
    own->Delete();

    // Serves only as an address to compare and is never used as a client, so no member may be
    // called through it. It is static so that the lambda can name it without a capture.
    static char stand;
    auto* const standIn = reinterpret_cast<WebserviceClient*>(&stand);
    // The setter returns the maker that was installed before, here none.
    EXPECT_EQ(SetVexaClientMaker([]() { return reinterpret_cast<WebserviceClient*>(&stand); }),
              nullptr);
    EXPECT_EQ(MakeVexaClient(), standIn);
    EXPECT_NE(SetVexaClientMaker(nullptr), nullptr);

    own = MakeVexaClient();
    EXPECT_NE(dynamic_cast<WxVexaWebserviceClient*>(own), nullptr);
    own->Delete();
}

// A service on 127.0.0.1 that takes connections and never says a word: the kernel completes the
// connection and the client's TLS handshake waits for an answer.
class SilentListener {
public:
    // The port stays 0 in the zeroed address, so the kernel picks a free one and getsockname tells
    // which. When a step fails, url_ stays empty, which the test checks before using it.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        url_ =
            "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/TREMLO/Klaarzetten";
    }
    ~SilentListener() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    const std::string& Url() const { return url_; }

private:
    int fd_ = -1;
    std::string url_;
};

// The program ends during a send that the service does not answer (the request read and no
// reply; the connection taken and the handshake never answered): the send is given up at once,
// not sent, and nobody is told; while the program ends, no send starts.
TEST_F(ClientTest, ASendGivenUpEndsAtOnceUnsentAndQueuesNothing) {
    ScriptedReply hung;
    hung.kind = ScriptedReply::Kind::kStall;
    // The stall of 30 seconds and the time-out of 20 both lie far beyond the 5 seconds allowed
    // below, so a quick return can come only from giving up the send.
    hung.stall = std::chrono::seconds(30);
    service.SetFallback([hung](const RecordedRequest&) { return hung; });
    SilentListener silent;
    ASSERT_FALSE(silent.Url().empty());
    timeout = "20";
    for (const bool handshake : {false, true}) {
        SCOPED_TRACE(handshake ? "no handshake" : "no reply");
        if (handshake) {
            // Replaces the fixture's reader for the second round, so the send goes to the listener
            // that never answers. It refers to locals of this test and is removed in TearDown.
            SetConnectionPrefsReader([&](const char*, ConnectionSettings& out) {
                out.httpStartUrl = silent.Url();
                out.sendTimeout = timeout;
                return true;
            });
        }
        // Taken per round, because the service keeps the requests of earlier rounds.
        const std::size_t requests = service.Requests().size();
        const auto start = std::chrono::steady_clock::now();
        // Send blocks this thread, so the giving up has to come from another one, half a second
        // after the start.
        std::thread end([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            SendThread::AbandonSends();
        });
        const bool sent = client.Send(SampleMessage().c_str(), SampleMetadata().c_str());
        const auto took = std::chrono::steady_clock::now() - start;
        // Joined before the results are checked; destroying a thread that is still joinable would
        // end the whole test program.
        end.join();
        EXPECT_FALSE(sent);
        EXPECT_LT(took, std::chrono::seconds(5));
        // Without a reply the request did arrive, hence one more; in the handshake round the
        // service was not addressed at all.
        EXPECT_EQ(service.Requests().size(), requests + (handshake ? 0 : 1));
        EXPECT_TRUE(TakeMessages().empty());
        // The program is still ending, so this send fails without a request and without a message.
        EXPECT_FALSE(client.Send(SampleMessage().c_str(), SampleMetadata().c_str()));
        EXPECT_EQ(service.Requests().size(), requests + (handshake ? 0 : 1));
        EXPECT_TRUE(TakeMessages().empty());
        // Lifts the state again, or the sends of the next round and of later tests would be
        // refused.
        SendThread::AbandonSends(false);
    }
}

// The exchange runs on its own thread while the caller waits; the caller's thread is never used.
TEST(SendThreadTest, RunsTheWorkOnAnotherThreadAndWaits) {
    struct Work : WxSendThreadInterface {
        bool sendThreadCallback() override {
            // The pause gives a RunMe that does not wait the time to return too early, which would
            // show as done still being false.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            worker = std::this_thread::get_id();
            done = true;
            return answer;
        }
        std::thread::id worker;
        bool done = false;
        bool answer = true;
    } work;
    // Starts at the opposite of what is expected, so RunMe must have written it.
    SendThread::Outcome outcome = SendThread::Outcome::kFailed;
    EXPECT_TRUE(SendThread::RunMe(&work, &outcome));
    EXPECT_TRUE(work.done);
    EXPECT_NE(work.worker, std::this_thread::get_id());
    EXPECT_EQ(outcome, SendThread::Outcome::kDone);
    // The work can run to its end and still answer no; RunMe passes that answer on. The outcome
    // argument may be left out.
    work.answer = false;
    EXPECT_FALSE(SendThread::RunMe(&work));
}

TEST(SendThreadTest, AnExceptionOfTheWorkIsAFailureNotACrash) {
    struct Work : WxSendThreadInterface {
        bool sendThreadCallback() override { throw std::bad_alloc(); }
    } work;
    // Starts as kDone, so the failure must have been written by RunMe after it caught the
    // exception.
    SendThread::Outcome outcome = SendThread::Outcome::kDone;
    EXPECT_FALSE(SendThread::RunMe(&work, &outcome));
    EXPECT_EQ(outcome, SendThread::Outcome::kFailed);
}

// SIGPIPE is ignored once, when a client is made, and the exchange never changes it.
TEST(SigPipeTest, IgnoredByTheClientAndLeftAloneByTheExchange) {
    { WxVexaWebserviceClient client; }
    struct sigaction now {};
    // With a null second argument sigaction only reads the current setting.
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);

    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    // Back to the default on purpose: if the exchange ignored the signal itself, the setting read
    // after it would no longer be SIG_DFL.
    sigaction(SIGPIPE, &dfl, nullptr);
    TestHttpsService service(TestPki::Get().server.certFile, TestPki::Get().server.keyFile);
    service.Script({TremloReply()});
    ExchangeCall call;
    call.endpoint = service.Url();
    EXPECT_TRUE(RunExchange(call).ok);
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    // Restores the setting the client had made, since with the default action a write to a closed
    // connection would end the test program.
    signal(SIGPIPE, SIG_IGN);
}

}  // namespace
