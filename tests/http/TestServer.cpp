/*
 * Serves tests on 127.0.0.1. start binds a listener on a port the system picks and runs serve on
 * its own thread. serve polls, accepts one connection at a time and either parks it unanswered or
 * passes it to handle. handle does the TLS handshake when there are credentials, reads one
 * request, records it and sends the configured reply or an endless stream. Response settings are
 * copied under _lock for each request and the mode flags are atomics, so tests may change them
 * while the server runs. The destructor sets _stop and joins the thread before closing the
 * listener.
 */
#include "tests/http/TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace httptest {

namespace {

// Caps how long serve keeps accepting, even if _stop is never set.
const int kLifetimeSeconds = 60;

int listenOn127(int* port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    // With port 0 the system picks a free port, which getsockname then reports; a failure throws.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// Reads and writes over a plain socket or TLS.
struct Channel {
    int fd;
    SSL* ssl;
    // Gives 0 on a closed connection and a negative value on error; readRequest treats both as the
    // end of the request.
    int read(char* buf, int n) { return ssl ? SSL_read(ssl, buf, n) : static_cast<int>(::read(fd, buf, n)); }
    bool write(std::string const& s)
    {
        if (ssl)
            return SSL_write(ssl, s.data(), static_cast<int>(s.size())) == static_cast<int>(s.size());
        // MSG_NOSIGNAL stops a send to a closed peer from raising SIGPIPE; a short write counts as
        // failure.
        return ::send(fd, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
    }
};

// Reads until the blank line that ends the headers, then splits the request line at its first and
// last space, e.g. "GET /a b HTTP/1.1" gives target "/a b". Header names are lowercased, values
// lose their leading spaces, and a repeated header keeps its last value. Bytes read past the head
// begin the body, and reading goes on until Content-Length bytes have arrived.
bool readRequest(Channel& ch, Received& out)
{
    std::string data;
    char buf[4096];
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        int n = ch.read(buf, sizeof buf);
        if (n <= 0)
            return false;
        data.append(buf, static_cast<size_t>(n));
    }
    std::string head = data.substr(0, headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
    out.method = requestLine.substr(0, sp1);
    out.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    // When the head has no line break it is only the request line, and no headers are parsed.
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos)
            end = head.size();
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            out.headers[name] = value;
        }
        pos = end + 2;
    }
    // Without Content-Length the body is whatever arrived with the head, possibly nothing.
    size_t length = out.headers.count("content-length") ? std::stoul(out.headers["content-length"]) : 0;
    std::string body = data.substr(headEnd + 4);
    while (body.size() < length) {
        int n = ch.read(buf, sizeof buf);
        if (n <= 0)
            return false;
        body.append(buf, static_cast<size_t>(n));
    }
    out.body = body;
    return true;
}

}  // namespace

TestServer::TestServer() { start(); }

