/*
 * Date keeps a heap-allocated boost ptime at midnight, starting at 1970-01-01. Constructors and
 * setters build a gregorian date and store it; when boost rejects the date, the old value stays.
 * Arithmetic works on day numbers: the Duration becomes whole days, and __clampTo pins the result
 * into 1970-01-01 through 9999-12-31. format() expands single letters through the name tables, and
 * __fields maps day numbers up to the end of year 10000 back to year, month and day.
 */
#include "framework/Sources/foundation/nuvpluginDate.h"

#include <sstream>

#include <boost/date_time/date_parsing.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "framework/Sources/foundation/nuvpluginDateText.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kWeekdayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kWeekdayLong[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// Year 10000 repeats the calendar of year 2000 (twenty whole 400-year cycles later); the
// installed calendar stops at 9999, so its days are read through year 2000.
const long long kCycleDays = 146097;
const long long kYear10000Shift = 20 * kCycleDays;

// All-blank text gives an empty string.
std::string trimmed(std::string const& text)
{
    const char* blanks = " \t\v\r\n\f";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Rounds toward negative infinity, unlike '/': floorDiv(-7, 2) is -4, where -7 / 2 is -3.
long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

}  // namespace

Date::Date() : _instant(new boost::posix_time::ptime(__epoch())) {}

Date::Date(short year, short month, short day) : _instant(new boost::posix_time::ptime(__epoch()))
{
    // Years before 1970 keep the epoch, and years after 9999 become 9999-12-31.
    if (year < 1970)
        return;
    if (year > 9999) {
        __store(boost::gregorian::date(9999, 12, 31));
        return;
    }
    int m = nuv::utils::checkRange((int)month, 1, 12);
    int d = nuv::utils::checkRange((int)day, 1, 31);
    try {
        __store(boost::gregorian::date(year, m, d));
    } catch (...) {
        // The day does not exist in that month: the date stays 1970-01-01.
    }
}

Date::Date(std::string const& text) : _instant(new boost::posix_time::ptime(__epoch()))
{
    std::string fields = trimmed(text);
    if (!DateText::isDate(fields))
        return;
    try {
        // ymd_order_iso reads the fields in year, month, day order.
        __store(boost::date_time::parse_date<boost::gregorian::date>(fields, boost::date_time::ymd_order_iso));
    } catch (...) {
        // Unreadable text leaves 1970-01-01.
    }
}

// A deep copy: each Date owns and deletes its own ptime.
Date::Date(Date const& other) : _instant(new boost::posix_time::ptime(*other._instant)) {}

Date::~Date() { delete _instant; }

Date& Date::operator=(Date const& other)
{
    if (this != &other)
        *_instant = *other._instant;
    return *this;
}

bool Date::operator==(Date const& other) const { return *_instant == *other._instant; }

bool Date::operator!=(Date const& other) const { return !(*this == other); }

Duration Date::operator-(Date const& other) const
{
    // Whole days times 86400 seconds: 1970-01-03 minus 1970-01-01 gives 172800.
    return Duration((__dayNumber() - other.__dayNumber()) * 86400, 0);
}

Date Date::operator-(Duration const& duration) const
{
    double days = duration.days();
    // Subtraction rounds away from zero and addition rounds toward zero: minus 1.5 days moves back
    // 2, while plus -1.5 days moves back 1.
    long long n = days >= 0 ? nuv::utils::ceil(days) : nuv::utils::floor(days);
    Date result;
    result.__clampTo(__dayNumber() - n);
    return result;
}

Date& Date::operator-=(Duration const& duration)
{
    *this = *this - duration;
    return *this;
}

Date Date::operator+(Duration const& duration) const
{
    double days = duration.days();
    long long n = days >= 0 ? nuv::utils::floor(days) : nuv::utils::ceil(days);
    Date result;
    result.__clampTo(__dayNumber() + n);
    return result;
}

