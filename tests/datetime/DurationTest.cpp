/*
 * Tests Duration as a pair of seconds and microseconds. Arithmetic results are normalised into
 * that pair, while equality compares the two fields and ordering compares seconds(). The tests
 * also cover unit conversions and the compound operators.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/core/foundation/Duration.h"

using nuv::core::Duration;

namespace nuv {
namespace core {
// Googletest finds PrintTo by argument-dependent lookup in the type's own namespace, so a failing
// check prints a Duration as its seconds.
void PrintTo(Duration const& d, std::ostream* os) { *os << d.seconds() << " s"; }
}  // namespace core
}  // namespace nuv

TEST(Duration, UnitConversionsKeepFractions)
{
    // A year converts as exactly 365 days in both directions.
    EXPECT_DOUBLE_EQ(365.0, Duration::Years(1).days());
    EXPECT_DOUBLE_EQ(1.0, Duration::Years(1).years());
    EXPECT_DOUBLE_EQ(24.0, Duration::Days(1).hours());
    EXPECT_DOUBLE_EQ(1.5, Duration(90, 0).minutes());
    EXPECT_DOUBLE_EQ(1.5, Duration(1, 500000).seconds());
    EXPECT_DOUBLE_EQ(1.5, Duration::Hours(36).days());
    EXPECT_DOUBLE_EQ(2.0, Duration::Minutes(120).hours());
    EXPECT_EQ(Duration(0, 0), Duration());
}

// Microseconds carry into seconds: 500000 + 700000 becomes 2 s and 200000 µs. Mixed signs are
// resolved: (1, -250000) becomes (0, 750000). A negative result keeps both fields negative, as in
// (-1, -500000).
TEST(Duration, ArithmeticIsNormalised)
{
    struct Case {
        const char* what;
        Duration result;
        Duration expected;
    } cases[] = {
        {"sum", Duration(1, 500000) + Duration(0, 700000), Duration(2, 200000)},
        {"difference", Duration(0, 0) - Duration(1, 500000), Duration(-1, -500000)},
        {"product", Duration(2, 0) * 0.25, Duration(0, 500000)},
        {"quotient", Duration(3, 0) / 2.0, Duration(1, 500000)},
        {"free product", 0.5 * Duration(3, 0), Duration(1, 500000)},
        {"negation", -Duration(5, 250000), Duration(-5, -250000)},
        {"mixed signs", Duration(1, -250000) + Duration(0, 0), Duration(0, 750000)},
        {"negative sum", Duration(-1, 0) + Duration(0, -1), Duration(-1, -1)},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, c.result) << c.what;
}

TEST(Duration, CompoundOperatorsAssignAndChain)
{
    Duration d(10, 0);
    (d += Duration(5, 0)) -= Duration(1, 0);
    EXPECT_EQ(Duration(14, 0), d);
    d *= 2.0;
    EXPECT_EQ(Duration(28, 0), d);
    d /= 8.0;
    EXPECT_EQ(Duration(3, 500000), d);

    Duration copy(d);
    copy += Duration(1, 0);
    EXPECT_EQ(Duration(3, 500000), d) << "a copy owns its own value";
    d = d;
    EXPECT_EQ(Duration(3, 500000), d);
}

// (1, 0) and (0, 1000000) differ field by field, so == fails, yet both have seconds() equal to 1,
// so <= and >= hold while < and > do not.
TEST(Duration, EqualityIsByFieldsOrderingBySeconds)
{
    Duration a(1, 0), b(0, 1000000);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(Duration(-1, 0) < Duration(0, 1));
    EXPECT_TRUE(Duration(0, 1) > Duration(-1, 0));
}

// Dividing by zero yields the zero Duration instead of an infinity or a NaN.
TEST(Duration, DivisionByZeroGivesZero)
{
    EXPECT_EQ(Duration(), Duration(5, 0) / 0.0);
    EXPECT_EQ(Duration(), Duration(0, 0) / 0.0);
}
