/*
 * Keeps the process-wide URL-loading settings (CA file and both time-outs) behind one mutex, with
 * the loopback switch held apart in an atomic; reset restores all of them.
 */
#include "platform/appkit/URLLoading.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/appkit/NSURLConnection.h"

namespace nuvappkit {

namespace {

const double kTotal = 60;
const double kConnect = 30;

std::mutex gLock;
std::string gCAFile;
double gTotal = kTotal;
double gConnect = kConnect;

}  // namespace

void URLLoading::setCAFile(std::string const& path)
{
    std::lock_guard<std::mutex> l(gLock);
    gCAFile = path;
}

std::string URLLoading::CAFile()
{
    std::lock_guard<std::mutex> l(gLock);
    return gCAFile;
}

void URLLoading::setTimeouts(double connectSeconds, double totalSeconds)
{
    std::lock_guard<std::mutex> l(gLock);
    // Each value is checked on its own, so setTimeouts(0, 10) changes only the total time-out.
    if (totalSeconds > 0)
        gTotal = totalSeconds;
    if (connectSeconds > 0)
        gConnect = connectSeconds;
}

double URLLoading::defaultTimeout()
{
    std::lock_guard<std::mutex> l(gLock);
    return gTotal;
}

double URLLoading::connectTimeout()
{
    std::lock_guard<std::mutex> l(gLock);
    return gConnect;
}

void URLLoading::cancelAll() { NSURLConnection::__cancelAllSynchronousRequests(); }

namespace {
std::atomic<bool> gLoopbackOnly(false);
}

void URLLoading::setLoopbackOnly(bool on) { gLoopbackOnly = on; }

bool URLLoading::loopbackOnly() { return gLoopbackOnly; }

bool URLLoading::isLoopbackHost(std::string const& host)
{
    if (host == "localhost" || host == "::1" || host == "[::1]")
        return true;
    // 127.x.y.z written as four decimal parts.
    unsigned a, b, c, d;
    char tail;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 && b < 256 &&
           c < 256 && d < 256;
}

void URLLoading::reset()
{
    // The atomic is cleared outside the lock; the rest is reset under it.
    gLoopbackOnly = false;
    std::lock_guard<std::mutex> l(gLock);
    gCAFile.clear();
    gTotal = kTotal;
    gConnect = kConnect;
}

void URLLoading::globalInit()
{
    static std::once_flag once;
    // call_once runs curl_global_init a single time even when several threads make their first
    // request together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace nuvappkit