Date& Date::operator+=(Duration const& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Date::format(std::string const& format) const
{
    std::ostringstream out;
    // A backslash prints the next character as is; a trailing backslash prints nothing.
    bool escaped = false;
    for (char c : format) {
        if (escaped) {
            out << c;
            escaped = false;
            continue;
        }
        switch (c) {
        case '\\':
            escaped = true;
            break;
        case 'd':
            if (day() <= 9)
                out << "0";
            out << day();
            break;
        case 'j':
            out << day();
            break;
        case 'D':
            out << kWeekdayShort[dayOfWeek()];
            break;
        case 'l':
            out << kWeekdayLong[dayOfWeek()];
            break;
        case 'N': {
            // Sunday, which boost numbers 0, becomes 7, so Monday through Sunday run 1 to 7.
            short weekday = dayOfWeek();
            out << (weekday == 0 ? 7 : weekday);
            break;
        }
        case 'z':
            out << dayOfYear();
            break;
        case 'W':
            // boost's ISO 8601 week number.
            out << weekNumber();
            break;
        case 'F':
            out << kMonthLong[month() - 1];
            break;
        case 'M':
            out << kMonthShort[month() - 1];
            break;
        case 'm':
            if (month() <= 9)
                out << "0";
            out << month();
            break;
        case 'n':
            out << month();
            break;
        case 't':
            out << endOfMonth();
            break;
        case 'Y':
            out << year();
            break;
        // Stored years have four digits, so this prints the last two: 2024 gives "24".
        case 'y': {
            std::ostringstream digits;
            digits << year();
            std::string text = digits.str();
            if (text.size() > 2)
                out << text.substr(2);
            break;
        }
        default:
            out << c;
            break;
        }
    }
    return out.str();
}

short Date::year() const { return (short)_instant->date().year(); }

void Date::setYear(short year)
{
    int y = nuv::utils::checkRange((int)year, 1970, 9999);
    try {
        // E.g. Feb 29, 2024 with setYear(2023) throws, and the date stays.
        __store(boost::gregorian::date(y, month(), day()));
    } catch (...) {
        // The kept day does not exist in that year: unchanged.
    }
}

short Date::month() const { return (short)_instant->date().month(); }

void Date::setMonth(short month)
{
    int m = nuv::utils::checkRange((int)month, 1, 12);
    try {
        // E.g. Jan 31 with setMonth(2) throws, and the date stays.
        __store(boost::gregorian::date(year(), m, day()));
    } catch (...) {
    }
}

short Date::day() const { return (short)_instant->date().day(); }

void Date::setDay(short day)
{
    int d = nuv::utils::checkRange((int)day, 1, 31);
    try {
        __store(boost::gregorian::date(year(), month(), d));
    } catch (...) {
    }
}

// 0 is Sunday, matching the order of the weekday tables.
short Date::dayOfWeek() const { return (short)_instant->date().day_of_week().as_number(); }

short Date::weekNumber() const { return (short)_instant->date().week_number(); }

short Date::endOfMonth() const { return (short)_instant->date().end_of_month().day(); }

short Date::dayOfYear() const { return (short)_instant->date().day_of_year(); }

// Lists the same letters format() expands; the two must stay in step.
bool Date::__isFormatLetter(char letter)
{
    switch (letter) {
    case 'd': case 'j': case 'D': case 'l': case 'N': case 'z': case 'W':
    case 'F': case 'M': case 'm': case 'n': case 't': case 'Y': case 'y':
        return true;
    default:
        return false;
    }
}

long long Date::__dayNumber(int year, int month, int day)
{
    return (long long)boost::gregorian::date(year, month, day).day_number();
}

boost::posix_time::ptime Date::__epoch() { return boost::posix_time::ptime(boost::gregorian::date(1970, 1, 1)); }

long long Date::__dayNumberOf(boost::posix_time::ptime const& instant)
{
    static const long long epochDay = __dayNumber(1970, 1, 1);
    // floorDiv puts an instant before the epoch, even by one microsecond, in the previous day.
    return epochDay + floorDiv((instant - __epoch()).total_microseconds(), __kMicrosPerDay);
}

long long Date::__microsOfDay(boost::posix_time::ptime const& instant)
{
    long long micros = (instant - __epoch()).total_microseconds();
    // The result lies in [0, __kMicrosPerDay); -1 µs gives one day less 1 µs.
    return micros - floorDiv(micros, __kMicrosPerDay) * __kMicrosPerDay;
}

void Date::__fields(long long dayNumber, int& year, int& month, int& day)
{
    static const long long first = __dayNumber(1400, 1, 1);
    static const long long last9999 = __dayNumber(9999, 12, 31);
    // Year 10000 is a leap year like 2000, so it adds 366 days after 9999-12-31.
    static const long long last10000 = last9999 + 366;
    if (dayNumber < first || dayNumber > last10000)
        throw boost::gregorian::bad_year();
    bool in10000 = dayNumber > last9999;
    // Shifting back twenty 400-year cycles lands in 2000, whose months and days match those of
    // 10000.
    boost::gregorian::date date((boost::gregorian::date::date_int_type)(in10000 ? dayNumber - kYear10000Shift : dayNumber));
    year = in10000 ? 10000 : (int)date.year();
    month = (int)date.month();
    day = (int)date.day();
}

long long Date::__dayNumber() const { return __dayNumberOf(*_instant); }

void Date::__store(boost::gregorian::date const& date) { *_instant = boost::posix_time::ptime(date); }

void Date::__clampTo(long long dayNumber)
{
    static const long long first = __dayNumber(1970, 1, 1);
    static const long long last = __dayNumber(9999, 12, 31);
    // E.g. a day before the epoch becomes 1970-01-01.
    if (dayNumber < first)
        dayNumber = first;
    if (dayNumber > last)
        dayNumber = last;
    __store(boost::gregorian::date((boost::gregorian::date::date_int_type)dayNumber));
}

}  // namespace plugin
}  // namespace nuv
