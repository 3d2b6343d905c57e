/*
 * Checks the artboard geometry layer: points, rectangles, segment points, line intersections and
 * pin points, in both the plugin types and the public core wrappers that hold a plugin object
 * inside. Host structs (ASRealPoint, ASRealRect, AIPathSegment) have y growing upward, so each
 * conversion in or out negates y and moves between float and double. Directions follow the same
 * flip: an angle is atan2 with y negated, so positive angles point up the artboard. The tests show
 * that public wrappers, reached through __accessImpl, take assigned values into the inner object
 * they already hold, and that edits to public fields reach the next operation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginLineIntersections.h"
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/ArtboardSegPoint.h"
#include "framework/core/vocabulary/PinPointConversions.h"

namespace geo = nuv::geo;
namespace plugin = nuv::plugin;
namespace core = nuv::core;
using plugin::ArtboardPoint;
using plugin::ArtboardRect;

namespace {
const double kPi = 3.141592653589793;
// Wraps a plain double as a radian Angle, so the case tables can hold bare numbers.
geo::Angle rad(double r) { return geo::Angle(r, geo::Angle::Radians); }
// Shorthand for an origin-and-size rectangle; width and height may be negative, which several
// cases rely on.
ArtboardRect xywh(double x, double y, double w, double h) { return ArtboardRect::XYWidthHeight(x, y, w, h); }

// The default tolerance of 1e-12 absorbs trig rounding from rotations; a tolerance of 0 demands
// the exact stored value, used to show an output was left as it was.
void expectPoint(ArtboardPoint const& p, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// EXPECT_DOUBLE_EQ allows only four units in the last place, so this suits results of exact
// arithmetic, such as edge moves and conversions of small integers.
void expectRect(ArtboardRect const& r, double x, double y, double w, double h)
{
    EXPECT_DOUBLE_EQ(r.origin.x, x);
    EXPECT_DOUBLE_EQ(r.origin.y, y);
    EXPECT_DOUBLE_EQ(r.size.width, w);
    EXPECT_DOUBLE_EQ(r.size.height, h);
}
}  // namespace

TEST(ArtboardPoints, HostBoundaryNegatesY)
{
    // Host (10, 20) with y up arrives as (10, -20): only y is negated.
    ArtboardPoint p(ASRealPoint{10, 20});
    expectPoint(p, 10, -20);
    // Going back negates y again and narrows to float, giving exactly 10.0f and 20.0f.
    ASRealPoint back = ArtboardPoint(10, -20).toAIRealPoint();
    EXPECT_EQ(back.h, 10.0f);
    EXPECT_EQ(back.v, 20.0f);
    // Assignment from a host point converts too; -0.1f widens to the double nearest that float,
    // not to 0.1, which is why the expected value is cast.
    p = ASRealPoint{-1.5f, -0.1f};
    EXPECT_EQ(p.y, (double)0.1f);
    // Narrowing 0.1 gives the same float as the literal 0.1f.
    EXPECT_EQ(ArtboardPoint(0.1, 0).toAIRealPoint().h, 0.1f);
}

TEST(ArtboardPoints, DirectionsAreNegatedAtan2)
{
    struct Case {
        ArtboardPoint to;
        double angle;
    } cases[] = {
        {ArtboardPoint(0, -1), kPi / 2},
        {ArtboardPoint(1, 0), 0.0},
        {ArtboardPoint(0, 1), -kPi / 2},
        {ArtboardPoint(-1, 0), -kPi},
        {ArtboardPoint(1, -1), kPi / 4},
    };
    // From the origin, (0, -1) is straight up the artboard and gives +pi/2; (-1, 0) yields -pi
    // rather than pi because the y negation puts the zero y on atan2's negative side.
    for (auto const& c : cases)
        EXPECT_NEAR((ArtboardPoint(0, 0) ^ c.to).asRadians(), c.angle, 1e-15);

    // EXPECT_EQ demands x exactly 0, although the cosine of the double nearest pi/2 is about
    // 6e-17, and y exactly -1.
    ArtboardPoint up = ArtboardPoint::LengthAngle(1, rad(kPi / 2));
    EXPECT_EQ(up.x, 0.0);
    EXPECT_EQ(up.y, -1.0);
    // move then measure comes back to the same direction.
    ArtboardPoint from(3, 4);
    // Moving 5 units at an angle and measuring the direction back returns the same angle, in
    // several quadrants and for a negative angle.
    for (double a : {0.3, 1.9, -2.5})
        EXPECT_NEAR((from ^ from.move(5, rad(a))).asRadians(), a, 1e-12);
}

TEST(ArtboardPoints, RotateTurnsCounterClockwiseOnTheArtboard)
{
    // A quarter turn by +pi/2 takes (1, 0) to (0, -1), up the artboard, so rotate turns
    // counter-clockwise as seen on screen, with no trig residue left.
    ArtboardPoint r = ArtboardPoint(1, 0).rotate(ArtboardPoint(0, 0), rad(kPi / 2));
    EXPECT_EQ(r.x, 0.0);
    EXPECT_EQ(r.y, -1.0);
    // About (1, 1), the offset (1, 0) turned by pi becomes (-1, 0), landing on (0, 1).
    expectPoint(ArtboardPoint(2, 1).rotate(ArtboardPoint(1, 1), rad(kPi)), 0, 1);

    // A matrix set to the same +pi/2 rotation sends (1, 0) to (0, 1), the opposite sense from
    // rotate above, so the two are not interchangeable.
    geo::TransformMatrix m;
    m.setRotate(rad(kPi / 2));
    expectPoint(ArtboardPoint(1, 0).transform(m), 0, 1);
}

TEST(ArtboardPoints, ExactEqualityAndStrictCloseTo)
{
    // Equality is exact: a difference of 1e-10 in y makes the points unequal.
    EXPECT_FALSE(ArtboardPoint(1, 2) == ArtboardPoint(1, 2.0000000001));
    EXPECT_TRUE(ArtboardPoint(1, 2).closeTo(ArtboardPoint(1, 2.0000000001), 1e-6));
    // A distance of exactly the tolerance is not close: closeTo compares strictly.
    EXPECT_FALSE(ArtboardPoint(0, 0).closeTo(ArtboardPoint(0.5, 0), 0.5));
    // Ordering needs both coordinates to agree: (0, 5) against (1, 2) is neither less nor
    // greater-or-equal, while (0, 1) is less than (1, 2) on both axes.
    EXPECT_FALSE(ArtboardPoint(0, 5) < ArtboardPoint(1, 2));
    EXPECT_FALSE(ArtboardPoint(0, 5) >= ArtboardPoint(1, 2));
    EXPECT_TRUE(ArtboardPoint(0, 1) < ArtboardPoint(1, 2));

    // *= multiplies component by component, (1, 2) by (3, 4) giving (3, 8), and += 1 adds to both,
    // giving (4, 9).
    ArtboardPoint p(1, 2);
    p *= ArtboardPoint(3, 4);
    p += 1;
    expectPoint(p, 4, 9);
    // | is the distance, 5 for the 3-4-5 triangle; the dot product is 1*3 + 2*4 = 11.
    EXPECT_EQ(ArtboardPoint(0, 0) | ArtboardPoint(3, 4), 5);
    EXPECT_EQ(ArtboardPoint(1, 2).dotProduct(ArtboardPoint(3, 4)), 11);
}

TEST(ArtboardPoints, PublicPointMirrorsFields)
{
    core::ArtboardPoint a(1, 2), b(1, 2.0000000001);
    EXPECT_FALSE(a == b);  // exact, unlike core::Point
    core::ArtboardPoint center(5, 5);
    core::ArtboardPoint source(1, 1);
    // Assignment writes into the inner plugin object already held, so a pointer taken before stays
    // valid.
    plugin::ArtboardPoint* before = core::__accessImpl(center);
    center = source;
    EXPECT_EQ(core::__accessImpl(center), before);
    // The rotation uses the assigned centre (1, 1), not the old (5, 5): turning (2, 1) by pi about
    // it gives (0, 1).
    core::ArtboardPoint turned = core::ArtboardPoint(2, 1).rotate(center, core::Angle(kPi, core::Angle::Radians));
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);

    // Copies are independent: c.x set to 10 and halved gives 5 while a keeps 1, which also shows a
    // field write is seen by the next operator.
    core::ArtboardPoint c(a);
    c.x = 10;
    c /= 2.0;
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(c.x, 5);
    // The public ^ keeps the negated-y angle: (0, -3) is up, so pi/2.
    EXPECT_NEAR((core::ArtboardPoint(0, 0) ^ core::ArtboardPoint(0, -3)).asRadians(), kPi / 2, 1e-15);

    // (2, 2) lies inside the triangle (0, 0), (10, 0), (0, 10); an empty polygon contains nothing.
    std::vector<core::ArtboardPoint> tri{core::ArtboardPoint(0, 0), core::ArtboardPoint(10, 0), core::ArtboardPoint(0, 10)};
    EXPECT_TRUE(core::ArtboardPoint(2, 2).insidePolygon(tri));
    EXPECT_FALSE(core::ArtboardPoint(2, 2).insidePolygon({}));
    // Moving a vertex to (1, 0) puts (2, 2) outside the edge from (1, 0) to (0, 10), and the edit
    // through the vector element is seen.
    tri[1].x = 1;
    EXPECT_FALSE(core::ArtboardPoint(2, 2).insidePolygon(tri));
}

TEST(LineIntersections, Table)
{
    // Each row gives segments p1-p2 and p3-p4, whether their lines meet, where, and whether the
    // point counts as within; rows at 10.4 and 10.6 place the slack past the first segment's end
    // between 0.4 and 0.6 units, and at x = 20 the point lies on the second segment yet is not
    // within.
    struct Case {
        const char* name;
        ArtboardPoint p1, p2, p3, p4;
        bool found;
        double x, y;
        bool within;
    } cases[] = {
        {"square diagonals", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 5, 5, true},
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false, 0, 0, false},
        {"coincident", {0, 0}, {10, 0}, {2, 0}, {20, 0}, false, 0, 0, false},
        {"beyond first segment", {0, 0}, {10, 0}, {20, -5}, {20, 5}, true, 20, 0, false},
        {"0.4 beyond the end", {0, 0}, {10, 0}, {10.4, -5}, {10.4, 5}, true, 10.4, 0, true},
        {"0.6 beyond the end", {0, 0}, {10, 0}, {10.6, -5}, {10.6, 5}, true, 10.6, 0, false},
        {"at an end", {0, 0}, {10, 0}, {0, -5}, {0, 5}, true, 0, 0, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding out with -99 and within with true shows what each call writes: within is set in
        // every row, out only when the lines meet.
        ArtboardPoint out(-99, -99);
        bool within = true;
        EXPECT_EQ(plugin::findIntersectionPointWithin(c.p1, c.p2, c.p3, c.p4, out, within), c.found);
        EXPECT_EQ(within, c.within);
        if (c.found)
            expectPoint(out, c.x, c.y, 1e-9);
        else
            expectPoint(out, -99, -99, 0);  // untouched
    }
}

TEST(LineIntersections, TriangulateAndCosineLaw)
{
    // Both rows match the foot of the perpendicular from the second point onto the line through
    // the first at the given angle: (3, 4) drops to (3, 0), and (-2, -6) onto the vertical through
    // (1, 1) gives (1, -6).
    expectPoint(plugin::triangulate(ArtboardPoint(0, 0), ArtboardPoint(3, 4), rad(0)), 3, 0);
    expectPoint(plugin::triangulate(ArtboardPoint(1, 1), ArtboardPoint(-2, -6), rad(kPi / 2)), 1, -6, 1e-9);
    // The angle is taken at the first point between the other two: a right angle here, pi for
    // points on opposite sides, and pi/2 when one side has zero length.
    EXPECT_NEAR(plugin::cosineLawGetAngle(ArtboardPoint(0, 0), ArtboardPoint(1, 0), ArtboardPoint(0, 1)).asRadians(),
                kPi / 2, 1e-15);
    EXPECT_NEAR(plugin::cosineLawGetAngle(ArtboardPoint(0, 0), ArtboardPoint(0, 0), ArtboardPoint(0, 1)).asRadians(),
                kPi / 2, 1e-15);
    EXPECT_NEAR(plugin::cosineLawGetAngle(ArtboardPoint(0, 0), ArtboardPoint(1, 0), ArtboardPoint(-1, 0)).asRadians(),
                kPi, 1e-15);
}

TEST(ArtboardRects, HostBoundaryNegatesY)
{
    // The host rect lists left, top, right, bottom with y up, so top 100 and bottom 20 become
    // origin y -100 and height 100 - 20 = 80.
    ArtboardRect r(ASRealRect{0, 100, 50, 20});
    expectRect(r, 0, -100, 50, 80);
    ASRealRect back = r.toAIRealRect();
    EXPECT_EQ(back.left, 0.0f);
    EXPECT_EQ(back.top, 100.0f);
    EXPECT_EQ(back.right, 50.0f);
    EXPECT_EQ(back.bottom, 20.0f);
    // Top 5 and bottom -5 give origin (-5, -5) and size 10 by 10.
    r = ASRealRect{-5, 5, 5, -5};
    expectRect(r, -5, -5, 10, 10);
}

TEST(ArtboardRects, EdgesAndEnclosePoint)
{
    // Each edge setter keeps the opposite edge fixed: left to -10 widens 20 to 30, right to 5
    // leaves 15, top to -4 above a bottom of 20 gives 24, bottom to 0 leaves 4.
    ArtboardRect r = xywh(0, 0, 20, 20);
    r.setLeft(-10);
    expectRect(r, -10, 0, 30, 20);
    r.setRight(5);
    EXPECT_EQ(r.size.width, 15);
    r.setTop(-4);
    expectRect(r, -10, -4, 15, 24);
    r.setBottom(0);
    EXPECT_EQ(r.size.height, 4);

    // Each row grows rect to take in p and reports whether anything changed; (-2, 15) pulls the
    // left edge to -2 and the bottom to 15, and a rect of width -5 spans 0 down to -5, so x = 3
    // moves the origin to 3 and the width becomes -5 - 3 = -8.
    struct Case {
        ArtboardRect rect;
        ArtboardPoint p;
        bool changed;
        double x, y, w, h;
    } cases[] = {
        {xywh(0, 0, 0, 0), {-5, 0}, true, 0, 0, -5, 0},      // tie moves the right edge
        {xywh(0, 0, 10, 10), {5, 5}, false, 0, 0, 10, 10},   // inside
        {xywh(0, 0, 10, 10), {-2, 15}, true, -2, 0, 12, 15},
        {xywh(0, 0, 10, 10), {14, -3}, true, 0, -3, 14, 13},
        {xywh(0, 0, -5, 10), {3, 5}, true, 3, 0, -8, 10},    // negative width keeps its sign
    };
    // By reference, because enclosePoint edits the row's rect; containsPoint must then accept
    // every grown rect, including the one with negative width.
    for (auto& c : cases) {
        EXPECT_EQ(c.rect.enclosePoint(c.p), c.changed);
        expectRect(c.rect, c.x, c.y, c.w, c.h);
        EXPECT_TRUE(c.rect.containsPoint(c.p));
    }
}

TEST(ArtboardRects, IntersectionUnionScale)
{
    // Rects touching only at the corner (10, 10) still intersect, in a 0 by 0 rect.
    ArtboardRect out = xywh(1, 1, 1, 1);
    EXPECT_TRUE(xywh(0, 0, 10, 10).intersection(xywh(10, 10, 5, 5), out));
    expectRect(out, 10, 10, 0, 0);
    // Disjoint rects return false and this plugin call resets out to all zeros.
    EXPECT_FALSE(xywh(0, 0, 10, 10).intersection(xywh(20, 0, 5, 5), out));
    expectRect(out, 0, 0, 0, 0);
    EXPECT_TRUE(xywh(0, 0, 10, 10).intersection(xywh(5, -5, 10, 10), out));
    expectRect(out, 5, 0, 5, 5);
    expectRect(xywh(0, 0, 10, 10).unionRects(xywh(5, -5, 10, 10)), 0, -5, 15, 15);
    // scale multiplies only the size and keeps the origin; inset moves each side in, so width 10 -
    // 2*1 = 8 and height 10 - 2*2 = 6.
    expectRect(xywh(3, 4, 10, 20).scale(2, 0.5), 3, 4, 20, 10);
    expectRect(xywh(0, 0, 10, 10).inset(1, 2), 1, 2, 8, 6);
    // From two points the origin is the first and the size the second minus the first, (1 - 5, 2 -
    // 5).
    expectRect(ArtboardRect(ArtboardPoint(5, 5), ArtboardPoint(1, 2)), 5, 5, -4, -3);
    // For 10 by -20 the ellipse through the corners is 10*sqrt(2) wide and 20*sqrt(2) high: the
    // height's sign is dropped.
    double w = 0, h = 0;
    xywh(0, 0, 10, -20).enclosingEllipse(w, h);
    EXPECT_NEAR(w, 14.142135623730951, 1e-12);
    EXPECT_NEAR(h, 28.284271247461902, 1e-12);
    // A 0.0005 shift passes a tolerance of 0.001; a 0.002 change in width fails it.
    EXPECT_TRUE(xywh(0, 0, 1, 1).equalWithinTol(xywh(0.0005, 0, 1, 1), 0.001));
    EXPECT_FALSE(xywh(0, 0, 1, 1).equalWithinTol(xywh(0, 0, 1.002, 1), 0.001));
}

TEST(ArtboardRects, PinPoints)
{
    // The rect runs x 10 to 40 and y 20 to 60; pins 1 to 9 go row by row from the top-left across
    // and down, and 0, 12 and -3 fall back to the top-left.
    ArtboardRect r = xywh(10, 20, 30, 40);
    struct Case {
        int pin;
        double x, y;
    } cases[] = {{1, 10, 20}, {2, 25, 20}, {3, 40, 20}, {4, 10, 40}, {5, 25, 40}, {6, 40, 40},
                 {7, 10, 60}, {8, 25, 60}, {9, 40, 60}, {0, 10, 20}, {12, 10, 20}, {-3, 10, 20}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.pin);
        expectPoint(r.pointFromPinPoint(plugin::BoundsPinPointType(c.pin)), c.x, c.y);
    }

    // The public rect gives (0, 0) for UnknownPinPoint rather than a corner, while an out-of-range
    // 12 still gives the top-left.
    core::ArtboardRect pub = core::ArtboardRect::XYWidthHeight(10, 20, 30, 40);
    core::ArtboardPoint unknown = pub.pointFromPinPoint(core::UnknownPinPoint);
    EXPECT_EQ(unknown.x, 0);
    EXPECT_EQ(unknown.y, 0);
    EXPECT_EQ(pub.pointFromPinPoint(core::TopLeftPinPoint).x, 10);
    EXPECT_EQ(pub.pointFromPinPoint(core::MidCenterPinPoint).y, 40);
    EXPECT_EQ(pub.pointFromPinPoint(core::BoundsPinPointType(12)).x, 10);

    // -1 to 11 covers both sides of the valid range 1 to 9: public to plugin maps invalid values
    // to 1, plugin to public maps them to 0.
    for (int v = -1; v <= 11; ++v) {
        int in = core::__pubPinPointToIntPinPoint(core::BoundsPinPointType(v));
        int back = core::__intPinPointToPubPinPoint(plugin::BoundsPinPointType(v));
        bool valid = v >= 1 && v <= 9;
        EXPECT_EQ(in, valid ? v : 1);
        EXPECT_EQ(back, valid ? v : 0);
    }
}

TEST(ArtboardRects, LineIntersectionPoints)
{
    // Half the square's diagonal: turned by pi/4 about (5, 5), the square reaches 5 - s2 to 5 + s2
    // along y = 5.
    const double s2 = 5 * std::sqrt(2.0);
    struct Case {
        const char* name;
        ArtboardRect rect;
        double angle;
        ArtboardPoint p1, p2;
        int count;
        ArtboardPoint first, second;
    } cases[] = {
        {"through", xywh(0, 0, 10, 10), 0, {-10, 5}, {20, 5}, 2, {0, 5}, {10, 5}},
        {"along the top edge", xywh(0, 0, 10, 10), 0, {-10, 0}, {20, 0}, 2, {0, 0}, {10, 0}},
        {"opposite corners", xywh(0, 0, 10, 10), 0, {-10, -10}, {20, 20}, 2, {0, 0}, {10, 10}},
        {"parallel sides", xywh(-10, 0, 20, 20), 0, {0, -5}, {0, 30}, 2, {0, 0}, {0, 20}},
        {"turned square", xywh(0, 0, 10, 10), kPi / 4, {-10, 5}, {20, 5}, 2, {5 - s2, 5}, {5 + s2, 5}},
        {"one end inside", xywh(0, 0, 10, 10), 0, {5, 5}, {20, 5}, 1, {10, 5}, {-7, -7}},
        {"missing", xywh(0, 0, 10, 10), 0, {20, 20}, {30, 40}, 0, {-7, -7}, {-7, -7}},
    };
    // The -7 seeds show that this plugin call leaves unused outputs as they were.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        ArtboardPoint o1(-7, -7), o2(-7, -7);
        int n = c.rect.lineIntersectionPoints(c.p1, c.p2, rad(c.angle), o1, o2);
        EXPECT_EQ(n, c.count);
        double first = c.first.x, second = c.second.x;
        // The edge order decides which point comes first; compare as a set for two points.
        if (n == 2 && std::fabs(o1.x - c.first.x) > 1e-9) {
            std::swap(first, second);
        }
        EXPECT_NEAR(o1.x, first, 1e-9);
        EXPECT_NEAR(o2.x, second, 1e-9);
        // Only the vertical row, where both points share x, needs y to tell them apart.
        if (n == 2 && c.first.x == c.second.x) {
            EXPECT_NEAR(o1.y, c.first.y, 1e-9);
            EXPECT_NEAR(o2.y, c.second.y, 1e-9);
        }
    }
}

TEST(ArtboardRects, PublicRectangle)
{
    // Public equality tolerates 1e-15 on a value of 1 but not 1e-16 next to 0, so its tolerance
    // scales with the values rather than being a fixed distance.
    core::ArtboardRect a = core::ArtboardRect::XYWidthHeight(0, 0, 1, 1);
    EXPECT_TRUE(a == core::ArtboardRect::XYWidthHeight(0, 0, 1.000000000000001, 1));
    EXPECT_FALSE(a == core::ArtboardRect::XYWidthHeight(1e-16, 0, 1, 1));

    core::ArtboardRect spanned(core::ArtboardPoint(5, 5), core::ArtboardPoint(1, 2));
    EXPECT_EQ(spanned.origin.x, 5);
    EXPECT_EQ(spanned.size.width, -4);
    EXPECT_EQ(spanned.size.height, -3);

    // Seeded with 7s; compare the plugin call above, which zeroed its output on failure.
    core::ArtboardRect out = core::ArtboardRect::XYWidthHeight(7, 7, 7, 7);
    EXPECT_FALSE(core::ArtboardRect::XYWidthHeight(0, 0, 10, 10)
                     .intersection(core::ArtboardRect::XYWidthHeight(20, 0, 5, 5), out));
    EXPECT_EQ(out.origin.x, 7);  // public output keeps its values
    EXPECT_EQ(out.size.width, 7);
    EXPECT_TRUE(core::ArtboardRect::XYWidthHeight(0, 0, 10, 10)
                    .intersection(core::ArtboardRect::XYWidthHeight(5, 5, 10, 10), out));
    EXPECT_EQ(out.origin.x, 5);
    EXPECT_EQ(out.size.width, 5);

    core::ArtboardRect r = core::ArtboardRect::XYWidthHeight(0, 0, 10, 10);
    // (5, 5) is inside, so nothing changes; (-5, 0) moves only the left edge, leaving width 15.
    EXPECT_FALSE(r.enclosePoint(core::ArtboardPoint(5, 5)));
    EXPECT_TRUE(r.enclosePoint(core::ArtboardPoint(-5, 0)));
    EXPECT_EQ(r.origin.x, -5);
    EXPECT_EQ(r.size.width, 15);

    // Field edits reach the next operation.
    core::ArtboardRect moved = core::ArtboardRect::XYWidthHeight(0, 0, 10, 10);
    // The rect now spans x 100 to 110, so the line from 90 to 105 enters once, at x 100, its end
    // lying inside.
    moved.origin.x = 100;
    core::ArtboardPoint o1(3, 3), o2(4, 4);
    EXPECT_EQ(moved.lineIntersectionPoints(core::ArtboardPoint(90, 5), core::ArtboardPoint(105, 5), o1, o2), 1);
    EXPECT_NEAR(o1.x, 100, 1e-9);
    EXPECT_EQ(o2.x, 0);  // no second point: (0, 0)
    EXPECT_EQ(o2.y, 0);
    // A line at y = 50 misses; the public call resets both outputs, unlike the plugin call, which
    // left them untouched.
    EXPECT_EQ(moved.lineIntersectionPoints(core::ArtboardPoint(0, 50), core::ArtboardPoint(5, 50), o1, o2), 0);
    EXPECT_EQ(o1.x, 0);
    EXPECT_EQ(o1.y, 0);

    // target keeps its own inner object and takes moved's values: right edge 100 + 10 = 110.
    core::ArtboardRect target;
    plugin::ArtboardRect* impl = core::__accessImpl(target);
    target = moved;
    EXPECT_EQ(core::__accessImpl(target), impl);
    EXPECT_EQ(target.right(), 110);
    // The copy is deep: target's left edge moved to 0 leaves moved at 100 and makes target 110
    // wide.
    target.setLeft(0);
    EXPECT_EQ(moved.origin.x, 100);
    EXPECT_EQ(target.size.width, 110);
}

TEST(PathSegPoints, HostBoundary)
{
    // The host segment lists anchor, in, out and a corner flag; each point's y is negated on the
    // way in.
    AIPathSegment host{{10, 20}, {10, 20}, {15, 25}, 1};
    plugin::PathSegPoint s(host);
    expectPoint(s.p, 10, -20);
    expectPoint(s.in, 10, -20);
    expectPoint(s.out, 15, -25);
    EXPECT_TRUE(s.corner);
    AIPathSegment back = s.toAIPathSegment();
    EXPECT_EQ(back.p.v, 20.0f);
    EXPECT_EQ(back.out.h, 15.0f);
    EXPECT_EQ(back.out.v, 25.0f);
    EXPECT_EQ(back.corner, 1);
    // A corner value of 2 reads as true and goes back as 1, so only zero against non-zero is kept.
    host.corner = 2;
    s = host;
    EXPECT_TRUE(s.corner);
    EXPECT_EQ(s.toAIPathSegment().corner, 1);
    // The one-point constructor puts the out handle on the anchor.
    plugin::PathSegPoint single(ASRealPoint{1, 2}, false);
    expectPoint(single.out, 1, -2);
}

TEST(PathSegPoints, CurvedLooksAtFacingHandles)
{
    // Only the facing handles count: this point's out against (0, 0) and the next one's in against
    // (10, 0); the other handles sit far off their anchors yet a row with both facing handles
    // retracted is straight. An offset of about 0.00707 is under the 0.01 limit; exactly 0.01
    // counts as curved.
    struct Case {
        const char* name;
        ArtboardPoint out;     // this point's out (anchor at 0, 0)
        ArtboardPoint nextIn;  // next point's in (anchor at 10, 0)
        bool curved;
    } cases[] = {
        {"both retracted", {0, 0}, {10, 0}, false},
        {"out within 0.01", {0.005, 0.005}, {10, 0}, false},
        {"out at 0.01 (strict)", {0.01, 0}, {10, 0}, true},
        {"next in out", {0, 0}, {9, 1}, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        plugin::PathSegPoint a(ArtboardPoint(0, 0), ArtboardPoint(-5, 5), c.out, false);
        plugin::PathSegPoint b(ArtboardPoint(10, 0), c.nextIn, ArtboardPoint(20, 20), false);
        EXPECT_EQ(a.curved(b), c.curved);
    }
    // The test expects anchors alone, however far apart, to make a straight span.
    core::ArtboardSegPoint p(core::ArtboardPoint(0, 0), true), q(core::ArtboardPoint(100, -30), false);
    EXPECT_FALSE(p.curved(q));
}

TEST(PathSegPoints, PublicEqualityAndAssignment)
{
    // Equality covers the corner flag and is exact on the handles: a 1e-12 change in out.y breaks
    // it.
    core::ArtboardSegPoint a(core::ArtboardPoint(1, 2), core::ArtboardPoint(0, 0), core::ArtboardPoint(3, 4), true);
    core::ArtboardSegPoint b(a);
    EXPECT_TRUE(a == b);
    b.corner = false;
    EXPECT_FALSE(a == b);
    core::ArtboardSegPoint c(a);
    c.out.y = 4 + 1e-12;
    EXPECT_TRUE(a != c);

    // Assigning into a default segment point keeps its inner object; the assigned out (3, 4) lies
    // off the anchor, so the span to (10, 0) is curved.
    core::ArtboardSegPoint d;
    plugin::PathSegPoint* impl = core::__accessImpl(d);
    d = a;
    EXPECT_EQ(core::__accessImpl(d), impl);
    EXPECT_TRUE(d == a);
    core::ArtboardSegPoint next(core::ArtboardPoint(10, 0), false);
    EXPECT_TRUE(d.curved(next));  // uses the assigned out handle
    // Pulling out onto the anchor makes the span straight, and the inner object shows out.x = 1,
    // so the field edit reached it.
    d.out = d.p;
    EXPECT_FALSE(d.curved(next));
    EXPECT_EQ(core::__accessImpl(d)->out.x, 1);
}
