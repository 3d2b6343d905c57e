#pragma once
#include <string>

#include "framework/core/foundation/Date.h"
#include "framework/core/foundation/Duration.h"
#include "framework/core/foundation/Time.h"

namespace nuv {
namespace plugin {
class DateTime;
}

namespace core {

// A calendar date with a time of day: an instant with microseconds and no time zone.
class DateTime {
public:
    DateTime();
    DateTime(short year, short month, short day, short hour, short minute, short second, int microsecond);
    DateTime(Date const& date, Time const& time);
    // Seconds since 1970-01-01 00:00:00 UTC. Counts outside the years 1400..10000 raise
    // boost::gregorian::bad_year.
    explicit DateTime(double secondsSince1970);
    explicit DateTime(long long secondsSince1970);
    explicit DateTime(int secondsSince1970);
    // A date and a time separated by the first space, as "2024-05-06 13:45:10.5".
    explicit DateTime(std::string const& text);
    DateTime(DateTime const& other);

    // Now, in UTC; add Duration::TimeZoneOffset() for the local date and time.
    static DateTime Current(bool withMicroseconds);

    Date date() const;
    Time time() const;
    void setDate(Date const& date);
    void setTime(Time const& time);

    virtual ~DateTime();

    virtual DateTime& operator=(DateTime const& other);
    virtual bool operator==(DateTime const& other) const;
    virtual bool operator!=(DateTime const& other) const;
    virtual bool operator<(DateTime const& other) const;
    virtual bool operator<=(DateTime const& other) const;
    virtual bool operator>(DateTime const& other) const;
    virtual bool operator>=(DateTime const& other) const;
    virtual Duration operator-(DateTime const& other) const;
    virtual DateTime operator-(Duration const& duration) const;
    virtual DateTime& operator-=(Duration const& duration);
    virtual DateTime operator+(Duration const& duration) const;
    virtual DateTime& operator+=(Duration const& duration);
    virtual std::string format(std::string const& format) const;

private:
    nuv::plugin::DateTime* _impl;
};

DateTime operator+(Duration const& duration, DateTime const& dateTime);

}  // namespace core
}  // namespace nuv
