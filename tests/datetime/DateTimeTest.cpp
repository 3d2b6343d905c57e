/*
 * Tests DateTime built from second counts, from text, from fields and from Date and Time parts,
 * then moved by Duration, subtracted, compared and read from the clock. Every expectation is
 * checked as text through full(), which prints all fields down to the microsecond, so a failing
 * case shows the whole value at once. The cases fix how values outside the calendar behave: some
 * counts throw bad_year, while text and shifts fall back to the epoch or clamp to the last
 * representable instant.
 */
#include <gtest/gtest.h>

#include <sys/time.h>

#include <boost/date_time/gregorian/greg_year.hpp>
#include <cmath>
#include <ctime>
#include <string>

#include "framework/core/foundation/Date.h"
#include "framework/core/foundation/DateTime.h"
#include "framework/core/foundation/Duration.h"
#include "framework/core/foundation/Time.h"

using nuv::core::Date;
using nuv::core::DateTime;
using nuv::core::Duration;
using nuv::core::Time;

namespace {

// Formats with six microsecond digits so every comparison covers the date, the time and the
// fraction together.
std::string full(DateTime const& dt) { return dt.format("Y-m-d H:i:s.u"); }

}  // namespace

// 5.9999999 must truncate to .999999 rather than round up to 6 seconds. A negative count keeps the
// epoch date and only wraps the time of day, so -1 reads 23:59:59. A count one day past 9999-12-31
// keeps that last date with the time of day that remains.
TEST(DateTime, ConstructionFromSeconds)
{
    struct Case {
        DateTime value;
        const char* expected;
    } cases[] = {
        {DateTime(0), "1970-01-01 00:00:00.000000"},
        {DateTime(86399.75), "1970-01-01 23:59:59.750000"},
        {DateTime(1700000000LL), "2023-11-14 22:13:20.000000"},
        {DateTime(5.9999999), "1970-01-01 00:00:05.999999"},
        {DateTime(-1), "1970-01-01 23:59:59.000000"},
        {DateTime(-86400.0 * 365 * 100 + 3601.0), "1970-01-01 01:00:01.000000"},
        {DateTime(253402300799LL), "9999-12-31 23:59:59.000000"},
        {DateTime(253402300800LL + 86400), "9999-12-31 00:00:00.000000"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, full(c.value));
}

// The bounds are exact: -17987443200 is the first count accepted, and one second less throws;
// 253433923199 is accepted, and one second more throws.
TEST(DateTime, CountsOutsideTheCalendarRaiseBadYear)
{
    EXPECT_THROW(DateTime(-17987443200LL - 1), boost::gregorian::bad_year);  // before 1400
    EXPECT_NO_THROW(DateTime(-17987443200LL));
    EXPECT_THROW(DateTime(253433923200LL), boost::gregorian::bad_year);  // 10001-01-01
    EXPECT_NO_THROW(DateTime(253433923199LL));
    // Years past 65535 must not wrap around into the calendar.
    EXPECT_THROW(DateTime(2150000000000LL), boost::gregorian::bad_year);
    // Doubles far out of range and NaN throw the same bad_year as out-of-range integer counts.
    EXPECT_THROW(DateTime(1e300), boost::gregorian::bad_year);
    EXPECT_THROW(DateTime(-1e300), boost::gregorian::bad_year);
    EXPECT_THROW(DateTime(std::nan("")), boost::gregorian::bad_year);
}

// Hours outside 0..23 roll into the next or previous day: 25:00 on 2024-05-06 becomes 01:00 on the
// 7th. A year before the calendar keeps the time but falls to the epoch date. A missing or
// malformed time, a 'T' separator, a date that does not exist, or a non-numeric field gives the
// zero value instead of throwing.
TEST(DateTime, ConstructionFromText)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"2024-05-06 13:45:10.5", "2024-05-06 13:45:10.500000"},
        {"  2024-05-06 13:45 \t", "2024-05-06 13:45:00.000000"},
        {"2024-05-06 25:00", "2024-05-07 01:00:00.000000"},
        {"2024-05-06 -1:00", "2024-05-05 23:00:00.000000"},
        {"1850-01-01 10:00", "1970-01-01 10:00:00.000000"},
        {"9999-12-31 25:00", "9999-12-31 01:00:00.000000"},
        {"9999-12-31 2147483647", "1970-01-01 00:00:00.000000"},
        {"2024-05-06", "1970-01-01 00:00:00.000000"},
        {"2024-05-06 ", "1970-01-01 00:00:00.000000"},
        {"2024-05-06T13:45", "1970-01-01 00:00:00.000000"},
        {"2024-02-30 10:00", "1970-01-01 00:00:00.000000"},
        {"2024-02-10 ten", "1970-01-01 00:00:00.000000"},
        {"", "1970-01-01 00:00:00.000000"},
        {"#12345-01-01 10:00", "1970-01-01 00:00:00.000000"},
        {"2024-01-01 1:!12345", "1970-01-01 00:00:00.000000"},
    };
    // The text is printed in quotes on failure so that cases differing only in whitespace can be
    // told apart.
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, full(DateTime(std::string(c.text)))) << '"' << c.text << '"';
}

