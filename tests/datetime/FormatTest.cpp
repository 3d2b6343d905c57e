/*
 * Tests the format letters of Date, of Time and of DateTime, which hands each letter to its date
 * or time part. A backslash makes the next character literal. A letter the type does not know is
 * copied as it stands, and a lone trailing backslash prints nothing. The last test builds the
 * opened-at stamp of a lock file from a time part followed by a date part.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/foundation/Date.h"
#include "framework/core/foundation/DateTime.h"
#include "framework/core/foundation/Duration.h"
#include "framework/core/foundation/Time.h"

using nuv::core::Date;
using nuv::core::DateTime;
using nuv::core::Duration;
using nuv::core::Time;

// 'S' is not a letter here and prints literally after the day. 'z' counts from one: 31 + 29 + 5
// gives 65 for 2024-03-05, and 2009-12-31 gives 365. 'W' is the ISO week, so 2024-12-30 lies in
// week 1 of the next year and 2021-01-03 in week 53 of the previous one. 'y' keeps its leading
// zero, and 'n' and 'j' drop theirs.
TEST(Format, DateLetters)
{
    Date tue(2024, 3, 5);
    struct Case {
        Date date;
        const char* format;
        const char* expected;
    } cases[] = {
        {tue, "Y-m-d", "2024-03-05"},
        {tue, "D M j, Y", "Tue Mar 5, 2024"},
        {tue, "l, F jS", "Tuesday, March 5S"},
        {tue, "N W z t y n", "2 10 65 31 24 3"},
        {tue, "\\Y Y", "Y 2024"},
        {tue, "Y\\", "2024"},
        {tue, "\\\\", "\\"},
        {tue, "H", "H"},
        {tue, "", ""},
        {Date(2024, 12, 30), "W", "1"},
        {Date(2021, 1, 3), "W N", "53 7"},
        {Date(2021, 1, 3), "D l", "Sun Sunday"},
        {Date(2024, 10, 19), "d j m n", "19 19 10 10"},
        {Date(2024, 2, 1), "t F M", "29 February Feb"},
        {Date(2009, 12, 31), "y z", "09 365"},
        {Date(1970, 1, 1), "D, d M Y", "Thu, 01 Jan 1970"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, c.date.format(c.format)) << c.format;

    // Checks each month's full name, and that its three-letter form is the first three letters of
    // that name.
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (short m = 1; m <= 12; ++m) {
        Date d(2024, m, 1);
        EXPECT_EQ(months[m - 1], d.format("F"));
        EXPECT_EQ(std::string(months[m - 1]).substr(0, 3), d.format("M"));
    }
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Starting from a Sunday, 'N' must give 7 for Sunday and 1 to 6 for Monday to Saturday.
    for (short i = 0; i < 7; ++i) {
        Date d(2024, 3, (short)(3 + i));  // 2024-03-03 is a Sunday
        EXPECT_EQ(days[i], d.format("l"));
        EXPECT_EQ(std::string(days[i]).substr(0, 3), d.format("D"));
        EXPECT_EQ(std::to_string(i == 0 ? 7 : i), d.format("N"));
    }
}

// 'g' and 'h' show midnight and noon as 12, 'g' without padding and 'h' with two digits. 'a' and
// 'A' switch to pm at 12:00. 'u' pads to six digits, so 250 µs prints as 000250. A date letter
// such as 'Y' is copied literally by Time.
TEST(Format, TimeLetters)
{
    struct Case {
        Time time;
        const char* format;
        const char* expected;
    } cases[] = {
        {Time(0, 5, 0, 0), "g:i a", "12:05 am"},
        {Time(11, 59, 0, 0), "g:i a", "11:59 am"},
        {Time(12, 0, 0, 0), "g:i a", "12:00 pm"},
        {Time(12, 30, 0, 0), "g:i a", "12:30 pm"},
        {Time(13, 7, 0, 0), "g:i a", "1:07 pm"},
        {Time(23, 59, 0, 0), "g:i a", "11:59 pm"},
        {Time(0, 0, 0, 0), "h A", "12 AM"},
        {Time(9, 15, 0, 0), "h:i A", "09:15 AM"},
        {Time(10, 15, 0, 0), "h:i A", "10:15 AM"},
        {Time(12, 15, 0, 0), "h:i A", "12:15 PM"},
        {Time(13, 15, 0, 0), "h:i A", "01:15 PM"},
        {Time(21, 15, 0, 0), "h:i A", "09:15 PM"},
        {Time(22, 15, 0, 0), "h:i A", "10:15 PM"},
        {Time(23, 15, 0, 0), "h:i A", "11:15 PM"},
        {Time(13, 7, 9, 250), "H:i:s.u", "13:07:09.000250"},
        {Time(0, 0, 0, 0), "H:i:s.u", "00:00:00.000000"},
        {Time(7, 0, 0, 0), "G", "7"},
        {Time(7, 0, 0, 0), "H", "07"},
        {Time(7, 0, 0, 0), "Y", "Y"},
        {Time(7, 0, 0, 0), "\\G:G", "G:7"},
        {Time(19, 45, 59, 999999), "G:i:s u", "19:45:59 999999"},
    };
    // On failure the message shows the time itself next to the format being tested.
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, c.time.format(c.format)) << c.time.format("H:i:s.u") << " " << c.format;
}

// Letters of both parts mix freely in one format. An escaped letter right before the same letter,
// as in "\\WW", prints the literal letter and then the value: W10.
TEST(Format, DateTimeHandsEachLetterToItsPart)
{
    DateTime dt(2024, 3, 5, 13, 7, 9, 250);
    EXPECT_EQ("2024-03-05 13:07:09", dt.format("Y-m-d H:i:s"));
    EXPECT_EQ("Tue Mar 5, 2024 at 1:07 pm (.000250)", dt.format("D M j, Y \\a\\t g:i a (.u)"));
    EXPECT_EQ("W10 N2 z65 G13 h01 A=PM", dt.format("\\WW \\NN \\zz \\GG \\hh \\A=A"));
    EXPECT_EQ("", dt.format(""));
}

// The lock file records when a document was opened as "<time>, <date>" in local time.
TEST(Format, LockFileStamp)
{
    DateTime local(2024, 3, 5, 13, 7, 0, 0);
    // The comma and the space are not letters, so they pass through and the two parts can simply
    // be joined.
    EXPECT_EQ("1:07 pm, ", local.time().format("g:i a, "));
    EXPECT_EQ("Tue Mar 5, 2024", local.date().format("D M j, Y"));
    EXPECT_EQ("1:07 pm, Tue Mar 5, 2024", local.time().format("g:i a, ") + local.date().format("D M j, Y"));

    // The same instant reached from UTC in a zone one hour ahead.
    DateTime utc(2024, 3, 5, 12, 7, 0, 0);
    // Adding the zone offset to the UTC value must give the same stamp as the local value built
    // directly.
    DateTime shifted = utc + Duration::Hours(1);
    EXPECT_EQ("1:07 pm, Tue Mar 5, 2024", shifted.format("g:i a, D M j, Y"));
}
