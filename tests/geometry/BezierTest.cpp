/*
 * Checks Bezier curves, whose evaluation, length, division and adjustment go through the host's
 * "AI Real Bezier Suite" version 1003, served by a simulated host. The fixture hands the host's
 * basic suite to the framework before each test and afterwards releases every suite, then checks
 * that the global suite pointer is null and the host counts nothing outstanding, so a leaked or
 * doubled acquisition fails. Coordinates cross the host boundary with y negated. The public
 * core::Bezier copies deeply and keeps its inner object on assignment; with the suite refused,
 * host-backed calls give failure values while local ones still work.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Sources/geometry/nuvpluginBezier.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"

namespace plugin = nuv::plugin;
namespace core = nuv::core;
using plugin::ArtboardPoint;
using plugin::Bezier;

namespace {

const double kPi = 3.141592653589793;
// Handle offset for quarterCircle; the tests treat that curve as a quarter circle of radius 100
// about the origin, expecting radius 100 and length 50*pi.
const double kK = 55.228475;

// The tolerance is required because results pass through the host.
void expectPoint(ArtboardPoint const& p, double x, double y, double tol)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// Runs from (100, 0) up the artboard to (0, -100).
Bezier quarterCircle()
{
    return Bezier(ArtboardPoint(100, 0), ArtboardPoint(100, -kK), ArtboardPoint(kK, -100), ArtboardPoint(0, -100));
}

// Its handles mirror each other through (50, 0), so the curve is point-symmetric about its middle.
Bezier wave()
{
    return Bezier(ArtboardPoint(0, 0), ArtboardPoint(30, -40), ArtboardPoint(70, 40), ArtboardPoint(100, 0));
}

}  // namespace

// A host whose basic suite the framework knows; every suite goes back at the end.
class BezierFixture : public ::testing::Test {
protected:
    // Must run before any Bezier is built, since building one acquires the suite.
    void SetUp() override { sSPBasic = host.basicSuite(); }
    // Suites are released before the basic suite is cleared; then the curve suite pointer must be
    // null and the host must report nothing held.
    void TearDown() override
    {
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(nullptr, __nuvplugin_sAIRealBezier);
        EXPECT_EQ(0, host.outstandingTotal());
    }
    // A fresh host per test, so counts and provided or refused suites do not carry over.
    host::Host host;
};

TEST_F(BezierFixture, ConstructionAcquiresTheSuiteOnce)
{
    // Copying does not acquire again: one outstanding acquisition for two curves.
    Bezier a;
    Bezier b(a);
    EXPECT_NE(nullptr, __nuvplugin_sAIRealBezier);
    EXPECT_EQ(1, host.outstanding("AI Real Bezier Suite", 1003));
}

TEST_F(BezierFixture, EvaluateClampsAndNegatesY)
{
    Bezier c = wave();
    struct Case {
        double t, same;
    } cases[] = {{-1, 0}, {2, 1}, {-0.0, 0}, {1.5, 1}};
    // Each t outside 0 to 1 must give exactly the point of the end it clamps to, and -0.0 the same
    // as 0.
    for (auto const& k : cases) {
        ArtboardPoint a = c.evaluate(k.t), b = c.evaluate(k.same);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
    expectPoint(c.evaluate(0), 0, 0, 1e-6);
    expectPoint(c.evaluate(1), 100, 0, 1e-5);
    // Symmetric wave: the middle is on the axis; a quarter is above it (negative y on the artboard).
    expectPoint(c.evaluate(0.5), 50, 0, 1e-5);
    // A quarter of the way along, the wave is more than 5 units above the axis.
    EXPECT_LT(c.evaluate(0.25).y, -5);
    // The quarter circle's midpoint lies within 0.05 of radius 100, on the upper side.
    ArtboardPoint q = quarterCircle().evaluate(0.5);
    EXPECT_NEAR(std::hypot(q.x, q.y), 100, 0.05);
    EXPECT_LT(q.y, 0);
}

TEST_F(BezierFixture, LengthAndParameters)
{
    // With evenly spaced handles on the chord the length is the chord, 9; the quarter circle's is
    // a quarter of 2*pi*100.
    Bezier line(ArtboardPoint(0, 0), ArtboardPoint(3, 0), ArtboardPoint(6, 0), ArtboardPoint(9, 0));
    EXPECT_NEAR(line.length(), 9, 1e-4);
    EXPECT_NEAR(quarterCircle().length(), kPi * 50, 0.05);

    Bezier c = wave();
    double total = c.length();
    // tAtLength clamps: a negative length gives 0, anything past the total gives 1.
    EXPECT_EQ(c.tAtLength(-5), 0);
    EXPECT_EQ(c.tAtLength(total + 1), 1);
    // The parameter for a third of the length, measured back with sublength, returns that third
    // within 0.05.
    double t = c.tAtLength(total / 3);
    EXPECT_NEAR(c.sublength(0, t), total / 3, 0.05);
    // sublength ignores the order of its bounds and clamps them, so -3 to 0.5 plus 0.5 to 7 covers
    // the whole curve.
    EXPECT_NEAR(c.sublength(0.7, 0.2), c.sublength(0.2, 0.7), 1e-9);
    EXPECT_NEAR(c.sublength(0, 1), total, 1e-3);
    EXPECT_NEAR(c.sublength(-3, 0.5) + c.sublength(0.5, 7), total, 0.05);
}

TEST_F(BezierFixture, DivideAndSection)
{
    Bezier c = wave();
    // divide allocates both halves through the pointer references; the caller deletes them.
    Bezier *first = nullptr, *second = nullptr;
    c.divide(0.5, first, second);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // The halves meet exactly and keep the original ends.
    EXPECT_EQ(first->endPoint().x, second->startPoint().x);
    EXPECT_EQ(first->endPoint().y, second->startPoint().y);
    expectPoint(first->startPoint(), 0, 0, 1e-6);
    expectPoint(second->endPoint(), 100, 0, 1e-5);
    delete first;
    delete second;

    // section(0, 1) reproduces the curve: sameAs holds or both inner handles lie within 1e-3 of
    // the originals.
    Bezier* whole = c.section(0, 1);
    EXPECT_TRUE(whole->sameAs(&c) || (whole->startOutPoint().closeTo(c.startOut, 1e-3) &&
                                      whole->endInPoint().closeTo(c.endIn, 1e-3)));
    expectPoint(whole->startOutPoint(), 30, -40, 0.05);
    expectPoint(whole->endInPoint(), 70, 40, 0.05);
    delete whole;

    // Reversed bounds give the same section, from t = 0.3 to t = 0.6.
    Bezier* a = c.section(0.6, 0.3);
    Bezier* b = c.section(0.3, 0.6);
    EXPECT_TRUE(a->sameAs(b));
    expectPoint(a->startPoint(), c.evaluate(0.3).x, c.evaluate(0.3).y, 1e-4);
    expectPoint(a->endPoint(), c.evaluate(0.6).x, c.evaluate(0.6).y, 1e-4);
    delete a;
    delete b;

    // A section without extent keeps its handles on its points.
    Bezier* empty = c.section(1, 1);
    EXPECT_TRUE(std::isfinite(empty->startOutPoint().x));
    expectPoint(empty->startOutPoint(), empty->startPoint().x, empty->startPoint().y, 1e-9);
    delete empty;
}

TEST_F(BezierFixture, StraightnessAndTangents)
{
    // Handles on the chord in order, or retracted, are straight; a handle pointing back along the
    // same line, or an end handle one unit off it, is curved.
    struct Case {
        const char* name;
        ArtboardPoint p0, p1, p2, p3;
        bool curved;
    } cases[] = {
        {"straight with handles on the line", {0, 0}, {3, 0}, {6, 0}, {9, 0}, false},
        {"start handle backwards", {0, 0}, {-3, 0}, {6, 0}, {9, 0}, true},
        {"retracted handles", {0, 0}, {0, 0}, {9, 0}, {9, 0}, false},
        {"quarter circle", {100, 0}, {100, -kK}, {kK, -100}, {0, -100}, true},
        {"end handle off the line", {0, 0}, {0, 0}, {6, 1}, {9, 0}, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Bezier(c.p0, c.p1, c.p2, c.p3).curved(), c.curved);
    }

    // With the start handle retracted, the start tangent points at the next control point (10,
    // -10), up and right, so pi/4; t = -4 clamps to the same.
    Bezier retracted(ArtboardPoint(0, 0), ArtboardPoint(0, 0), ArtboardPoint(10, -10), ArtboardPoint(20, -10));
    EXPECT_NEAR(retracted.tangentAngle(0).asRadians(), kPi / 4, 1e-12);
    EXPECT_NEAR(retracted.tangentAngle(-4).asRadians(), kPi / 4, 1e-12);
    Bezier q = quarterCircle();
    // The quarter circle leaves straight up at pi/2, ends pointing left at exactly pi, and heads
    // up-left at 3*pi/4 midway; the normal is the tangent turned by pi/2.
    EXPECT_NEAR(q.tangentAngle(0).asRadians(), kPi / 2, 1e-12);
    EXPECT_TRUE(q.tangentAngle(1) == nuv::geo::Angle::Pi());  // pointing left
    EXPECT_NEAR(q.tangentAngle(0.5).asRadians(), 3 * kPi / 4, 1e-9);
    EXPECT_NEAR(q.normalAngle(0.5).asRadians(), q.tangentAngle(0.5).asRadians() + kPi / 2, 1e-15);
    // A curve collapsed to one point reports direction 0.
    Bezier point(ArtboardPoint(1, 1), ArtboardPoint(1, 1), ArtboardPoint(1, 1), ArtboardPoint(1, 1));
    EXPECT_EQ(point.tangentAngle(0.5).asRadians(), 0.0);
}

TEST_F(BezierFixture, RadiusAndCenter)
{
    Bezier q = quarterCircle();
    // At each sampled t, ends included, the radius is 100 to 1e-9 while the centre need only be
    // within 0.2 of the origin.
    for (double t : {0.0, 0.1, 0.5, 0.9, 1.0}) {
        SCOPED_TRACE(t);
        double r = 0;
        ArtboardPoint c(9, 9);
        ASSERT_TRUE(q.radiusAndCenter(t, r, c));
        EXPECT_NEAR(r, 100, 1e-9);
        EXPECT_LT(std::hypot(c.x, c.y), 0.2);
    }
    EXPECT_TRUE(q.isCircularArc());

    Bezier line(ArtboardPoint(0, 0), ArtboardPoint(3, 0), ArtboardPoint(6, 0), ArtboardPoint(9, 0));
    // Seeded outputs show a straight curve makes radiusAndCenter return false and zero both.
    double r = 5;
    ArtboardPoint c(9, 9);
    EXPECT_FALSE(line.radiusAndCenter(0.5, r, c));
    EXPECT_EQ(r, 0);
    expectPoint(c, 0, 0, 0);
    EXPECT_FALSE(line.isCircularArc());
    // Collinear handles reaching past the ends are not a circular arc either.
    Bezier extended(ArtboardPoint(0, 0), ArtboardPoint(-3, 0), ArtboardPoint(12, 0), ArtboardPoint(9, 0));
    EXPECT_FALSE(extended.isCircularArc());

    // Half-circle-like arc: end normals are parallel, so the radius is the curvature radius.
    Bezier half(ArtboardPoint(0, 0), ArtboardPoint(0, -60), ArtboardPoint(100, -60), ArtboardPoint(100, 0));
    ASSERT_TRUE(half.radius(0.5, r));
    ArtboardPoint top = half.evaluate(0.5);
    EXPECT_NEAR(top.y, -45, 1e-3);
    // At the apex B' = (150, 0) and B'' = (0, 360): r = |B'|^3 / |B' x B''| = 62.5; the search
    // stops within two units of the host's point.
    EXPECT_NEAR(r, 62.5, 0.5);
    EXPECT_FALSE(half.isCircularArc());

    // Same ends as the quarter circle, but with the start handle retracted it is no longer taken
    // as an arc.
    Bezier retracted(ArtboardPoint(100, 0), ArtboardPoint(100, 0), ArtboardPoint(kK, -100), ArtboardPoint(0, -100));
    EXPECT_FALSE(retracted.isCircularArc());
}

TEST_F(BezierFixture, BoundsAndSameAs)
{
    // Bounds start at the first point and grow toward the others, so a curve heading left and up
    // gives origin (0, 0) and size -10 by -10.
    Bezier c(ArtboardPoint(0, 0), ArtboardPoint(-5, 0), ArtboardPoint(-10, -5), ArtboardPoint(-10, -10));
    plugin::ArtboardRect b = c.bounds();
    EXPECT_EQ(b.origin.x, 0);
    EXPECT_EQ(b.origin.y, 0);
    EXPECT_EQ(b.size.width, -10);
    EXPECT_EQ(b.size.height, -10);
    // Control points above and below the start: the bottom edge moved up first, so the top edge
    // then goes below and the height turns negative.
    plugin::ArtboardRect w = wave().bounds();
    EXPECT_EQ(w.origin.y, 40);
    EXPECT_EQ(w.size.height, -80);
    EXPECT_EQ(w.size.width, 100);

    struct Case {
        double x;
        bool same;
    } cases[] = {{0.00005, true}, {0.0001, false}, {-0.0000999, true}, {9.999999999999999e-05, false}};
    Bezier origin(ArtboardPoint(0, 0), ArtboardPoint(0, 0), ArtboardPoint(0, 0), ArtboardPoint(0, 0));
    for (auto const& k : cases) {
        SCOPED_TRACE(k.x);
        ArtboardPoint p(k.x, 0);
        Bezier other(p, p, p, p);
        EXPECT_EQ(origin.sameAs(&other), k.same);
    }
    EXPECT_FALSE(origin.sameAs(nullptr));
}

TEST_F(BezierFixture, AdjustThroughPoint)
{
    Bezier c = wave();
    ArtboardPoint target(50, -20);
    // The host moves the handles so the curve passes through the target at t = 0.5 and replies
    // non-zero; the start point stays put.
    short reply = c.adjustThruPoint(target, 0.5);
    EXPECT_NE(0, reply);
    expectPoint(c.evaluate(0.5), 50, -20, 1e-3);
    expectPoint(c.startPoint(), 0, 0, 0);
    EXPECT_EQ(0, c.adjustThruPoint(ArtboardPoint(1, 1), 0));  // an end cannot move

    core::Bezier pub(core::ArtboardPoint(0, 0), core::ArtboardPoint(30, -40), core::ArtboardPoint(70, 40),
                     core::ArtboardPoint(100, 0));
    // The public call returns the host's reply as flags; both handles moved, so Adjustment1 and
    // Adjustment2 are set.
    core::Bezier::AdjustmentResult result = pub.adjustThruPoint(core::ArtboardPoint(50, 10), 0.5);
    EXPECT_EQ(result, core::Bezier::Adjustment1 | core::Bezier::Adjustment2);
    EXPECT_NEAR(pub.evaluate(0.5).y, 10, 1e-3);
}

namespace {
// A host table whose adjustment answers with bits the framework does not pass on.
ASInt16 noisyAdjust(AIRealBezier* b, AIRealPoint, AIReal)
{
    b->p1.v = 5;  // host y up: the framework sees -5
    // The reply carries bits beyond the four adjustment flags; the test expects only Adjustment2
    // and Adjustment8 of them to come through.
    return (ASInt16)0x7F3A;
}
}  // namespace

TEST_F(BezierFixture, AdjustmentKeepsOnlyTheFourFlagsAndNegatesTheResult)
{
    // Static, so the table outlives this statement while the host hands out its address;
    // value-initialised, so every entry but AdjustThroughPoint is null.
    static AIRealBezierSuite table{};
    table.AdjustThroughPoint = noisyAdjust;
    // From now on the host answers requests for this name and version with this table.
    host.provideSuite("AI Real Bezier Suite", 1003, &table);
    core::Bezier pub;
    EXPECT_EQ(core::Bezier::Adjustment2 | core::Bezier::Adjustment8, pub.adjustThruPoint(core::ArtboardPoint(1, 1), 0.5));
    // The host wrote 5 into p1's y; read back with y negated it is -5.
    EXPECT_EQ(-5, pub.startOutPoint().y);
}

TEST_F(BezierFixture, PublicCurveIsADeepCopy)
{
    // p1 is edited before construction, and the curve sees -41.
    core::ArtboardPoint p0(0, 0), p1(30, -40), p2(70, 40), p3(100, 0);
    p1.y = -41;  // field edits are seen by the constructor
    core::Bezier a(p0, p1, p2, p3);
    EXPECT_EQ(a.startOutPoint().y, -41);
    // b is a deep copy: resetting its points leaves a's start handle at -41.
    core::Bezier b(a);
    b.setPoints(p0, p0, p3, p3);
    EXPECT_EQ(a.startOutPoint().y, -41);
    EXPECT_FALSE(a == b);
    // Assignment into a default curve keeps its inner object and makes it equal to a.
    core::Bezier c;
    plugin::Bezier* impl = core::__accessImpl(c);
    c = a;
    EXPECT_EQ(core::__accessImpl(c), impl);
    EXPECT_TRUE(c == a);

    core::ArtboardSegPoint s1(core::ArtboardPoint(0, 0), core::ArtboardPoint(-1, 0), core::ArtboardPoint(0, -10), true);
    core::ArtboardSegPoint s2(core::ArtboardPoint(10, 0), core::ArtboardPoint(10, -10), core::ArtboardPoint(11, 0), false);
    // Built from two segment points, the curve takes the first one's out handle and the second
    // one's in handle.
    core::Bezier fromSegs(s1, s2);
    EXPECT_EQ(fromSegs.startOutPoint().y, -10);
    EXPECT_EQ(fromSegs.endInPoint().x, 10);

    // Origin y 40 and bottom -41 mean a negative height, as with the plugin wave's bounds.
    core::ArtboardRect bounds = a.bounds();
    EXPECT_EQ(bounds.origin.y, 40);
    EXPECT_EQ(bounds.bottom(), -41);

    // The public section returns a curve by value, starting at a's point for t = 0.25.
    core::Bezier sec = a.section(0.25, 0.75);
    EXPECT_NEAR(sec.startPoint().x, a.evaluate(0.25).x, 1e-4);
}

TEST_F(BezierFixture, PublicDivideAndCentre)
{
    core::Bezier a(core::ArtboardPoint(0, 0), core::ArtboardPoint(30, -40), core::ArtboardPoint(70, 40),
                   core::ArtboardPoint(100, 0));
    core::Bezier first, second;
    // Public divide writes into two caller-owned curves whose ends meet exactly.
    a.divide(0.5, first, second);
    EXPECT_EQ(first.endPoint().x, second.startPoint().x);
    EXPECT_NEAR(first.startPoint().x, 0, 1e-6);

    // Dividing into the curve itself, or into one object twice, is safe.
    core::Bezier self(a);
    // The halves must still meet when the first output is the curve being divided.
    self.divide(0.5, self, second);
    EXPECT_EQ(self.endPoint().x, second.startPoint().x);
    core::Bezier twice;
    // With both outputs one object, it ends up holding the second half, ending at x 100.
    a.divide(0.5, twice, twice);
    EXPECT_NEAR(twice.endPoint().x, 100, 1e-5);

    core::Bezier line(core::ArtboardPoint(0, 0), core::ArtboardPoint(3, 0), core::ArtboardPoint(6, 0),
                      core::ArtboardPoint(9, 0));
    double r = 7;
    core::ArtboardPoint c(5, 5);
    // The public calls zero their outputs for a straight curve, like the plugin ones.
    EXPECT_FALSE(line.radiusAndCenter(0.5, r, c));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    c = core::ArtboardPoint(5, 5);
    EXPECT_FALSE(line.center(0.5, c));
    EXPECT_EQ(c.x, 0);

    core::Bezier q(core::ArtboardPoint(100, 0), core::ArtboardPoint(100, -kK), core::ArtboardPoint(kK, -100),
                   core::ArtboardPoint(0, -100));
    // Away from the ends, at t = 0.3, centre and radius hold for the quarter circle too.
    EXPECT_TRUE(q.center(0.3, c));
    EXPECT_LT(std::hypot(c.x, c.y), 0.2);
    EXPECT_TRUE(q.radius(0.3, r));
    EXPECT_NEAR(r, 100, 1e-9);
}

TEST_F(BezierFixture, RefusedSuiteGivesFailureValues)
{
    // Refusing the suite before any curve is built leaves the global suite pointer null.
    host.refuseSuite("AI Real Bezier Suite");
    core::Bezier a(core::ArtboardPoint(0, 0), core::ArtboardPoint(30, -40), core::ArtboardPoint(70, 40),
                   core::ArtboardPoint(100, 0));
    EXPECT_EQ(nullptr, __nuvplugin_sAIRealBezier);
    // Without the host, length and evaluation give 0, tAtLength gives 1 since 5 exceeds the
    // reported length of 0, adjustment reports no flags, halves have length 0 and sections stay
    // finite.
    EXPECT_EQ(0, a.length());
    EXPECT_EQ(0, a.evaluate(0.5).x);
    EXPECT_EQ(1, a.tAtLength(5));  // longer than the length the curve reports
    EXPECT_EQ(core::Bezier::NoAdjustment, a.adjustThruPoint(core::ArtboardPoint(1, 1), 0.5));
    core::Bezier first, second;
    a.divide(0.5, first, second);
    EXPECT_EQ(0, first.length());
    core::Bezier s = a.section(0.2, 0.8);
    EXPECT_TRUE(std::isfinite(s.startOutPoint().x));
    // What needs no host still works.
    EXPECT_TRUE(a.curved());
    // The bounds come from the control points alone: x runs 0 to 100.
    EXPECT_EQ(a.bounds().size.width, 100);
}
