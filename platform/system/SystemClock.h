#pragma once
// The system's wall clock: seconds since 1 January 1970 with a fraction of microseconds, taken
// in one reading. It follows the stand-in clock: while that runs on manual time, so does this
// one, from the wall time at which the manual time was switched on.
namespace nuvsystem {

double wallClockNow();

}  // namespace nuvsystem
