// The signed exchange against the loopback service: what goes over the wire, every kind of
// reply, and the connection's failures.

#include <time.h>

#include <chrono>
#include <ctime>

#include "runtime/model/ModelHost.h"
#include "submission/SubmissionMessages.h"
#include "tests/submission/ExchangeFixture.h"
#include "tests/submission/service/SignatureCheck.h"
#include "tests/support/TestFiles.h"

namespace {

// Compared as exact strings: the trailing # belongs to the identifier, and the variant that keeps
// comments differs only in what follows it.
constexpr const char* kExcC14n = "http://www.w3.org/2001/10/xml-exc-c14n#";
constexpr const char* kRsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
constexpr const char* kSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";

class ExchangeTest : public ::testing::Test {
protected:
    // Takes the call by value, so filling in the endpoint leaves the caller's struct alone. An
    // endpoint that is already set is kept.
    ExchangeResult Send(ExchangeCall call = {}) {
        if (call.endpoint.empty()) call.endpoint = service.Url();
        return RunExchange(call);
    }

    // googletest builds a new fixture for each test, so a test never sees requests recorded for
    // another one.
    TestHttpsService service{TestPki::Get().server.certFile, TestPki::Get().server.keyFile};
};

// The result follows the time zone of the machine: 1362132930 is 10:15:30 UTC and gives
// "2013-03-01 11:15:30" where the zone is one hour ahead. The 19 characters and their terminator
// fit in the 32 bytes.
std::string LocalTime(time_t when) {
    struct tm local {};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TEST_F(ExchangeTest, SignedRequestVerifiesAndCarriesTheAddressingHeaders) {
    service.Script({TremloReply()});
    const ExchangeResult r = Send();
    ASSERT_TRUE(r.ok) << r.errorNumber << " " << r.errorText;
    // Stops the test here on failure, because the next line indexes the first request.
    ASSERT_EQ(service.Requests().size(), 1u);
    const RecordedRequest request = service.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/TREMLO/Klaarzetten");
    EXPECT_NE(request.headers.at("soapaction")
                  .find("/wsdl/tremlo/2009/11/"
                        "OndertekenServicePortType/"
                        "KlaarzettenBerichtRequest"),
              std::string::npos);

    const SignatureReport report = CheckSignedRequest(request.body);
    ASSERT_TRUE(report.parsed);
    EXPECT_TRUE(report.verified) << report.error;

    // Security first, then the addressing blocks; only To and Action must be understood.
    ASSERT_EQ(report.headerBlocks, (std::vector<std::string>{"wsse:Security", "wsa5:MessageID",
                                                             "wsa5:To", "wsa5:Action"}));
    EXPECT_EQ(report.mustUnderstand.count("wsa5:MessageID"), 0u);
    EXPECT_TRUE(report.mustUnderstand.count("wsse:Security"));
    EXPECT_TRUE(report.mustUnderstand.count("wsa5:To"));
    EXPECT_TRUE(report.mustUnderstand.count("wsa5:Action"));
    // The fixed service address, although the request went to the loopback endpoint.
    EXPECT_EQ(report.to, "https://tremlo.korvandel.example/TREMLO/Klaarzetten");
    // The header's value is in quotes: position 1 skips the opening quote, and taking the length
    // of the action leaves out the closing one.
    EXPECT_EQ(report.action, request.headers.at("soapaction").substr(1, report.action.size()));
    // The message id: the prefix and a version-5 UUID.
    const std::string prefix = kMessageIdPrefix;
    // A UUID is written in 36 characters, 32 hexadecimal digits and 4 hyphens. Stopping on a wrong
    // size also keeps the index below in range.
    ASSERT_EQ(report.messageId.size(), prefix.size() + 36);
    EXPECT_EQ(report.messageId.substr(0, prefix.size()), prefix);
    // The version digit opens the third group: 8 digits, a hyphen, 4 digits and a hyphen come
    // before it, 14 characters in all.
    EXPECT_EQ(report.messageId[prefix.size() + 14], '5');
    EXPECT_EQ(report.bodyElement, "kzb:KlaarzettenBericht");

    // References: the return message first, then the token; exclusive canonicalisation and
    // SHA-1 throughout, RSA-SHA1 for the signature, the key named through the token.
    EXPECT_EQ(report.referenceUris, (std::vector<std::string>{"#Bericht", "#X509Token"}));
    EXPECT_EQ(report.canonicalization, kExcC14n);
    EXPECT_EQ(report.signatureMethod, kRsaSha1);
    // The lists run parallel: entry i of each belongs to reference i.
    for (std::size_t i = 0; i < report.referenceUris.size(); ++i) {
        EXPECT_EQ(report.digestMethods[i], kSha1);
        EXPECT_EQ(report.transforms[i], std::vector<std::string>{kExcC14n});
    }
    EXPECT_EQ(report.keyReference, "#X509Token");
    EXPECT_EQ(report.tokenId, "X509Token");
    EXPECT_EQ(report.tokenCertDer, TestPki::Get().signingCertDer);

    // The digest returned is the one of ber:Bericht as the service computes it.
    EXPECT_EQ(report.berichtId, "Bericht");
    // Checked against both the digest computed from the received element and the one listed in the
    // signature, so a wrong digest that is returned and signed alike still fails.
    EXPECT_EQ(r.digest, report.berichtDigest);
    EXPECT_EQ(r.digest, report.digestValues[0]);
    EXPECT_EQ(report.berichtChild, "aangifte");

    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.errorText, "");
    EXPECT_EQ(r.errorNumber, -1);
    EXPECT_EQ(r.url, "https://ondertekenen.korvandel.example/teken");
    EXPECT_EQ(r.messageId, "BER-0001");
    EXPECT_EQ(r.timestamp, LocalTime(1362132930));  // 2013-03-01T10:15:30Z
}

TEST_F(ExchangeTest, TamperedRequestFailsVerification) {
    service.Script({TremloReply()});
    ASSERT_TRUE(Send().ok);
    std::string body = service.Requests()[0].body;
    const std::size_t at = body.find("1500");
    ASSERT_NE(at, std::string::npos);
    // Four digits for four keeps the XML well-formed, so parsing still succeeds and only the
    // content differs. The text must lie in the signed part, or the signature would still verify.
    body.replace(at, 4, "9500");
    const SignatureReport report = CheckSignedRequest(body);
    ASSERT_TRUE(report.parsed);
    EXPECT_FALSE(report.verified);
}

TEST_F(ExchangeTest, EachRequestHasItsOwnMessageId) {
    // One reply for each send. Both sends carry the same message and metadata, so a message id
    // derived from the input alone would repeat and fail here.
    service.Script({TremloReply(), TremloReply()});
    ASSERT_TRUE(Send().ok);
    ASSERT_TRUE(Send().ok);
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(CheckSignedRequest(requests[0].body).messageId,
              CheckSignedRequest(requests[1].body).messageId);
}

struct ReplyCase {
    const char* name;
    TremloReplyFields fields;
    // Separate from kind: a warning or an information message still counts as success.
    bool ok;
    // As the cases use it: 0 for nothing to tell, 1 for information, 2 for a warning, 3 for any
    // failure.
    int kind;
    // Stays at the -1 that RunExchange starts with when the result has no number of its own, also
    // for a refusal that passes on the service's text.
    long errorNumber;
    const char* errorText;
};

TEST_F(ExchangeTest, EveryReplyKindGivesItsResultAndMessage) {
    // Starts from the fields of an accepted reply and applies one change, so a case differs from
    // success only in what it names.
    auto with = [](auto change) {
        TremloReplyFields f;
        change(f);
        return f;
    };
    const ReplyCase cases[] = {
        {"accepted", {}, true, 0, -1, ""},
        {"information with code 0 and any text", with([](auto& f) { f.tekst = "Alles goed."; }),
         true, 0, -1, ""},
        {"warning", with([](auto& f) {
             // The code and the text are joined with a newline, and the call still succeeds.
             f.classificatie = "waarschuwing";
             f.code = "12";
             f.tekst = "Let op de termijn.";
         }),
         true, 2, -1, "Code: 12\nLet op de termijn."},
        {"information with a code", with([](auto& f) {
             // A code other than 0 is what makes information worth showing: with code 0 the text
             // is dropped and kind stays 0.
             f.code = "4";
             f.tekst = "Ter informatie.";
         }),
         true, 1, -1, "Code: 4\nTer informatie."},
        {"error code 3", with([](auto& f) {
             // Code 3 gets a number of its own and the service's text is withheld. Code 7 below is
             // the opposite: no number, but the text is passed on.
             f.classificatie = "fout";
             f.code = "3";
             f.tekst = "Niet tonen.";
         }),
         false, 3, meld::kDienstWeigert, ""},
        {"error code 7", with([](auto& f) {
             f.classificatie = "fout";
             f.code = "7";
             f.tekst = "Geweigerd.";
         }),
         false, 3, -1, "Code: 7\nGeweigerd."},
        {"warning, then no signing address", with([](auto& f) {
             // The missing address outweighs the warning: the call fails with kind 3 instead of 2.
             // The warning's text is kept, with a newline after it so that more text can follow.
             f.classificatie = "waarschuwing";
             f.code = "12";
             f.tekst = "Let op.";
             f.url.reset();
         }),
         false, 3, meld::kGeenOndertekenAdres, "Code: 12\nLet op.\n"},
        {"no time", with([](auto& f) { f.datumTijd.reset(); }), false, 3, meld::kGeenTijdstip, ""},
        {"no message id", with([](auto& f) { f.berichtId.reset(); }), false, 3,
         meld::kGeenBerichtKenmerk, ""},
        {"empty signing address", with([](auto& f) { f.url = ""; }), false, 3,
         meld::kGeenOndertekenAdres, ""},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since all cases share the fixture's one service.
        service.Script({TremloReply(c.fields)});
        const ExchangeResult r = Send();
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.errorNumber, c.errorNumber);
        EXPECT_EQ(r.errorText, c.errorText);
    }
}

