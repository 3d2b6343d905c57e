#pragma once
// A one-request-at-a-time HTTP or HTTPS server on 127.0.0.1 (port chosen by the system) for the
// tests. It answers every request with the configured response, or keeps silent, records what it
// received, and stops when destroyed or after a minute at most.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/http/TestCertificates.h"

namespace httptest {

struct Received {
    std::string method;
    std::string target;
    // Names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

class TestServer {
public:
    // Plain HTTP.
    TestServer();
    // HTTPS with these credentials.
    explicit TestServer(Credentials const& credentials);
    ~TestServer();
    TestServer(TestServer const&) = delete;
    TestServer& operator=(TestServer const&) = delete;

    int port() const { return _port; }
    std::string url(std::string const& path = "/") const;

    void respond(int status, std::string const& body);
    // The same with header lines of its own ("Location: ..."), each without its line end.
    void respond(int status, std::vector<std::string> const& headers, std::string const& body);
    // Answers 200 with a body that never ends: it streams until the client goes, the server
    // stops, or 256 MB have been sent. sent() tells how much went out.
    void streamEndlessly();
    long long sent() const { return _sent.load(); }
    // Accepts connections and reads requests but never answers.
    void keepSilent();
    // Closes each connection after the TLS handshake, reading nothing.
    void dropConnections();

    std::vector<Received> received() const;
    int handshakesFailed() const { return _handshakesFailed.load(); }
    int accepted() const { return _accepted.load(); }

private:
    void start();
    void serve();
    void handle(int fd);

    bool _tls = false;
    void* _ctx = nullptr;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _silent{false};
    std::atomic<bool> _drop{false};
    std::atomic<bool> _endless{false};
    std::atomic<long long> _sent{0};
    std::atomic<int> _handshakesFailed{0};
    std::atomic<int> _accepted{0};
    mutable std::mutex _lock;
    int _status = 200;
    std::string _body = "hello";
    std::vector<std::string> _headers;
    std::vector<Received> _received;
    std::thread _thread;
};

// A port on 127.0.0.1 with nothing listening on it, kept so for the rest of the process.
int closedPort();

}  // namespace httptest
