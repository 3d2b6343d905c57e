/*
 * Implements the artboard rectangle as an origin plus a signed size, with its edges, anchor points
 * and set operations derived from those two fields. left, top, right and bottom read the stored
 * values as they are, so with a negative width right lies to the left of left; the containment and
 * overlap tests order each axis first, while intersection and unionRects take origin and the far
 * edges as stored. Host rectangles convert by negating y and rounding through float.
 * lineIntersectionPoints rotates the four corners about the centre and hands each edge to
 * findIntersectionPointWithin.
 */
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"

#include <algorithm>
#include <cmath>

#include "framework/Sources/geometry/nuvpluginLineIntersections.h"

namespace nuv {
namespace plugin {

namespace {

// Orders one axis whose extent may be negative: start 10 with extent -4 gives low 6 and high 10,
// and extent 0 gives low and high both equal to start.
void normalised(double start, double extent, double& low, double& high)
{
    low = extent > 0 ? start : start + extent;
    high = extent < 0 ? start : start + extent;
}

}  // namespace

ArtboardRect::ArtboardRect() {}
ArtboardRect::ArtboardRect(ArtboardRect const& other) : origin(other.origin), size(other.size) {}
ArtboardRect::ArtboardRect(ASRealRect const& r) { operator=(r); }
// The size is b minus a, so a b above or to the left of a gives a negative size.
ArtboardRect::ArtboardRect(ArtboardPoint const& a, ArtboardPoint const& b) : origin(a), size(b.x - a.x, b.y - a.y) {}
ArtboardRect::ArtboardRect(ArtboardPoint const& origin_, Size const& size_) : origin(origin_), size(size_) {}
ArtboardRect::~ArtboardRect() {}

ArtboardRect ArtboardRect::XYWidthHeight(double x, double y, double width, double height)
{
    return ArtboardRect(ArtboardPoint(x, y), Size(width, height));
}

ArtboardRect ArtboardRect::LeftTopRightBottom(double left, double top, double right, double bottom)
{
    return XYWidthHeight(left, top, right - left, bottom - top);
}

ArtboardRect& ArtboardRect::operator=(ArtboardRect const& other)
{
    origin = other.origin;
    size = other.size;
    return *this;
}

ArtboardRect& ArtboardRect::operator=(ASRealRect const& r)
{
    // The host's top is the larger y; the differences are taken in the host's single precision.
    origin.x = r.left;
    origin.y = -r.top;
    float w = r.right - r.left;
    // Example: a host top of 100 and bottom of 40 give origin.y -100 and height 60.
    float h = r.top - r.bottom;
    size.width = w;
    size.height = h;
    return *this;
}

ASRealRect ArtboardRect::toAIRealRect() const
{
    // Reverses the assignment above: top and bottom are narrowed to float, then negated.
    return ASRealRect{(float)left(), -(float)top(), (float)right(), -(float)bottom()};
}

// Edges are read as stored, not ordered: origin.x 10 with width -4 gives left 10 and right 6.
double ArtboardRect::left() const { return origin.x; }
double ArtboardRect::top() const { return origin.y; }
double ArtboardRect::right() const { return origin.x + size.width; }
double ArtboardRect::bottom() const { return origin.y + size.height; }

void ArtboardRect::setLeft(double l)
{
    // Moves the left edge and keeps the right: origin.x 10 and width 20 (right 30) with setLeft(5)
    // gives width 25.
    size.width = (origin.x - l) + size.width;
    origin.x = l;
}

void ArtboardRect::setTop(double t)
{
    size.height = (origin.y - t) + size.height;
    origin.y = t;
}

// setRight and setBottom keep the origin and change only the size.
void ArtboardRect::setRight(double r) { size.width = r - origin.x; }
void ArtboardRect::setBottom(double b) { size.height = b - origin.y; }

ArtboardRect ArtboardRect::inset(double dx, double dy)
{
    // Positive dx and dy move each side in by that much, and insets over half the size turn the
    // width or height negative; this rect is left as it was.
    return XYWidthHeight(origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy);
}

ArtboardPoint ArtboardRect::topLeft() const { return ArtboardPoint(origin.x, origin.y); }
ArtboardPoint ArtboardRect::topCenter() const { return ArtboardPoint(origin.x + 0.5 * size.width, origin.y); }
ArtboardPoint ArtboardRect::topRight() const { return ArtboardPoint(origin.x + size.width, origin.y); }
ArtboardPoint ArtboardRect::midLeft() const { return ArtboardPoint(origin.x, origin.y + 0.5 * size.height); }
ArtboardPoint ArtboardRect::midCenter() const
{
    return ArtboardPoint(origin.x + 0.5 * size.width, origin.y + 0.5 * size.height);
}
ArtboardPoint ArtboardRect::midRight() const
{
    return ArtboardPoint(origin.x + size.width, origin.y + 0.5 * size.height);
}
ArtboardPoint ArtboardRect::bottomLeft() const { return ArtboardPoint(origin.x, origin.y + size.height); }
ArtboardPoint ArtboardRect::bottomCenter() const
{
    return ArtboardPoint(origin.x + 0.5 * size.width, origin.y + size.height);
}
ArtboardPoint ArtboardRect::bottomRight() const
{
    return ArtboardPoint(origin.x + size.width, origin.y + size.height);
}

ArtboardPoint ArtboardRect::pointFromPinPoint(BoundsPinPointType pin) const
{
    // Top-left and any value not listed fall to the default and give topLeft.
    switch ((int)pin) {
    case TopCenterPinPoint:
        return topCenter();
    case TopRightPinPoint:
        return topRight();
    case MidLeftPinPoint:
        return midLeft();
    case MidCenterPinPoint:
        return midCenter();
    case MidRightPinPoint:
        return midRight();
    case BottomLeftPinPoint:
        return bottomLeft();
    case BottomCenterPinPoint:
        return bottomCenter();
    case BottomRightPinPoint:
        return bottomRight();
    default:
        return topLeft();
    }
}

// Area and perimeter use magnitudes, so negative sizes give the same result as positive ones.
double ArtboardRect::area() const { return std::fabs(size.width * size.height); }
double ArtboardRect::perimeter() const { return std::fabs(2 * size.width) + std::fabs(2 * size.height); }

bool ArtboardRect::_xInside(double v) const
{
    // Both edges are inclusive and the axis is ordered first, so a negative width tests the same
    // span.
    double a = origin.x, b = origin.x + size.width;
    return std::min(a, b) <= v && v <= std::max(a, b);
}

bool ArtboardRect::_yInside(double v) const
{
    double a = origin.y, b = origin.y + size.height;
    return std::min(a, b) <= v && v <= std::max(a, b);
}

bool ArtboardRect::containsPoint(ArtboardPoint const& p) const { return _xInside(p.x) && _yInside(p.y); }

bool ArtboardRect::overlaps(ArtboardRect const& r) const
{
    double l1, r1, t1, b1, l2, r2, t2, b2;
    normalised(origin.x, size.width, l1, r1);
    normalised(origin.y, size.height, t1, b1);
    normalised(r.origin.x, r.size.width, l2, r2);
    normalised(r.origin.y, r.size.height, t2, b2);
    // Edges that only touch count as overlapping: across, [0, 10] and [10, 20] overlap.
    return !(l1 > r2 || l2 > r1 || t1 > b2 || t2 > b1);
}

ArtboardRect ArtboardRect::scale(double sx, double sy) const
{
    // The origin stays fixed, so the rect grows or shrinks away from its top-left corner.
    return XYWidthHeight(origin.x, origin.y, size.width * sx, size.height * sy);
}

void ArtboardRect::enclosingEllipse(double& width, double& height) const
{
    // Each axis is the size's magnitude times the square root of two, the diameters of the ellipse
    // centred on the rect with its proportions that passes through its four corners: a width of 10
    // gives about 14.142.
    width = std::fabs(2 * size.width) / 1.4142135623730951;
    height = std::fabs(2 * size.height) / 1.4142135623730951;
}

bool ArtboardRect::equalWithinTol(ArtboardRect const& other, double tol) const
{
    // Compares the top-left and bottom-right corners, each within tol.
    return topLeft().closeTo(other.topLeft(), tol) && bottomRight().closeTo(other.bottomRight(), tol);
}

bool ArtboardRect::enclosePoint(ArtboardPoint const& p)
{
    bool ix = _xInside(p.x);
    bool iy = _yInside(p.y);
    // setLeft and setTop keep the opposite edge, so each axis grows to the point whatever its sign.
    if (!ix) {
        // The point moves whichever edge it lies nearer: with left 0 and right 10, x = -5 is 15
        // from the right and 5 from the left, so setLeft(-5) widens the rect to [-5, 10].
        if (std::fabs(p.x - right()) > std::fabs(p.x - left()))
            setLeft(p.x);
        else
            setRight(p.x);
    }
    if (!iy) {
        if (std::fabs(p.y - bottom()) > std::fabs(p.y - top()))
            setTop(p.y);
        else
            setBottom(p.y);
    }
    // True when the rect had to grow on either axis.
    return !ix || !iy;
}

bool ArtboardRect::intersection(ArtboardRect const& other, ArtboardRect& out) const
{
    ArtboardRect result;
    bool hit = overlaps(other);
    // For rects with non-negative sizes this is the shared region: across, [0, 10] and [5, 20]
    // give [5, 10].
    if (hit)
        result = LeftTopRightBottom(std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y),
                                    std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Without an overlap, out is set to a default-made rect and false is returned.
    out = result;
    return hit;
}

ArtboardRect ArtboardRect::unionRects(ArtboardRect const& other) const
{
    // Takes the smaller origin and the larger far edge on each axis, the rect covering both.
    return LeftTopRightBottom(std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y),
                              std::max(right(), other.right()), std::max(bottom(), other.bottom()));
}

int ArtboardRect::lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint& out1,
                                         ArtboardPoint& out2) const
{
    // The unrotated case, against the rect's own edges.
    return lineIntersectionPoints(p1, p2, nuv::geo::Angle::Zero(), out1, out2);
}

