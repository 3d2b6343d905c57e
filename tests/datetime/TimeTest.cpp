/*
 * Tests Time as a time of day. The field constructors and setters clamp each field on its own, the
 * seconds constructor rounds to the microsecond and rejects values outside one day, and the text
 * constructor lets fields overflow into the next field and wraps the hour. Shifts wrap around
 * midnight, while differences stay signed. A time read as text past 24 hours keeps that overflow
 * for equality, even though its printed form does not show it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/core/foundation/Duration.h"
#include "framework/core/foundation/Time.h"

using nuv::core::Duration;
using nuv::core::Time;

namespace {

// Prints every field, microseconds included, so that one string comparison checks the whole time.
std::string hms(Time const& t) { return t.format("H:i:s.u"); }

}  // namespace

// Fields clamp to their own ranges. The seconds constructor rounds to the nearest microsecond, so
// 59.9999996 becomes 00:01:00. Negative values, NaN and anything from 86400 on give midnight.
TEST(Time, ConstructionFromNumbersClamps)
{
    struct Case {
        Time time;
        const char* expected;
    } cases[] = {
        {Time(24, 60, 60, 1000000), "23:59:59.999999"},
        {Time(-1, -1, -1, -1), "00:00:00.000000"},
        {Time(13, 7, 9, 250), "13:07:09.000250"},
        {Time(3723.5), "01:02:03.500000"},
        {Time(59.9999996), "00:01:00.000000"},
        {Time(-5.0), "00:00:00.000000"},
        {Time(86400.0), "00:00:00.000000"},
        {Time(86400), "00:00:00.000000"},
        {Time(90000), "00:00:00.000000"},
        {Time(86399), "23:59:59.000000"},
        {Time(std::nan("")), "00:00:00.000000"},
        {Time(), "00:00:00.000000"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, hms(c.time));
    // 1 h, 2 min, 3 s and 500000 µs add up to 3600 + 120 + 3 + 0.5 = 3723.5.
    EXPECT_DOUBLE_EQ(3723.5, Time(1, 2, 3, 500000).secondsSinceMidnight());
}

// Overflowing minutes carry into hours (0:90 becomes 01:30), and the hour wraps modulo 24:
// -2147483647 is -7 modulo 24, which gives 17:00. Fraction digits past six are cut, not rounded.
// An exponent, a plus sign or a minute field as large as 70000 makes the whole text read as
// midnight.
TEST(Time, ConstructionFromText)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"10:30", "10:30:00.000000"},          {"10:30:15.25", "10:30:15.250000"},
        {"10:30:15.1234567", "10:30:15.123456"}, {"10", "10:00:00.000000"},
        {"0:90", "01:30:00.000000"},           {"25:00:00", "01:00:00.000000"},
        {"-00:30", "23:30:00.000000"},         {"  7:05 \n", "07:05:00.000000"},
        {"-2147483647", "17:00:00.000000"},    {"2147483647:65535:65535", "13:27:15.000000"},
        {"noon", "00:00:00.000000"},           {"", "00:00:00.000000"},
        {"10:70000", "00:00:00.000000"},       {"1e3", "00:00:00.000000"},
        // Fields of other bytes are refused before they are converted.
        {"!12345", "00:00:00.000000"},         {"1:!12345", "00:00:00.000000"},
        {"1:2:3.!12345", "00:00:00.000000"},   {"+5:00", "00:00:00.000000"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, hms(Time(std::string(c.text)))) << '"' << c.text << '"';
}

TEST(Time, TimesReadOnAnotherDayAreNotEqual)
{
    // Both print 01:00, yet they do not compare equal, because the value read from "25:00" keeps
    // the extra day.
    EXPECT_EQ(hms(Time(1, 0, 0, 0)), hms(Time(std::string("25:00"))));
    EXPECT_FALSE(Time(1, 0, 0, 0) == Time(std::string("25:00")));
    EXPECT_TRUE(Time(1, 0, 0, 0) == Time(std::string("1:00")));
    // A setter brings the instant back to the first day.
    Time t(std::string("25:00"));
    // Any setter clears that extra day, after which the two compare equal.
    t.setSecond(0);
    EXPECT_TRUE(t == Time(1, 0, 0, 0));
}

// Shifts wrap within one day, so adding or subtracting whole days leaves the time unchanged, and
// one microsecond before midnight is 23:59:59.999999.
TEST(Time, ShiftsWrapAroundMidnight)
{
    struct Case {
        Time result;
        const char* expected;
    } cases[] = {
        {Time(23, 30, 0, 0) + Duration::Hours(1), "00:30:00.000000"},
        {Time(0, 30, 0, 0) - Duration::Hours(1), "23:30:00.000000"},
        {Time(12, 0, 0, 0) + Duration::Days(3), "12:00:00.000000"},
        {Time(0, 0, 0, 0) - Duration(0, 1), "23:59:59.999999"},
        {Time(12, 0, 0, 0) - Duration::Days(2), "12:00:00.000000"},
        {Time(1, 0, 0, 0) + Duration::Hours(-3), "22:00:00.000000"},
        {Duration::Minutes(90) + Time(23, 0, 0, 0), "00:30:00.000000"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, hms(c.result));
    Time t(10, 0, 0, 0);
    (t += Duration::Hours(20)) -= Duration::Minutes(30);
    EXPECT_EQ("05:30:00.000000", hms(t));
}

TEST(Time, Differences)
{
    // Differences stay signed instead of wrapping: 10:00 minus 12:30 is -9000 s, and 1.5 s minus 3
    // s is (-1, -500000).
    EXPECT_EQ(Duration(-9000, 0), Time(10, 0, 0, 0) - Time(12, 30, 0, 0));
    EXPECT_EQ(Duration(-1, -500000), Time(0, 0, 1, 500000) - Time(0, 0, 3, 0));
    EXPECT_EQ(Duration(86399, 999999), Time(23, 59, 59, 999999) - Time());
}

// Each setter clamps only its own field: hour 25 becomes 23, minute -5 becomes 0, second 75
// becomes 59 and 1234567 µs becomes 999999.
TEST(Time, Setters)
{
    Time t(10, 20, 30, 0);
    t.setHour(25);
    EXPECT_EQ("23:20:30.000000", hms(t));
    t = Time(10, 20, 30, 0);
    t.setMinute(-5);
    EXPECT_EQ("10:00:30.000000", hms(t));
    t.setSecond(75);
    EXPECT_EQ("10:00:59.000000", hms(t));
    t.setMicrosecond(1234567);
    EXPECT_EQ("10:00:59.999999", hms(t));
    t.setSecondsSinceMidnight(3723.5);
    EXPECT_EQ("01:02:03.500000", hms(t));
    EXPECT_EQ(1, t.hour());
    EXPECT_EQ(2, t.minute());
    EXPECT_EQ(3, t.second());
    EXPECT_EQ(500000, t.microsecond());
}

TEST(Time, Ordering)
{
    EXPECT_TRUE(Time(12, 0, 0, 0) < Time(12, 0, 0, 1));
    EXPECT_TRUE(Time(11, 59, 59, 999999) < Time(12, 0, 0, 0));
    EXPECT_TRUE(Time(12, 0, 0, 1) > Time(12, 0, 0, 0));
    EXPECT_FALSE(Time(12, 0, 0, 0) > Time(12, 0, 0, 0));
    Time t(8, 0, 0, 0);
    EXPECT_TRUE(t <= t);
    EXPECT_TRUE(t >= t);
    EXPECT_TRUE(t != Time(8, 0, 0, 1));
}

TEST(Time, CopiesAreIndependent)
{
    // A copy must change on its own, and self-assignment must leave the value as it was.
    Time a(8, 0, 0, 0);
    Time b(a);
    b.setHour(9);
    a = a;
    EXPECT_EQ("08:00:00.000000", hms(a));
    EXPECT_EQ("09:00:00.000000", hms(b));
}
