// The two older SOAP channels against the loopback service, their error codes, and the safe
// forms: verified TLS, escaped credentials, no traffic on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "runtime/values/EVariant.h"
#include "submission/ConnectionPrefs.h"
#include "submission/older/Md5.h"
#include "submission/older/SoapChannels.h"
#include "tests/submission/service/TestHttpsService.h"
#include "tests/submission/service/TestPki.h"

namespace {

// The body goes in as it stands, without escaping, so a test passes ready markup: one element or
// several side by side.
std::string Envelope(const std::string& body) {
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Even a refusal by the service is scripted this way: the error type and its code stand in the
// body, while the HTTP status stays 200.
ScriptedReply Reply(const std::string& body) {
    return ScriptedReply{ScriptedReply::Kind::kHttp, 200, Envelope(body)};
}

// Runs both channels against one loopback service, with a temporary directory as the working
// directory. The connection settings are copied from prefs at the time of the call, so a test may
// change them right up to Mirno() or Trelk().
class OlderChannelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(TestPki::Get().trustedCaFile, dir / "ca.pem");
        // The reader holds the fixture's this pointer, so TearDown has to take it out again before
        // the fixture is destroyed.
        SetConnectionPrefsReader([this](const char* path, ConnectionSettings& out) {
            if (std::string(path) != settings) return false;
            out = prefs;
            return true;
        });
        prefs.httpStartUrl = service.Url("/ontvang");
        // Both credentials contain markup characters on purpose; without them, a header built
        // without escaping would give the same text.
        prefs.serviceUserId = "gebruiker<1>&\"x\"";
        prefs.servicePassword = "geheim&<wacht>";
        prefs.connectTimeout = "5";
        prefs.sendTimeout = "5";
        prefs.recvTimeout = "5";
        // A bare file name: the copy made above stands in the directory that becomes the working
        // directory below.
        prefs.pemFile = "ca.pem";
        ::getcwd(oldDir, sizeof oldDir);
        ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    }
    void TearDown() override {
        // The working directory belongs to the whole process, so later tests would otherwise start
        // in a directory that goes away with this fixture.
        ASSERT_EQ(::chdir(oldDir), 0);
        SetConnectionPrefsReader(nullptr);
    }

    // The buffers are emptied first, so that a text left by an earlier call cannot satisfy a
    // check.
    bool Mirno(const char* message = "<bericht><inhoud>1</inhoud></bericht>") {
        code[0] = description[0] = stamp[0] = '\0';
        return sendMirno(settings.c_str(), messageFile.c_str(), message, code, description, stamp,
                         sizeof stamp);
    }
    bool Trelk(const char* message = "<SOAP-ENV:Envelope/>") {
        code[0] = description[0] = '\0';
        return sendTrelk(settings.c_str(), messageFile.c_str(), message, code, description);
    }

    // Stands before settings and messageFile because their initialisers use it, and members are
    // initialised in the order of declaration.
    TempDir dir;
    std::string settings = dir / "http.cfg";
    std::string messageFile = dir / "bericht.xml";
    ConnectionSettings prefs;
    TestHttpsService service{TestPki::Get().server.certFile, TestPki::Get().server.keyFile};
    char code[401] = {};
    char description[801] = {};
    char stamp[64] = {};
    char oldDir[4096] = {};
};

TEST_F(OlderChannelsTest, MirnoAcknowledgementWithItsTimeStamp) {
    service.Script(
        {Reply("<ResponseType>acknowledgement</ResponseType><MessageId>M1</MessageId>"
               "<DatumTijdOntvangst>20130215143005</DatumTijdOntvangst>")});
    ASSERT_TRUE(Mirno()) << code;
    EXPECT_STREQ(stamp, "15-02-2013 14:30:05");
    ASSERT_EQ(service.Requests().size(), 1u);
    const std::string body = service.Requests()[0].body;
    // The credentials are escaped into the header; the message is the body's content.
    EXPECT_NE(body.find("<UserId>gebruiker&lt;1&gt;&amp;&quot;x&quot;</UserId>"), std::string::npos)
        << body;
    EXPECT_NE(body.find("<Wachtwoord>geheim&amp;&lt;wacht&gt;</Wachtwoord>"), std::string::npos);
    EXPECT_NE(body.find("<inhoud>1</inhoud>"), std::string::npos);
    // A missing header would make the left side npos, the largest value, and so fail here too.
    EXPECT_LT(body.find("SOAP-ENV:Header"), body.find("SOAP-ENV:Body"));
    // Message files were asked for, but nothing of the traffic is written.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ca.pem"});
}

TEST_F(OlderChannelsTest, MirnoRepliesWithoutAcknowledgement) {
    service.Script({Reply("<ResponseType>error</ResponseType><Code>123</Code>"
                          "<Description>Onjuist bericht</Description>"),
                    Reply("<Iets>anders</Iets>")});
    // The replies are used up in order, one per call. Code 123 of the first comes back behind
    // "20"; the second has no ResponseType at all and gives -1.
    EXPECT_FALSE(Mirno());
    EXPECT_STREQ(code, "20123");
    EXPECT_STREQ(description, "Onjuist bericht");
    EXPECT_FALSE(Mirno());
    EXPECT_STREQ(code, "-1");
}

