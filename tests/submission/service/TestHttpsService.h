#pragma once

// A scripted HTTPS service on 127.0.0.1 for the submission tests.
//
// It listens on a free port of 127.0.0.1 only, speaks just enough HTTP/1.1 to take one POST per
// connection (a Content-Length or a chunked body), records every request and answers from a
// script. It is bounded: it serves at most maxConnections connections and lives at most lifetime;
// then, or when destroyed, it stops by itself.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct ScriptedReply {
    enum class Kind {
        kHttp,        // an HTTP response with status and body
        kRaw,         // the bytes of body as they stand, then close
        kEarlyClose,  // close the connection without a response
        kStall,       // answer nothing and read nothing more until stall passes
    };
    Kind kind = Kind::kHttp;
    int status = 200;
    std::string body;
    std::chrono::milliseconds stall{5000};
};

class TestHttpsService {
public:
    struct Limits {
        int maxConnections = 16;
        std::chrono::seconds lifetime{60};
    };

    // Serves with the given certificate and key (PEM files).
    TestHttpsService(const std::string& certFile, const std::string& keyFile);
    TestHttpsService(const std::string& certFile, const std::string& keyFile, Limits limits);
    ~TestHttpsService();
    TestHttpsService(const TestHttpsService&) = delete;
    TestHttpsService& operator=(const TestHttpsService&) = delete;

    int port() const { return port_; }
    // "https://<host>:<port><path>".
    std::string Url(const std::string& path = "/TREMLO/Klaarzetten",
                    const std::string& host = "127.0.0.1") const;

    // The replies of the next requests, in order; after them every request gets fallback().
    void Script(std::vector<ScriptedReply> replies);
    void SetFallback(std::function<ScriptedReply(const RecordedRequest&)> fallback);

    std::vector<RecordedRequest> Requests() const;
    // Connections whose TLS handshake failed (the client refused the certificate).
    int FailedHandshakes() const { return failedHandshakes_; }

private:
    void Run();
    void Serve(int client);
    ScriptedReply NextReply(const RecordedRequest& request);

    void* ctx_ = nullptr;  // SSL_CTX
    int listener_ = -1;
    int port_ = 0;
    Limits limits_;
    std::atomic<bool> stop_{false};
    std::condition_variable stopped_;  // notified when stop_ is set
    std::atomic<int> failedHandshakes_{0};
    mutable std::mutex lock_;
    std::deque<ScriptedReply> script_;
    std::function<ScriptedReply(const RecordedRequest&)> fallback_;
    std::vector<RecordedRequest> requests_;
    std::thread thread_;
};
