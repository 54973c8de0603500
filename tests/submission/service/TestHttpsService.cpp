/*
 * Answers HTTPS requests from a script on a thread of its own, one connection at a time. The
 * constructor opens the listener and starts Run, which accepts a client and hands it to Serve.
 * Serve does the TLS handshake, has ReadRequest take in one request and asks NextReply to record
 * it and pick the answer. The script, the fallback and the recorded requests are shared with the
 * test's thread under lock_. Set up replies before the client connects, as a request that finds
 * neither script nor fallback gets a 500.
 */
#include "tests/submission/service/TestHttpsService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

SSL_CTX* Ctx(void* p) {
    return static_cast<SSL_CTX*>(p);
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so the characters pass through unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads from ssl into buffer until it holds the marker (or the peer stops). False on error.
bool ReadUntil(SSL* ssl, std::string& buffer, const std::string& marker, std::size_t from = 0) {
    char chunk[4096];
    while (buffer.find(marker, from) == std::string::npos) {
        const int n = SSL_read(ssl, chunk, sizeof chunk);
        // Zero or less covers a closed connection, a TLS error and the receive timeout that Serve
        // sets on the socket.
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
        if (buffer.size() > 16 * 1024 * 1024) return false;
    }
    return true;
}

// The buffer may end up longer than size, since reads come in blocks of up to 4096 bytes; callers
// cut out what they need.
bool ReadAtLeast(SSL* ssl, std::string& buffer, std::size_t size) {
    char chunk[4096];
    while (buffer.size() < size) {
        const int n = SSL_read(ssl, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

void WriteAll(SSL* ssl, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const int n = SSL_write(ssl, data.data() + done, static_cast<int>(data.size() - done));
        // A client that has gone away just ends the write; the caller is not told.
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Parses one request from the connection; false when it is not a complete one.
bool ReadRequest(SSL* ssl, RecordedRequest& request) {
    std::string buffer;
    if (!ReadUntil(ssl, buffer, "\r\n\r\n")) return false;
    const std::size_t headEnd = buffer.find("\r\n\r\n");
    const std::string head = buffer.substr(0, headEnd);
    // Reads do not stop at the blank line, so the first part of the body may already be here.
    std::string rest = buffer.substr(headEnd + 4);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t sp1 = requestLine.find(' ');
    const std::size_t sp2 = requestLine.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return false;
    request.method = requestLine.substr(0, sp1);
    request.path = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    // lineEnd stands on the line break before the next header. For "POST /a HTTP/1.1\r\nHost: x"
    // it is 16, so the header starts at 18 and, with no further break, runs to the end of head.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(
            lineEnd + 2, (next == std::string::npos ? head.size() : next) - lineEnd - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            // For a value of nothing but spaces the search gives npos, and erase then empties it.
            value.erase(0, value.find_first_not_of(' '));
            // A repeated header keeps its last value.
            request.headers[Lower(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    // Content-Length takes precedence when a request also names a transfer encoding.
    if (request.headers.count("content-length")) {
        const std::size_t length = std::stoul(request.headers["content-length"]);
        if (length > 16 * 1024 * 1024 || !ReadAtLeast(ssl, rest, length)) return false;
        request.body = rest.substr(0, length);
        return true;
    }
    if (Lower(request.headers["transfer-encoding"]) == "chunked") {
        // pos is the start of the current chunk's size line. For "4\r\nWiki\r\n0\r\n\r\n" the
        // first size is 4, pos moves to 3, and 3 + 4 + 2 = 9 bytes are needed to cover the data
        // and its line break. The next round starts at 9, reads size 0 and waits for 14 bytes in
        // all, so the closing line break is consumed too.
        std::size_t pos = 0;
        for (;;) {
            if (!ReadUntil(ssl, rest, "\r\n", pos)) return false;
            const std::size_t eol = rest.find("\r\n", pos);
            const std::size_t size = std::stoul(rest.substr(pos, eol - pos), nullptr, 16);
            pos = eol + 2;
            if (!ReadAtLeast(ssl, rest, pos + size + 2)) return false;
            if (size == 0) return true;
            request.body += rest.substr(pos, size);
            pos += size + 2;
        }
    }
    // Without either header the request has no body and is complete as it stands.
    return true;
}

}  // namespace

TestHttpsService::TestHttpsService(const std::string& certFile, const std::string& keyFile)
    : TestHttpsService(certFile, keyFile, Limits{}) {}

TestHttpsService::TestHttpsService(const std::string& certFile, const std::string& keyFile,
                                   Limits limits)
    : limits_(limits) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_file(ctx, certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        // The destructor does not run when a constructor throws, so both failure paths release
        // things here. SSL_CTX_free accepts null, which covers a context that was never made.
        SSL_CTX_free(ctx);
        throw std::runtime_error("test service: certificate");
    }
    ctx_ = ctx;
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // 127.0.0.1 only
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listener_ >= 0) ::close(listener_);
        SSL_CTX_free(ctx);
        throw std::runtime_error("test service: listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because Run uses the context and the listener at once.
    thread_ = std::thread([this] { Run(); });
}

TestHttpsService::~TestHttpsService() {
    {
        // stop_ is atomic, yet it is set under lock_: otherwise a stalled Serve could check it,
        // miss the notification and sleep out its whole stall.
        std::lock_guard<std::mutex> lock(lock_);
        stop_ = true;
    }
    stopped_.notify_all();
    // The thread still uses the listener and the context, so it must end before they are released.
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
    SSL_CTX_free(Ctx(ctx_));
}

std::string TestHttpsService::Url(const std::string& path, const std::string& host) const {
    return "https://" + host + ":" + std::to_string(port_) + path;
}

void TestHttpsService::Script(std::vector<ScriptedReply> replies) {
    std::lock_guard<std::mutex> lock(lock_);
    // Replaces replies not yet used instead of adding to them.
    script_.assign(replies.begin(), replies.end());
}

void TestHttpsService::SetFallback(std::function<ScriptedReply(const RecordedRequest&)> fallback) {
    std::lock_guard<std::mutex> lock(lock_);
    fallback_ = std::move(fallback);
}

std::vector<RecordedRequest> TestHttpsService::Requests() const {
    std::lock_guard<std::mutex> lock(lock_);
    return requests_;
}

// Records the request before its reply goes out, so a client that has its answer finds the request
// in Requests(). The fallback runs with lock_ held and must not call Script, SetFallback or
// Requests on this service, as the mutex is not recursive.
ScriptedReply TestHttpsService::NextReply(const RecordedRequest& request) {
    std::lock_guard<std::mutex> lock(lock_);
    requests_.push_back(request);
    if (!script_.empty()) {
        ScriptedReply reply = script_.front();
        script_.pop_front();
        return reply;
    }
    if (fallback_) return fallback_(request);
    return ScriptedReply{ScriptedReply::Kind::kHttp, 500, "no reply scripted"};
}

void TestHttpsService::Run() {
    const auto deadline = std::chrono::steady_clock::now() + limits_.lifetime;
    int served = 0;
    while (!stop_ && served < limits_.maxConnections &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd fd{listener_, POLLIN, 0};
        // The short wait lets an idle loop notice stop_ or the deadline within about 50 ms.
        if (::poll(&fd, 1, 50) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Failed handshakes count towards maxConnections as well.
        ++served;
        Serve(client);
        ::close(client);
    }
}

void TestHttpsService::Serve(int client) {
    // No client may hold the service longer than a few seconds per read.
    timeval timeout{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    SSL* ssl = SSL_new(Ctx(ctx_));
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) != 1) {
        ++failedHandshakes_;
        // OpenSSL's error queue belongs to the thread, so leftovers would carry over to the next
        // connection.
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    RecordedRequest request;
    // An incomplete request is neither recorded nor uses up a scripted reply.
    if (ReadRequest(ssl, request)) {
        const ScriptedReply reply = NextReply(request);
        switch (reply.kind) {
            case ScriptedReply::Kind::kHttp: {
                std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                                       (reply.status == 200 ? " OK" : " Error") +
                                       "\r\nContent-Type: text/xml; charset=utf-8\r\n"
                                       "Content-Length: " +
                                       std::to_string(reply.body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + reply.body;
                WriteAll(ssl, response);
                break;
            }
            case ScriptedReply::Kind::kRaw:
                WriteAll(ssl, reply.body);
                break;
            case ScriptedReply::Kind::kEarlyClose:
                break;
            case ScriptedReply::Kind::kStall: {
                // A hung server: it neither answers nor reads what the client sends after the
                // request (such as its close notice) until the stall passes or the service
                // stops.
                std::unique_lock<std::mutex> lock(lock_);
                // Waiting releases lock_, so the test can still call Requests() and the destructor
                // can set stop_ during a stall.
                stopped_.wait_for(lock, reply.stall, [this] { return stop_.load(); });
                break;
            }
        }
        // The close notice marks a deliberate end of the TLS stream; an early close leaves it out,
        // so the client sees the connection break off.
        if (reply.kind != ScriptedReply::Kind::kEarlyClose) SSL_shutdown(ssl);
    }
    ERR_clear_error();
    // This leaves the socket open, as SSL_set_fd does not pass on its ownership; Run closes it.
    SSL_free(ssl);
}
