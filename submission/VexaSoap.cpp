/*
 * Carries out one signed submission over TLS and copies the reply's address, message id and time,
 * with the digest of the sent signature, into the caller's buffers. VexaSoapSend builds a VexaSoap
 * on its stack, and DoIt runs the steps as a short-circuit chain: check the input, read the texts
 * into the request, add addressing and signature, set up TLS, call, then judge and unpack the
 * reply. The first step that fails clears mGood, reports to the caller and ends the chain.
 * Meanwhile another thread may break the connection through AbandonVexaSoapCall; the two threads
 * share gCall and gClosedSocket under gCallLock.
 */
#include "submission/VexaSoap.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <time.h>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/files/Uuid.h"
#include "submission/BindingRules.h"
#include "submission/QuickClose.h"
#include "submission/SubmissionMessages.h"
#include "submission/ToolkitHook.h"
#include "submission/TremloBindings.h"

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Free {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

// The signing key and certificate of one call. VexaSoap lists it as its first base, so that the
// toolkit context, which signs with the key, is destroyed before the key.
struct SigningKeys {
    std::unique_ptr<EVP_PKEY, PkeyFree> key;
    std::unique_ptr<X509, X509Free> cert;
};

// A PEM file is small; anything larger is not one of ours.
constexpr std::streamsize kMaxPemSize = 64 * 1024;

bool ReadPemFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One byte more than the limit is asked for, so that an oversized file shows: 65536 bytes are
    // accepted, 65537 are not. A shorter file leaves the stream in a failed state after the read,
    // so the count decides, not the stream.
    out.assign(static_cast<std::size_t>(kMaxPemSize) + 1, '\0');
    in.read(out.data(), kMaxPemSize + 1);
    const std::streamsize got = in.gcount();
    if (got <= 0 || got > kMaxPemSize) return false;
    out.resize(static_cast<std::size_t>(got));
    return true;
}

// Keys are read without a pass phrase; OpenSSL must never prompt for one.
int NoPassphrase(char*, int, int, void*) {
    return 0;
}