// Replies that cannot be read, or are no replies: the call fails with 3630 and the details.
TEST_F(ExchangeTest, UnreadableRepliesFailWithTheirDetails) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        const char* detail;  // expected inside the error text
    };
    TremloReplyFields noMelding;
    noMelding.melding = false;
    TremloReplyFields noTekst;
    // Leaves the element out altogether, which is not the same as sending it empty.
    noTekst.tekst.reset();
    TremloReplyFields badClass;
    badClass.classificatie = "onbekend";
    TremloReplyFields badCode;
    // Begins with digits on purpose: a conversion that stops at the first other character would
    // read 12 and accept the reply.
    badCode.code = "12a";
    TremloReplyFields mustUnderstand;
    // Declares the SOAP-ENV prefix on the element itself, so the attribute is in the envelope
    // namespace whatever prefixes the reply uses.
    mustUnderstand.extra =
        "<k:Onbekend xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
        "envelope/\" SOAP-ENV:mustUnderstand=\"1\">x</k:Onbekend>";
    const Case cases[] = {
        {"no status", TremloReply(noMelding), "kzb:Melding"},
        {"status without text", TremloReply(noTekst), "kzb:Melding/meld:Tekst"},
        {"unknown classification", TremloReply(badClass), "Foutdetails:"},
        {"code not a number", TremloReply(badCode), "Foutdetails:"},
        {"unknown child that must be understood", TremloReply(mustUnderstand), "Foutdetails:"},
        {"SOAP fault", TremloFault("Bericht afgekeurd", "Handtekening onjuist"),
         "\nFoutdetails:\nBericht afgekeurd\nHandtekening onjuist"},
        {"HTTP 500 without a fault", {ScriptedReply::Kind::kHttp, 500, "storing"}, "Foutdetails:"},
        {"garbage", {ScriptedReply::Kind::kRaw, 0, "dit is geen HTTP\r\n\r\n"}, "Foutdetails:"},
        // A length that is no length, or more than a reply can be: nothing is allocated for it.
        {"negative length",
         {ScriptedReply::Kind::kRaw, 0, "HTTP/1.1 515 OK\r\nContent-Length: -98\r\n\r\nstoring"},
         "Foutdetails:"},
        {"length beyond any reply",
         {ScriptedReply::Kind::kRaw, 0,
          "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 9000000000000\r\n\r\n<"},
         "Foutdetails:"},
        {"early close", {ScriptedReply::Kind::kEarlyClose, 0, ""}, "Foutdetails:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.Script({c.reply});
        const ExchangeResult r = Send();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.kind, 3);
        EXPECT_EQ(r.errorNumber, meld::kVerzendenMislukt);
        // Only the given part is looked for, so the wording around it may change. The whole text
        // is printed when it is missing.
        EXPECT_NE(r.errorText.find(c.detail), std::string::npos) << r.errorText;
    }
}

