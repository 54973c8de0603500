/*
 * Runs one synchronous exchange over a toolkit context that openSoapMessage creates and
 * closeSoapMessage frees. sendSoapMessage sets up TLS, posts the text, reads the reply into a DOM
 * tree and passes it to the derived channel's handleSoapResponse. Failures before that point go
 * through handleConnectionError, so mReply holds a fault code either way for NormaliseErrorCode to
 * convert.
 */
#include "submission/older/SoapInterface.h"

#include <cstring>
#include <sstream>

#include "submission/BindingRules.h"
#include "submission/QuickClose.h"
#include "submission/TremloBindings.h"
#include "submission/older/SoapLogger.h"

CSoapInterface::CSoapParam::CSoapParam()
    : endpoint(),
      userId(),
      password(),
      connectTimeout(0),
      sendTimeout(0),
      recvTimeout(0),
      caFile(),
      message(nullptr),
      messageFile() {}

CSoapInterface::CSoapMessageReply::CSoapMessageReply()
    : mMessageId(),
      mRefersTo(),
      mDateTimeStamp(),
      mFaultCode(),
      mFaultDescription(),
      mDescription() {}

// field must have kTextSize bytes, and text must not point into it, as memcpy does not allow
// overlap.
void CSoapInterface::CSoapMessageReply::Set(char* field, const char* text) {
    if (!text) return;
    const std::size_t length = strnlen(text, kTextSize - 1);
    std::memcpy(field, text, length);
    field[length] = '\0';
}

CSoapInterface::~CSoapInterface() {
    closeSoapMessage();
}

void CSoapInterface::handleConnectionError() {
    classLogger log("handleConnectionError");
    // Reads the error from the context, so it must run before closeSoapMessage; without a context
    // the code is -1.
    const int error = mSoap ? mSoap->error : SOAP_EOF;
    mReply.setFault_Code(std::to_string(error == SOAP_EOF ? -1 : error).c_str());
    logFormatString("soap error : %d\n", error);
}

void CSoapInterface::dumpDomElement(soap_dom_element*, const char*) {
    // The traffic holds the user id, the password and the return: it is never written to disk.
}

bool CSoapInterface::openSoapMessage() {
    classLogger log("openSoapMessage");
    // Frees the context of an earlier call, so opening twice neither leaks nor carries over old
    // state.
    closeSoapMessage();
    mSoap = soap_new();
    if (!mSoap) return false;
    soap_set_imode(mSoap, SOAP_C_UTFSTRING | SOAP_DOM_NODE);
    soap_set_omode(mSoap, SOAP_C_UTFSTRING | SOAP_XML_GRAPH | SOAP_XML_CANONICAL);
    setNameSpaces();
    return extraSoapInit();
}

bool CSoapInterface::closeSoapMessage() {
    if (mSoap) {
        // The toolkit needs this order: managed objects, then other data, then the context itself.
        // Text of a reply tree goes too, so values must be in mReply by now.
        soap_destroy(mSoap);
        soap_end(mSoap);
        soap_free(mSoap);
        mSoap = nullptr;
    }
    return true;
}

bool CSoapInterface::sendSoapMessage(const CSoapParam& param) {
    classLogger log("sendSoapMessage");
    if (!param.message || !mSoap) return false;
    // TLS only, always verified: the server's certificate must chain to the CA file alone and
    // match the host, whether or not message files are on.
    if (std::strncmp(param.endpoint, "https://", 8) != 0 ||
        soap_ssl_client_context(
            mSoap, SOAP_SSL_REQUIRE_SERVER_AUTHENTICATION | SOAP_SSL_NO_DEFAULT_CA_PATH, nullptr,
            nullptr, param.caFile, nullptr, nullptr) != SOAP_OK ||
        RegisterQuickClose(mSoap) != SOAP_OK || LimitReplyLength(mSoap) != SOAP_OK) {
        // An endpoint that is not https is refused without any toolkit call, so no error is set
        // yet; without this the failure would be reported as code 0.
        if (mSoap->error == SOAP_OK) mSoap->error = SOAP_SSL_ERROR;
        handleConnectionError();
        return false;
    }
    mSoap->connect_timeout = param.connectTimeout;
    mSoap->send_timeout = param.sendTimeout;
    mSoap->recv_timeout = param.recvTimeout;
    // A write to a connection the peer has closed then returns an error instead of raising
    // SIGPIPE.
    mSoap->socket_flags = MSG_NOSIGNAL;
    // The whole text is stored first so that the request carries its length.
    soap_set_omode(mSoap, SOAP_IO_STORE);
    soap_dom_element dom(mSoap);
    // The first failing step stops the chain and leaves its code in mSoap->error;
    // soap_in_xsd__anyType returns a pointer, hence the test without SOAP_OK.
    const bool sent = soap_connect(mSoap, param.endpoint, "") == SOAP_OK &&
                      soap_send(mSoap, param.message) == SOAP_OK &&
                      soap_end_send(mSoap) == SOAP_OK && soap_begin_recv(mSoap) == SOAP_OK &&
                      soap_in_xsd__anyType(mSoap, nullptr, &dom, nullptr) &&
                      soap_end_recv(mSoap) == SOAP_OK;
    soap_closesock(mSoap);
    if (!sent) {
        handleConnectionError();
        return false;
    }
    // false here means the service did not accept the message; the fault code then comes from the
    // reply, not from the toolkit.
    const bool result = handleSoapResponse(&dom);
    if (mCreateMsgFile) dumpDomElement(&dom, "response.xml");
    return result;
}

std::string NormaliseErrorCode(const char* faultCode, bool trelk) {
    const std::string c = faultCode ? faultCode : "";
    if (c.empty() || c.size() > 399 || c[0] == '-') return "-1";
    // Pads to five digits beginning with 2: "5" gives "20005", "12" gives "20012", "123" gives
    // "20123", and for Trelk "1012" gives "21012".
    switch (c.size()) {
        case 1:
            return "2000" + c;
        case 2:
            return "200" + c;
        case 3:
            return "20" + c;
        case 4:
            return trelk ? "2" + c : "-1";
        default:
            return "-1";
    }
}
