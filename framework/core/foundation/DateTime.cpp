/*
 * Implements the date-and-time value over an owned plugin DateTime. Its _date and _time members
 * are read and written directly to hand out and replace Date and Time values. Copying and
 * assignment copy the plugin value, equality, subtraction and shifts go to the plugin, and
 * ordering compares dates first, then times. Current() reads the system clock either to the second
 * or to the microsecond.
 */
#include "framework/core/foundation/DateTime.h"

#include <sys/time.h>

#include <ctime>

#include "framework/Sources/foundation/nuvpluginDateTime.h"

namespace nuv {
namespace core {

DateTime::DateTime() : _impl(new nuv::plugin::DateTime()) {}

DateTime::DateTime(short year, short month, short day, short hour, short minute, short second, int microsecond)
    : _impl(new nuv::plugin::DateTime(year, month, day, hour, minute, second, microsecond))
{
}

DateTime::DateTime(Date const& date, Time const& time)
    : _impl(new nuv::plugin::DateTime(*__accessImpl(date), *__accessImpl(time)))
{
}

DateTime::DateTime(double secondsSince1970) : _impl(nullptr)
{
    // The numeric constructors differ only in the type of the count they pass to the plugin.
    _impl = new nuv::plugin::DateTime(secondsSince1970);
}

DateTime::DateTime(long long secondsSince1970) : _impl(nullptr)
{
    _impl = new nuv::plugin::DateTime(secondsSince1970);
}

DateTime::DateTime(int secondsSince1970) : _impl(nullptr) { _impl = new nuv::plugin::DateTime(secondsSince1970); }

DateTime::DateTime(std::string const& text) : _impl(new nuv::plugin::DateTime(text)) {}

DateTime::DateTime(DateTime const& other) : _impl(new nuv::plugin::DateTime(*other._impl)) {}

DateTime DateTime::Current(bool withMicroseconds)
{
    // time() has whole seconds only, so this result carries no fraction of a second.
    if (!withMicroseconds)
        return DateTime((double)::time(nullptr));
    // Seconds and microseconds come from one reading of the clock: pairing the seconds of one
    // reading with the microseconds of a later one can put the result up to a second early.
    struct timeval now;
    // If gettimeofday fails, the whole seconds from time() are used instead.
    if (::gettimeofday(&now, nullptr) != 0)
        return DateTime((double)::time(nullptr));
    // Example: tv_sec 1700000000 and tv_usec 250000 give 1700000000.25 seconds.
    return DateTime((double)now.tv_sec + (double)now.tv_usec / 1000000.0);
}

// The Date is built from a copy of the stored day, so changing it leaves this value alone; use
// setDate to change the day.
Date DateTime::date() const { return Date(_impl->_date); }

Time DateTime::time() const { return Time(_impl->_time); }

void DateTime::setDate(Date const& date) { _impl->_date = *__accessImpl(date); }

void DateTime::setTime(Time const& time) { _impl->_time = *__accessImpl(time); }

DateTime::~DateTime() { delete _impl; }

DateTime& DateTime::operator=(DateTime const& other)
{
    if (this != &other)
        *_impl = *other._impl;
    return *this;
}

bool DateTime::operator==(DateTime const& other) const { return *_impl == *other._impl; }

bool DateTime::operator!=(DateTime const& other) const { return *_impl != *other._impl; }

bool DateTime::operator<(DateTime const& other) const
{
    Date mine = date(), theirs = other.date();
    // Example: 2024-05-06 23:00 < 2024-05-07 01:00 because the dates differ; times are compared
    // only when the dates are equal.
    return mine < theirs || (mine == theirs && time() < other.time());
}

bool DateTime::operator<=(DateTime const& other) const { return *this == other || *this < other; }

bool DateTime::operator>(DateTime const& other) const
{
    Date mine = date(), theirs = other.date();
    return mine > theirs || (mine == theirs && time() > other.time());
}

bool DateTime::operator>=(DateTime const& other) const { return *this == other || *this > other; }

Duration DateTime::operator-(DateTime const& other) const { return Duration(*_impl - *other._impl); }

DateTime DateTime::operator-(Duration const& duration) const
{
    // As in Date, a fresh default value supplies an owned plugin object that receives the shifted
    // result.
    DateTime result;
    *result._impl = *_impl - *__accessImpl(duration);
    return result;
}

DateTime& DateTime::operator-=(Duration const& duration)
{
    *this = *this - duration;
    return *this;
}

DateTime DateTime::operator+(Duration const& duration) const
{
    DateTime result;
    *result._impl = *_impl + *__accessImpl(duration);
    return result;
}

DateTime& DateTime::operator+=(Duration const& duration)
{
    *this = *this + duration;
    return *this;
}

std::string DateTime::format(std::string const& format) const { return _impl->format(format); }

// Lets a Duration stand on the left by forwarding to dateTime + duration.
DateTime operator+(Duration const& duration, DateTime const& dateTime) { return dateTime + duration; }

}  // namespace core
}  // namespace nuv
