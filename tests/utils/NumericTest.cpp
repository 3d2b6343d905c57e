/*
 * Pins the numeric helpers at their edges. The tests cover tolerant equality and the substitution
 * of NaN, infinity and zero. They also cover range clamping, variadic min and max that end at a
 * sentinel, and trigonometry that snaps tiny results and clamps its domain. Further tests cover
 * rounding that saturates to the long long range, rounding to a denominator or to decimal places,
 * fraction conversion and bounded random values.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "framework/utils/Numeric.h"

namespace u = nuv::utils;

TEST(Numeric, TolerantComparison)
{
    // A gap equal to the tolerance counts as unequal, and a tolerance of -0.2 still accepts a 0.1
    // gap. A NaN tolerance makes even nearly equal values unequal.
    EXPECT_FALSE(u::equalWithinTol(0.0, 0.5, 0.5));
    EXPECT_TRUE(u::equalWithinTol(1.0, 1.0, 0));
    EXPECT_TRUE(u::equalWithinTol(1.0, 1.1, -0.2));
    EXPECT_FALSE(u::equalWithinTol(1.0, 1.0 + 1e-15, std::nan("")));
}

TEST(Numeric, ChecksAndRanges)
{
    // checkInf keeps the sign of an infinite input and passes NaN through unchanged.
    EXPECT_EQ(3.0, u::checkNaN(std::nan(""), 3.0));
    EXPECT_EQ(5.0, u::checkInf(INFINITY, 5.0));
    EXPECT_EQ(-5.0, u::checkInf(-INFINITY, 5.0));
    EXPECT_TRUE(std::isnan(u::checkInf(std::nan(""), 5.0)));
    EXPECT_EQ(7, u::checkZero(0, 7));
    EXPECT_EQ(2.0, u::checkMin(1.0, 2.0));
    EXPECT_EQ(2, u::checkMax(9, 2));
    // inRange takes the maximum before the minimum and includes both ends. checkRange clamps in
    // the same argument order, so 12 becomes 10 and -3 becomes 0.
    EXPECT_TRUE(u::inRange(5, 10, 5));
    EXPECT_TRUE(u::inRange(10.0, 10.0, 5.0));
    EXPECT_FALSE(u::inRange(11, 10, 5));
    EXPECT_EQ(10, u::checkRange(12, 10, 0));
    EXPECT_EQ(0.0, u::checkRange(-3.0, 10.0, 0.0));
}

TEST(Numeric, VariadicMinMaxEndAtTheirSentinels)
{
    // The last argument is the sentinel that ends the list. In getMax(3, INT_MIN, -2147483647),
    // INT_MIN is an ordinary value below 3. A NaN among getMin's values never wins.
    EXPECT_EQ(7, u::getMax(3, 7, -2147483647));
    EXPECT_EQ(3, u::getMax(3, INT_MIN, -2147483647));
    EXPECT_EQ(-4, u::getMin(3, -4, 8, INT_MAX));
    EXPECT_EQ(1.5, u::getMin(2.0, 1.5, DBL_MAX));
    EXPECT_EQ(2.0, u::getMin(2.0, std::nan(""), DBL_MAX));
    EXPECT_EQ(9.5, u::getMax(2.0, 9.5, -DBL_MAX));
}

TEST(Numeric, GuardedTrigonometry)
{
    // The second argument is a snapping tolerance. sin(pi) is tiny but not zero, so it reads 0
    // only with 1e-9. asin and acos clamp out-of-domain inputs to 1 and -1, atan of NaN gives 0,
    // and tan of infinity is taken at DBL_MAX.
    EXPECT_EQ(0.0, u::sin(M_PI, 1e-9));
    EXPECT_NE(0.0, u::sin(M_PI, 0));
    EXPECT_EQ(std::asin(1.0), u::asin(2.0, 0));
    EXPECT_EQ(std::acos(-1.0), u::acos(-7.0, 0));
    EXPECT_EQ(0.0, u::atan(std::nan(""), 0));
    EXPECT_EQ(std::tan(DBL_MAX), u::tan(INFINITY, 0));
    EXPECT_EQ(0.0, u::cos(M_PI / 2, 1e-12));
    EXPECT_DOUBLE_EQ(M_PI, u::degreesToRadians(180));
    EXPECT_DOUBLE_EQ(90.0, u::radiansToDegrees(M_PI / 2));
}

// floor here rounds toward zero and ceil rounds away from it: floor(-1.5) is -1 and ceil(-1.5) is
// -2. round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
TEST(Numeric, RoundingTable)
{
    struct Case {
        double x;
        long long floor, ceil, round;
    } cases[] = {
        {-1.5, -1, -2, -2}, {1.5, 1, 2, 2},   {-0.5, 0, -1, -1}, {0.49, 0, 1, 0},
        {2.5, 2, 3, 3},     {-2.5, -2, -3, -3}, {0.0, 0, 0, 0},  {3.0, 3, 3, 3},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.floor, u::floor(c.x)) << c.x;
        EXPECT_EQ(c.ceil, u::ceil(c.x)) << c.x;
        EXPECT_EQ(c.round, u::round(c.x)) << c.x;
    }
}

TEST(Numeric, RoundingSaturatesOutsideTheIntegerRange)
{
    // Results beyond long long saturate to its limits, and NaN rounds to 0.
    EXPECT_EQ(LLONG_MAX, u::round(1e300));
    EXPECT_EQ(LLONG_MIN, u::floor(-1e300));
    EXPECT_EQ(LLONG_MAX, u::ceil(INFINITY));
    EXPECT_EQ(0, u::round(std::nan("")));
}

TEST(Numeric, RoundToDenominatorAndDecimals)
{
    // At quarter steps, 0.3 becomes 0.25 and -0.3 becomes -0.25. With -4, 0.375 gives 0.5. A zero
    // denominator returns -DBL_MAX, and a negative decimal count acts like its magnitude.
    EXPECT_EQ(2.25, u::roundToDenom(2.25, 4));
    EXPECT_EQ(0.25, u::roundToDenom(0.3, 4));
    EXPECT_EQ(-0.25, u::roundToDenom(-0.3, 4));
    EXPECT_EQ(0.5, u::roundToDenom(0.375, -4));
    EXPECT_EQ(-DBL_MAX, u::roundToDenom(1.0, 0));
    EXPECT_DOUBLE_EQ(3.14, u::roundToDecimals(3.14159, 2));
    EXPECT_DOUBLE_EQ(-3.14, u::roundToDecimals(-3.14159, -2));
}

// The denominator is both input and output. Reducing divides both numbers by their common factor,
// so 6/8 becomes 3/4. A negative denominator moves its sign to the numerator, so 0.3 over -10
// gives -3/10. Zero reduces to 0/1.
TEST(Numeric, FractionWithDenominator)
{
    struct Case {
        double x;
        long long d;
        bool reduce;
        long long wantDen, wantNum;
    } cases[] = {
        {0.75, 8, true, 4, 3}, {0.75, 8, false, 8, 6}, {-0.3, 10, false, 10, -3},
        {0.3, -10, false, 10, -3}, {-0.3, -10, false, 10, 3}, {0.5, 12, true, 2, 1}, {0.0, 6, true, 1, 0},
    };
    for (auto const& c : cases) {
        long long den = c.d, num = 99;
        u::fractionWithDenom(c.x, den, num, c.reduce);
        EXPECT_EQ(c.wantDen, den) << c.x << "/" << c.d;
        EXPECT_EQ(c.wantNum, num) << c.x << "/" << c.d;
    }
    // With a zero denominator, both outputs are left as they were.
    long long den = 0, num = 42;
    u::fractionWithDenom(0.5, den, num, true);
    EXPECT_EQ(0, den);
    EXPECT_EQ(42, num);
}

TEST(Numeric, RandomStaysWithinItsBounds)
{
    // Bounds are given with the maximum first. The double range allows a 1e-10 overshoot, and
    // equal bounds return that value.
    for (int i = 0; i < 2000; ++i) {
        double r = u::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 1.0);
        int k = u::random(5, 1);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 5);
        double d = u::random(2.0, -2.0);
        ASSERT_GE(d, -2.0);
        ASSERT_LE(d, 2.0 + 1e-10);
    }
    EXPECT_EQ(3, u::random(3, 3));
}

TEST(Numeric, SwapExchanges)
{
    short a = 1, b = 2;
    u::swap(a, b);
    EXPECT_EQ(2, a);
    EXPECT_EQ(1, b);
}
