/*
 * Sends a message over one of two SOAP channels and hands the outcome back in the caller's
 * buffers. sendMirno and sendTrelk write the message into a channel, whose send loads the
 * settings, opens the toolkit context, posts the text and closes the context. During the post the
 * base class calls handleSoapResponse, which copies values from the reply tree into mReply; the
 * getters can still read them there once the context is gone. Mirno first wraps the message in an
 * envelope with credentials, while Trelk posts it as it stands.
 */
#include "submission/older/SoapChannels.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

#include "runtime/text/XmlEscape.h"
#include "submission/ConnectionPrefs.h"
#include "submission/SigPipe.h"
#include "submission/TremloBindings.h"
#include "submission/older/SoapLogger.h"

namespace {

constexpr const char* kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoapEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";

// The toolkit finds the end of a namespace table by its null entry, so that entry must stay last.
const Namespace kMirnoNamespaces[] = {
    {"SOAP-ENV", kSoapEnvelopeNs, nullptr, nullptr},
    {"TEMPNS_0", "http://www.korvandel.example/schemas/mirno/2008/01", nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr}};
const Namespace kTrelkNamespaces[] = {{nullptr, nullptr, nullptr, nullptr}};

// Drops the namespace prefix, so "SOAP-ENV:Body" gives "Body" and replies match whatever prefix
// the server chose; a null name gives an empty one.
const char* LocalName(const char* name) {
    if (!name) return "";
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// Every element of the tree whose local name is name, in document order.
void ForEach(soap_dom_element* node, const char* name,
             const std::function<void(soap_dom_element*)>& f) {
    // Covers node, its later siblings and, by recursion, their children; a null node ends the walk
    // at once.
    for (; node; node = node->next) {
        if (std::strcmp(LocalName(node->name), name) == 0) f(node);
        ForEach(node->elts, name, f);
    }
}

// Null for an element without text; the setters of the reply ignore null, so such an element
// leaves the earlier value in place.
const char* TextOf(const soap_dom_element* node) {
    return node && node->text ? node->text : nullptr;
}

// Copies text into out (size bytes), cut and terminated.
void CopyOut(char* out, std::size_t size, const char* text) {
    if (!out || size == 0) return;
    const std::size_t length = text ? strnlen(text, size - 1) : 0;
    if (length) std::memcpy(out, text, length);
    out[length] = '\0';
}

// OPENSSL_cleanse is not optimised away as a plain memset may be; it must run before clear, while
// size() still covers the text.
void Wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

// The channel's parameters from the settings file; false when it cannot be read.
bool FillParam(const std::string& settingsPath, const std::string& messageFilePath,
               bool credentials, CSoapInterface::CSoapParam& p) {
    ConnectionSettings s;
    if (!ReadConnectionPrefs(settingsPath.c_str(), s)) {
        logFormatString("CFG file %s corrupt/notfound", settingsPath.c_str());
        return false;
    }
    CopyOut(p.endpoint, sizeof p.endpoint, s.httpStartUrl.c_str());
    if (credentials) {
        CopyOut(p.userId, sizeof p.userId, s.serviceUserId.c_str());
        CopyOut(p.password, sizeof p.password, s.servicePassword.c_str());
    }
    // The copy in p.password is still needed for the call, so clearing that one is left to the
    // caller.
    Wipe(s.servicePassword);
    CopyOut(p.messageFile, sizeof p.messageFile, messageFilePath.c_str());
    // Text that does not begin with a number gives 0.
    p.connectTimeout = static_cast<int>(std::strtol(s.connectTimeout.c_str(), nullptr, 10));
    p.sendTimeout = static_cast<int>(std::strtol(s.sendTimeout.c_str(), nullptr, 10));
    p.recvTimeout = static_cast<int>(std::strtol(s.recvTimeout.c_str(), nullptr, 10));
    // The CA file is looked up beside the settings file: "/etc/app/prefs" with "ca.pem" gives
    // "/etc/app/ca.pem", and a path without a slash gives "./ca.pem". With a settings path over
    // 1022 characters the name is used as it stands.
    std::string ca = s.pemFile;
    if (settingsPath.size() <= 1022) {
        const std::size_t slash = settingsPath.rfind('/');
        const std::string dir = slash == std::string::npos ? "." : settingsPath.substr(0, slash);
        ca = dir + "/" + s.pemFile;
    }
    CopyOut(p.caFile, sizeof p.caFile, ca.c_str());
    return true;
}

}  // namespace

// ---- CSoapMirno ----

void CSoapMirno::setNameSpaces() {
    if (mSoap) soap_set_namespaces(mSoap, kMirnoNamespaces);
}

bool CSoapMirno::createSoapEnvelope(CSoapMirnoParam& param) {
    classLogger log("createSoapEnvelope");
    if (!mSoap || !param.message) return false;
    // The message must be one XML element; it is read and written back through the DOM.
    soap_dom_element content(mSoap);
    std::istringstream in(param.message);
    mSoap->is = &in;
    const bool read = soap_begin_recv(mSoap) == SOAP_OK &&
                      soap_in_xsd__anyType(mSoap, nullptr, &content, nullptr) &&
                      soap_end_recv(mSoap) == SOAP_OK;
    // The stream is a local, so the context must not keep pointing at it, whether or not the read
    // worked.
    mSoap->is = nullptr;
    if (!read) return false;
    std::ostringstream body;
    mSoap->os = &body;
    const bool written = soap_begin_send(mSoap) == SOAP_OK &&
                         soap_out_xsd__anyType(mSoap, nullptr, 0, &content, nullptr) == SOAP_OK &&
                         soap_end_send(mSoap) == SOAP_OK;
    mSoap->os = nullptr;
    if (!written) return false;

    // User id and password are escaped, so that a "<" or "&" in them stays text; the body goes in
    // as it is, being XML already written by the DOM.
    std::string envelope = std::string("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") + kSoapEnvelopeNs +
                           "\" encodingStyle=\"" + kSoapEncodingNs +
                           "\"><SOAP-ENV:Header><UserId>" +
                           EscapeXml(param.userId, XmlQuote::Escape) + "</UserId><Wachtwoord>" +
                           EscapeXml(param.password, XmlQuote::Escape) +
                           "</Wachtwoord></SOAP-ENV:Header><SOAP-ENV:Body>" + body.str() +
                           "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    if (!param.stream) {
        Wipe(envelope);
        return false;
    }
    // The envelope replaces the caller's message in the stream; clear() resets the state flags,
    // which str("") leaves alone.
    param.stream->str("");
    param.stream->clear();
    *param.stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << envelope;
    Wipe(envelope);
    // message points into param.envelope from here on, so that string must stay unchanged until
    // the message has been sent.
    param.envelope = param.stream->Text();
    param.message = param.envelope.c_str();
    return param.stream->good();
}

