#pragma once

// The client of the submission service: for one person's send it reads the connection
// preferences, checks the CA certificates file, lets a power user confirm the endpoint, runs the
// signed exchange (VexaSoap.h) on a worker thread while the GUI thread waits, keeps the reply's
// values and queues what the user must learn on the message stack.

#include <string>

#include "submission/SigningFiles.h"
#include "submission/WebserviceClient.h"

class WxVexaWebserviceClient : public WebserviceClient, public WxSendThreadInterface {
public:
    static constexpr int kBufferSize = 1024;

    WxVexaWebserviceClient();
    ~WxVexaWebserviceClient() override;
    WxVexaWebserviceClient(const WxVexaWebserviceClient&) = delete;
    WxVexaWebserviceClient& operator=(const WxVexaWebserviceClient&) = delete;

    bool Send(const char* message, const char* metadata) override;
    const char* getDigest() override { return mDigest; }
    const char* getMessageId() override { return mMessageId; }
    const char* getUrl() override { return mUrl; }
    const char* getTimestamp() override { return mTimestamp; }
    void Create() override {}
    // Deletes the current client, if any.
    void Delete() override;

    // Empties the address, digest, time-stamp and error-text buffers and forgets the report and
    // the texts of the last send; the message id stays (it is set by an accepted reply only).
    void InitReset();

    // On the worker thread: the exchange.
    bool sendThreadCallback() override;
    // The exchange's connection is ended, so that its wait for the service ends.
    void abandonSend() override;

    // The client made last and not yet destroyed, or null.
    static WxVexaWebserviceClient* Current() { return sCurrent; }

private:
    // Turns the exchange's report into a queued message (GUI thread).
    void Report();

    char mUrl[kBufferSize] = {};
    char mDigest[kBufferSize] = {};
    char mTimestamp[kBufferSize] = {};
    char mErrorText[kBufferSize] = {};
    char mMessageId[kBufferSize] = {};
    long mErrorNumber = -1;
    const char* mMessage = nullptr;
    const char* mMetadata = nullptr;
    const char* mEndpoint = nullptr;
    const char* mCaFile = nullptr;
    unsigned long mTimeout = 0;
    int mKind = 0;
    // Resolved on the GUI thread before the worker starts.
    SigningFiles mSigning;

    static WxVexaWebserviceClient* sCurrent;
};

// The submission's own client (what MakeVexaClient makes by default): new and created.
WebserviceClient* CreateVexaWebserviceClient();