TEST_F(ExchangeTest, UnknownChildOfTheReplyIsSkipped) {
    TremloReplyFields fields;
    // The same element as in the mustUnderstand case above, without the attribute: that attribute
    // alone decides between skipping and failing.
    fields.extra = "<k:Onbekend>x</k:Onbekend>";
    service.Script({TremloReply(fields)});
    EXPECT_TRUE(Send().ok);
}

TEST_F(ExchangeTest, InputIsCheckedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        ExchangeCall call;
        long errorNumber;
    };
    auto with = [](auto change) {
        ExchangeCall c;
        // Nothing answers here, so a check that let its case through would end in a connection
        // error, whose number differs from the one expected.
        c.endpoint = "https://127.0.0.1:1/x";
        change(c);
        return c;
    };
    // Each case spoils one input and leaves the others valid, so the expected number does not
    // depend on the order in which the inputs are checked.
    const Case cases[] = {
        {"no message", with([](auto& c) { c.message = ""; }), meld::kBerichtOntbreekt},
        {"no metadata", with([](auto& c) { c.metadata = ""; }), meld::kMetagegevensOntbreken},
        {"plain http endpoint", with([](auto& c) { c.endpoint = "http://127.0.0.1:1/x"; }),
         meld::kAdresOntbreekt},
        {"no CA file", with([](auto& c) { c.caFile = ""; }), meld::kCertificatenOntbreken},
        {"time-out 0", with([](auto& c) { c.timeout = 0; }), meld::kWachttijdOntbreekt},
        {"no room for the time", with([](auto& c) { c.timestampSize = 0; }),
         meld::kGeenRuimteVoorAntwoord},
        {"metadata without origin", with([](auto& c) {
             // Well-formed and with a classification, but the origin is absent. It gives the same
             // number as a message that is no XML.
             c.metadata = SampleMetadata(
                 "<lg:Classificatie><lg:BerichtStroom>IB</lg:BerichtStroom>"
                 "<lg:BerichtSoort>A</lg:BerichtSoort></lg:Classificatie>");
         }),
         meld::kBerichtOnleesbaar},
        {"message text that is no XML", with([](auto& c) { c.message = "<ber:Bericht"; }),
         meld::kBerichtOnleesbaar},
        {"garbage CA file", with([](auto& c) { c.caFile = TestPki::Get().garbageCaFile; }),
         meld::kBeveiligingMislukt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls RunExchange directly, because every case brings its own endpoint and Send would
        // replace an empty one.
        const ExchangeResult r = RunExchange(c.call);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.kind, 3);
        EXPECT_EQ(r.errorNumber, c.errorNumber);
    }
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(ExchangeTest, TimeThatDoesNotFitItsBufferIsReported) {
    service.Script({TremloReply()});
    ExchangeCall call;
    // Passes the check that refuses a size of 0, but the time takes 19 characters and a
    // terminator, 20 bytes. The call must fail instead of returning a time that is cut off.
    call.timestampSize = 10;
    const ExchangeResult r = Send(call);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, meld::kTijdstipTeLang);
}

