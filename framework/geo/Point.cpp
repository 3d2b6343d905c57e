/*
 * Implements Point as plain value arithmetic. The compound operators reuse the binary ones through
 * operator=, offset returns a moved copy, and insidePolygon runs an even-odd ray crossing test.
 */
#include "framework/geo/Point.h"

namespace nuv {
namespace geo {

Point::Point() : x(0.0), y(0.0) {}
Point::Point(double x_, double y_) : x(x_), y(y_) {}
Point::Point(Point const& other) : x(other.x), y(other.y) {}
Point::~Point() {}

Point& Point::operator=(Point const& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

Point Point::operator+(Point const& other) const { return Point(x + other.x, y + other.y); }
Point Point::operator-(Point const& other) const { return Point(x - other.x, y - other.y); }

Point& Point::operator+=(Point const& other)
{
    Point t = *this + other;
    return operator=(t);
}

Point& Point::operator-=(Point const& other)
{
    Point t = *this - other;
    return operator=(t);
}

Point Point::offset(double dx, double dy) const { return Point(x + dx, y + dy); }

bool Point::insidePolygon(Point const* points, unsigned int count) const
{
    if (count == 0 || points == nullptr)
        return false;
    bool inside = false;
    // j trails i and starts at the last vertex, so each pass tests the edge from points[j] to
    // points[i], and the first pass closes the polygon.
    for (unsigned int i = 0, j = count - 1; i < count; j = i++) {
        Point const& pi = points[i];
        Point const& pj = points[j];
        // An edge counts only when it straddles the horizontal through y, which also keeps pj.y -
        // pi.y nonzero; a crossing to the right of x flips inside. For the square
        // (0,0),(2,0),(2,2),(0,2) and the point (1,1), only the crossing at x 2 counts, so the
        // result is true.
        if ((pi.y > y) != (pj.y > y) && x < pi.x + (pj.x - pi.x) * (y - pi.y) / (pj.y - pi.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace geo
}  // namespace nuv
