#pragma once
#include <string>

#include "framework/Sources/foundation/nuvpluginDate.h"
#include "framework/Sources/foundation/nuvpluginDuration.h"
#include "framework/Sources/foundation/nuvpluginTime.h"

namespace nuv {
namespace core {
class DateTime;
}

namespace plugin {

// A date and a time of day, without time zone.
class DateTime {
public:
    DateTime();
    DateTime(short year, short month, short day, short hour, short minute, short second, int microsecond);
    DateTime(Date const& date, Time const& time);
    // These let boost::gregorian::bad_year through for instants outside the years 1400..10000.
    explicit DateTime(double secondsSince1970);
    explicit DateTime(long long secondsSince1970);
    explicit DateTime(int secondsSince1970);
    explicit DateTime(std::string const& text);
    DateTime(DateTime const& other);

    virtual ~DateTime();

    virtual DateTime& operator=(DateTime const& other);
    virtual bool operator==(DateTime const& other) const;
    virtual bool operator!=(DateTime const& other) const;
    virtual Duration operator-(DateTime const& other) const;
    virtual DateTime operator-(Duration const& duration) const;
    virtual DateTime& operator-=(Duration const& duration);
    virtual DateTime operator+(Duration const& duration) const;
    virtual DateTime& operator+=(Duration const& duration);
    virtual std::string format(std::string const& format) const;

private:
    friend class nuv::core::DateTime;

    void __setFromSeconds(long long wholeSeconds, long long microseconds);
    // Builds the value from a day number and a time of day through the clamping constructors;
    // raises boost::gregorian::bad_year outside the years 1400..10000.
    void __setFromInstant(long long dayNumber, long long microsOfDay);
    DateTime __shifted(Duration const& duration, bool forward) const;

    Date _date;
    Time _time;
};

}  // namespace plugin
}  // namespace nuv
