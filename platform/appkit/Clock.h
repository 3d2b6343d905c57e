#pragma once
// The one clock that the run loop, its timers and delayed performs, and the host read. It runs on
// real (monotonic) time by default; tests switch it to manual time, which moves only when advanced,
// so that timers and delayed calls fire deterministically.
namespace nuvappkit {

class Clock {
public:
    // Seconds on the clock. Real time counts from an arbitrary fixed origin.
    static double now();
    // Manual time starts where the clock stands when it is switched on.
    static void setManual(bool manual);
    static bool isManual();
    // Moves manual time forward; ignored on real time and for negative amounts.
    static void advance(double seconds);
};

}  // namespace nuvappkit
