/*
 * Tests the plain Angle in nuv::geo and the public nuv::core::Angle that wraps one. The plain
 * tests cover unit conversion, folding into ranges, snapping to 45 degree steps, quadrants, the
 * shorter difference between directions, bisecting, tolerant comparison, arithmetic and
 * trigonometry. The public tests check that numbers scale the stored value, that copies keep
 * separate plain angles, and that each forwarded method gives exactly the plain angle's result.
 * rad() builds every plain angle from radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/geometry/Angle.h"
#include "framework/geo/Angle.h"

using nuv::geo::Angle;

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;

Angle rad(double r) { return Angle(r, Angle::Radians); }

}  // namespace

TEST(PlainAngle, UnitConversions)
{
    EXPECT_EQ(Angle(180, Angle::Degrees).asRadians(), kPi);
    EXPECT_EQ(Angle(1, Angle::Turns).asRadians(), kTwoPi);
    EXPECT_DOUBLE_EQ(Angle(100, Angle::Gradians).asDegrees(), 90.0);
    // Unknown units read as radians in both directions.
    EXPECT_EQ(Angle(5, Angle::Units(99)).asRadians(), 5.0);
    EXPECT_EQ(rad(5).valueInUnits(Angle::Units(99)), 5.0);
    Angle a;
    a.setValueInUnits(0.25, Angle::Turns);
    EXPECT_DOUBLE_EQ(a.asDegrees(), 90.0);
}

TEST(PlainAngle, Ranges)
{
    // Each input is folded into [0, 2π] and [-π, π]. For example, -π/2 becomes 3π/2 in the first
    // and stays put in the second, while 3π/2 goes the other way to -π/2. A full turn stays 2π in
    // the first range, but -2π gives 0.
    struct Case {
        double in;
        double to0To2Pi;
        double toNegPiToPi;
    } cases[] = {
        {-kPi / 2, 3 * kPi / 2, -kPi / 2},
        {kTwoPi, kTwoPi, 0.0},
        {2 * kTwoPi, kTwoPi, 0.0},
        {-kTwoPi, 0.0, 0.0},
        {0.0, 0.0, 0.0},
        {-0.0, 0.0, 0.0},
        {3 * kPi / 2, 3 * kPi / 2, -kPi / 2},
        {-kPi, kPi, -kPi},
        {3 * kPi, kPi, kPi},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(rad(c.in).range0To2Pi().asRadians(), c.to0To2Pi, 1e-12);
        EXPECT_NEAR(rad(c.in).rangeNegPiToPi().asRadians(), c.toNegPiToPi, 1e-12);
    }
    // Exact results where a full turn snaps rather than folding to 0.
    EXPECT_EQ(rad(kTwoPi).range0To2Pi().asRadians(), kTwoPi);
    EXPECT_EQ(rad(2 * kTwoPi).range0To2Pi().asRadians(), kTwoPi);
    EXPECT_EQ(rad(-kPi).rangeNegPiToPi().asRadians(), -kPi);
    EXPECT_EQ(rad(3 * kPi).rangeNegPiToPi().asRadians(), kPi);
}

TEST(PlainAngle, RangesEndForHugeAndInfiniteValues)
{
    // A huge value still folds into [0, 2π], while an infinite one gives NaN.
    double r = rad(1e300).range0To2Pi().asRadians();
    EXPECT_TRUE(r >= 0 && r <= kTwoPi);
    EXPECT_TRUE(std::isnan(rad(std::numeric_limits<double>::infinity()).range0To2Pi().asRadians()));
    EXPECT_TRUE(std::isnan(rad(-std::numeric_limits<double>::infinity()).rangeNegPiToPi().asRadians()));
}

TEST(PlainAngle, Nearest45)
{
    // Results are multiples of π/4. Exact midpoints go toward zero (π/8 to 0, 3π/8 to π/4, and
    // likewise for negatives), -π comes out as +π, and NaN gives π.
    struct Case {
        double in;
        double out;
    } cases[] = {
        {kPi / 8, 0.0},
        {-kPi / 8, 0.0},
        {3 * kPi / 8, kPi / 4},
        {-3 * kPi / 8, -kPi / 4},
        {-kPi, kPi},
        {0.4, kPi / 4},
        {1.2, kPi / 2},
        {2.0, 3 * kPi / 4},
        {-1.2, -kPi / 2},
        {-2.0, -3 * kPi / 4},
        {2.8, kPi},
        {std::nan(""), kPi},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(rad(c.in).nearest45().asRadians(), c.out, 1e-15);
    }
}

TEST(PlainAngle, ConstrainFoldsOntoHalfTurns)
{
    // Each constrain method adds or removes a half turn to land in its range: 3π/2 drops to π/2, π
    // drops to 0, 0 rises to π, and 0.3 rises to 0.3+π.
    EXPECT_NEAR(rad(3 * kPi / 2).constrain0ToPi().asRadians(), kPi / 2, 1e-12);
    EXPECT_NEAR(rad(kPi).constrainNegPiOver2ToPiOver2().asRadians(), 0.0, 1e-12);
    EXPECT_NEAR(rad(0).constrainPiTo2Pi().asRadians(), kPi, 1e-12);
    EXPECT_NEAR(rad(0.3).constrainPiOver2To3PiOver2().asRadians(), 0.3 + kPi, 1e-12);
    // An angle and its opposite fold onto the same value.
    for (double r : {0.2, 1.0, 2.5, 4.0, 5.9})
        EXPECT_NEAR(rad(r).constrain0ToPi().asRadians(), rad(r + kPi).constrain0ToPi().asRadians(), 1e-9);
}

TEST(PlainAngle, Quadrants)
{
    // Each quadrant includes its start and excludes its end: 0 is first, π/2 second and π third.
    // -0.1 wraps to fourth, and NaN gives quadrant 0.
    EXPECT_TRUE(rad(0).firstQuadrant());
    EXPECT_FALSE(rad(0).fourthQuadrant());
    EXPECT_TRUE(rad(kTwoPi - 5e-5).fourthQuadrant());
    struct Case {
        double in;
        int quadrant;
    } cases[] = {{0.0, 1}, {0.5, 1}, {3 * kPi / 4, 2}, {kPi / 2, 2}, {kPi, 3}, {4.0, 3}, {5.0, 4}, {-0.1, 4},
                 {std::nan(""), 0}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rad(c.in).quadrantNumber(), c.quadrant);
    }
}

TEST(PlainAngle, DeltaAndBisect)
{
    // delta is the shorter way round: 0.1 and 6.2 are 6.1 apart directly but 2π-6.1 through zero.
    // For every pair the result lies in [0, π].
    EXPECT_NEAR(rad(0.1).delta(rad(6.2)).asRadians(), kTwoPi - 6.1, 1e-12);
    for (double a : {-7.0, -1.0, 0.0, 0.5, 3.0, 6.0, 9.0})
        for (double b : {-3.0, 0.1, 2.0, 3.2, 6.2}) {
            double d = rad(a).delta(rad(b)).asRadians();
            EXPECT_GE(d, 0.0);
            EXPECT_LE(d, kPi);
        }
    // Bisect takes the middle of the shorter arc. 0.1 and 6.0 average 3.05, but the short arc
    // passes through zero, so the answer is 3.05+π; 1.0 and 2.0 simply give 1.5.
    EXPECT_NEAR(rad(0.1).bisect(rad(6.0)).asRadians(), 3.05 + kPi, 1e-12);
    EXPECT_NEAR(rad(1.0).bisect(rad(2.0)).asRadians(), 1.5, 1e-15);
}

TEST(PlainAngle, ComparisonsTreatAnglesAsDirections)
{
    // Angles compare as directions: 0 equals 2π, 1 equals 1+2π, 0.1 < 6.2 holds, and a 1e-9
    // difference is unequal.
    EXPECT_TRUE(Angle::Zero() == Angle::TwoPi());
    EXPECT_TRUE(rad(0.1) < rad(6.2));
    EXPECT_FALSE(rad(0.1) > rad(6.2));
    EXPECT_TRUE(rad(1.0) <= rad(1.0 + kTwoPi));
    EXPECT_TRUE(rad(1.0) >= rad(1.0));
    EXPECT_TRUE(rad(1.0) != rad(1.0 + 1e-9));
    // The relative bound is included: one ulp-scale difference at 1.0 is equal.
    EXPECT_TRUE(rad(1.0) == rad(1.0 + 2.220446049250313e-16));
    // NaN never compares equal, not even to itself.
    EXPECT_FALSE(rad(std::nan("")) == rad(std::nan("")));
}

TEST(PlainAngle, EqualWithinTolerance)
{
    // Uses the circular difference (0.05 and 2π-0.05 are 0.1 apart, within 0.2) and a strict
    // less-than, so a difference of exactly 0.5 fails at tolerance 0.5. Only the tolerance's
    // magnitude counts.
    EXPECT_TRUE(rad(1.0).equalWithinTol(rad(1.0), rad(0)));
    EXPECT_FALSE(rad(1.0).equalWithinTol(rad(1.0 + 1e-12), rad(0)));
    EXPECT_TRUE(rad(0.05).equalWithinTol(rad(kTwoPi - 0.05), rad(0.2)));
    EXPECT_FALSE(rad(0.0).equalWithinTol(rad(0.5), rad(0.5)));  // strict
    EXPECT_TRUE(rad(0.0).equalWithinTol(rad(0.4), rad(-0.5)));  // tolerance sign ignored
}

TEST(PlainAngle, ArithmeticAndTrig)
{
    // + keeps the raw sum. Angle times angle multiplies turns (a quarter turn squared is 0.0625
    // turn). π divided by π/2 is 0.5 turn over 0.25 turn, so 2 turns, or 4π.
    EXPECT_EQ((rad(1.0) + rad(7.0)).asRadians(), 8.0);  // not normalised
    EXPECT_EQ((-rad(1.0)).asRadians(), -1.0);
    EXPECT_NEAR((rad(kPi / 2) * rad(kPi / 2)).asTurns(), 0.0625, 1e-15);
    EXPECT_NEAR((rad(kPi) / rad(kPi / 2)).asRadians(), 4 * kPi, 1e-12);
    Angle a = rad(1.0);
    a += rad(2.0);
    a -= rad(0.5);
    EXPECT_DOUBLE_EQ(a.asRadians(), 2.5);
    // sin and cos snap results within the given tolerance to 0, so sin(π) is exactly 0 only with a
    // nonzero tolerance. acos and asin treat an argument of 2 as 1.
    EXPECT_EQ(rad(kPi).sin(1e-10), 0.0);
    EXPECT_EQ(rad(kPi / 2).cos(1e-10), 0.0);
    EXPECT_NE(rad(kPi).sin(0), 0.0);
    EXPECT_EQ(Angle::acos(2.0, 0).asRadians(), 0.0);
    EXPECT_EQ(Angle::asin(2.0, 0).asRadians(), std::asin(1.0));
}

namespace {
using PubAngle = nuv::core::Angle;
}

TEST(PublicAngle, NumbersScaleRawValue)
{
    // Units outside the known set read as radians, as in the plain angle.
    EXPECT_DOUBLE_EQ(PubAngle(100, PubAngle::Gradians).asDegrees(), 90.0);
    EXPECT_EQ(PubAngle(3, PubAngle::Units(7)).asRadians(), 3.0);
    PubAngle a(3 * kPi / 2, PubAngle::Radians);
    PubAngle doubled = a * 2.0;
    EXPECT_DOUBLE_EQ(doubled.asRadians(), 3 * kPi);
    EXPECT_NEAR(doubled.range0To2Pi().asRadians(), kPi, 1e-12);
    EXPECT_DOUBLE_EQ((2.0 * a).asRadians(), 3 * kPi);
    // An angle times an angle multiplies normalised turns instead.
    PubAngle quarter(90, PubAngle::Degrees);
    EXPECT_DOUBLE_EQ((quarter * 2.0).asRadians(), kPi);
    // A quarter turn times 2 radians (2/(2π) turn) is 0.5/(2π) turn, which is 0.5 radians.
    EXPECT_NEAR((quarter * PubAngle(2, PubAngle::Radians)).asRadians(), 0.5, 1e-15);
    // Dividing by zero gives an infinite angle rather than a failure.
    EXPECT_TRUE(std::isinf((quarter / 0.0).asRadians()));
    PubAngle b = quarter;
    b *= 4.0;
    b /= 2.0;
    EXPECT_DOUBLE_EQ(b.asRadians(), kPi);
}

TEST(PublicAngle, CopiesAreIndependent)
{
    PubAngle a(1.0, PubAngle::Radians);
    PubAngle b(a);
    b.setValueInUnits(2.0, PubAngle::Radians);
    EXPECT_EQ(a.asRadians(), 1.0);
    PubAngle c;
    // Assignment writes into c's existing plain angle, so the impl pointer is unchanged. Later
    // changes to c do not reach a, and self-assignment keeps 5.
    nuv::geo::Angle* before = nuv::core::__accessImpl(c);
    c = a;
    EXPECT_EQ(nuv::core::__accessImpl(c), before);  // assigned in place
    c.setValueInUnits(5.0, PubAngle::Radians);
    EXPECT_EQ(a.asRadians(), 1.0);
    c = c;
    EXPECT_EQ(c.asRadians(), 5.0);
}

TEST(PublicAngle, ForwardsToPlainAngle)
{
    // For each sample value the public results must equal the plain ones exactly, compared without
    // a tolerance.
    for (double r : {-4.0, -0.4, 0.0, 0.4, 1.2, 2.8, 3.5, 7.0}) {
        SCOPED_TRACE(r);
        PubAngle p(r, PubAngle::Radians);
        Angle q = rad(r);
        EXPECT_EQ(p.nearest45().asRadians(), q.nearest45().asRadians());
        EXPECT_EQ(p.delta(PubAngle(1.0, PubAngle::Radians)).asRadians(), q.delta(rad(1.0)).asRadians());
        EXPECT_EQ(p.bisect(PubAngle(1.0, PubAngle::Radians)).asRadians(), q.bisect(rad(1.0)).asRadians());
        EXPECT_EQ(p < PubAngle(1.0, PubAngle::Radians), q < rad(1.0));
        EXPECT_EQ(p.quadrantNumber(), q.quadrantNumber());
    }
    EXPECT_TRUE(PubAngle::Zero() == PubAngle::TwoPi());
    // __accessCtor wraps a plain angle in a public one with the same radians.
    EXPECT_EQ(nuv::core::__accessCtor(rad(0.75)).asRadians(), 0.75);
}
