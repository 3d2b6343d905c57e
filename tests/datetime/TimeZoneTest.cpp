/*
 * Tests Duration::TimeZoneOffset against TZ settings, and how local stamps come out when that
 * offset is added to a UTC DateTime. The fixture saves TZ before each test and puts it back
 * afterwards, calling tzset, so that a zone set in one test does not reach the next. Local results
 * are checked against localtime_r and strftime.
 */
#include <gtest/gtest.h>

#include <cstdlib>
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

// Sets TZ for one test and puts the previous value back afterwards.
class ZoneTest : public ::testing::Test {
protected:
    // Records whether TZ was set at all, so that TearDown can tell an unset variable from a set
    // one.
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        _had = old != nullptr;
        if (_had)
            _old = old;
    }
    // tzset must run after TZ is restored, so that later code in the process uses the original
    // zone again.
    void TearDown() override
    {
        if (_had)
            setenv("TZ", _old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Sets the zone and calls tzset so the C library picks up the change at once.
    static void zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool _had = false;
    std::string _old;
};

}  // namespace

// In these POSIX zone strings the sign is reversed: "<+01>-1" is one hour east of UTC, an offset
// of +3600 s, and "-5:30" gives 5.5 × 3600 = 19800 s.
TEST_F(ZoneTest, OffsetOfFixedZones)
{
    struct Case {
        const char* tz;
        long long seconds;
    } cases[] = {
        {"UTC0", 0}, {"<+01>-1", 3600}, {"<-05>5", -18000}, {"<+0530>-5:30", 19800}, {"<-0330>3:30", -12600},
        {"<+14>-14", 50400},
    };
    for (auto const& c : cases) {
        zone(c.tz);
        EXPECT_EQ(Duration(c.seconds, 0), Duration::TimeZoneOffset()) << c.tz;
    }
}

TEST_F(ZoneTest, OffsetFollowsAChangedZoneLikeLocaltime)
{
    zone("<+01>-1");
    EXPECT_EQ(Duration(3600, 0), Duration::TimeZoneOffset());
    // TZ changes here without a call to tzset. The offset must still follow it, as localtime does.
    setenv("TZ", "<-05>5", 1);
    EXPECT_EQ(Duration(-18000, 0), Duration::TimeZoneOffset());
}

TEST_F(ZoneTest, OffsetFollowsDaylightSavingNow)
{
    zone("CET-1CEST,M3.5.0,M10.5.0/3");
    time_t now = ::time(nullptr);
    struct tm local;
    ASSERT_TRUE(localtime_r(&now, &local));
    // The expected offset depends on whether daylight saving is in effect right now, as
    // localtime_r reports it, so the test holds in either season.
    EXPECT_EQ(Duration(local.tm_isdst > 0 ? 7200 : 3600, 0), Duration::TimeZoneOffset());
}

// The local stamp the application writes: the current UTC date-time plus the offset, printed
// with its time and date formats.
TEST_F(ZoneTest, LocalDateAndTimeOnBothSidesOfMidnight)
{
    struct Case {
        const char* tz;
        DateTime utc;
        const char* local;
    } cases[] = {
        // Ahead of UTC: late evening UTC is already tomorrow.
        {"<+09>-9", DateTime(2024, 3, 5, 23, 30, 0, 0), "2024-03-06 08:30"},
        {"<+09>-9", DateTime(2024, 3, 5, 14, 59, 0, 0), "2024-03-05 23:59"},
        {"<+09>-9", DateTime(2024, 3, 5, 15, 0, 0, 0), "2024-03-06 00:00"},
        {"<+0530>-5:30", DateTime(2024, 12, 31, 18, 45, 0, 0), "2025-01-01 00:15"},
        // Behind UTC: early morning UTC is still yesterday.
        {"<-05>5", DateTime(2024, 3, 1, 0, 30, 0, 0), "2024-02-29 19:30"},
        {"<-05>5", DateTime(2024, 3, 1, 4, 59, 0, 0), "2024-02-29 23:59"},
        {"<-05>5", DateTime(2024, 3, 1, 5, 0, 0, 0), "2024-03-01 00:00"},
        {"<-05>5", DateTime(2024, 3, 1, 12, 0, 0, 0), "2024-03-01 07:00"},
        {"<-0330>3:30", DateTime(2024, 1, 1, 2, 0, 0, 0), "2023-12-31 22:30"},
        {"UTC0", DateTime(2024, 3, 5, 23, 59, 0, 0), "2024-03-05 23:59"},
    };
    for (auto const& c : cases) {
        zone(c.tz);
        DateTime local = c.utc + Duration::TimeZoneOffset();
        EXPECT_EQ(c.local, local.format("Y-m-d H:i")) << c.tz << " " << c.utc.format("Y-m-d H:i");
        // The date and time parts, formatted separately and then joined, must agree with the
        // DateTime formatted as a whole.
        EXPECT_EQ(c.local, local.date().format("Y-m-d") + " " + local.time().format("H:i")) << c.tz;
    }
}

TEST_F(ZoneTest, CurrentLocalDateTimeMatchesTheCLibrary)
{
    for (const char* tz : {"<+09>-9", "<-05>5", "<+0530>-5:30"}) {
        zone(tz);
        // Retries when the second turns between the two time() calls, so that strftime formats the
        // very second that Current read. If all three attempts straddle a turn, nothing is checked
        // for that zone.
        for (int attempt = 0; attempt < 3; ++attempt) {
            time_t before = ::time(nullptr);
            DateTime local = DateTime::Current(false) + Duration::TimeZoneOffset();
            if (::time(nullptr) != before)
                continue;  // the clock turned a second meanwhile
            struct tm tm;
            ASSERT_TRUE(localtime_r(&before, &tm));
            char expected[32];
            strftime(expected, sizeof expected, "%Y-%m-%d %H:%M:%S", &tm);
            EXPECT_EQ(expected, local.format("Y-m-d H:i:s")) << tz;
            break;
        }
    }
}
