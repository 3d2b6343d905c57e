/*
 * Time owns one nuv::plugin::Time through a raw pointer. Every constructor allocates it and the
 * destructor deletes it, so each Time has its own implementation. Most members forward to that
 * implementation. The ordering operators compare the public parts in the wrapper itself. The
 * arithmetic operators start from a default Time and overwrite its implementation.
 */
#include "framework/core/foundation/Time.h"

#include "framework/Sources/foundation/nuvpluginTime.h"
#include "framework/core/foundation/DateTime.h"

namespace nuv {
namespace core {

Time::Time() : _impl(new nuv::plugin::Time()) {}

Time::Time(short hour, short minute, short second, int microsecond)
    : _impl(new nuv::plugin::Time(hour, minute, second, microsecond))
{
}

Time::Time(double secondsSinceMidnight) : _impl(new nuv::plugin::Time(secondsSinceMidnight)) {}

Time::Time(int secondsSinceMidnight) : _impl(new nuv::plugin::Time(secondsSinceMidnight)) {}

Time::Time(std::string const& text) : _impl(new nuv::plugin::Time(text)) {}

// Allocates a fresh implementation copied from other's, so a copy never shares state with its
// source.
Time::Time(Time const& other) : _impl(new nuv::plugin::Time(*other._impl)) {}

Time::Time(nuv::plugin::Time const& impl) : _impl(new nuv::plugin::Time(impl)) {}

// Takes the time-of-day part of DateTime::Current.
Time Time::Current(bool withMicroseconds) { return DateTime::Current(withMicroseconds).time(); }

Time::~Time() { delete _impl; }

Time& Time::operator=(Time const& other)
{
    // Copies the implementation's value into the existing object and keeps this _impl pointer; the
    // guard skips self-assignment.
    if (this != &other)
        *_impl = *other._impl;
    return *this;
}

bool Time::operator==(Time const& other) const { return *_impl == *other._impl; }

bool Time::operator!=(Time const& other) const { return !(other == *this); }

// Lexicographic on hour, minute, second, then microsecond. For example, 10:05:00 against 10:07:00
// ties on hour and is decided by minute, 5 < 7, giving true.
bool Time::operator<(Time const& other) const
{
    if (hour() != other.hour())
        return hour() < other.hour();
    if (minute() != other.minute())
        return minute() < other.minute();
    if (second() != other.second())
        return second() < other.second();
    return microsecond() < other.microsecond();
}

// Combines the implementation's equality with the part-by-part < above.
bool Time::operator<=(Time const& other) const { return *this == other || *this < other; }

bool Time::operator>(Time const& other) const
{
    if (hour() != other.hour())
        return hour() > other.hour();
    if (minute() != other.minute())
        return minute() > other.minute();
    if (second() != other.second())
        return second() > other.second();
    return microsecond() > other.microsecond();
}

bool Time::operator>=(Time const& other) const { return *this == other || *this > other; }

// The difference of two times is the implementation's difference wrapped as a Duration.
Duration Time::operator-(Time const& other) const { return Duration(*_impl - *other._impl); }

Time Time::operator-(Duration const& duration) const
{
    // The default-constructed result's implementation is overwritten; __accessImpl(duration)
    // reaches the Duration's implementation.
    Time result;
    *result._impl = *_impl - *__accessImpl(duration);
    return result;
}

Time& Time::operator-=(Duration const& duration)
{
    *this = *this - duration;
    return *this;
}

Time Time::operator+(Duration const& duration) const
{
    Time result;
    *result._impl = *_impl + *__accessImpl(duration);
    return result;
}

Time& Time::operator+=(Duration const& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Time::format(std::string const& format) const { return _impl->format(format); }

short Time::hour() const { return _impl->hour(); }
void Time::setHour(short hour) { _impl->setHour(hour); }
short Time::minute() const { return _impl->minute(); }
void Time::setMinute(short minute) { _impl->setMinute(minute); }
short Time::second() const { return _impl->second(); }
void Time::setSecond(short second) { _impl->setSecond(second); }
int Time::microsecond() const { return _impl->microsecond(); }
void Time::setMicrosecond(int microsecond) { _impl->setMicrosecond(microsecond); }
double Time::secondsSinceMidnight() const { return _impl->secondsSinceMidnight(); }
void Time::setSecondsSinceMidnight(double seconds) { _impl->setSecondsSinceMidnight(seconds); }

// Returns the owned pointer; it stays valid only while time lives, and callers must not delete it.
nuv::plugin::Time* __accessImpl(Time const& time) { return time._impl; }

// Number-first form, forwarding to time + duration.
Time operator+(Duration const& duration, Time const& time) { return time + duration; }

}  // namespace core
}  // namespace nuv
