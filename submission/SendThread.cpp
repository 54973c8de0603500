#include "submission/SendThread.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <system_error>

namespace {

// Serialises the work of all send threads; made at program start, destroyed at exit.
std::mutex gSendLock;
// Set when the program ends: no send is waited for any more.
std::atomic<bool> gAbandoned{false};

}  // namespace

void SendThread::AbandonSends(bool abandon) {
    gAbandoned = abandon;
}

bool SendThread::RunMe(WxSendThreadInterface* work, Outcome* outcome,
                       const std::function<void()>& waiting) {
    SendThread thread(work);
    Outcome result = Outcome::kDone;
    if (gAbandoned) {
        if (outcome) *outcome = Outcome::kAbandoned;
        return false;
    }
    try {
        std::atomic<bool> ended{false};
        std::thread worker([&thread, &ended] {
            thread.Entry();
            ended = true;
        });
        bool abandoned = false;
        while (!ended) {
            abandoned = abandoned || gAbandoned;
            if (abandoned) {
                if (work) work->abandonSend();
            } else if (waiting) {
                waiting();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        worker.join();
        if (!thread.mLocked) result = Outcome::kLockNotTaken;
        if (thread.mFailed) result = Outcome::kFailed;
        // An answer that came all the same counts: the peer has the return.
        if (abandoned && !thread.mResult) result = Outcome::kAbandoned;
    } catch (const std::system_error&) {
        result = Outcome::kNoThread;
        thread.mResult = false;
    }
    if (outcome) *outcome = result;
    return result == Outcome::kDone && thread.mResult;
}

void SendThread::Entry() {
    mResult = false;
    std::unique_lock<std::mutex> lock(gSendLock, std::defer_lock);
    try {
        lock.lock();
    } catch (const std::system_error&) {
        return;
    }
    mLocked = true;
    try {
        if (mWork) mResult = mWork->sendThreadCallback();
    } catch (const std::exception&) {
        mResult = false;
        mFailed = true;
    }
}
