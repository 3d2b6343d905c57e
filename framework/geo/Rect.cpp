/*
 * Implements Rect as an origin plus a size that may be negative. Edge and corner points come
 * straight from origin plus fractions of size. Containment and overlap first order each axis's two
 * edges, so a negative extent behaves like a positive one. Arithmetic adds or subtracts origins
 * and sizes field by field.
 */
#include "framework/geo/Rect.h"

#include <algorithm>
#include <cmath>

namespace nuv {
namespace geo {

namespace {

// Edges of one axis in increasing order, whatever the sign of the extent.
void normalised(double start, double extent, double& low, double& high)
{
    // With start 10 and extent -4, low is 6 and high is 10; a zero extent gives low and high both
    // equal to start.
    low = extent > 0 ? start : start + extent;
    high = extent < 0 ? start : start + extent;
}

}  // namespace

Rect::Rect() {}
Rect::Rect(double x, double y, double width, double height) : origin(x, y), size(width, height) {}
Rect::Rect(Point const& origin_, Size const& size_) : origin(origin_), size(size_) {}
Rect::Rect(Rect const& other) : origin(other.origin), size(other.size) {}
Rect::~Rect() {}

Rect& Rect::operator=(Rect const& other)
{
    origin = other.origin;
    size = other.size;
    return *this;
}

Rect Rect::operator+(Rect const& r) const
{
    // This is a field-wise sum of both origins and both sizes, not a union of the two areas.
    return Rect(origin.x + r.origin.x, origin.y + r.origin.y, size.width + r.size.width, size.height + r.size.height);
}

Rect Rect::operator-(Rect const& r) const
{
    return Rect(origin.x - r.origin.x, origin.y - r.origin.y, size.width - r.size.width, size.height - r.size.height);
}

Rect& Rect::operator+=(Rect const& r)
{
    Rect t = *this + r;
    return operator=(t);
}

Rect& Rect::operator-=(Rect const& r)
{
    Rect t = *this - r;
    return operator=(t);
}

void Rect::offset(double dx, double dy)
{
    origin.x += dx;
    origin.y += dy;
}

void Rect::resize(double width, double height)
{
    size.width = width;
    size.height = height;
}

Rect Rect::inset(double dx, double dy)
{
    // Each edge moves inward by dx or dy, so Rect(0,0,10,4).inset(1,1) is (1,1,8,2). An inset
    // beyond half the size leaves a negative size, and this Rect itself is unchanged.
    return Rect(origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy);
}

// The named points use origin and size unordered, so with a negative width topLeft lies on the
// geometric right edge.
Point Rect::topLeft() const { return Point(origin.x, origin.y); }
Point Rect::topCenter() const { return Point(origin.x + 0.5 * size.width, origin.y); }
Point Rect::topRight() const { return Point(origin.x + size.width, origin.y); }
Point Rect::midLeft() const { return Point(origin.x, origin.y + 0.5 * size.height); }
Point Rect::midCenter() const { return Point(origin.x + 0.5 * size.width, origin.y + 0.5 * size.height); }
Point Rect::midRight() const { return Point(origin.x + size.width, origin.y + 0.5 * size.height); }
Point Rect::bottomLeft() const { return Point(origin.x, origin.y + size.height); }
Point Rect::bottomCenter() const { return Point(origin.x + 0.5 * size.width, origin.y + size.height); }
Point Rect::bottomRight() const { return Point(origin.x + size.width, origin.y + size.height); }

// fabs keeps area and perimeter positive whatever the signs of width and height.
double Rect::area() const { return std::fabs(size.width * size.height); }
double Rect::perimeter() const { return std::fabs(2 * size.width) + std::fabs(2 * size.height); }

bool Rect::_xInside(double v) const
{
    double a = origin.x, b = origin.x + size.width;
    // Both edges are inclusive and ordered by min and max, so a negative width is accepted.
    return std::min(a, b) <= v && v <= std::max(a, b);
}

bool Rect::_yInside(double v) const
{
    double a = origin.y, b = origin.y + size.height;
    return std::min(a, b) <= v && v <= std::max(a, b);
}

bool Rect::containsPoint(Point const& p) const { return _xInside(p.x) && _yInside(p.y); }

bool Rect::overlaps(Rect const& r) const
{
    double l1, r1, t1, b1, l2, r2, t2, b2;
    normalised(origin.x, size.width, l1, r1);
    normalised(origin.y, size.height, t1, b1);
    normalised(r.origin.x, r.size.width, l2, r2);
    normalised(r.origin.y, r.size.height, t2, b2);
    // Touching edges count as overlap: for (0,0,2,2) and (2,0,2,2), l2 is 2 and not above r1 of 2,
    // so the result is true.
    if (l1 > r2 || l2 > r1 || t1 > b2 || t2 > b1)
        return false;
    return true;
}

}  // namespace geo
}  // namespace nuv