int ArtboardRect::lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2,
                                         nuv::geo::Angle const& angle, ArtboardPoint& out1, ArtboardPoint& out2) const
{
    ArtboardPoint c = midCenter();
    // The corners turn about the centre, so the edges tested are those of the rect rotated by
    // angle.
    ArtboardPoint tl = topLeft().rotate(c, angle);
    ArtboardPoint tr = topRight().rotate(c, angle);
    ArtboardPoint bl = bottomLeft().rotate(c, angle);
    ArtboardPoint br = bottomRight().rotate(c, angle);
    // Edges in the order left, top, right and bottom, each a pair of corner pointers.
    ArtboardPoint const* edges[4][2] = {{&tl, &bl}, {&tl, &tr}, {&tr, &br}, {&bl, &br}};

    bool haveFirst = false;
    for (auto const& edge : edges) {
        ArtboardPoint hit;
        bool within = false;
        // A hit counts only when the helper both finds it and reports it within.
        if (!findIntersectionPointWithin(p1, p2, *edge[0], *edge[1], hit, within) || !within)
            continue;
        if (!haveFirst) {
            out1 = hit;
            haveFirst = true;
        } else if (!hit.closeTo(out1, 0.001)) {
            // A corner is reached through two edges; only a distinct point counts as the second.
            out2 = hit;
            return 2;
        }
    }
    // out2, and out1 as well when nothing is hit, are left untouched; the count is 0, 1 or 2.
    return haveFirst ? 1 : 0;
}

}  // namespace plugin
}  // namespace nuv
