#pragma once
#include <string>

#include "framework/core/foundation/Duration.h"

namespace nuv {
namespace plugin {
class Date;
}

namespace core {

// A Gregorian calendar day without time zone, kept within 1970-01-01..9999-12-31 by every
// constructor from numbers, setter and shift. Prints itself with format letters ("Y-m-d").
class Date {
public:
    Date();
    Date(short year, short month, short day);
    explicit Date(std::string const& text);
    Date(Date const& other);
    Date(nuv::plugin::Date const& impl);

    // Today in UTC; add Duration::TimeZoneOffset() to a DateTime for the local day.
    static Date Current();

    virtual ~Date();

    virtual Date& operator=(Date const& other);
    virtual bool operator==(Date const& other) const;
    virtual bool operator!=(Date const& other) const;
    virtual bool operator<(Date const& other) const;
    virtual bool operator<=(Date const& other) const;
    virtual bool operator>(Date const& other) const;
    virtual bool operator>=(Date const& other) const;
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
    // 0 Sunday .. 6 Saturday.
    virtual short dayOfWeek() const;
    // ISO 8601 week, 1..53.
    virtual short weekNumber() const;
    virtual short endOfMonth() const;
    virtual short dayOfYear() const;

private:
    friend nuv::plugin::Date* __accessImpl(Date const& date);

    nuv::plugin::Date* _impl;
};

nuv::plugin::Date* __accessImpl(Date const& date);

Date operator+(Duration const& duration, Date const& date);

}  // namespace core
}  // namespace nuv
