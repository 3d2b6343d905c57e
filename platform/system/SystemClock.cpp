#include "platform/system/SystemClock.h"

#include <sys/time.h>

#include <chrono>
#include <ctime>

#include "platform/appkit/Clock.h"

namespace nuvsystem {

namespace {

double realWallNow()
{
    struct timeval now;
    if (::gettimeofday(&now, nullptr) != 0)
        return (double)::time(nullptr);
    return (double)now.tv_sec + (double)now.tv_usec / 1000000.0;
}

}  // namespace

double wallClockNow()
{
    if (!nuvappkit::Clock::isManual())
        return realWallNow();
    // The distance between the wall clock and the stand-in clock's real (steady) time, taken
    // once, so that manual time moves this clock exactly as far as it moves the stand-in one.
    using namespace std::chrono;
    static const double offset = realWallNow() - duration<double>(steady_clock::now().time_since_epoch()).count();
    return offset + nuvappkit::Clock::now();
}

}  // namespace nuvsystem
