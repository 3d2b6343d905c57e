/*
 * Tests nuv::core::Date. Construction from numbers clamps fields, but falls back to 1970-01-01 for
 * a day that does not exist. Text is parsed with several separators and month names. Formatting
 * reads back to the same date. Setters clamp, or leave the date unchanged. Calendar fields,
 * differences as Durations, and shifts by Durations are checked, with shifts saturating at
 * 1970-01-01 and 9999-12-31. Ordering and copying are covered last. The ymd helper gives every
 * result as Y-m-d text for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/foundation/Date.h"
#include "framework/core/foundation/Duration.h"

using nuv::core::Date;
using nuv::core::Duration;

namespace {

std::string ymd(Date const& d) { return d.format("Y-m-d"); }

}  // namespace

TEST(Date, ConstructionFromNumbersClamps)
{
    struct Case {
        short y, m, d;
        const char* expected;
    } cases[] = {
        {1969, 7, 20, "1970-01-01"},  {10000, 1, 1, "9999-12-31"}, {2024, 13, 40, "2024-12-31"},
        {2024, 0, 0, "2024-01-01"},   {2023, 2, 29, "1970-01-01"}, {2024, 2, 29, "2024-02-29"},
        {2024, 4, 31, "1970-01-01"},  {1970, 1, 1, "1970-01-01"},  {9999, 12, 31, "9999-12-31"},
        {-5, 6, 6, "1970-01-01"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, ymd(Date(c.y, c.m, c.d))) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ("1970-01-01", ymd(Date()));
}

TEST(Date, ConstructionFromText)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"2024-02-29", "2024-02-29"},
        {" \t2024/Feb/29 \r\n", "2024-02-29"},
        {"2024 february 29", "2024-02-29"},
        {"2024.2.29", "2024-02-29"},
        {"2024,MARCH,5", "2024-03-05"},
        {"2024-05-06-07", "2024-05-06"},
        {"1850-06-01", "1850-06-01"},
        {"2023-02-29", "1970-01-01"},
        {"2024-05", "1970-01-01"},
        {"2024-13-01", "1970-01-01"},
        {"2024-Foo-01", "1970-01-01"},
        {"99999-01-01", "1970-01-01"},
        {"1399-01-01", "1970-01-01"},
        {"today", "1970-01-01"},
        {"", "1970-01-01"},
        {"   ", "1970-01-01"},
        {"-", "1970-01-01"},
        // Fields of other bytes are refused before they are converted.
        {"#12345-01-01", "1970-01-01"},
        {"2024-01-!12345", "1970-01-01"},
        {"2024-1#2345-01", "1970-01-01"},
        {"2024-Sept3-01", "1970-01-01"},
        {"2024-01-001", "1970-01-01"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, ymd(Date(std::string(c.text)))) << '"' << c.text << '"';
}

TEST(Date, FormatReadBackRoundTrips)
{
    for (Date d : {Date(1970, 1, 1), Date(2024, 2, 29), Date(2024, 3, 5), Date(9999, 12, 31), Date(2000, 10, 9)}) {
        // Reading back the Y-m-d text must give an equal Date.
        Date back(d.format("Y-m-d"));
        EXPECT_EQ(d, back) << ymd(d);
    }
}

TEST(Date, Setters)
{
    struct Case {
        Date start;
        char which;
        short value;
        const char* expected;
    } cases[] = {
        {Date(2024, 2, 29), 'y', 2023, "2024-02-29"}, {Date(2024, 3, 1), 'y', 1900, "1970-03-01"},
        {Date(2024, 3, 1), 'y', 12000, "9999-03-01"}, {Date(2024, 1, 31), 'm', 2, "2024-01-31"},
        {Date(2024, 1, 31), 'm', 14, "2024-12-31"},   {Date(2024, 4, 10), 'd', 31, "2024-04-10"},
        {Date(2024, 4, 10), 'd', 45, "2024-04-10"},   {Date(2024, 4, 10), 'd', 0, "2024-04-01"},
        {Date(2024, 1, 10), 'd', 45, "2024-01-31"},   {Date(2024, 5, 10), 'm', 0, "2024-01-10"},
    };
    for (auto c : cases) {
        Date d = c.start;
        if (c.which == 'y')
            d.setYear(c.value);
        else if (c.which == 'm')
            d.setMonth(c.value);
        else
            d.setDay(c.value);
        EXPECT_EQ(c.expected, ymd(d)) << ymd(c.start) << " " << c.which << c.value;
    }
}

TEST(Date, CalendarFields)
{
    struct Case {
        Date date;
        // Weekday 0 is Sunday, since 2021-01-03 gives 0 and 1970-01-01 gives 4. Weeks follow ISO
        // 8601: 2021-01-03 is in week 53, and 2024-12-30 is already in week 1.
        short weekday, week, yearDay, monthEnd;
    } cases[] = {
        {Date(1970, 1, 1), 4, 1, 1, 31},     {Date(2024, 3, 5), 2, 10, 65, 31},
        {Date(2021, 1, 3), 0, 53, 3, 31},    {Date(2024, 12, 30), 1, 1, 365, 31},
        {Date(2026, 1, 1), 4, 1, 1, 31},     {Date(2024, 12, 31), 2, 1, 366, 31},
        {Date(2024, 2, 10), 6, 6, 41, 29},   {Date(2000, 2, 1), 2, 5, 32, 29},
        {Date(2100, 2, 1), 1, 5, 32, 28},    {Date(2023, 4, 30), 0, 17, 120, 30},
        {Date(2023, 1, 1), 0, 52, 1, 31},    {Date(2020, 12, 31), 4, 53, 366, 31},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.weekday, c.date.dayOfWeek()) << ymd(c.date);
        EXPECT_EQ(c.week, c.date.weekNumber()) << ymd(c.date);
        EXPECT_EQ(c.yearDay, c.date.dayOfYear()) << ymd(c.date);
        EXPECT_EQ(c.monthEnd, c.date.endOfMonth()) << ymd(c.date);
    }
    Date d(2024, 3, 5);
    EXPECT_EQ(2024, d.year());
    EXPECT_EQ(3, d.month());
    EXPECT_EQ(5, d.day());
}

TEST(Date, DifferenceInWholeDays)
{
    // 2024 is a leap year, so February has 29 days: 29 × 86400 = 2505600 seconds.
    EXPECT_EQ(Duration(2505600, 0), Date(2024, 3, 1) - Date(2024, 2, 1));
    EXPECT_EQ(Duration(-2505600, 0), Date(2024, 2, 1) - Date(2024, 3, 1));
    EXPECT_EQ(Duration(0, 0), Date(2024, 2, 1) - Date(2024, 2, 1));
}

TEST(Date, ShiftsByDurations)
{
    Date jan1(2024, 1, 1);
    struct Case {
        Date result;
        const char* expected;
    } cases[] = {
        {jan1 + Duration(-1, 0), "2023-12-31"},
        {jan1 + Duration(86399, 0), "2024-01-01"},
        {jan1 + Duration(86400, 0), "2024-01-02"},
        {jan1 - Duration(1, 0), "2023-12-31"},
        {jan1 - Duration(-1, 0), "2024-01-01"},
        {jan1 + Duration::Days(1), "2024-01-02"},
        {Duration::Days(60) + jan1, "2024-03-01"},
        {jan1 - Duration::Days(365), "2023-01-01"},
        {Date(1970, 1, 1) - Duration::Days(1), "1970-01-01"},
        {Date(9999, 12, 31) + Duration::Days(1), "9999-12-31"},
        {Date(9999, 12, 31) + Duration::Years(10), "9999-12-31"},
        {Date(1970, 1, 1) - Duration::Years(1000), "1970-01-01"},
        {Date(2024, 6, 1) + Duration::Years(100000), "9999-12-31"},
        {Date(2024, 6, 1) + Duration::Years(70000), "9999-12-31"},
        {Date(2024, 6, 1) - Duration::Years(100000), "1970-01-01"},
        {Date(2024, 6, 1) + Duration::Years(-100000), "1970-01-01"},
        {Date(std::string("1850-06-01")) + Duration(), "1970-01-01"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, ymd(c.result));

    Date d(2024, 1, 31);
    (d += Duration::Days(1)) -= Duration::Days(2);
    EXPECT_EQ("2024-01-30", ymd(d));
}

TEST(Date, Ordering)
{
    Date d(2024, 3, 5);
    EXPECT_TRUE(d < Date(2024, 3, 6));
    EXPECT_TRUE(d > Date(2023, 12, 31));
    EXPECT_TRUE(d < Date(2024, 4, 1));
    EXPECT_FALSE(d > Date(2024, 4, 1));
    EXPECT_TRUE(d <= d);
    EXPECT_TRUE(d >= d);
    EXPECT_FALSE(d < d);
    EXPECT_TRUE(d == Date(std::string("2024-03-05")));
    EXPECT_TRUE(d != Date(2024, 3, 6));
}

TEST(Date, CopiesAreIndependent)
{
    Date a(2024, 3, 5);
    Date b(a);
    b.setDay(9);
    Date c;
    c = a;
    c.setMonth(7);
    // Self-assignment must keep the date.
    a = a;
    EXPECT_EQ("2024-03-05", ymd(a));
    EXPECT_EQ("2024-03-09", ymd(b));
    EXPECT_EQ("2024-07-05", ymd(c));
}
