#pragma once

// The base of the two older, synchronous SOAP channels: the toolkit serves only as transport and
// as DOM reader and writer. A call posts a message text over TLS to an endpoint and reads the
// reply into a DOM tree, from which the channel takes its acknowledgement.
//
// TLS is always verified: the server's certificate must chain to the CA file (nothing else) and
// match the host, and only https endpoints are accepted. Message files (copies of the traffic)
// can be switched on, but the traffic is never written: it holds credentials and the return.

#include <ostream>
#include <string>

struct soap;
struct soap_dom_element;

class CSoapInterface {
public:
    static constexpr int kTextSize = 1024;

    // The parameters of one call.
    struct CSoapParam {
        CSoapParam();
        char endpoint[kTextSize];
        char userId[kTextSize];
        char password[kTextSize];
        int connectTimeout;
        int sendTimeout;
        int recvTimeout;
        char caFile[kTextSize];
        const char* message;  // not owned
        char messageFile[kTextSize];
    };

    // The values read from a reply; each setter ignores null and cuts to 1023 characters.
    class CSoapMessageReply {
    public:
        CSoapMessageReply();
        void setMessageId(const char* text) { Set(mMessageId, text); }
        void setResp_RefersToMessageId(const char* text) { Set(mRefersTo, text); }
        void setResp_dateTimeStamp(const char* text) { Set(mDateTimeStamp, text); }
        void setFault_Code(const char* text) { Set(mFaultCode, text); }
        void setFault_Description(const char* text) { Set(mFaultDescription, text); }
        void setDescriptionString(const char* text) { Set(mDescription, text); }
        void setURL(const char* text) { Set(mUrl, text); }
        const char* getMessageId() const { return mMessageId; }
        const char* getResp_RefersToMessageId() const { return mRefersTo; }
        const char* getResp_dateTimeStamp() const { return mDateTimeStamp; }
        const char* getFault_Code() const { return mFaultCode; }
        const char* getFault_Description() const { return mFaultDescription; }
        const char* getDescriptionString() const { return mDescription; }
        const char* getURL() const { return mUrl; }

    private:
        static void Set(char* field, const char* text);
        char mMessageId[kTextSize];
        char mRefersTo[kTextSize];
        char mDateTimeStamp[kTextSize];
        char mFaultCode[kTextSize];
        char mFaultDescription[kTextSize];
        char mDescription[kTextSize];
        char mUrl[kTextSize] = {};
    };

    CSoapInterface() = default;
    CSoapInterface(const CSoapInterface&) = delete;
    CSoapInterface& operator=(const CSoapInterface&) = delete;

    virtual void handleConnectionError();
    // Would copy a DOM tree to a file while message files are on; writes nothing (see above).
    virtual void dumpDomElement(soap_dom_element* dom, const char* fileName);
    virtual bool handleSoapResponse(soap_dom_element* dom) = 0;
    virtual void setNameSpaces() = 0;
    virtual bool extraSoapInit() { return true; }
    virtual ~CSoapInterface();

    bool openSoapMessage();
    bool closeSoapMessage();
    bool sendSoapMessage(const CSoapParam& param);
    void enableCreateMsgFile() { mCreateMsgFile = true; }
    bool createMsgFileEnabled() const { return mCreateMsgFile; }

    CSoapMessageReply& Reply() { return mReply; }
    const CSoapMessageReply& Reply() const { return mReply; }
    soap* Context() { return mSoap; }

protected:
    bool mCreateMsgFile = false;
    CSoapMessageReply mReply;
    soap* mSoap = nullptr;
};

// The error code of a failed call from its fault code (the older channels' normalisation).
std::string NormaliseErrorCode(const char* faultCode, bool trelk);
