/*
 * Plays the desktop's session manager for one program under test, over the ICE and SM libraries,
 * on a thread of its own. The constructor listens and composes the address a client connects to;
 * the Serve loop then accepts the client, lets the library run the callbacks below and carries out
 * posted work. Saves and the end are posted from the test's thread and run in that loop, so that
 * one thread at a time uses the connection. Answers come back through counters under the mutex, on
 * which the waiting methods sleep.
 */
#include "tests/walks/real/TestSessionManager.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace realwalk {

// The connection and the client are used without the mutex: the serving thread alone touches them
// while it runs, and the destructor only after joining it.
struct TestSessionManager::State {
    std::mutex* mutex = nullptr;
    std::condition_variable* changed = nullptr;
    int listenCount = 0;
    IceListenObj* listens = nullptr;
    IceConn connection = nullptr;  // the one client's
    SmsConn client = nullptr;
    // Guarded by the mutex: the client joined, the answers to saves so far and the last one.
    bool joined = false;
    // Counts the save at registration too: with one client that is 1 after joining, so the first
    // save asked by the test is answered at 2.
    int answers = 0;
    bool saved = false;
    std::string program;

    // Makes the change under the mutex and wakes the waiters after releasing it. It must not be
    // called with the mutex held.
    template <typename Change>
    void Note(Change change) {
        {
            std::lock_guard<std::mutex> lock(*mutex);
            change();
        }
        changed->notify_all();
    }
};

namespace {

// The library's manager side is set up once a process; its callbacks reach the manager of the
// walk that runs.
TestSessionManager::State* gState = nullptr;

// Accepts a client that brings no authentication data, so that the walk needs no authority file.
Bool AnyHost(char*) {
    return True;
}

// The previous id is ours to free, and is not looked at: each client is registered as new. The
// fixed id serves when the library can generate none.
Status OnRegister(SmsConn client, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(client);
    static char fixedId[] = "1velmora-walk";
    SmsRegisterClientReply(client, id ? id : fixedId);
    std::free(id);
    // As a session manager does with a new client: a save of its state alone.
    SmsSaveYourself(client, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

// Joined is set here and not at registration: a client counts only once it has answered its first
// save, so that answer cannot be taken for one to a later save.
void OnSaveDone(SmsConn, SmPointer, Bool success) {
    if (!gState) return;
    gState->Note([&] {
        gState->joined = true;
        ++gState->answers;
        gState->saved = success;
    });
}

// The properties and their array are handed over to the callback, which frees them whether used or
// not. The value carries a length and need not end in a zero, hence the copy by length.
void OnSetProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i) {
        if (gState && std::string(props[i]->name) == SmProgram && props[i]->num_vals == 1) {
            const std::string program(static_cast<const char*>(props[i]->vals[0].value),
                                      props[i]->vals[0].length);
            gState->Note([&] { gState->program = program; });
        }
        SmFreeProperty(props[i]);
    }
    std::free(props);
}

void OnDeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

// Properties are not stored for the client, so the reply is an empty list.
void OnGetProperties(SmsConn client, SmPointer) {
    SmsReturnProperties(client, 0, nullptr);
}

// The second phase waits for the other clients to finish their first; with one client it can be
// granted at once.
void OnPhase2(SmsConn client, SmPointer) {
    SmsSaveYourselfPhase2(client);
}

void OnInteractRequest(SmsConn client, SmPointer, int) {
    SmsInteract(client);
}
void OnInteractDone(SmsConn, SmPointer, Bool) {}
void OnSaveRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

// The connection is fetched before the clean-up, which frees the client. Without shutdown
// negotiation the close does not wait for the other side's consent. Serve drops its pointer to the
// connection when the library reports it closed.
void OnClose(SmsConn client, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn connection = SmsGetIceConnection(client);
    SmsCleanUp(client);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
    if (gState) gState->client = nullptr;
}

// Runs inside the library's message processing when a client starts the session protocol. The mask
// has to name each callback filled in below, including those that do nothing.
Status OnNewClient(SmsConn client, SmPointer, unsigned long* mask, SmsCallbacks* callbacks,
                   char** failure) {
    *failure = nullptr;
    if (gState) gState->client = client;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = OnRegister;
    callbacks->interact_request.callback = OnInteractRequest;
    callbacks->interact_done.callback = OnInteractDone;
    callbacks->save_yourself_request.callback = OnSaveRequest;
    callbacks->save_yourself_phase2_request.callback = OnPhase2;
    callbacks->save_yourself_done.callback = OnSaveDone;
    callbacks->close_connection.callback = OnClose;
    callbacks->set_properties.callback = OnSetProperties;
    callbacks->delete_properties.callback = OnDeleteProperties;
    callbacks->get_properties.callback = OnGetProperties;
    return 1;
}

// Done stays false after a failure, so a later manager tries again; after a success the library is
// not initialized twice.
bool SetUpManagerSide(std::string& error) {
    static bool done = false;
    if (done) return true;
    char text[256] = "";
    done = SmsInitialize("velmora-walk", "1.0", OnNewClient, nullptr, AnyHost, sizeof text, text);
    if (!done) error = text;
    return done;
}

}  // namespace

