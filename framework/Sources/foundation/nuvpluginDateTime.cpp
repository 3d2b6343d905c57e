/*
 * Holds a date and a time of day as separate Date and Time values, built from fields, from seconds
 * since 1970 or from text. The seconds, text and shift paths each reduce their input to a day
 * number plus microseconds of that day, then split it back into fields, and Date::__fields raises
 * bad_year outside the years 1400..10000. The numeric constructors let that error out, the text
 * constructor swallows it and shifts catch it. Formatting hands each letter to the Date or Time
 * formatter.
 */
#include "framework/Sources/foundation/nuvpluginDateTime.h"

#include <cmath>
#include <ctime>

#include <boost/date_time/date_parsing.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/conversion.hpp>
#include <boost/date_time/time_parsing.hpp>

#include "framework/Sources/foundation/nuvpluginDateText.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

const long long kMicrosPerDay = Date::__kMicrosPerDay;

std::string trimmed(std::string const& text)
{
    const char* blanks = " \t\v\r\n\f";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The counts of seconds whose instants lie in the years 1400..10000.
long long firstSecond()
{
    static const long long value = (Date::__dayNumber(1400, 1, 1) - Date::__dayNumber(1970, 1, 1)) * 86400;
    return value;
}

long long lastSecond()
{
    // 9999-12-31 plus 366 days is 10000-12-31, as 10000 is a leap year; one day more is
    // 10001-01-01, and one second before it is the last second of the year 10000.
    static const long long value = (Date::__dayNumber(9999, 12, 31) + 366 + 1 - Date::__dayNumber(1970, 1, 1)) * 86400 - 1;
    return value;
}

}  // namespace

DateTime::DateTime() {}

DateTime::DateTime(short year, short month, short day, short hour, short minute, short second, int microsecond)
    : _date(year, month, day), _time(hour, minute, second, microsecond)
{
}

DateTime::DateTime(Date const& date, Time const& time) : _date(date), _time(time) {}

DateTime::DateTime(double secondsSince1970)
{
    // Counts past the calendar (and NaN) are no instant of it; they are refused the way the
    // calendar refuses its years, before any conversion could overflow.
    if (!(secondsSince1970 >= (double)firstSecond() && secondsSince1970 < (double)lastSecond() + 1.0))
        throw boost::gregorian::bad_year();
    // The fraction left after flooring is in [0, 1): -1.25 gives whole -2 and 750000 microseconds,
    // and a fraction just under one can round to 1000000.
    long long whole = nuv::utils::floor(secondsSince1970);
    __setFromSeconds(whole, nuv::utils::round((secondsSince1970 - (double)whole) * 1000000.0));
}

DateTime::DateTime(long long secondsSince1970) { __setFromSeconds(secondsSince1970, 0); }

DateTime::DateTime(int secondsSince1970) { __setFromSeconds(secondsSince1970, 0); }

DateTime::DateTime(std::string const& text)
{
    std::string whole = trimmed(text);
    // Only the first space splits: anything after it, further spaces included, is the time text.
    std::string::size_type space = whole.find(' ');
    std::string dateText = space == std::string::npos ? whole : whole.substr(0, space);
    std::string timeText = space == std::string::npos ? std::string() : whole.substr(space + 1);
    if (!DateText::isDate(dateText) || !DateText::isTime(timeText))
        return;
    try {
        boost::gregorian::date date =
            boost::date_time::parse_date<boost::gregorian::date>(dateText, boost::date_time::ymd_order_iso);
        // The reader refuses an empty time text, so a date alone is not a date-time.
        boost::posix_time::time_duration span =
            boost::date_time::str_from_delimited_time_duration<boost::posix_time::time_duration, char>(timeText);
        // The span may be negative or longer than a day, so date and span are joined as one count
        // of microseconds from day zero before being split again.
        long long micros = (long long)date.day_number() * kMicrosPerDay + span.total_microseconds();
        // Floor division: micros of -1 gives day -1 and a time of day of 86399999999, not day 0
        // with a negative time.
        long long dayNumber = micros / kMicrosPerDay - (micros % kMicrosPerDay < 0 ? 1 : 0);
        // Built in a temporary, so that a bad_year from __setFromInstant leaves *this as it was.
        DateTime parsed;
        parsed.__setFromInstant(dayNumber, micros - dayNumber * kMicrosPerDay);
        *this = parsed;
    } catch (...) {
        // Either part unreadable: 1970-01-01 00:00:00.
    }
}

DateTime::DateTime(DateTime const& other) : _date(other._date), _time(other._time) {}

DateTime::~DateTime() {}

DateTime& DateTime::operator=(DateTime const& other)
{
    if (this != &other) {
        _date = other._date;
        _time = other._time;
    }
    return *this;
}

