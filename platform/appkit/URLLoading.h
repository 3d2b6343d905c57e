#pragma once
// Settings of the stand-in's URL loading (libcurl underneath) that Foundation keeps out of reach:
// which certificate authorities are trusted, the time-outs a request starts with, and a way to
// cancel every transfer in flight. Tests use them; nothing else needs to.
#include <string>

namespace nuvappkit {

class URLLoading {
public:
    // PEM file of the authorities to trust instead of the system's store; "" for the system's.
    static void setCAFile(std::string const& path);
    static std::string CAFile();

    // A new request's time-out for the whole transfer (Foundation's 60 s by default) and the
    // time-out for setting up the connection (30 s, never more than the whole). Values that are
    // not positive are ignored.
    static void setTimeouts(double connectSeconds, double totalSeconds);
    static double defaultTimeout();
    static double connectTimeout();

    // Transfers running now end at once with NSURLErrorCancelled; later ones are not affected.
    static void cancelAll();

    // When on, requests to any host but this machine's loopback (127.0.0.0/8, ::1, localhost)
    // fail with NSURLErrorNotConnectedToInternet before any name look-up. Off by default.
    static void setLoopbackOnly(bool on);
    static bool loopbackOnly();
    static bool isLoopbackHost(std::string const& host);

    // Back to the defaults above.
    static void reset();

    // libcurl's process-wide set-up, done once, thread-safe; every new request does it first.
    static void globalInit();
};

}  // namespace nuvappkit
