/*
 * Stores a date as an absolute reading of the shared Clock. Now-relative constructors add to
 * Clock::now() at creation, and timeIntervalSinceNow subtracts the current reading, so the
 * interval shrinks as the clock advances.
 */
#include "platform/appkit/NSDate.h"

#include "platform/appkit/Clock.h"

namespace {
// The distant future and past sit kDistant clock seconds on either side of zero.
constexpr double kDistant = 1e12;
}

NSDate* NSDate::date() { return dateWithTimeIntervalSinceNow(0); }

NSDate* NSDate::dateWithTimeIntervalSinceNow(NSTimeInterval seconds)
{
    return static_cast<NSDate*>(alloc<NSDate>()->initWithTimeIntervalSinceNow(seconds)->autorelease());
}

NSDate* NSDate::distantFuture() { return static_cast<NSDate*>(alloc<NSDate>()->initWithClockTime(kDistant)->autorelease()); }

NSDate* NSDate::distantPast() { return static_cast<NSDate*>(alloc<NSDate>()->initWithClockTime(-kDistant)->autorelease()); }

NSDate* NSDate::initWithTimeIntervalSinceNow(NSTimeInterval seconds)
{
    return initWithClockTime(nuvappkit::Clock::now() + seconds);
}

NSDate* NSDate::initWithClockTime(double clockTime)
{
    if (!NSObject::init())
        return nullptr;
    _time = clockTime;
    return this;
}

// A date made 5 seconds from now reads 5 at once, and 2 once the clock has advanced by 3.
NSTimeInterval NSDate::timeIntervalSinceNow() const { return _time - nuvappkit::Clock::now(); }

bool NSDate::isEqual(NSObject* other) const
{
    const NSDate* d = dynamic_cast<const NSDate*>(other);
    // Exact double equality; an object that is not NSDate is never equal.
    return d && d->_time == _time;
}
