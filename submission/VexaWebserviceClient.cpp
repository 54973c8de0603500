/*
 * Runs one signed send by lending the client's own buffers and pointers to a worker thread. Send,
 * on the GUI thread, settles the preferences, endpoint, CA file, time-out and signing files first,
 * so a failure there queues its own error and starts no thread. While SendThread::RunMe holds
 * Send, sendThreadCallback lets VexaSoapSend fill the member buffers. The error number, text and
 * kind come back the same way, and Report makes them a queued message once the run is over.
 */
#include "submission/VexaWebserviceClient.h"

#include <sys/stat.h>

#include <climits>
#include <string>

#include "engine/appl/Appl.h"
#include "engine/messages/MessageStack.h"
#include "engine/screens/ProgressDialog.h"
#include "platform/api/PlatformSession.h"
#include "submission/ConnectionPrefs.h"
#include "submission/SendThread.h"
#include "submission/SigPipe.h"
#include "submission/SubmissionMessages.h"
#include "submission/VexaSoap.h"

WxVexaWebserviceClient* WxVexaWebserviceClient::sCurrent = nullptr;

namespace {

// The text of a message number, copied at once (the application's buffer is shared).
std::string Melding(long number) {
    // The flag only satisfies the call; a null text becomes empty, because a std::string must not
    // be built from null.
    bool found = false;
    const char* text = ModelHost::get().GetMelding(static_cast<int>(number), &found);
    return text ? text : "";
}

std::string FullName(CFileVersion& record) {
    const char* name = record.FullName();
    return name ? name : "";
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void QueueError(const std::string& text, const std::string& title, int helpTopic = 0) {
    MessageStack::CreateMessage(eMsgError, text.c_str(), nullptr, eMsgStyleOk, title.c_str(),
                                helpTopic);
}

}  // namespace

WxVexaWebserviceClient::WxVexaWebserviceClient() {
    // Writing to a connection the peer has closed raises SIGPIPE, whose default action ends the
    // process.
    IgnoreSigPipeOnce();
    sCurrent = this;
}

WxVexaWebserviceClient::~WxVexaWebserviceClient() {
    // When a newer client has taken the pointer, destroying the older one must leave it in place.
    if (sCurrent == this) sCurrent = nullptr;
}

void WxVexaWebserviceClient::Delete() {
    // This may be the object the call was made on, so the caller must not use the client
    // afterwards.
    delete sCurrent;
}

void WxVexaWebserviceClient::InitReset() {
    mUrl[0] = '\0';
    mDigest[0] = '\0';
    mTimestamp[0] = '\0';
    mErrorText[0] = '\0';
    // -1 stands for no message number; Report then shows the error text alone.
    mErrorNumber = -1;
    mMessage = nullptr;
    mMetadata = nullptr;
    mEndpoint = nullptr;
    mCaFile = nullptr;
    mTimeout = 0;
    mKind = 0;
}

bool WxVexaWebserviceClient::Send(const char* message, const char* metadata) {
    InitReset();
    // Both texts are borrowed, not copied: the caller must keep them alive until Send returns.
    mMessage = message;
    mMetadata = metadata;

    CAppl* appl = CAppl::getAppl();
    const std::string prefsPath = appl ? FullName(appl->ComCfgFile()) : "";
    ConnectionSettings settings;
    if (!ReadConnectionPrefs(prefsPath.c_str(), settings)) {
        QueueError(Melding(meld::kInstellingenOnleesbaar), prefsPath);
        return false;
    }
    // Points into the local settings, so settings must not change or go out of scope while the
    // worker runs.
    mEndpoint = settings.httpStartUrl.c_str();

    // A power user may check where the return goes: Control, Shift and Alt held together.
    if (PlatformSession::getKeyState(eVirtualKeyControl) &&
        PlatformSession::getKeyState(eVirtualKeyShift) &&
        PlatformSession::getKeyState(eVirtualKeyAlt)) {
        const eMsgReply reply = MessageStack::ShowMessage(eMsgInfo, mEndpoint, nullptr,
                                                          eMsgStyleOkCancel, "Verzenden naar ...");
        if (reply == eMsgReplyCancel) {
            QueueError(Melding(meld::kVerzendenAfgebroken), Melding(meld::kTitelVerzenden));
            return false;
        }
    }

    const std::string caFile = appl ? FullName(appl->PemFile()) : "";
    if (!FileExists(caFile)) {
        QueueError(Melding(meld::kCertificatenNietGevonden), caFile);
        return false;
    }
    mCaFile = caFile.c_str();
    mTimeout = ParseSendTimeout(settings.sendTimeout.c_str());
    mSigning = CurrentSigningFiles();

    SendThread::Outcome outcome = SendThread::Outcome::kDone;
    // The progress window stays drawn while the exchange runs (a connection can take seconds
    // before it fails).
    const bool sent = SendThread::RunMe(this, &outcome, [] {
        if (ProgressDialog* progress = ProgressDialog::getDialog()) progress->Suspend();
    });
    // The outcome only selects the report; the result of Send is what RunMe returned. For kDone
    // the number and kind are those the exchange left, and kind 0 queues nothing.
    switch (outcome) {
        case SendThread::Outcome::kNoThread:
            MessageStack::CreateMessage(eMsgError, Melding(meld::kThreadMislukt).c_str(), nullptr,
                                        eMsgStyleDefault,
                                        Melding(meld::kTitelVerzendenMislukt).c_str());
            break;
        case SendThread::Outcome::kLockNotTaken:
            // The worker could not start the exchange; the user learns why nothing was sent.
            mErrorNumber = meld::kVerzendingBezet;
            mKind = 3;
            Report();
            break;
        case SendThread::Outcome::kFailed:
            // The error text is left as it is, so lines the exchange had already written follow
            // the general text.
            mErrorNumber = meld::kVerzendenMislukt;
            mKind = 3;
            Report();
            break;
        case SendThread::Outcome::kDone:
            Report();
            break;
        case SendThread::Outcome::kAbandoned:
            // The program ends: nothing is sent and nobody is told.
            break;
    }
    // Both pointers lead into strings local to Send and would dangle after it returns.
    mEndpoint = nullptr;
    mCaFile = nullptr;
    return sent;
}

void WxVexaWebserviceClient::Report() {
    std::string text;
    if (mErrorNumber != -1) {
        text = Melding(mErrorNumber);
        // The newline separates the two parts only if the number has a text: "Fout" and "regel"
        // become two lines, while an unknown number leaves just "regel".
        if (!text.empty()) text += '\n';
    }
    text += mErrorText;
    switch (mKind) {
        case 1:
        case 2:
            MessageStack::CreateMessage(mKind == 1 ? eMsgInfo : eMsgWarning, text.c_str(), nullptr,
                                        eMsgStyleOk, Melding(meld::kTitelVerzenden).c_str());
            break;
        case 3: {
            CAppl* appl = CAppl::getAppl();
            QueueError(text, Melding(meld::kTitelVerzendenMislukt),
                       appl ? appl->HulpTopicNrVerzenden() : 0);
            break;
        }
        default:
            break;
    }
}

bool WxVexaWebserviceClient::sendThreadCallback() {
    // A time-out beyond what the exchange takes counts as none, which it refuses.
    const int timeout =
        mTimeout <= static_cast<unsigned long>(INT_MAX) ? static_cast<int>(mTimeout) : 0;
    return VexaSoapSend(mMessage, mMetadata, mEndpoint, mCaFile, timeout, mUrl, kBufferSize,
                        mDigest, kBufferSize, mMessageId, kBufferSize, mTimestamp, kBufferSize,
                        mErrorNumber, mErrorText, kBufferSize, &mKind, mSigning);
}

void WxVexaWebserviceClient::abandonSend() {
    // This has no effect until the exchange has connected, so the waiting thread's repeated calls
    // are what catch a connection made later.
    AbandonVexaSoapCall();
}

WebserviceClient* CreateVexaWebserviceClient() {
    // The caller takes ownership, and the new client also becomes Current().
    auto* client = new WxVexaWebserviceClient();
    client->Create();
    return client;
}
