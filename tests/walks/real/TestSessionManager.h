#pragma once

// A desktop's session manager as small as a walk needs: it listens (libICE), takes the clients
// that join (libSM's manager side), asks them to save as at a logout and tells them to end.
// A thread of its own serves the connections; the walk asks and waits. The header names no
// X11 type: the walks' engine names (Bool, Status) would clash with the X11 headers' macros.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace realwalk {

class TestSessionManager {
public:
    TestSessionManager();
    ~TestSessionManager();
    TestSessionManager(const TestSessionManager&) = delete;
    TestSessionManager& operator=(const TestSessionManager&) = delete;

    // Listening, with the address a client finds it by (the SESSION_MANAGER variable).
    bool ok() const { return !address_.empty(); }
    const std::string& Address() const { return address_; }
    // Why it does not listen.
    const std::string& Error() const { return error_; }

    // Waits until a client has joined and answered the save the manager asks of each new client
    // (a save of its state alone, as a session manager asks right after the join).
    bool AwaitClient(std::chrono::milliseconds limit);
    // Asks the client to save as at a logout (its users' data and state, the session ending,
    // no interaction); its answer (whether it saved), or none within the limit.
    std::optional<bool> SaveYourself(std::chrono::milliseconds limit);
    // The answer to the last save asked, waited for again (none came within SaveYourself's
    // limit).
    std::optional<bool> AwaitSaved(std::chrono::milliseconds limit);
    // Tells the client to end.
    void Die();
    // The program the client said it is (its SmProgram property); empty before it said.
    std::string ClientProgram();

    // Manager side, called on the manager's thread by the library's callbacks.
    struct State;

private:
    void Serve();
    void Post(std::function<void()> work);

    std::string address_;
    std::string error_;
    int wake_[2] = {-1, -1};
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    State* state_ = nullptr;
    int answersBeforeAsked_ = 0;  // the answers before the last save asked
    std::thread thread_;
};

}  // namespace realwalk
