#include "platform/appkit/URLLoading.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace nuvappkit {

namespace {

const double kTotal = 60;
const double kConnect = 30;

std::mutex gLock;
std::string gCAFile;
double gTotal = kTotal;
double gConnect = kConnect;
std::atomic<unsigned long> gGeneration{0};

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

void URLLoading::cancelAll() { gGeneration.fetch_add(1); }

unsigned long URLLoading::cancelGeneration() { return gGeneration.load(); }

void URLLoading::reset()
{
    std::lock_guard<std::mutex> l(gLock);
    gCAFile.clear();
    gTotal = kTotal;
    gConnect = kConnect;
}

void URLLoading::globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace nuvappkit
