#pragma once

// The send client of the electronic submission, as the submission driver holds it, and the work
// a send thread runs.

// One client sends the return of one person at a time and keeps the values of the last reply.
// MakeVexaClient (ClientMaker.h) makes it; the caller owns it.
class WebserviceClient {
public:
    virtual ~WebserviceClient() = default;
    // Sends one person's return message and signing metadata; true when the service accepted
    // it. Failures, warnings and information are queued on the message stack.
    virtual bool Send(const char* message, const char* metadata) = 0;
    // The values of the last accepted reply (texts owned by the client).
    virtual const char* getDigest() = 0;
    virtual const char* getMessageId() = 0;
    virtual const char* getUrl() = 0;
    virtual const char* getTimestamp() = 0;
    virtual void Create() = 0;
    virtual void Delete() = 0;
};

// The work a send thread does on the worker thread.
class WxSendThreadInterface {
public:
    virtual ~WxSendThreadInterface() = default;
    virtual bool sendThreadCallback() = 0;
    // On the waiting thread, while the callback runs and the send is given up: makes the
    // callback stop waiting for its peer soon (called again every few hundredths of a second
    // until it ends).
    virtual void abandonSend() {}
};
