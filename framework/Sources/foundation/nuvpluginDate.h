#pragma once
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "framework/Sources/foundation/nuvpluginDuration.h"

namespace nuv {
namespace plugin {

// A Gregorian calendar day, kept as the instant of its midnight. Numbers and shifts clamp into
// 1970-01-01..9999-12-31; the text reader stores whatever the calendar accepts.
class Date {
public:
    Date();
    Date(short year, short month, short day);
    explicit Date(std::string const& text);
    Date(Date const& other);

    virtual ~Date();

    virtual Date& operator=(Date const& other);
    virtual bool operator==(Date const& other) const;
    virtual bool operator!=(Date const& other) const;
    virtual Duration operator-(Date const& other) const;
    virtual Date operator-(Duration const& duration) const;
    virtual Date& operator-=(Duration const& duration);
    virtual Date operator+(Duration const& duration) const;
    virtual Date& operator+=(Duration const& duration);
    virtual std::string format(std::string const& format) const;
    virtual short year() const;
    virtual void setYear(short year);
    virtual short month() const;
    virtual void setMonth(short month);
    virtual short day() const;
    virtual void setDay(short day);
    virtual short dayOfWeek() const;
    virtual short weekNumber() const;
    virtual short endOfMonth() const;
    virtual short dayOfYear() const;

    // Whether the letter has a meaning in a date format.
    static bool __isFormatLetter(char letter);

    // Calendar arithmetic shared with times and date-times, on day numbers held in 64 bits so
    // that no shift can wrap. Day numbers are Boost's (Julian day numbers).
    static constexpr long long __kMicrosPerDay = 86400000000LL;
    static long long __dayNumber(int year, int month, int day);
    static long long __dayNumberOf(boost::posix_time::ptime const& instant);
    static long long __microsOfDay(boost::posix_time::ptime const& instant);
    static boost::posix_time::ptime __epoch();
    // The year, month and day of a day number of the years 1400..10000; any other day number
    // raises boost::gregorian::bad_year.
    static void __fields(long long dayNumber, int& year, int& month, int& day);

    long long __dayNumber() const;

private:
    void __store(boost::gregorian::date const& date);
    void __clampTo(long long dayNumber);

    boost::posix_time::ptime* _instant;
};

}  // namespace plugin
}  // namespace nuv
