#pragma once

// The worker thread of a send. The GUI thread starts it and waits for it to end, calling the
// caller's wait step meanwhile (the program keeps its progress window drawn with it); the worker
// runs the exchange and touches no window and no model data. One process-wide lock serialises
// the work of all send threads.

#include <functional>
#include <thread>

#include "submission/WebserviceClient.h"

class SendThread {
public:
    // What a run came to.
    enum class Outcome {
        kDone,          // the callback ran; Result() is its answer
        kNoThread,      // the system thread could not be created
        kLockNotTaken,  // the process-wide lock could not be taken; the callback did not run
        kFailed,        // the callback ended with an exception (out of memory)
        kAbandoned,     // given up (AbandonSends) before the callback came to an answer
    };

    // The program ends: a send that runs is given up at once (the work is told to stop waiting
    // for its peer, and no waiting step runs any more, since the windows it draws may be gone)
    // and a new one does not start. With false, sends run again (for tests). Any thread.
    static void AbandonSends(bool abandon = true);

    // Runs the interface's sendThreadCallback on a new thread and waits for it, calling waiting
    // (when given) every few hundredths of a second until it ends; once the send is abandoned,
    // the interface's abandonSend instead. With outcome (not null) it
    // reports what happened; the result is false unless the callback ran and answered true.
    // Nothing is reported to the user here: the caller, on the GUI thread, decides what to tell.
    static bool RunMe(WxSendThreadInterface* work, Outcome* outcome = nullptr,
                      const std::function<void()>& waiting = {});

    SendThread(const SendThread&) = delete;
    SendThread& operator=(const SendThread&) = delete;

private:
    explicit SendThread(WxSendThreadInterface* work) : mWork(work) {}
    // The thread's body.
    void Entry();

    WxSendThreadInterface* mWork;
    bool mResult = false;
    bool mLocked = false;
    bool mFailed = false;
};
