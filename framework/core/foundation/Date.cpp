/*
 * Implements the calendar day as a wrapper over a plugin Date that each object owns through a raw
 * pointer. Constructors allocate it, copy and assignment copy its value, and the destructor
 * deletes it. Equality and arithmetic go to the plugin, while ordering compares year, month and
 * day in turn through the accessors.
 */
#include "framework/core/foundation/Date.h"

#include <ctime>

#include "framework/Sources/foundation/nuvpluginDate.h"
#include "framework/Sources/foundation/nuvpluginDateTime.h"
#include "framework/core/foundation/DateTime.h"

namespace nuv {
namespace core {

Date::Date() : _impl(new nuv::plugin::Date()) {}

Date::Date(short year, short month, short day) : _impl(new nuv::plugin::Date(year, month, day)) {}

Date::Date(std::string const& text) : _impl(new nuv::plugin::Date(text)) {}

Date::Date(Date const& other) : _impl(new nuv::plugin::Date(*other._impl)) {}

Date::Date(nuv::plugin::Date const& impl) : _impl(new nuv::plugin::Date(impl)) {}

// time() gives seconds since 1970; the DateTime built from them is in UTC, and only its day is
// kept.
Date Date::Current() { return DateTime((long long)::time(nullptr)).date(); }

Date::~Date() { delete _impl; }

Date& Date::operator=(Date const& other)
{
    if (this != &other)
        *_impl = *other._impl;
    return *this;
}

bool Date::operator==(Date const& other) const { return *_impl == *other._impl; }

bool Date::operator!=(Date const& other) const { return !(other == *this); }

// Stops at the first field that differs: 2024-03-31 < 2024-04-01 because the years match and month
// 3 < 4, so the days are never compared.
bool Date::operator<(Date const& other) const
{
    if (year() != other.year())
        return year() < other.year();
    if (month() != other.month())
        return month() < other.month();
    return day() < other.day();
}

// <= and >= combine the plugin's equality with the field-by-field comparisons.
bool Date::operator<=(Date const& other) const { return *this == other || *this < other; }

bool Date::operator>(Date const& other) const
{
    if (year() != other.year())
        return year() > other.year();
    if (month() != other.month())
        return month() > other.month();
    return day() > other.day();
}

bool Date::operator>=(Date const& other) const { return *this == other || *this > other; }

Duration Date::operator-(Date const& other) const { return Duration(*_impl - *other._impl); }

Date Date::operator-(Duration const& duration) const
{
    // The default-constructed result only supplies an owned plugin object; its value is then
    // overwritten with the shifted date.
    Date result;
    *result._impl = *_impl - *__accessImpl(duration);
    return result;
}

Date& Date::operator-=(Duration const& duration)
{
    *this = *this - duration;
    return *this;
}

Date Date::operator+(Duration const& duration) const
{
    Date result;
    *result._impl = *_impl + *__accessImpl(duration);
    return result;
}

Date& Date::operator+=(Duration const& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Date::format(std::string const& format) const { return _impl->format(format); }

short Date::year() const { return _impl->year(); }
void Date::setYear(short year) { _impl->setYear(year); }
short Date::month() const { return _impl->month(); }
void Date::setMonth(short month) { _impl->setMonth(month); }
short Date::day() const { return _impl->day(); }
void Date::setDay(short day) { _impl->setDay(day); }
short Date::dayOfWeek() const { return _impl->dayOfWeek(); }
short Date::weekNumber() const { return _impl->weekNumber(); }
short Date::endOfMonth() const { return _impl->endOfMonth(); }
short Date::dayOfYear() const { return _impl->dayOfYear(); }

nuv::plugin::Date* __accessImpl(Date const& date) { return date._impl; }

// Lets a Duration stand on the left, as in Duration::Days(1) + date, by forwarding to date +
// duration.
Date operator+(Duration const& duration, Date const& date) { return date + duration; }

}  // namespace core
}  // namespace nuv