// No connection is made (nothing answers at the address, or its host is unknown): the user is
// told what to check (3650), with the technical detail below it.
TEST(ExchangeConnectionTest, NoConnectionSaysWhatToCheck) {
    // The first address fails at connecting, the second at looking up the name, as the top-level
    // domain invalid is reserved and never resolves. Both must give the same number.
    for (const char* endpoint : {"https://127.0.0.1:1/x", "https://onbekend.invalid/x"}) {
        SCOPED_TRACE(endpoint);
        ExchangeCall call;
        call.endpoint = endpoint;
        const ExchangeResult r = RunExchange(call);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.kind, 3);
        EXPECT_EQ(r.errorNumber, meld::kGeenVerbinding);
        EXPECT_NE(r.errorText.find("\nFoutdetails:\n"), std::string::npos) << r.errorText;
    }
}

// The server's certificate must chain to the CA file and match the host.
TEST(ExchangeTlsTest, ServerCertificatesThatDoNotVerifyFailWithTheConnectionError) {
    const TestPki& pki = TestPki::Get();
    struct Case {
        const char* name;
        KeyPair server;
        std::string caFile;
    };
    // Each case breaks one condition: the issuer of the server's certificate, the CA file, the
    // host name or the validity period.
    const Case cases[] = {
        {"untrusted authority", pki.serverUntrusted, pki.trustedCaFile},
        {"other authority's CA file", pki.server, pki.untrustedCaFile},
        {"wrong host name", pki.serverWrongHost, pki.trustedCaFile},
        {"expired", pki.serverExpired, pki.trustedCaFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The certificate is fixed at construction, so each case needs a service of its own.
        TestHttpsService service(c.server.certFile, c.server.keyFile);
        // Would answer any request with an acceptable reply, so a certificate that was wrongly
        // accepted makes the call succeed and the test fail.
        service.SetFallback([](const RecordedRequest&) { return TremloReply(); });
        ExchangeCall call;
        call.endpoint = service.Url();
        call.caFile = c.caFile;
        const ExchangeResult r = RunExchange(call);
        EXPECT_FALSE(r.ok);
        // Not the number for "no connection": the server was reached, and it is the TLS handshake
        // that failed.
        EXPECT_EQ(r.errorNumber, meld::kVerzendenMislukt);
        EXPECT_NE(r.errorText.find("\nFoutdetails:\n"), std::string::npos) << r.errorText;
        // The client gives up during the handshake, so the signed message never reaches a server
        // it could not verify.
        EXPECT_TRUE(service.Requests().empty());
    }
}

// A server that takes the request and then hangs (reads and answers nothing): the call ends
// with its time-out plus a small margin, without waiting for the server's TLS close notice.
TEST_F(ExchangeTest, StalledServerFailsAfterTheTimeOut) {
    // The stall is far longer than the limit checked below, so a call that waits for the server
    // cannot pass.
    service.Script({ScriptedReply{ScriptedReply::Kind::kStall, 0, "", std::chrono::seconds(30)}});
    ExchangeCall call;
    call.timeout = 1;
    // A steady clock, so that setting the system time during the test cannot change the measured
    // duration.
    const auto start = std::chrono::steady_clock::now();
    const ExchangeResult r = Send(call);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, meld::kVerzendenMislukt);
    // Shows that the request arrived and that the time-out struck while waiting for the reply, not
    // while connecting.
    EXPECT_EQ(service.Requests().size(), 1u);
    // The time-out of 1 second plus 2.5 seconds of margin.
    EXPECT_LT(elapsed, std::chrono::milliseconds(3500));
}

