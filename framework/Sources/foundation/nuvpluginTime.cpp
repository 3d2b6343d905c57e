/*
 * Keeps a time of day as an instant past Date's epoch, and reads hours, minutes, seconds and
 * microseconds back from the microseconds since that day began. Setters and most constructors go
 * through __storeParts or __storeSeconds, which clamp what they are given. Arithmetic with a
 * Duration works on seconds since midnight and wraps by whole days. format() writes its result one
 * format letter at a time.
 */
#include "framework/Sources/foundation/nuvpluginTime.h"

#include <cassert>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <boost/date_time/time_parsing.hpp>

#include "framework/Sources/foundation/nuvpluginDate.h"
#include "framework/Sources/foundation/nuvpluginDateText.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

// Both ends lose spaces, tabs and line breaks, so " 7:30 " becomes "7:30"; text of blanks only
// gives the empty text.
std::string trimmed(std::string const& text)
{
    const char* blanks = " \t\v\r\n\f";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

Time::Time() : _impl(new __TimeImpl()) {}

Time::Time(short hour, short minute, short second, int microsecond) : _impl(new __TimeImpl())
{
    __storeParts(hour, minute, second, microsecond);
}

Time::Time(double secondsSinceMidnight) : _impl(new __TimeImpl()) { __storeSeconds(secondsSinceMidnight); }

Time::Time(int secondsSinceMidnight) : _impl(new __TimeImpl())
{
    // n is clamped to 0..86400 and split by integer division; for example, 3725 gives 1 h, 2 min
    // and 5 s.
    int n = nuv::utils::checkRange(secondsSinceMidnight, 0, 86400);
    int hours = n / 3600;
    int minutes = (n - 3600 * hours) / 60;
    int seconds = n % 60;
    _impl->instant = Date::__epoch() + boost::posix_time::hours(hours) + boost::posix_time::minutes(minutes) +
                     boost::posix_time::seconds(seconds);
}

Time::Time(std::string const& text) : _impl(new __TimeImpl())
{
    // Blanks are trimmed before DateText::isTime checks the fields; text it rejects returns at
    // once and keeps the instant of a fresh __TimeImpl.
    std::string fields = trimmed(text);
    if (!DateText::isTime(fields))
        return;
    try {
        // The fields are read as a delimited duration such as "07:30:15" and added to Date's
        // epoch, like every other stored time.
        boost::posix_time::time_duration span =
            boost::date_time::str_from_delimited_time_duration<boost::posix_time::time_duration, char>(fields);
        _impl->instant = Date::__epoch() + span;
    } catch (...) {
        // Unreadable text (the empty text included) leaves midnight.
    }
}

// Each Time owns its own __TimeImpl, so copies and assignment duplicate the instant rather than
// share it.
Time::Time(Time const& other) : _impl(new __TimeImpl(*other._impl)) {}

Time::~Time() { delete _impl; }

Time& Time::operator=(Time const& other)
{
    if (this != &other)
        *_impl = *other._impl;
    return *this;
}

bool Time::operator==(Time const& other) const { return _impl->instant == other._impl->instant; }

bool Time::operator!=(Time const& other) const { return !(*this == other); }

Duration Time::operator-(Time const& other) const
{
    // The difference is not wrapped: 08:00 minus 09:00 passes -3600 seconds to
    // Duration::__fromTotal.
    return Duration::__fromTotal(secondsSinceMidnight() - other.secondsSinceMidnight());
}

namespace {

// Brings a count of seconds into 0..86400 by whole days.
double wrapped(double x)
{
    // For example, 90000 gives 3600, and -3600 gives 82800; exactly 86400 and -86400 both give 0.
    if (x >= 0)
        return x - std::floor(x / 86400.0) * 86400.0;
    return x + std::ceil(std::fabs(x) / 86400.0) * 86400.0;
}

}  // namespace

Time Time::operator-(Duration const& duration) const
{
    Time result;
    // 00:30 minus one hour gives 1800 - 3600 = -1800, which wraps to 84600, that is 23:30.
    result.__storeSeconds(wrapped(secondsSinceMidnight() - duration.seconds()));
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
    result.__storeSeconds(wrapped(secondsSinceMidnight() + duration.seconds()));
    return result;
}

Time& Time::operator+=(Duration const& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Time::format(std::string const& format) const
{
    std::ostringstream out;
    bool escaped = false;
    // A backslash makes the next character literal; a backslash at the very end writes nothing.
    for (char c : format) {
        if (escaped) {
            out << c;
            escaped = false;
            continue;
        }
        // The hour is read afresh for each character, whether or not that letter uses it.
        short h = hour();
        switch (c) {
        case '\\':
            escaped = true;
            break;
        case 'A':
            out << (h < 12 ? "AM" : "PM");
            break;
        case 'a':
            out << (h < 12 ? "am" : "pm");
            break;
        case 'G':
            out << h;
            break;
        case 'H':
            if (h <= 9)
                out << "0";
            out << h;
            break;
        case 'g':
            // 12-hour clock without padding: 0 gives 12 and 13 gives 1.
            out << (h == 0 ? 12 : (h <= 12 ? h : h - 12));
            break;
        case 'h':
            // 12-hour clock padded to two digits: 0 gives 12, 5 gives 05, 15 gives 03 and 22 gives
            // 10.
            if (h == 0)
                out << 12;
            else if (h <= 9)
                out << "0" << h;
            else if (h <= 12)
                out << h;
            else if (h <= 21)
                out << "0" << h - 12;
            else
                out << h - 12;
            break;
        case 'i':
            if (minute() <= 9)
                out << "0";
            out << minute();
            break;
        case 's':
            if (second() <= 9)
                out << "0";
            out << second();
            break;
        case 'u':
            // Six digits with leading zeros, so 42 gives 000042; setw applies to this one value
            // only.
            out << std::setfill('0') << std::setw(6) << microsecond();
            break;
        default:
            out << c;
            break;
        }
    }
    return out.str();
}

short Time::hour() const
{
    // Whole hours in the day's microseconds, at 3600000000 per hour.
    short h = (short)(__microsOfDay() / 3600000000LL);
    assert(h >= 0 && h <= 23);
    return h;
}

// Each setter rebuilds the whole time from the current other parts, so the new part is clamped
// like any other.
void Time::setHour(short hour) { __storeParts(hour, minute(), second(), microsecond()); }

short Time::minute() const
{
    long long micros = __microsOfDay();
    // Total minutes less those in whole hours; for example, 3725000000 microseconds gives 62 - 60
    // = 2.
    short m = (short)(micros / 60000000LL - 60 * (micros / 3600000000LL));
    assert(m >= 0 && m <= 59);
    return m;
}

void Time::setMinute(short minute) { __storeParts(hour(), minute, second(), microsecond()); }

short Time::second() const
{
    long long micros = __microsOfDay();
    // Likewise, total seconds less those in whole minutes: 3725 - 60 * 62 = 5.
    short s = (short)(micros / 1000000LL - 60 * (micros / 60000000LL));
    assert(s >= 0 && s <= 59);
    return s;
}

void Time::setSecond(short second) { __storeParts(hour(), minute(), second, microsecond()); }

int Time::microsecond() const { return (int)(__microsOfDay() % 1000000LL); }

void Time::setMicrosecond(int microsecond) { __storeParts(hour(), minute(), second(), microsecond); }

double Time::secondsSinceMidnight() const
{
    return hour() * 3600.0 + minute() * 60.0 + second() + microsecond() / 1000000.0;
}

void Time::setSecondsSinceMidnight(double seconds) { __storeSeconds(seconds); }

bool Time::__isFormatLetter(char letter)
{
    switch (letter) {
    // These are the nine letters that format() handles; the backslash escape is not among them.
    case 'A': case 'a': case 'G': case 'H': case 'g': case 'h': case 'i': case 's': case 'u':
        return true;
    default:
        return false;
    }
}

void Time::__storeParts(int hour, int minute, int second, int microsecond)
{
    // Each part is clamped to its range by checkRange before the instant is rebuilt from Date's
    // epoch.
    int h = nuv::utils::checkRange(hour, 0, 23);
    int m = nuv::utils::checkRange(minute, 0, 59);
    int s = nuv::utils::checkRange(second, 0, 59);
    int us = nuv::utils::checkRange(microsecond, 0, 999999);
    _impl->instant = Date::__epoch() + boost::posix_time::time_duration(h, m, s, us);
}

void Time::__storeSeconds(double seconds)
{
    // A NaN has no place on the clock; it reads as midnight.
    double x = nuv::utils::checkRange(nuv::utils::checkNaN(seconds, 0.0), 0.0, 86400.0);
    // The seconds are split into whole hours, minutes and seconds; for example, 3725.25 gives 1 h,
    // r1 = 125.25, 2 min, r2 = 5.25, 5 s and 250000 microseconds.
    double hours = std::floor(x / 3600.0);
    double r1 = x - 3600.0 * hours;
    double minutes = std::floor(r1 / 60.0);
    double r2 = r1 - 60.0 * minutes;
    double secs = std::floor(r2);
    // The rounded microseconds are added as their own duration, so a fraction that rounds up to
    // 1000000 carries into the next second.
    long long micros = nuv::utils::round((r2 - secs) * 1000000.0);
    _impl->instant = Date::__epoch() + boost::posix_time::time_duration((long)hours, (long)minutes, (long)secs, 0) +
                     boost::posix_time::microseconds(micros);
}

// Every getter derives from this one count of microseconds since the day began, which Date works
// out from the stored instant.
long long Time::__microsOfDay() const { return Date::__microsOfDay(_impl->instant); }

}  // namespace plugin
}  // namespace nuv
