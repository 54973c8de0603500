#pragma once

// The two older SOAP channels. Channel Mirno wraps the caller's message in a SOAP envelope with
// the user id and password of the settings and reads a "ResponseType" acknowledgement; channel
// Trelk posts the caller's text as the whole SOAP message and reads a "FoutType" status. Both
// take endpoint, time-outs and CA file from a connection preferences file whose path the caller
// passes. Nothing in the program calls them.

#include <string>

#include "submission/older/OStrStream.h"
#include "submission/older/SoapInterface.h"

class CSoapMirno : public CSoapInterface {
public:
    struct CSoapMirnoParam : CSoapParam {
        COstrstream* stream = nullptr;  // the stream whose text the message is
        std::string envelope;           // the text the message points at after wrapping
    };

    bool handleSoapResponse(soap_dom_element* dom) override;
    void setNameSpaces() override;

    // Wraps the message in the envelope; the credentials go in XML-escaped.
    bool createSoapEnvelope(CSoapMirnoParam& param);
    // A 14-digit stamp YYYYMMDDhhmmss becomes DD-MM-YYYY hh:mm:ss; others stay as they are.
    void FormatDateTimeStamp();

    const char* getRefersToMessageId() const { return mReply.getResp_RefersToMessageId(); }
    const char* getDateTimeStamp() const { return mReply.getResp_dateTimeStamp(); }
    const char* getErrorCode() const { return mReply.getFault_Code(); }
    const char* getErrorDescription() const { return mReply.getFault_Description(); }
    void setErrorCode(const char* code) { mReply.setFault_Code(code); }
};

class CSoapTrelk : public CSoapInterface {
public:
    struct CSoapTrelkParam : CSoapParam {
        COstrstream* stream = nullptr;
    };

    bool handleSoapResponse(soap_dom_element* dom) override;
    void setNameSpaces() override;

    const char* getRefersToMessageId() const { return mReply.getResp_RefersToMessageId(); }
    const char* getDateTimeStamp() const { return mReply.getResp_dateTimeStamp(); }
    const char* getErrorCode() const { return mReply.getFault_Code(); }
    const char* getErrorDescription() const { return mReply.getDescriptionString(); }
    void setErrorCode(const char* code) { mReply.setFault_Code(code); }
};

// A channel: the stream the caller writes the message into, the SOAP channel and the two paths.
template <class Soap>
class CSoapChannel : public COstrstream {
public:
    static constexpr std::size_t kPathSize = 4096;
    CSoapChannel(const char* settingsPath, const char* messageFilePath);

    COstrstream& getOutPutStream() { return *this; }
    const char* getRefersToMessageId() const { return mSoap.getRefersToMessageId(); }
    const char* getDateTimeStamp() const { return mSoap.getDateTimeStamp(); }
    const char* getErrorCode() const { return mSoap.getErrorCode(); }
    const char* getErrorDescription() const { return mSoap.getErrorDescription(); }

protected:
    Soap mSoap;
    std::string mSettingsPath;
    std::string mMessageFilePath;
};

class CMirnoChannel : public CSoapChannel<CSoapMirno> {
public:
    using CSoapChannel::CSoapChannel;
    bool send();
};

class CTrelkChannel : public CSoapChannel<CSoapTrelk> {
public:
    using CSoapChannel::CSoapChannel;
    bool send();
};

// errorCode holds 401 characters, errorDescription 801.
bool sendMirno(const char* settingsPath, const char* messageFilePath, const char* message,
               char* errorCode, char* errorDescription, char* timeStamp, int timeStampSize);
bool sendTrelk(const char* settingsPath, const char* messageFilePath, const char* message,
               char* errorCode, char* errorDescription);