// The context takes its own references to the certificate and key, so the parsed objects and BIOs
// are freed afterwards. Bad PEM throws before start, so no thread is running.
TestServer::TestServer(Credentials const& credentials) : _tls(true)
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    BIO* certBio = BIO_new_mem_buf(credentials.certificatePem.data(), static_cast<int>(credentials.certificatePem.size()));
    BIO* keyBio = BIO_new_mem_buf(credentials.keyPem.data(), static_cast<int>(credentials.keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    if (!cert || !key || SSL_CTX_use_certificate(ctx, cert) != 1 || SSL_CTX_use_PrivateKey(ctx, key) != 1)
        throw std::runtime_error("bad server credentials");
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    _ctx = ctx;
    start();
}

void TestServer::start()
{
    // Binding happens before the thread starts, so port() and url() are valid once the constructor
    // returns.
    _listen = listenOn127(&_port);
    _thread = std::thread([this] { serve(); });
}

TestServer::~TestServer()
{
    // serve checks _stop between polls and an endless stream checks it between blocks, but a read
    // or write inside handle can hold up the join until its 5 s socket timeout.
    _stop = true;
    if (_thread.joinable())
        _thread.join();
    close(_listen);
    if (_ctx)
        SSL_CTX_free(static_cast<SSL_CTX*>(_ctx));
}

std::string TestServer::url(std::string const& path) const
{
    return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

void TestServer::respond(int status, std::string const& body) { respond(status, {}, body); }

void TestServer::respond(int status, std::vector<std::string> const& headers, std::string const& body)
{
    // Under _lock because handle copies these fields on the server thread for each request; a
    // change applies to the next request read.
    std::lock_guard<std::mutex> l(_lock);
    _status = status;
    _headers = headers;
    _body = body;
}

// These flags are atomics read for each connection, so setting one during a test affects
// connections handled after it.
void TestServer::streamEndlessly() { _endless = true; }

void TestServer::keepSilent() { _silent = true; }

void TestServer::dropConnections() { _drop = true; }

// Returns a copy, so the caller can inspect it while the server thread keeps appending.
std::vector<Received> TestServer::received() const
{
    std::lock_guard<std::mutex> l(_lock);
    return _received;
}

void TestServer::serve()
{
    // A client that drops the connection must not end the test process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    // The loop ends either at this deadline or when _stop is set.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLifetimeSeconds);
    std::vector<int> silentClients;
    while (!_stop && std::chrono::steady_clock::now() < deadline) {
        pollfd p{_listen, POLLIN, 0};
        // A 50 ms poll instead of a blocking accept lets the loop notice _stop and the deadline.
        if (poll(&p, 1, 50) <= 0)
            continue;
        int fd = accept(_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        ++_accepted;
        // The timeouts keep one stalled client from holding the single serving thread for good.
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (_silent) {
            // Held open and unanswered until the server stops.
            silentClients.push_back(fd);
            continue;
        }
        handle(fd);
        // Connections are handled one at a time: the next accept waits until this reply is done.
        close(fd);
    }
    for (int fd : silentClients)
        close(fd);
}

void TestServer::handle(int fd)
{
    Channel ch{fd, nullptr};
    if (_tls) {
        ch.ssl = SSL_new(static_cast<SSL_CTX*>(_ctx));
        SSL_set_fd(ch.ssl, fd);
        if (SSL_accept(ch.ssl) != 1) {
            // Counted so tests can check that the client rejected the certificate; the connection
            // gets no reply.
            ++_handshakesFailed;
            ERR_clear_error();
            SSL_free(ch.ssl);
            return;
        }
    }
    Received r;
    if (_drop) {
        // Gone without a word: the client's next writes fail.
        SSL_free(ch.ssl);
        return;
    }
    if (readRequest(ch, r)) {
        int status;
        std::string body, extra;
        {
            std::lock_guard<std::mutex> l(_lock);
            // Stored before the reply is sent, so received() shows the request even if the client
            // never reads the answer.
            _received.push_back(r);
            status = _status;
            body = _body;
            // Each configured line gets its CRLF here, e.g. {"Location: /b"} adds "Location:
            // /b\r\n" ahead of Content-Length.
            for (std::string const& h : _headers)
                extra += h + "\r\n";
        }
        if (_endless) {
            // No length: the body ends only with the connection.
            std::string block(64 * 1024, 'x');
            bool open = ch.write("HTTP/1.1 200 Test\r\nConnection: close\r\n\r\n");
            // 256LL << 20 is 256 MB, and _sent counts across every connection since it is never
            // reset; a failed write or _stop also ends the loop.
            while (open && !_stop && _sent.load() < (256LL << 20)) {
                open = ch.write(block);
                if (open)
                    _sent += static_cast<long long>(block.size());
            }
        } else {
            // Connection: close matches serve closing the socket after this reply.
            ch.write("HTTP/1.1 " + std::to_string(status) + " Test\r\n" + extra + "Content-Length: " +
                     std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        }
    }
    if (ch.ssl) {
        // Sends close_notify before freeing, then clears the thread's error queue so leftover
        // errors cannot affect the next connection.
        SSL_shutdown(ch.ssl);
        SSL_free(ch.ssl);
        ERR_clear_error();
    }
}

int closedPort()
{
    // Bound but never listening: connections to it are refused, and no other test running
    // meanwhile can be given the port and answer them. The socket stays open until the process ends.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("cannot bind on 127.0.0.1");
    // Only the port is returned and the descriptor is never closed, which keeps the port bound
    // until exit.
    return ntohs(addr.sin_port);
}

}  // namespace httptest