bool DateTime::operator==(DateTime const& other) const { return _date == other._date && _time == other._time; }

bool DateTime::operator!=(DateTime const& other) const { return !(*this == other); }

// Sums the day difference and the time-of-day difference; the sum goes through Duration's
// normalising addition.
Duration DateTime::operator-(DateTime const& other) const { return (_date - other._date) + (_time - other._time); }

DateTime DateTime::operator-(Duration const& duration) const { return __shifted(duration, false); }

DateTime& DateTime::operator-=(Duration const& duration)
{
    *this = *this - duration;
    return *this;
}

DateTime DateTime::operator+(Duration const& duration) const { return __shifted(duration, true); }

DateTime& DateTime::operator+=(Duration const& duration)
{
    *this = *this + duration;
    return *this;
}

std::string DateTime::format(std::string const& format) const
{
    std::string out;
    bool escaped = false;
    // A backslash makes the next character literal and a trailing one is dropped; each letter is
    // formatted alone, and a letter known to both Date and Time goes to Date.
    for (char c : format) {
        if (escaped) {
            out += c;
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (Date::__isFormatLetter(c)) {
            out += _date.format(std::string(1, c));
        } else if (Time::__isFormatLetter(c)) {
            out += _time.format(std::string(1, c));
        } else {
            out += c;
        }
    }
    return out;
}

void DateTime::__setFromSeconds(long long wholeSeconds, long long microseconds)
{
    // Checked here as well, so that the cast to time_t below sees only counts within the calendar.
    if (wholeSeconds < firstSecond() || wholeSeconds > lastSecond())
        throw boost::gregorian::bad_year();
    boost::posix_time::ptime instant = boost::posix_time::from_time_t((std::time_t)wholeSeconds);
    int year, month, day;
    Date::__fields(Date::__dayNumberOf(instant), year, month, day);
    long long tod = Date::__microsOfDay(instant);
    _date = Date((short)year, (short)month, (short)day);
    // The time constructor clamps a rounding up to a whole second; it does not carry.
    _time = Time((short)(tod / 3600000000LL), (short)(tod / 60000000LL % 60), (short)(tod / 1000000LL % 60),
                 (int)microseconds);
}

// microsOfDay must lie in [0, 86400000000); the callers floor-divide to bring it there.
void DateTime::__setFromInstant(long long dayNumber, long long microsOfDay)
{
    int year, month, day;
    Date::__fields(dayNumber, year, month, day);
    _date = Date((short)year, (short)month, (short)day);
    _time = Time((short)(microsOfDay / 3600000000LL), (short)(microsOfDay / 60000000LL % 60),
                 (short)(microsOfDay / 1000000LL % 60), (int)(microsOfDay % 1000000LL));
}

DateTime DateTime::__shifted(Duration const& duration, bool forward) const
{
    double totalDays = duration.days();
    // Whole days are floored so that h, m, s and us form a non-negative rest below a day: for -90
    // minutes, days is -0.0625 so w is -1, hours floor to -2 so h is 22, then m is 30 and s is 0,
    // and -1 day plus 22:30 is -1:30.
    long long w = nuv::utils::floor(totalDays);
    long long h = nuv::utils::floor(duration.hours()) - 24 * w;
    long long m = nuv::utils::floor(duration.minutes()) - 1440 * w - 60 * h;
    long long s = nuv::utils::floor(duration.seconds()) - 86400 * w - 3600 * h - 60 * m;
    long long us = nuv::utils::round((duration.seconds() - (double)nuv::utils::floor(duration.seconds())) * 1000000.0);
    long long span = ((h * 60 + m) * 60 + s) * 1000000LL + us;
    long long tod = _time.hour() * 3600000000LL + _time.minute() * 60000000LL + _time.second() * 1000000LL +
                    _time.microsecond();
    DateTime result;
    try {
        long long dayNumber = _date.__dayNumber() + (forward ? w : -w);
        int y, mo, d;
        Date::__fields(dayNumber, y, mo, d);  // refuses a day outside the calendar before any overflow
        long long micros = tod + (forward ? span : -span);
        // A time of day pushed below midnight borrows a day, and one pushed past the next midnight
        // carries one.
        long long carry = micros / kMicrosPerDay - (micros % kMicrosPerDay < 0 ? 1 : 0);
        result.__setFromInstant(dayNumber + carry, micros - carry * kMicrosPerDay);
    } catch (...) {
        // Any failure lands here: a shift towards later dates clamps to the last microsecond of
        // 9999-12-31, and any other leaves result at its default value.
        bool late = forward ? totalDays > 0 : totalDays < 0;
        if (late)
            result = DateTime(9999, 12, 31, 23, 59, 59, 999999);
    }
    return result;
}

}  // namespace plugin
}  // namespace nuv