// On failure the error is set, the address stays empty and no thread starts. The thread comes
// last, since it reads the listeners and the pipe without a lock.
TestSessionManager::TestSessionManager() {
    if (!SetUpManagerSide(error_)) return;
    state_ = new State;
    state_->mutex = &mutex_;
    state_->changed = &changed_;
    gState = state_;
    char text[256] = "";
    if (!IceListenForConnections(&state_->listenCount, &state_->listens, sizeof text, text)) {
        error_ = text;
        return;
    }
    for (int i = 0; i < state_->listenCount; ++i)
        IceSetHostBasedAuthProc(state_->listens[i], AnyHost);
    char* ids = IceComposeNetworkIdList(state_->listenCount, state_->listens);
    if (ids) address_ = ids;
    std::free(ids);
    if (::pipe2(wake_, O_CLOEXEC) != 0) {
        address_.clear();
        error_ = "no pipe";
        return;
    }
    thread_ = std::thread([this] { Serve(); });
}

// The stop is set before the byte is written, so the woken loop sees it. Only after the join may
// the connection, the listeners and the pipe be released.
TestSessionManager::~TestSessionManager() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        const char wake = 1;
        (void)!::write(wake_[1], &wake, 1);
        thread_.join();
    }
    if (state_) {
        if (state_->connection) {
            IceSetShutdownNegotiation(state_->connection, False);
            IceCloseConnection(state_->connection);
        }
        if (state_->listens) IceFreeListenObjs(state_->listenCount, state_->listens);
        if (gState == state_) gState = nullptr;
        delete state_;
    }
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

// The byte in the pipe ends a poll in progress; without it the work could wait up to the poll's
// full second.
void TestSessionManager::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_.push_back(std::move(work));
    }
    const char wake = 1;
    (void)!::write(wake_[1], &wake, 1);
}

void TestSessionManager::Serve() {
    for (;;) {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
            work.swap(work_);
        }
        // Run outside the mutex, which Post and the callbacks' Note take themselves.
        for (auto& step : work)
            step();
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}};
        for (int i = 0; i < state_->listenCount; ++i)
            fds.push_back({IceGetListenConnectionNumber(state_->listens[i]), POLLIN, 0});
        if (state_->connection) fds.push_back({IceConnectionNumber(state_->connection), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 1000) <= 0) continue;
        if (fds[0].revents) {
            char drained[64];
            (void)!::read(wake_[0], drained, sizeof drained);
        }
        // Place 0 is the pipe, so listener i is at i + 1.
        for (int i = 0; i < state_->listenCount; ++i) {
            if (!fds[i + 1].revents) continue;
            IceAcceptStatus accepted = IceAcceptFailure;
            IceConn connection = IceAcceptConnection(state_->listens[i], &accepted);
            if (!connection) continue;
            IceConnectStatus status = IceConnectPending;
            // Processes messages until the handshake is decided; a connection not accepted is
            // closed and forgotten.
            while ((status = IceConnectionStatus(connection)) == IceConnectPending)
                if (IceProcessMessages(connection, nullptr, nullptr) != IceProcessMessagesSuccess)
                    break;
            if (IceConnectionStatus(connection) != IceConnectAccepted) {
                IceSetShutdownNegotiation(connection, False);
                IceCloseConnection(connection);
                continue;
            }
            state_->connection = connection;
        }
        // A connection accepted in this round was not polled: the last entry is then a listener's,
        // the numbers differ and its messages wait for the next round.
        if (state_->connection && fds.back().fd == IceConnectionNumber(state_->connection) &&
            fds.back().revents) {
            const IceProcessMessagesStatus status =
                IceProcessMessages(state_->connection, nullptr, nullptr);
            // After an I/O error the client and the connection still have to be released here.
            // When the library reports the connection closed it is already gone, and only the
            // pointer is cleared.
            if (status == IceProcessMessagesIOError) {
                if (state_->client) SmsCleanUp(state_->client);
                state_->client = nullptr;
                IceSetShutdownNegotiation(state_->connection, False);
                IceCloseConnection(state_->connection);
                state_->connection = nullptr;
            } else if (status == IceProcessMessagesConnectionClosed) {
                state_->connection = nullptr;
            }
        }
    }
}

bool TestSessionManager::AwaitClient(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return state_ && state_->joined; });
}

// The count is taken before the request is posted, so that even an immediate answer is seen as
// new. Gives nothing when no answer comes in time, also without a client, and otherwise whether
// the client reported success.
std::optional<bool> TestSessionManager::SaveYourself(std::chrono::milliseconds limit) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!state_) return std::nullopt;
        answersBeforeAsked_ = state_->answers;
    }
    Post([this] {
        if (state_->client)
            SmsSaveYourself(state_->client, SmSaveBoth, True, SmInteractStyleNone, False);
    });
    return AwaitSaved(limit);
}

std::optional<bool> TestSessionManager::AwaitSaved(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!state_ ||
        !changed_.wait_for(lock, limit, [&] { return state_->answers > answersBeforeAsked_; }))
        return std::nullopt;
    return state_->saved;
}

// Returns without waiting for the client to end; without a client the posted step does nothing.
void TestSessionManager::Die() {
    Post([this] {
        if (state_->client) SmsDie(state_->client);
    });
}

std::string TestSessionManager::ClientProgram() {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ ? state_->program : std::string();
}

}  // namespace realwalk