bool CSoapMirno::handleSoapResponse(soap_dom_element* dom) {
    classLogger log("handleSoapResponse");
    bool found = false;
    bool acknowledged = false;
    // With several ResponseType elements the last one decides, and its text must match exactly.
    ForEach(dom, "ResponseType", [&](soap_dom_element* e) {
        found = true;
        const char* text = TextOf(e);
        acknowledged = text && std::strcmp(text, "acknowledgement") == 0;
    });
    // Without a ResponseType the reply is no acknowledgement at all, and none of its values are
    // taken over.
    if (!found) return false;
    ForEach(dom, "MessageId", [&](soap_dom_element* e) { mReply.setMessageId(TextOf(e)); });
    if (!acknowledged) {
        ForEach(dom, "Code", [&](soap_dom_element* e) { mReply.setFault_Code(TextOf(e)); });
        ForEach(dom, "Description",
                [&](soap_dom_element* e) { mReply.setFault_Description(TextOf(e)); });
    } else {
        ForEach(dom, "RefersToMessageId",
                [&](soap_dom_element* e) { mReply.setResp_RefersToMessageId(TextOf(e)); });
        ForEach(dom, "DatumTijdOntvangst",
                [&](soap_dom_element* e) { mReply.setResp_dateTimeStamp(TextOf(e)); });
    }
    return acknowledged;
}

void CSoapMirno::FormatDateTimeStamp() {
    const std::string s = mReply.getResp_dateTimeStamp();
    // 14 characters are expected: "20240131123456" becomes "31-01-2024 12:34:56". The result has
    // 19, so a second call changes nothing.
    if (s.size() != 14) return;
    const std::string formatted = s.substr(6, 2) + "-" + s.substr(4, 2) + "-" + s.substr(0, 4) +
                                  " " + s.substr(8, 2) + ":" + s.substr(10, 2) + ":" +
                                  s.substr(12, 2);
    mReply.setResp_dateTimeStamp(formatted.c_str());
}

// ---- CSoapTrelk ----

void CSoapTrelk::setNameSpaces() {
    if (mSoap) soap_set_namespaces(mSoap, kTrelkNamespaces);
}

bool CSoapTrelk::handleSoapResponse(soap_dom_element* dom) {
    classLogger log("handleSoapResponse");
    ForEach(dom, "FoutCode", [&](soap_dom_element* e) {
        const char* text = TextOf(e);
        // The added 1000 gives small codes four digits, which NormaliseErrorCode accepts for Trelk
        // only: "12" becomes "1012" here and "21012" there. Text that is no number counts as 0 and
        // gives "1000".
        mReply.setFault_Code(text ? std::to_string(std::strtol(text, nullptr, 10) + 1000).c_str()
                                  : "-1");
    });
    ForEach(dom, "FoutOmschrijving",
            [&](soap_dom_element* e) { mReply.setFault_Description(TextOf(e)); });
    bool ok = false;
    bool flagged = false;
    ForEach(dom, "FoutType", [&](soap_dom_element* e) {
        const std::string text = TextOf(e) ? TextOf(e) : "";
        if (text == "ok" || text == "error" || text == "warning" || text == "info") {
            flagged = true;
            if (text == "ok") ok = true;
        } else {
            // Goes into the description string, which is what this channel's getErrorDescription
            // returns; the FoutOmschrijving text is kept in a separate field.
            mReply.setDescriptionString("Ontvangstbevestiging niet correct");
        }
    });
    // FoutMelding counts only beside a recognised FoutType, and its text then replaces any
    // description set above.
    if (flagged) {
        ForEach(dom, "FoutMelding",
                [&](soap_dom_element* e) { mReply.setDescriptionString(TextOf(e)); });
    }
    ForEach(dom, "Timestamp",
            [&](soap_dom_element* e) { mReply.setResp_dateTimeStamp(TextOf(e)); });
    return ok;
}