// Duration(0, 1) is one microsecond. Duration(1000000, 500000) is 11 days and 13:46:40.5, so from
// Jan 31 23:00 the sum reaches 36:46:40.5 on Feb 11, which is Feb 12 12:46:40.5. At the ends,
// results clamp: a shift past 9999 gives 9999-12-31 23:59:59.999999, a shift below the epoch gives
// epoch midnight, and a day added to the last date leaves it unchanged.
TEST(DateTime, ShiftsAcrossDaysAndClampsAtTheEnds)
{
    DateTime jan31(2024, 1, 31, 23, 0, 0, 0);
    struct Case {
        DateTime result;
        const char* expected;
    } cases[] = {
        {jan31 + Duration::Hours(2), "2024-02-01 01:00:00.000000"},
        {jan31 - Duration(0, 1), "2024-01-31 22:59:59.999999"},
        {jan31 + Duration(-1, 0), "2024-01-31 22:59:59.000000"},
        {jan31 - Duration::Days(31), "2023-12-31 23:00:00.000000"},
        {jan31 + Duration(1000000, 500000), "2024-02-12 12:46:40.500000"},
        {jan31 - Duration(1000000, 500000), "2024-01-20 09:13:19.500000"},
        {Duration::Minutes(61) + jan31, "2024-02-01 00:01:00.000000"},
        {DateTime(1970, 1, 1, 1, 0, 0, 0) - Duration::Hours(2), "1970-01-01 23:00:00.000000"},
        {DateTime(9999, 12, 31, 23, 0, 0, 0) + Duration::Days(1), "9999-12-31 23:00:00.000000"},
        {DateTime(9999, 12, 31, 23, 0, 0, 0) + Duration::Years(5), "9999-12-31 23:59:59.999999"},
        {DateTime(9999, 12, 31, 23, 0, 0, 0) - Duration::Years(-5), "9999-12-31 23:59:59.999999"},
        {DateTime(1970, 1, 1, 0, 0, 0, 0) - Duration::Years(1000), "1970-01-01 00:00:00.000000"},
        {DateTime(1970, 1, 1, 0, 0, 0, 0) + Duration::Years(-1000), "1970-01-01 00:00:00.000000"},
        {DateTime(2024, 6, 1, 0, 0, 0, 0) + Duration::Years(70000), "9999-12-31 23:59:59.999999"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, full(c.result));
    // The compound operators must return the object itself for the chain to act on d twice. 2024
    // is a leap year, so Feb 28 12:00 plus a day is Feb 29 12:00, and minus 12 hours is Feb 29
    // 00:00.
    DateTime d(2024, 2, 28, 12, 0, 0, 0);
    (d += Duration::Days(1)) -= Duration::Hours(12);
    EXPECT_EQ("2024-02-29 00:00:00.000000", full(d));
}

TEST(DateTime, DifferencesAndOrdering)
{
    DateTime a(2024, 3, 1, 0, 0, 0, 0), b(2024, 2, 28, 12, 0, 0, 0);
    // Mar 1 00:00 minus Feb 28 12:00 spans Feb 29 in 2024: 36 hours, or 129600 s. Swapping the
    // operands flips the sign.
    EXPECT_EQ(Duration(129600, 0), a - b);
    EXPECT_EQ(Duration(-129600, 0), b - a);

    DateTime t(2024, 3, 5, 10, 0, 0, 0);
    EXPECT_TRUE(t < DateTime(2024, 3, 5, 10, 0, 1, 0));
    EXPECT_TRUE(t > DateTime(2024, 3, 4, 23, 59, 59, 0));
    EXPECT_FALSE(t > DateTime(2024, 3, 6, 0, 0, 0, 0));
    EXPECT_TRUE(t <= t);
    EXPECT_TRUE(t >= t);
    // Text without seconds must compare equal to the same instant built from fields.
    EXPECT_TRUE(t == DateTime(std::string("2024-03-05 10:00")));
    EXPECT_TRUE(t != DateTime(2024, 3, 5, 10, 0, 0, 1));
}

// Fields out of range clamp one by one: month 13 becomes 12, day 40 becomes 31, hour 25 becomes 23
// and minute 61 becomes 59. A copy owns its value, so the setters on copy leave dt unchanged.
TEST(DateTime, PartsAndCopies)
{
    DateTime dt(Date(2024, 3, 5), Time(13, 7, 9, 0));
    EXPECT_EQ(Date(2024, 3, 5), dt.date());
    EXPECT_EQ(Time(13, 7, 9, 0), dt.time());
    DateTime copy(dt);
    copy.setDate(Date(2025, 1, 1));
    copy.setTime(Time(1, 2, 3, 4));
    EXPECT_EQ("2024-03-05 13:07:09.000000", full(dt));
    EXPECT_EQ("2025-01-01 01:02:03.000004", full(copy));
    dt = copy;
    // Self-assignment must leave the value intact.
    dt = dt;
    EXPECT_EQ("2025-01-01 01:02:03.000004", full(dt));
    EXPECT_EQ("1970-01-01 00:00:00.000000", full(DateTime()));
    EXPECT_EQ("2024-12-31 23:59:00.000000", full(DateTime(2024, 13, 40, 25, 61, 0, 0)));
}

// The four readings are compared only if time() shows the same second before and after them;
// otherwise they may straddle a second boundary, so the loop retries, five times at most.
// Current(false) carries no microseconds and must match time(), Date::Current and
// Time::Current(false).
TEST(DateTime, CurrentIsTheUtcClock)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        time_t before = ::time(nullptr);
        DateTime now = DateTime::Current(false);
        Date today = Date::Current();
        Time clock = Time::Current(false);
        if (::time(nullptr) != before)
            continue;
        EXPECT_EQ(0, now.time().microsecond());
        EXPECT_EQ(today, now.date());
        EXPECT_EQ(clock, now.time());
        EXPECT_EQ(full(DateTime((long long)before)), full(now));
        return;
    }
    ADD_FAILURE() << "the clock never stood still for a moment";
}

