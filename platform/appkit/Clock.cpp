/*
 * One mutex guards the manual flag and the manual time together, so readers on any thread see a
 * consistent pair.
 */
#include "platform/appkit/Clock.h"

#include <chrono>
#include <mutex>

namespace nuvappkit {

namespace {
std::mutex gLock;
bool gManual = false;
double gManualNow = 0;

double realNow()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

double Clock::now()
{
    std::lock_guard<std::mutex> lock(gLock);
    return gManual ? gManualNow : realNow();
}

void Clock::setManual(bool manual)
{
    std::lock_guard<std::mutex> lock(gLock);
    // Manual time starts from the current real reading, so now() does not jump at the switch;
    // switching back resumes real time.
    if (manual && !gManual)
        gManualNow = realNow();
    gManual = manual;
}

bool Clock::isManual()
{
    std::lock_guard<std::mutex> lock(gLock);
    return gManual;
}

void Clock::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(gLock);
    if (gManual && seconds > 0)
        gManualNow += seconds;
}

}  // namespace nuvappkit