// ---- Channels ----

template <class Soap>
CSoapChannel<Soap>::CSoapChannel(const char* settingsPath, const char* messageFilePath) {
    // A null, empty or too long path (4096 characters or more) is kept as an empty string.
    auto keep = [](const char* path) {
        return path && *path && std::strlen(path) < kPathSize ? std::string(path) : std::string();
    };
    mSettingsPath = keep(settingsPath);
    mMessageFilePath = keep(messageFilePath);
}

// The constructor template is defined here and not in the header, so each channel type needs its
// instantiation for other source files to link.
template class CSoapChannel<CSoapMirno>;
template class CSoapChannel<CSoapTrelk>;

bool CMirnoChannel::send() {
    classLogger log("CMirnoChannel::send");
    CSoapMirno::CSoapMirnoParam p;
    if (!FillParam(mSettingsPath, mMessageFilePath, true, p)) {
        mSoap.setErrorCode("-1");
        return false;
    }
    // Text() returns a copy that p.message only points at, so text must live until the call is
    // over.
    const std::string text = Text();
    p.message = text.c_str();
    p.stream = this;
    if (!mMessageFilePath.empty()) mSoap.enableCreateMsgFile();
    // The order matters: the envelope is built with the context that openSoapMessage creates, and
    // the first failure skips the remaining steps.
    const bool ok =
        mSoap.openSoapMessage() && mSoap.createSoapEnvelope(p) && mSoap.sendSoapMessage(p);
    OPENSSL_cleanse(p.password, sizeof p.password);
    Wipe(p.envelope);
    if (ok) {
        mSoap.FormatDateTimeStamp();
    } else {
        // The fault code may come from the reply or from a connection error; both are brought to
        // the same form here, and an empty one becomes "-1".
        mSoap.setErrorCode(NormaliseErrorCode(mSoap.getErrorCode(), false).c_str());
    }
    mSoap.closeSoapMessage();
    return ok;
}

bool CTrelkChannel::send() {
    classLogger log("CTrelkChannel::send");
    CSoapTrelk::CSoapTrelkParam p;
    // false leaves the user id and password in p empty, as this channel sends no credentials of
    // its own.
    if (!FillParam(mSettingsPath, mMessageFilePath, false, p)) {
        mSoap.setErrorCode("-1");
        return false;
    }
    // Message files are switched on, but the outgoing text is not copied to disk.
    if (!mMessageFilePath.empty()) mSoap.enableCreateMsgFile();
    const std::string text = Text();
    p.message = text.c_str();
    p.stream = this;
    const bool ok = mSoap.openSoapMessage() && mSoap.sendSoapMessage(p);
    if (!ok) mSoap.setErrorCode(NormaliseErrorCode(mSoap.getErrorCode(), true).c_str());
    mSoap.closeSoapMessage();
    return ok;
}

bool sendMirno(const char* settingsPath, const char* messageFilePath, const char* message,
               char* errorCode, char* errorDescription, char* timeStamp, int timeStampSize) {
    IgnoreSigPipeOnce();
    CMirnoChannel channel(settingsPath, messageFilePath);
    // The zero character marks the end of the message, where Text() cuts.
    channel.getOutPutStream() << (message ? message : "") << '\0';
    const bool ok = channel.send();
    if (!ok) {
        // The error buffers are written only on failure, so after a success they still hold
        // whatever the caller had in them.
        CopyOut(errorCode, 401, channel.getErrorCode());
        CopyOut(errorDescription, 801, channel.getErrorDescription());
    }
    // The stamp is copied on failure too and is empty if none was read. The test also keeps a
    // negative size from turning into a huge size_t.
    if (timeStampSize > 0) {
        CopyOut(timeStamp, static_cast<std::size_t>(timeStampSize), channel.getDateTimeStamp());
    }
    return ok;
}

bool sendTrelk(const char* settingsPath, const char* messageFilePath, const char* message,
               char* errorCode, char* errorDescription) {
    IgnoreSigPipeOnce();
    CTrelkChannel channel(settingsPath, messageFilePath);
    // A null message is sent on as an empty text, not as a null pointer.
    channel.getOutPutStream() << (message ? message : "") << '\0';
    const bool ok = channel.send();
    if (!ok) {
        CopyOut(errorCode, 401, channel.getErrorCode());
        CopyOut(errorDescription, 801, channel.getErrorDescription());
    }
    return ok;
}