// Seconds and microseconds of the current instant come from one reading of the clock: the
// result always lies between two readings taken around it, also when a second turns meanwhile.
TEST(DateTime, CurrentWithMicrosecondsNeverRunsBehindTheClock)
{
    // Folds a timeval into one count of microseconds since the epoch.
    auto micros = [](struct timeval const& tv) { return (long long)tv.tv_sec * 1000000LL + tv.tv_usec; };
    DateTime epoch(0);
    struct timeval start;
    gettimeofday(&start, nullptr);
    long long turns = 0;
    long long last = micros(start);
    for (;;) {
        struct timeval before, after;
        gettimeofday(&before, nullptr);
        DateTime now = DateTime::Current(true);
        gettimeofday(&after, nullptr);
        Duration since = now - epoch;
        // Rebuilds microseconds from the seconds double: the integer part times 1e6, plus the
        // fraction rounded to the nearest microsecond. The ±1 tolerance in the checks absorbs the
        // rounding of the double.
        long long got = (long long)since.seconds() * 1000000LL +
                        (long long)((since.seconds() - (double)(long long)since.seconds()) * 1e6 + 0.5);
        ASSERT_GE(got, micros(before) - 1) << full(now);
        ASSERT_LE(got, micros(after) + 1) << full(now);
        // Counts how many times the whole second changed between iterations. The loop stops only
        // after at least one change and more than 1.1 s in total, so some call to Current(true)
        // falls near a second boundary.
        if (before.tv_sec != last / 1000000LL)
            ++turns;
        last = micros(before);
        if (turns >= 1 && micros(after) - micros(start) > 1100000)
            break;
    }
}