TEST_F(ExchangeTest, UnreadableSigningKeyIsReported) {
    service.Script({TremloReply()});
    char url[64], digest[64], id[64], stamp[64], text[256];
    long number = -1;
    int kind = 0;
    // Called directly, since RunExchange always passes the test PKI's valid signing files. Only
    // the key is wrong here; the certificate is the right one.
    const bool ok = VexaSoapSend(
        SampleMessage().c_str(), SampleMetadata().c_str(), service.Url().c_str(),
        TestPki::Get().trustedCaFile.c_str(), 5, url, sizeof url, digest, sizeof digest, id,
        sizeof id, stamp, sizeof stamp, number, text, sizeof text, &kind,
        SigningFiles{TestPki::Get().garbageCaFile, TestPki::Get().signing.certFile});
    EXPECT_FALSE(ok);
    EXPECT_EQ(number, meld::kOndertekenenMislukt);
    // Signing comes before sending, so a failure there leaves the scripted reply unused.
    EXPECT_TRUE(service.Requests().empty());
}

}  // namespace

namespace {

// A host whose resource directory is the install tree's.
class InstalledHost : public ModelHost {
public:
    // The members are initialised before this body runs, so dir is filled by the time the host can
    // be asked for it.
    InstalledHost() { ModelHost::install(this); }
    // Takes the host away again, so that no pointer to a destroyed object stays behind. Copying is
    // ruled out because the end of a copy would also remove the host.
    ~InstalledHost() override { ModelHost::install(nullptr); }
    InstalledHost(const InstalledHost&) = delete;
    InstalledHost& operator=(const InstalledHost&) = delete;
    int Jaar() const override { return 2012; }
    // The pointer is into dir, so it holds only while this object lives and dir is unchanged.
    const char* GetResDir() const override { return dir.c_str(); }
    std::string dir = InstalledResourceDir();
};

// Without files of its own the exchange signs with the key and certificate that the build put
// into the resource directory.
TEST(InstalledSigningTest, TheBuildsKeyAndCertificateSignTheRequest) {
    // Must exist before the signing files are asked for, since the default paths come from its
    // resource directory.
    InstalledHost host;
    // Empty paths bring back the default files, whatever was set earlier in the same process.
    SetSigningFiles({});
    // The name is appended without a separator, so the directory must end with one.
    ASSERT_EQ(CurrentSigningFiles().keyFile, host.dir + kSigningKeyName);
    TestHttpsService service(TestPki::Get().server.certFile, TestPki::Get().server.keyFile);
    service.Script({TremloReply()});
    char url[256], digest[64], id[64], stamp[64], text[512];
    long number = -1;
    int kind = 0;
    // The signing files argument is left out, which makes the call use the current ones.
    ASSERT_TRUE(VexaSoapSend(SampleMessage().c_str(), SampleMetadata().c_str(),
                             service.Url().c_str(), TestPki::Get().trustedCaFile.c_str(), 5, url,
                             sizeof url, digest, sizeof digest, id, sizeof id, stamp, sizeof stamp,
                             number, text, sizeof text, &kind))
        << number << " " << text;
    const SignatureReport report = CheckSignedRequest(service.Requests().at(0).body);
    EXPECT_TRUE(report.verified) << report.error;
    // Guards against a false pass: the signature must come from the installed certificate, not
    // from the test PKI's.
    EXPECT_NE(report.tokenCertDer, TestPki::Get().signingCertDer);
    // A SHA-1 digest in base64 takes 28 characters, so it fits in the 64-byte buffer with its
    // terminator.
    EXPECT_EQ(report.berichtDigest, digest);
}

}  // namespace
