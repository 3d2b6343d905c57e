/*
 * Checks the geometry layers against worked values. The plain geo types cover polygon tests, rect
 * anchors, edits, overlap and containment, size diagonals, and matrix products and inversion. The
 * plugin types convert to and from host records, with rounding and clamping at the integer
 * boundary. The core types expose public fields that mirror a plugin implementation and compare
 * with a relative tolerance. The apply helper maps a point through a matrix, so a test can tell
 * which factor of a product acts first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Rect.h"
#include "framework/core/geometry/Size.h"
#include "framework/core/geometry/TransformMatrix.h"
#include "framework/geo/Rect.h"
#include "framework/geo/TransformMatrix.h"

namespace geo = nuv::geo;
namespace plugin = nuv::plugin;
namespace core = nuv::core;

namespace {
const double kPi = 3.141592653589793;

// EXPECT_DOUBLE_EQ allows a few units in the last place, so the helper tolerates rounding from
// matrix arithmetic while still checking all six fields.
void expectMatrix(geo::TransformMatrix const& m, double a, double b, double c, double d, double tx, double ty)
{
    EXPECT_DOUBLE_EQ(m.a, a);
    EXPECT_DOUBLE_EQ(m.b, b);
    EXPECT_DOUBLE_EQ(m.c, c);
    EXPECT_DOUBLE_EQ(m.d, d);
    EXPECT_DOUBLE_EQ(m.tx, tx);
    EXPECT_DOUBLE_EQ(m.ty, ty);
}

// Uses the column convention x' = a·x + c·y + tx, y' = b·x + d·y + ty; the product-order checks
// below depend on this layout.
geo::Point apply(geo::TransformMatrix const& m, geo::Point const& p)
{
    return geo::Point(m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty);
}
}  // namespace

TEST(PlainGeometry, InsidePolygon)
{
    geo::Point tri[] = {geo::Point(0, 0), geo::Point(10, 0), geo::Point(0, 10)};
    // A vertex count of zero gives false even though (1, 1) lies inside the triangle, so the
    // count, not the array, decides what is tested.
    EXPECT_FALSE(geo::Point(1, 1).insidePolygon(tri, 0));
    EXPECT_TRUE(geo::Point(10.0 / 3, 10.0 / 3).insidePolygon(tri, 3));
    EXPECT_FALSE(geo::Point(100, 1).insidePolygon(tri, 3));
    // (6, 6) has x + y = 12, beyond the hypotenuse x + y = 10, so it lies outside.
    EXPECT_FALSE(geo::Point(6, 6).insidePolygon(tri, 3));
}

TEST(PlainGeometry, RectAnchorsAndEdits)
{
    geo::Rect r(10, 20, 30, 40);
    // bottomRight is origin plus size: 10 + 30 = 40 and 20 + 40 = 60, so y grows from top to
    // bottom here.
    EXPECT_EQ(r.bottomRight().x, 40);
    EXPECT_EQ(r.bottomRight().y, 60);
    EXPECT_EQ(r.midCenter().x, 25);
    EXPECT_EQ(r.midCenter().y, 40);
    EXPECT_EQ(r.topCenter().x, 25);
    EXPECT_EQ(r.midLeft().y, 40);

    geo::Rect s(0, 0, 10, 10);
    // inset moves the origin by (1, 2) and shrinks each side twice: 10 − 2 = 8 and 10 − 4 = 6. It
    // returns a new rect and leaves s as it was.
    geo::Rect in = s.inset(1, 2);
    EXPECT_EQ(in.origin.x, 1);
    EXPECT_EQ(in.origin.y, 2);
    EXPECT_EQ(in.size.width, 8);
    EXPECT_EQ(in.size.height, 6);
    EXPECT_EQ(s.size.width, 10);  // unchanged
    s.offset(5, 5);
    EXPECT_EQ(s.size.width, 10);
    // resize replaces only the size; the origin keeps the (5, 5) set by offset.
    s.resize(3, 4);
    EXPECT_EQ(s.size.width, 3);
    EXPECT_EQ(s.size.height, 4);
    EXPECT_EQ(s.origin.x, 5);
    // Signs are ignored: area is 3·4 = 12 and perimeter is 2·(3 + 4) = 14.
    EXPECT_EQ(geo::Rect(0, 0, -3, 4).area(), 12);
    EXPECT_EQ(geo::Rect(0, 0, -3, 4).perimeter(), 14);
}

TEST(PlainGeometry, RectContainmentAndOverlap)
{
    struct Case {
        geo::Rect a, b;
        bool overlap;
    } cases[] = {
        {geo::Rect(0, 0, 10, 10), geo::Rect(10, 10, 5, 5), true},  // corner contact
        {geo::Rect(10, 0, -10, 1), geo::Rect(0, 0, 1, 1), true},   // negative width normalised
        {geo::Rect(0, 0, 10, 10), geo::Rect(10.5, 0, 5, 5), false},
        {geo::Rect(0, 0, 10, 10), geo::Rect(0, -6, 5, 5), false},
        {geo::Rect(0, 0, 0, 0), geo::Rect(0, 0, 10, 10), true},
    };
    // Each case is checked in both orders, so overlap must be symmetric. Touching edges and a
    // zero-size rect at a shared corner both count as overlap.
    for (auto const& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap);
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap);
    }
    // All four edges count as inside, and the same holds when width or height is negative and the
    // rect spans backwards.
    for (geo::Rect const& r : {geo::Rect(0, 0, 10, 10), geo::Rect(10, 0, -10, 10), geo::Rect(0, 10, 10, -10)}) {
        EXPECT_TRUE(r.containsPoint(geo::Point(0, 5)));
        EXPECT_TRUE(r.containsPoint(geo::Point(10, 5)));
        EXPECT_TRUE(r.containsPoint(geo::Point(5, 0)));
        EXPECT_TRUE(r.containsPoint(geo::Point(5, 10)));
        EXPECT_FALSE(r.containsPoint(geo::Point(10.001, 5)));
    }
}

TEST(PlainGeometry, SizeDiagonal)
{
    // (1, 1) gives −π/4, so the angle is taken with the height negated.
    EXPECT_NEAR(geo::Size(1, 1).diagonalAngle().asRadians(), -kPi / 4, 1e-15);
    // With zero width the result is not exactly −π/2: the expected value is atan2 of −5 over a
    // small positive width, while a zero size gives exactly 0.
    EXPECT_EQ(geo::Size(0, 5).diagonalAngle().asRadians(), std::atan2(-5.0, 9.999999999999999e-06));
    EXPECT_NE(geo::Size(0, 5).diagonalAngle().asRadians(), -kPi / 2);
    EXPECT_EQ(geo::Size(0, 0).diagonalAngle().asRadians(), 0.0);
    EXPECT_EQ(geo::Size(3, 4).diagonalLength(), 5.0);
}

TEST(PlainGeometry, MatrixProductsAndTranslation)
{
    geo::TransformMatrix scaled;
    scaled.setScale(2, 3);
    scaled.setTranslate(5, 7);
    // setTranslate keeps the scale set before it and stores ty with its sign flipped: 7 becomes
    // −7.
    expectMatrix(scaled, 2, 0, 0, 3, 5, -7);

    geo::TransformMatrix t, s;
    t.setTranslate(5, 0);
    s.setScale(2, 2);
    // t*s maps the origin to x = 10, so t acts first (translate to 5, then scale to 10). s*t gives
    // 5, because scaling the origin leaves it at 0 before the translation.
    geo::Point ts = apply(t * s, geo::Point(0, 0));
    geo::Point st = apply(s * t, geo::Point(0, 0));
    EXPECT_EQ(ts.x, 10);
    EXPECT_EQ(st.x, 5);

    geo::TransformMatrix m;
    m.concatTranslate(1, 2);
    // concatTranslate also stores the y translation negated.
    expectMatrix(m, 1, 0, 0, 1, 1, -2);

    geo::TransformMatrix r;
    r.setRotate(geo::Angle(kPi / 2, geo::Angle::Radians));
    EXPECT_EQ(r.a, 0.0);  // snapped under 1e-10
    EXPECT_EQ(r.b, 1.0);
}

TEST(PlainGeometry, MatrixInvert)
{
    geo::TransformMatrix out(9, 9, 9, 9, 9, 9);
    EXPECT_TRUE(geo::TransformMatrix(2, 0, 0, 2, 4, 6).invert(out));
    // Inverting a scale by 2 with translation (4, 6) gives scale 0.5 and translation −(4, 6)·0.5 =
    // (−2, −3).
    expectMatrix(out, 0.5, 0, 0, 0.5, -2, -3);

    geo::TransformMatrix bad(1e-4, 0, 0, 1e-3, 0, 0);
    EXPECT_TRUE(bad.degenerate());
    EXPECT_FALSE(bad.invert(out));
    // On failure the geo version resets the output to identity. The core version tested further
    // down leaves its output untouched.
    EXPECT_TRUE(out.isIdentity());

    // Inverting into itself reads the original values.
    geo::TransformMatrix self(2, 0, 0, 2, 4, 6);
    EXPECT_TRUE(self.invert(self));
    expectMatrix(self, 0.5, 0, 0, 0.5, -2, -3);

    geo::TransformMatrix almost;
    almost.b = 1e-17;
    // isIdentity and != compare exactly, so an offset of 1e-17 is already enough.
    EXPECT_FALSE(almost.isIdentity());
    EXPECT_TRUE(almost != geo::TransformMatrix());
}

TEST(HostAwareGeometry, RoundingAtTheHostBoundary)
{
    struct Case {
        double x, y;
        int h, v;
    } cases[] = {
        {2.5, -2.5, 3, -3}, {-0.4, 0.49, 0, 0}, {0.5, -0.5, 1, -1}, {1e12, -1e12, 2147483647, -2147483647 - 1},
        {std::nan(""), 7.6, 0, 8},
    };
    // Rounding goes half away from zero (2.5 → 3, −0.5 → −1). Values past the int range clamp to
    // its ends, and NaN becomes 0.
    for (auto const& c : cases) {
        AIPoint p = plugin::Point(c.x, c.y).toAIPoint();
        EXPECT_EQ(p.h, c.h);
        EXPECT_EQ(p.v, c.v);
    }
    // Each edge is rounded on its own: left 0.4 → 0 and right 0.4 + 0.2 = 0.6 → 1. The host rect
    // is therefore one unit wide, although the width 0.2 would round to 0.
    AIRect r = plugin::Rect(0.4, 0.4, 0.2, 0.2).toAIRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 1);
    EXPECT_EQ(r.bottom, 1);
}

TEST(HostAwareGeometry, RecordsCrossWithoutFlippingY)
{
    // The record's fields give width 30 − 10 = 20 and height 60 − 20 = 40. Y is not flipped, and a
    // right edge left of the left edge gives a negative width (−5).
    plugin::Rect adm(_t_ADMRect{10, 20, 30, 60});
    EXPECT_EQ(adm.origin.x, 10);
    EXPECT_EQ(adm.origin.y, 20);
    EXPECT_EQ(adm.size.width, 20);
    EXPECT_EQ(adm.size.height, 40);
    EXPECT_EQ(plugin::Rect(_t_ADMRect{10, 0, 5, 0}).size.width, -5);
    EXPECT_EQ(plugin::Point(_t_ADMPoint{3, -4}).y, -4);

    CGRect cg = CGRectMake(0.1, -0.2, 1.0 / 3, 1e300);
    // The CGRect round trip is exact even for 1/3 and 1e300, so no narrowing happens on this path.
    CGRect back = plugin::Rect(cg).toNSRect();
    EXPECT_EQ(back.origin.x, cg.origin.x);
    EXPECT_EQ(back.origin.y, cg.origin.y);
    EXPECT_EQ(back.size.width, cg.size.width);
    EXPECT_EQ(back.size.height, cg.size.height);
    plugin::Point p;
    p = CGPointMake(1.5, -2.5);
    EXPECT_EQ(p.toNSPoint().y, -2.5);

    // The AISize round trip passes through single precision, so the width read back is 0.1f
    // widened to double.
    EXPECT_EQ(plugin::Size(plugin::Size(0.1, 0.1).toAISize()).width, 0.10000000149011612);
    plugin::TransformMatrix m(1, 0, 0, 1, 3, -7);
    _t_ASRealMatrix hm = m.toAIRealMatrix();
    // Unlike geo::TransformMatrix::setTranslate, the host matrix keeps ty unflipped in both
    // directions.
    EXPECT_EQ(hm.ty, -7.0f);
    plugin::TransformMatrix fromHost(hm);
    EXPECT_EQ(fromHost.ty, -7.0);
    EXPECT_EQ(plugin::TransformMatrix(_t_ASRealMatrix{0.1f, 0, 0, 1, 0, 0}).a, 0.10000000149011612);
}

TEST(PublicGeometry, PointEqualityIsRelativeWithBoundIncluded)
{
    struct Case {
        core::Point a, b;
        bool equal;
    } cases[] = {
        {core::Point(1, 2), core::Point(1.000000000000001, 2), true},
        {core::Point(1, 2), core::Point(1.000000000000003, 2), false},
        {core::Point(0, 0), core::Point(1e-300, 0), false},
        {core::Point(1e6, 0), core::Point(1e6 + 1e-9, 0), true},
        // 1 - 10 eps is exactly the bound for the larger magnitude 1: included.
        {core::Point(0, 1), core::Point(0, 1 - 2.220446049250313e-15), true},
        {core::Point(0, 1), core::Point(0, 1 - 2.220446049250313e-15 - 1.1102230246251565e-16), false},
    };
    for (auto const& c : cases) {
        // Worked cases: a difference of about 1e-15 near 1 is equal, and 3e-15 is not. 0 against
        // 1e-300 is unequal because the bound scales with magnitude and has no absolute floor.
        // Near 1e6 the bound grows, so 1e-9 passes.
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // Size and Rect apply the same relative rule field by field.
    EXPECT_TRUE(core::Size(10, 10) == core::Size(10, 10.000000000000002));
    EXPECT_TRUE(core::Rect(0, 0, 10, 10) == core::Rect(0, 0, 10, 10.000000000000002));
    EXPECT_FALSE(core::Rect(0, 0, 10, 10) == core::Rect(1e-300, 0, 10, 10));
}

TEST(PublicGeometry, MirroredFieldsStayInSync)
{
    core::Point p(1, 2);
    p.x = 7;
    core::Point o = p.offset(1, 0);
    EXPECT_EQ(o.x, 8);
    EXPECT_EQ(o.y, 2);
    // A write to the public field x reaches the implementation object read through __accessImpl.
    EXPECT_EQ(nuv::core::__accessImpl(p)->x, 7);

    core::Point copy(p);
    // A copy has its own implementation, so editing it leaves p at 7.
    copy.x = 100;
    copy += core::Point(1, 1);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(copy.x, 101);

    core::Point target(0, 0);
    plugin::Point* before = nuv::core::__accessImpl(target);
    target = p;
    // Assignment copies values into the target's existing implementation instead of swapping
    // pointers, so pointers taken earlier stay valid.
    EXPECT_EQ(nuv::core::__accessImpl(target), before);
    EXPECT_NE(nuv::core::__accessImpl(target), nuv::core::__accessImpl(p));
    EXPECT_EQ(target.x, 7);

    core::Point origin(1, 1);
    core::Size size(2, 2);
    origin.x = 5;
    size.height = 9;
    core::Rect r(origin, size);
    EXPECT_EQ(r.origin.x, 5);
    EXPECT_EQ(r.size.height, 9);

    core::Rect other(0, 0, 1, 1);
    plugin::Rect* rectImpl = nuv::core::__accessImpl(other);
    plugin::Point* originImpl = nuv::core::__accessImpl(other.origin);
    other = r;
    EXPECT_EQ(nuv::core::__accessImpl(other), rectImpl);
    // For a Rect, both the rect implementation and its origin's implementation survive assignment.
    EXPECT_EQ(nuv::core::__accessImpl(other.origin), originImpl);
    EXPECT_EQ(other.origin.x, 5);
    EXPECT_EQ(other.size.height, 9);

    r.origin.x = 0;
    r.size.width = 10;
    r.size.height = 10;
    r.origin.y = 0;
    // Field edits made one at a time on nested members are all seen by containsPoint, and the edge
    // point (10, 10) counts as inside.
    EXPECT_TRUE(r.containsPoint(core::Point(10, 10)));
    core::Point br = r.bottomRight();
    EXPECT_EQ(br.x, 10);
    r.offset(1, 2);
    EXPECT_EQ(r.origin.y, 2);
    EXPECT_EQ(r.inset(1, 1).size.width, 8);
    EXPECT_EQ(r.size.width, 10);
}

TEST(PublicGeometry, InsidePolygonAndSize)
{
    core::Point p(1, 1);
    EXPECT_FALSE(p.insidePolygon({}));
    std::vector<core::Point> square{core::Point(0, 0), core::Point(4, 0), core::Point(4, 4), core::Point(0, 4)};
    EXPECT_TRUE(p.insidePolygon(square));
    square[2].x = 0.5;  // public field changed after construction
    square[1].x = 0.5;
    // With vertices 1 and 2 moved to x = 0.5, the square narrows to 0 ≤ x ≤ 0.5 and no longer
    // holds (1, 1); the edit is seen without rebuilding the vector.
    EXPECT_FALSE(p.insidePolygon(square));

    core::Size s(1, 1);
    EXPECT_NEAR(s.diagonalAngle().asRadians(), -kPi / 4, 1e-15);
    s.width = 3;
    s.height = 4;
    EXPECT_EQ(s.diagonalLength(), 5);
    EXPECT_EQ((s + core::Size(1, 1)).width, 4);
}

TEST(PublicGeometry, MatrixInvertKeepsOutputOnFailure)
{
    core::TransformMatrix bad(1e-4, 0, 0, 1e-3, 0, 0);
    core::TransformMatrix out(9, 8, 7, 6, 5, 4);
    // The core invert leaves the output as it was when the matrix is degenerate, and writes it
    // only on success.
    EXPECT_FALSE(bad.invert(out));
    EXPECT_EQ(out.a, 9);
    EXPECT_EQ(out.ty, 4);
    core::TransformMatrix good(2, 0, 0, 2, 4, 6);
    EXPECT_TRUE(good.invert(out));
    EXPECT_EQ(out.a, 0.5);
    EXPECT_EQ(out.tx, -2);

    core::TransformMatrix m;
    m.ty = 3;  // field edits reach the next operation
    EXPECT_FALSE(m.isIdentity());
    m.setIdentity();
    EXPECT_TRUE(m.isIdentity());
    m.setRotate(core::Angle(90, core::Angle::Degrees));
    // A 90° rotation snaps to a = 0 and c = −1, and the following concatTranslate(1, 1) yields ty
    // = −1.
    EXPECT_EQ(m.a, 0.0);
    EXPECT_EQ(m.c, -1.0);
    m.concatTranslate(1, 1);
    EXPECT_EQ(m.ty, -1);
    EXPECT_TRUE(m == core::TransformMatrix(m));
    // A difference of 1e-15 in ty alone makes the matrices unequal.
    EXPECT_FALSE(m == core::TransformMatrix(0, 1, -1, 0, 1, -1 + 1e-15));
}