// The BIO reads the string's own bytes without copying them, so text must outlive it and stay
// unchanged until the parsing is done. ReadPemFile's limit keeps the size well within an int.
std::unique_ptr<BIO, BioFree> MemoryBio(const std::string& text) {
    return std::unique_ptr<BIO, BioFree>(
        BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

// Copies text into buffer (size bytes) with at most size - 1 characters; the buffer's last
// position is always zero. Nothing for a buffer without room.
void CopyText(char* buffer, int size, const char* text) {
    if (!buffer || size <= 0) return;
    // With size 5, "abcdefg" becomes "abcd" and a zero at position 4. With size 10, "abc" gets
    // zeros at positions 3 and 9, and what lies between stays as it was. A null text gives an
    // empty string.
    const std::size_t limit = static_cast<std::size_t>(size) - 1;
    const std::size_t length = text ? std::min(std::strlen(text), limit) : 0;
    if (length) std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    buffer[limit] = '\0';
}

// A SOAP 1.1 fault has its text in faultstring, a SOAP 1.2 fault in Reason. The result belongs to
// the context and may be null, so callers test it with HasText.
const char* FaultString(const soap* ctx) {
    const SOAP_ENV__Fault* fault = ctx->fault;
    if (!fault) return nullptr;
    if (fault->faultstring) return fault->faultstring;
    return fault->SOAP_ENV__Reason ? fault->SOAP_ENV__Reason->SOAP_ENV__Text : nullptr;
}

// Looks in the SOAP 1.1 place first, then in the 1.2 one. The path of a missing element, set by
// CheckRequiredElements, is reported through here.
const char* FaultDetail(const soap* ctx) {
    const SOAP_ENV__Fault* fault = ctx->fault;
    if (!fault) return nullptr;
    if (fault->detail && fault->detail->__any) return fault->detail->__any;
    return fault->SOAP_ENV__Detail ? fault->SOAP_ENV__Detail->__any : nullptr;
}

bool HasText(const char* text) {
    return text && *text;
}

bool IsHttpsAddress(const char* endpoint) {
    return std::strncmp(endpoint, "https://", 8) == 0 && endpoint[8] != '\0';
}

// The call in progress, whose connection another thread may end (AbandonVexaSoapCall), and the
// socket its context closed last: a closed socket's number may already name another file of the
// process, so it is never shut down.
std::mutex gCallLock;
// Null between calls. There is room for one context only, so calls must not overlap: a second one
// would take the first one's place, and the end of either clears it.
struct soap* gCall = nullptr;
SOAP_SOCKET gClosedSocket = SOAP_INVALID_SOCKET;

const char kGuardedCloseId[] = "VELMORA-GUARDEDCLOSE/1.0";
using CloseSocketHook = int (*)(struct soap*, SOAP_SOCKET);

int GuardedCloseSocket(struct soap* ctx, SOAP_SOCKET socket) {
    const CloseSocketHook toolkitClose = ReplacedToolkitHook<CloseSocketHook>(ctx, kGuardedCloseId);
    // Held over the recording and the closing together. AbandonVexaSoapCall therefore either shuts
    // the socket down while it is still open or finds it recorded as closed; it cannot act between
    // the two, when the number might be given to another file.
    const std::lock_guard<std::mutex> lock(gCallLock);
    if (ctx == gCall) gClosedSocket = socket;
    return toolkitClose ? toolkitClose(ctx, socket) : SOAP_OK;
}

// The call of a context in progress for as long as it lives.
class CallInProgress {
public:
    explicit CallInProgress(struct soap* ctx) {
        const std::lock_guard<std::mutex> lock(gCallLock);
        gCall = ctx;
        gClosedSocket = SOAP_INVALID_SOCKET;
    }
    // Runs when DoIt returns, while the context still exists, so AbandonVexaSoapCall never follows
    // a pointer to a destroyed one. A close during the context's own destruction is no longer
    // recorded.
    ~CallInProgress() {
        const std::lock_guard<std::mutex> lock(gCallLock);
        gCall = nullptr;
    }
    CallInProgress(const CallInProgress&) = delete;
    CallInProgress& operator=(const CallInProgress&) = delete;
};

}  // namespace

// Makes the worker's blocked send or receive return, after which the call fails on the worker's
// own path. The socket is shut down but not closed, because closing it stays with the worker.
// Without a call in progress or a valid socket nothing happens.
void AbandonVexaSoapCall() {
    const std::lock_guard<std::mutex> lock(gCallLock);
    if (!gCall) return;
    // The worker sets the socket as it connects; its close goes through GuardedCloseSocket.
    const SOAP_SOCKET socket = gCall->socket;
    if (soap_valid_socket(socket) && socket != gClosedSocket) ::shutdown(socket, SHUT_RDWR);
}

// The work of one submission call, on the stack of VexaSoapSend. Every step does nothing once
// an earlier one has failed (good false).
class VexaSoap : private SigningKeys, public OndertekenServiceSOAP {
public:
    // The pointers are borrowed for the length of the call. errorNumber, kind and signing are
    // dereferenced without a check and must not be null; the texts and the other result buffers
    // may be, and ValidateInput deals with them.
    struct Arguments {
        const char* message;
        const char* metadata;
        const char* endpoint;
        const char* caFile;
        int timeout;
        char* url;
        int urlSize;
        char* digest;
        int digestSize;
        char* messageId;
        int messageIdSize;
        char* timestamp;
        int timestampSize;
        long* errorNumber;
        char* errorText;
        int errorTextSize;
        int* kind;
        const SigningFiles* signing;
    };

    explicit VexaSoap(const Arguments& a)
        : mMessage(a.message),
          mMetadata(a.metadata),
          mCaFile(a.caFile),
          mTimeout(a.timeout),
          mTimestamp(a.timestamp),
          mTimestampSize(a.timestampSize),
          mUrl(a.url),
          mUrlSize(a.urlSize),
          mDigest(a.digest),
          mDigestSize(a.digestSize),
          mErrorNumber(*a.errorNumber),
          mErrorText(a.errorText),
          mErrorTextSize(a.errorText ? a.errorTextSize : 0),
          mKind(a.kind),
          mMessageId(a.messageId),
          mMessageIdSize(a.messageIdSize),
          mSigning(*a.signing),
          mEndpoint(a.endpoint ? a.endpoint : "") {
        // The proxy keeps only this pointer, so mEndpoint must not change or go away while a call
        // can still be made.
        soap_endpoint = mEndpoint.c_str();
        if (soap) {
            // The whole call is bounded: connecting, every send and receive, and each transfer.
            soap->connect_timeout = mTimeout;
            soap->send_timeout = mTimeout;
            soap->recv_timeout = mTimeout;
            soap->transfer_timeout = mTimeout;
            // A send to a connection that the peer has closed then returns an error instead of
            // raising SIGPIPE.
            soap->socket_flags = MSG_NOSIGNAL;
        }
    }

    bool DoIt() {
        if (!soap) {
            // No toolkit context (out of memory).
            mGood = true;
            *mKind = 0;
            // No details may be asked for here: AddFaultDetails reads the context, which does not
            // exist.
            CreateError(meld::kOnvoldoendeGeheugen, false);
            return false;
        }
        const CallInProgress inProgress(soap);
        // The order matters. The signature needs the toolkit's header set up before Call sends it,
        // the digest can be read only after that, and CheckMessages comes before the getters so
        // that a refusal by the service is reported as such and not as a missing field.
        return ValidateInput() && CreateRequest() && InitWSA() && InitWSSE() && InitSSL() &&
               Call() && CheckMessages() && GetURL() && GetDigest() && GetTimestamp() &&
               GetMessageId();
    }

private:
    bool ValidateInput() {
        mGood = true;
        *mKind = 0;
        if (mUrl && mUrlSize > 0) mUrl[0] = '\0';
        if (mDigest && mDigestSize > 0) mDigest[0] = '\0';
        if (mErrorTextSize > 0) mErrorText[0] = '\0';
        // Without a buffer for the error text the call stops silently: kind stays 0 and the error
        // number is not touched. A null buffer counts as size 0 here.
        if (mErrorTextSize == 0) return mGood = false;
        if (!HasText(mMessage)) return CreateError(meld::kBerichtOntbreekt, false);
        if (!HasText(mMetadata)) return CreateError(meld::kMetagegevensOntbreken, false);
        // The return goes over TLS only: an endpoint that is not an https address is refused
        // like a missing one.
        if (mEndpoint.empty() || !IsHttpsAddress(mEndpoint.c_str())) {
            return CreateError(meld::kAdresOntbreekt, false);
        }
        if (!HasText(mCaFile)) return CreateError(meld::kCertificatenOntbreken, false);
        // The toolkit takes a time-out of 0 as no limit and a negative one as microseconds, so
        // neither may reach a connection.
        if (mTimeout <= 0) return CreateError(meld::kWachttijdOntbreekt, false);
        if (!mUrl || mUrlSize <= 0 || !mDigest || mDigestSize <= 0 || !mTimestamp ||
            mTimestampSize <= 0 || !mMessageId || mMessageIdSize <= 0) {
            return CreateError(meld::kGeenRuimteVoorAntwoord, false);
        }
        return mGood;
    }

    bool CreateRequest() {
        if (!mGood) return false;
        if (ReadDocumentText(soap, mMessage, mBericht) != SOAP_OK ||
            ReadDocumentText(soap, mMetadata, mMeta) != SOAP_OK) {
            return CreateError(meld::kBerichtOnleesbaar, true);
        }
        // The request only points to these members and copies nothing. They live as long as this
        // object, which outlasts the call.
        mContent.ber__Bericht = &mBericht;
        mRequest.kzb__Meta = &mMeta;
        mRequest.con__Content = &mContent;
        return true;
    }

    bool InitWSA() {
        if (!mGood) return false;
        char uuid[40] = {};
        gen_uuid(uuid);
        char id[114] = {};
        // The limit of 113 includes the closing zero, so the id is cut at 112 characters.
        std::snprintf(id, 113, "%s%s", kMessageIdPrefix, uuid);
        // The addressing header names the fixed service address even when mEndpoint is another
        // one; only the connection follows the endpoint.
        if (soap_register_plugin(soap, soap_wsa) != SOAP_OK ||
            soap_wsa_request(soap, id, kTremloServiceAddress, kTremloAction) != SOAP_OK) {
            // Without addressing headers nothing is sent; the user learns why.
            return CreateError(meld::kAdresseringMislukt, true);
        }
        return true;
    }

    bool InitWSSE() {
        if (!mGood) return false;
        // The digests of an XML signature are taken over canonical XML, so the message has to be
        // written in that form.
        soap_set_omode(soap, SOAP_XML_INDENT | SOAP_XML_CANONICAL);
        const bool registered = soap_register_plugin(soap, soap_wsse) == SOAP_OK;
        if (!ReadCredentials()) return CreateError(meld::kOndertekenenMislukt, true);
        bool signedUp = registered;
        if (registered) {
            // The token's id ties these steps together: the certificate goes into the header as
            // X509Token and the key information refers to it as #X509Token. Signing is only
            // prepared here; the toolkit computes the signature while it writes the message, so
            // key must stay alive until Call is done.
            signedUp =
                soap_wsse_add_BinarySecurityTokenX509(soap, "X509Token", cert.get()) == SOAP_OK &&
                soap_wsse_add_KeyInfo_SecurityTokenReferenceX509(soap, "#X509Token") == SOAP_OK &&
                soap_wsse_sign(soap, SOAP_SMD_SIGN_RSA_SHA1, key.get(), 0) == SOAP_OK;
        }
        // Kept for GetDigest, which needs the request's own security header after the reply has
        // come in. The context owns it.
        mSecurity = soap_wsse_Security(soap);
        if (!mSecurity || !signedUp) return CreateError(meld::kOndertekenenMislukt, true);
        return true;
    }

    bool ReadCredentials() {
        std::string keyText;
        std::string certText;
        if (!ReadPemFile(mSigning.keyFile, keyText)) return false;
        auto keyBio = MemoryBio(keyText);
        if (!keyBio) return false;
        key.reset(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, NoPassphrase, nullptr));
        // Wiped before the key is tested, so that a text that fails to parse is erased too. The
        // BIO still points to these bytes but is not read again.
        OPENSSL_cleanse(keyText.data(), keyText.size());
        if (!key || !ReadPemFile(mSigning.certFile, certText)) return false;
        auto certBio = MemoryBio(certText);
        if (!certBio) return false;
        cert.reset(PEM_read_bio_X509(certBio.get(), nullptr, NoPassphrase, nullptr));
        return cert != nullptr;
    }

    // Prepares the context before Call connects, since the hooks must be in place by the first
    // close and the first received byte. A failure of any of the four registrations gives the same
    // message, with the toolkit's detail.
    bool InitSSL() {
        if (!mGood) return false;
        // The server must present a certificate that chains to the CA file (and to nothing
        // else: the system's default CA paths are not loaded) and that matches the host name.
        if (soap_ssl_client_context(
                soap, SOAP_SSL_REQUIRE_SERVER_AUTHENTICATION | SOAP_SSL_NO_DEFAULT_CA_PATH, nullptr,
                nullptr, mCaFile, nullptr, nullptr) != SOAP_OK ||
            RegisterQuickClose(soap) != SOAP_OK || LimitReplyLength(soap) != SOAP_OK ||
            ReplaceToolkitHook<CloseSocketHook>(soap, kGuardedCloseId, &soap::fclosesocket,
                                                GuardedCloseSocket) != SOAP_OK) {
            return CreateError(meld::kBeveiligingMislukt, true);
        }
        return true;
    }

    // The toolkit may accept a reply that lacks a required element, so the reply is checked here
    // as well. Such a reply fails like a failed call, and the element's path appears in the
    // details.
    bool Call() {
        if (!mGood) return false;
        if (KlaarzettenBericht(&mRequest, &mReply) != SOAP_OK ||
            CheckRequiredElements(soap, mReply) != SOAP_OK) {
            // No connection was made (the host unknown, nothing answering, no network): the user
            // is told what to check; the technical detail follows.
            if (soap->error == SOAP_TCP_ERROR) return CreateError(meld::kGeenVerbinding, true);
            return CreateError(meld::kVerzendenMislukt, true);
        }
        return true;
    }

    // Decides by classification and code. Informative with code 0 passes without a report;
    // informative with code 5 and text "x" reports "Code: 5", a line break and "x" as kind 1 and
    // still succeeds. A warning does the same as kind 2. An error fails the call, and an unknown
    // classification counts as an incomplete reply.
    bool CheckMessages() {
        if (!mGood) return false;
        const meld__MeldingType* melding = mReply.kzb__Melding;
        if (!melding || !melding->meld__Tekst || !melding->meld__Classificatie ||
            !melding->meld__Code) {
            return CreateError(meld::kAntwoordOnvolledig, false);
        }
        const int classification = *melding->meld__Classificatie;
        const int code = *melding->meld__Code;
        if (classification == _meld__MeldingType_Classificatie__informatief && code == 0) {
            return true;
        }
        char line[64];
        std::snprintf(line, sizeof line, "Code: %d\n", code);
        std::string text = std::string(line) + melding->meld__Tekst;
        if (text.size() > static_cast<std::size_t>(mErrorTextSize - 1)) {
            text.resize(static_cast<std::size_t>(mErrorTextSize - 1));
        }
        switch (classification) {
            case _meld__MeldingType_Classificatie__waarschuwing:
                CreateWarning(text.c_str());
                return true;
            case _meld__MeldingType_Classificatie__informatief:
                CreateInfo(text.c_str());
                return true;
            case _meld__MeldingType_Classificatie__fout:
                // Reported by number alone, without the service's text; other error codes pass
                // that text on and leave the number as it was.
                if (code == 3) return CreateError(meld::kDienstWeigert, false);
                return CreateError(text.c_str(), false);
            default:
                return CreateError(meld::kAntwoordOnvolledig, false);
        }
    }

    bool GetURL() {
        if (!mGood) return false;
        // Also reached after a warning or information. An error from here on is added below that
        // text and raises the kind to 3.
        if (!HasText(mReply.kzb__OndertekenURL)) {
            return CreateError(meld::kGeenOndertekenAdres, false);
        }
        CopyText(mUrl, mUrlSize, mReply.kzb__OndertekenURL);
        return true;
    }

    // The digest of the return message as sent: the first reference of the request's
    // signature, which the signing plugin lists in the reverse of the order of writing.
    bool GetDigest() {
        if (!mGood) return false;
        // Each link may be absent, so the chain is followed with a null test at every step and
        // ends in one error for all cases.
        const ds__SignatureType* signature = mSecurity ? mSecurity->ds__Signature : nullptr;
        const ds__SignedInfoType* info = signature ? signature->SignedInfo : nullptr;
        const ds__ReferenceType* reference =
            info && info->__sizeReference > 0 && info->Reference ? info->Reference[0] : nullptr;
        if (!reference || !HasText(reference->DigestValue)) {
            return CreateError(meld::kGeenControlecode, false);
        }
        CopyText(mDigest, mDigestSize, reference->DigestValue);
        return true;
    }

    bool GetTimestamp() {
        if (!mGood) return false;
        if (!mReply.kzb__DatumTijdKlaargezet) return CreateError(meld::kGeenTijdstip, false);
        const time_t when = *mReply.kzb__DatumTijdKlaargezet;
        struct tm local {};
        // The time is written in the process's local time zone. The pattern gives 19 characters
        // for a four-digit year, so the buffer needs at least 20. When it does not fit, strftime
        // returns 0 and leaves the contents undefined, hence the emptying below.
        if (!localtime_r(&when, &local) ||
            std::strftime(mTimestamp, static_cast<std::size_t>(mTimestampSize), "%Y-%m-%d %H:%M:%S",
                          &local) == 0) {
            // The time cannot be written: the send is not complete, and the user is told.
            CopyText(mTimestamp, mTimestampSize, "");
            return CreateError(meld::kTijdstipTeLang, false);
        }
        mTimestamp[mTimestampSize - 1] = '\0';
        return true;
    }

    bool GetMessageId() {
        if (!mGood) return false;
        if (!HasText(mReply.kzb__BerichtID)) return CreateError(meld::kGeenBerichtKenmerk, false);
        CopyText(mMessageId, mMessageIdSize, mReply.kzb__BerichtID);
        return true;
    }

    // --- Reports ---
    bool CreateError(long number, bool details) {
        // The empty text adds nothing to an empty buffer, but a line break after a report that is
        // already there. The number tells the caller which message is meant.
        mErrorNumber = number;
        return CreateError("", details);
    }

    // Always returns false, so a step can report and fail in one statement. It does not set
    // mErrorNumber: a failure with the service's own text is known by kind 3 and that text.
    bool CreateError(const char* text, bool details) {
        mGood = false;
        *mKind = 3;
        if (mErrorTextSize > 0) {
            AddErrorLine(text);
            if (details) AddFaultDetails();
            mErrorText[mErrorTextSize - 1] = '\0';
        }
        return false;
    }

    // Needs a context. A fault that is already there is used as it is; with only an error code,
    // soap_set_fault first makes a fault from it. With neither, as when just a PEM file could not
    // be read, nothing is added.
    void AddFaultDetails() {
        if (HasText(FaultString(soap))) {
            AddErrorLine("\nFoutdetails:");
            AddErrorLine(FaultString(soap));
            if (HasText(FaultDetail(soap))) AddErrorLine(FaultDetail(soap));
        } else if (soap->error != SOAP_OK) {
            AddErrorLine("\nFoutdetails:");
            ::soap_print_fault(soap, stderr);
            soap_set_fault(soap);
            if (HasText(FaultString(soap))) AddErrorLine(FaultString(soap));
            if (HasText(FaultDetail(soap))) AddErrorLine(FaultDetail(soap));
        }
    }

    void CreateWarning(const char* text) {
        *mKind = 2;
        AddErrorLine(text);
    }

    void CreateInfo(const char* text) {
        *mKind = 1;
        AddErrorLine(text);
    }

    // Appends text on a new line and cuts it to the room left. In a buffer of 10 that holds "abc",
    // the text "defghijk" gets its line break at position 3, then 5 characters, and the zero lands
    // at position 9. A full buffer stays as it is.
    void AddErrorLine(const char* text) {
        if (mErrorTextSize <= 0 || !text) return;
        const std::size_t limit = static_cast<std::size_t>(mErrorTextSize) - 1;
        std::size_t used = strnlen(mErrorText, limit);
        if (used > 0 && used < limit) mErrorText[used++] = '\n';
        const std::size_t length = std::min(std::strlen(text), limit - used);
        std::memcpy(mErrorText + used, text, length);
        mErrorText[used + length] = '\0';
    }

    const char* mMessage;
    const char* mMetadata;
    const char* mCaFile;
    int mTimeout;
    char* mTimestamp;
    int mTimestampSize;
    char* mUrl;
    int mUrlSize;
    char* mDigest;
    int mDigestSize;
    // Refers to the caller's variable, which is written only when an error with a number is
    // reported.
    long& mErrorNumber;
    char* mErrorText;
    int mErrorTextSize;
    int* mKind;
    char* mMessageId;
    int mMessageIdSize;
    // False until ValidateInput sets it, so no step can run ahead of the input check.
    bool mGood = false;
    kzb__MetaType mMeta;
    con__ContentType mContent;
    ber__BerichtType mBericht;
    kzb__KlaarzettenBerichtType mRequest;
    kzb__KlaarzettenBerichtResponseType mReply;
    _wsse__Security* mSecurity = nullptr;
    // A copy, so a later SetSigningFiles does not affect a call that has begun.
    SigningFiles mSigning;
    std::string mEndpoint;
};