TEST_F(OlderChannelsTest, TrelkStatus) {
    service.Script({Reply("<FoutType>warning</FoutType><FoutCode>5</FoutCode>"
                          "<FoutMelding>Let op</FoutMelding>"),
                    Reply("<FoutType>ok</FoutType><Timestamp>T</Timestamp>"),
                    Reply("<FoutType>vreemd</FoutType>")});
    // A warning makes the call fail as well. Its code 5 is expected as 21005, the form that
    // ErrorCodesAreNormalised expects for 1005.
    EXPECT_FALSE(Trelk());
    EXPECT_STREQ(code, "21005");
    EXPECT_STREQ(description, "Let op");
    EXPECT_TRUE(Trelk());
    EXPECT_FALSE(Trelk());
    EXPECT_STREQ(description, "Ontvangstbevestiging niet correct");
    // The text is posted as it stands.
    EXPECT_EQ(service.Requests()[0].body, "<SOAP-ENV:Envelope/>");
}

TEST_F(OlderChannelsTest, TlsIsVerifiedEvenWithMessageFiles) {
    TestHttpsService untrusted(TestPki::Get().serverUntrusted.certFile,
                               TestPki::Get().serverUntrusted.keyFile);
    // This acknowledgement would make the call succeed if the certificate were accepted. The empty
    // request list shows that the connection ended before the credentials were sent.
    untrusted.Script({Reply("<ResponseType>acknowledgement</ResponseType>")});
    prefs.httpStartUrl = untrusted.Url("/ontvang");
    EXPECT_FALSE(Mirno());
    EXPECT_EQ(std::string(code).substr(0, 2), "20");
    EXPECT_TRUE(untrusted.Requests().empty());
    EXPECT_FALSE(Trelk());
    EXPECT_TRUE(untrusted.Requests().empty());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"ca.pem"});
}

TEST_F(OlderChannelsTest, FailuresBeforeAnyReply) {
    prefs.httpStartUrl = "http://127.0.0.1:1/ontvang";
    EXPECT_FALSE(Mirno());
    EXPECT_STREQ(code, "20030");  // no plain connection: refused as a TLS error
    prefs.httpStartUrl = service.Url("/ontvang");
    service.Script({ScriptedReply{ScriptedReply::Kind::kEarlyClose, 0, ""}});
    EXPECT_FALSE(Trelk());
    EXPECT_STREQ(code, "-1");  // end of file
    settings = dir / "elders.cfg";
    EXPECT_FALSE(Mirno());
    EXPECT_STREQ(code, "-1");
}

// A reply that announces a length that is no length is refused before anything is allocated.
TEST_F(OlderChannelsTest, NegativeLengthIsRefused) {
    service.Script({ScriptedReply{ScriptedReply::Kind::kRaw, 0,
                                  "HTTP/1.1 515 OK\r\nContent-Length: -98\r\n\r\nstoring"}});
    EXPECT_FALSE(Trelk());
    // The request did arrive, so it is the reply that was refused and not the connection.
    EXPECT_EQ(service.Requests().size(), 1u);
}

// A server that takes the request and then hangs: the channel gives up after its receive
// time-out, without waiting for the server's TLS close notice.
TEST_F(OlderChannelsTest, StalledServerFailsAfterTheTimeOut) {
    // One second against a stall of 30: the bound of 3.5 seconds below leaves room for the
    // handshake and is still far from the end of the stall.
    prefs.recvTimeout = "1";
    service.Script({ScriptedReply{ScriptedReply::Kind::kStall, 0, "", std::chrono::seconds(30)}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Trelk());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_STREQ(code, "-1");  // end of file
    EXPECT_EQ(service.Requests().size(), 1u);
    EXPECT_LT(elapsed, std::chrono::milliseconds(3500));
}

TEST(OlderChannelsCodeTest, ErrorCodesAreNormalised) {
    struct Case {
        const char* fault;
        const char* mirno;
        const char* trelk;
    };
    // One to three digits are filled up to three behind "20", as 7 becomes 20007. Four digits are
    // accepted for the second channel alone, and five for neither.
    const Case cases[] = {
        {"", "-1", "-1"},         {"-5", "-1", "-1"},        {"7", "20007", "20007"},
        {"28", "20028", "20028"}, {"123", "20123", "20123"}, {"1005", "-1", "21005"},
        {"12345", "-1", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(NormaliseErrorCode(c.fault, false), c.mirno);
        EXPECT_EQ(NormaliseErrorCode(c.fault, true), c.trelk);
    }
    EXPECT_EQ(NormaliseErrorCode(std::string(400, '1').c_str(), true), "-1");
}

TEST(OlderChannelsCodeTest, Md5AndStreams) {
    char text[64];
    md5hash(EVariant("abc")).Get(text, sizeof text);
    EXPECT_STREQ(text, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(md5hash(EVariant("")).IsNil());
    // A text over several blocks.
    md5_context ctx;
    md5_starts(&ctx);
    // 1000 bytes are 15 blocks of 64 and 40 bytes over, so both the block loop and the padding of
    // a partly filled block are used.
    const std::string a(1000, 'a');
    md5_update(&ctx, reinterpret_cast<const unsigned char*>(a.data()), a.size());
    unsigned char digest[16];
    md5_finish(&ctx, digest);
    EXPECT_EQ(digest[0], 0xca);
    EXPECT_EQ(digest[15], 0xa8);

    TempDir dir;
    COstrstream out;
    out << "<a><b>x</b></a>";
    out.dump((dir / "d.xml").c_str());
    std::ifstream in(dir / "d.xml");
    std::string dumped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A line break comes between two tags but not between a tag and its text, so <b>x</b> stays on
    // one line.
    EXPECT_EQ(dumped, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n<b>x</b>\n</a>");
}

}  // namespace