bool VexaSoapSend(const char* message, const char* metadata, const char* endpoint,
                  const char* caFile, int timeout, char* url, int urlSize, char* digest,
                  int digestSize, char* messageId, int messageIdSize, char* timestamp,
                  int timestampSize, long& errorNumber, char* errorText, int errorTextSize,
                  int* kind, const SigningFiles& signing) {
    // Takes the place of a null kind, so the steps can write the kind without testing the pointer.
    int ignoredKind = 0;
    VexaSoap call(VexaSoap::Arguments{message, metadata, endpoint, caFile, timeout, url, urlSize,
                                      digest, digestSize, messageId, messageIdSize, timestamp,
                                      timestampSize, &errorNumber, errorText, errorTextSize,
                                      kind ? kind : &ignoredKind, &signing});
    return call.DoIt();
}

bool VexaSoapSend(const char* message, const char* metadata, const char* endpoint,
                  const char* caFile, int timeout, char* url, int urlSize, char* digest,
                  int digestSize, char* messageId, int messageIdSize, char* timestamp,
                  int timestampSize, long& errorNumber, char* errorText, int errorTextSize,
                  int* kind) {
    // The files are looked up once per call, so key and certificate come from the same setting.
    return VexaSoapSend(message, metadata, endpoint, caFile, timeout, url, urlSize, digest,
                        digestSize, messageId, messageIdSize, timestamp, timestampSize, errorNumber,
                        errorText, errorTextSize, kind, CurrentSigningFiles());
}
