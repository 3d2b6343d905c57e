/*
 * Implements the public point over an owned implementation point. The x and y fields are pushed
 * into the implementation before arithmetic and pulled back after in-place arithmetic. Equality
 * skips the implementation entirely and compares the fields with a tolerance scaled by the larger
 * magnitude.
 */
#include "framework/core/geometry/Point.h"

#include <algorithm>
#include <cmath>

#include "framework/Sources/geometry/nuvpluginPoint.h"

namespace nuv {
namespace core {

namespace {

// The allowed gap grows with the values. For example, 1.0 and 1.0 + 1e-15 count as equal, but 0
// and 1e-300 do not, because the bound is then about 2e-315.
bool relEqual(double a, double b)
{
    return std::fabs(a - b) <= 2.220446049250313e-15 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

nuv::plugin::Point* __accessImpl(Point const& point)
{
    point._push();
    return point._impl;
}

Point __accessCtor(nuv::plugin::Point const& point) { return Point(point); }

// x and y start at zero only to be defined. _pull then loads them from the implementation, in each
// constructor here.
Point::Point() : x(0.0), y(0.0), _impl(new nuv::plugin::Point()) { _pull(); }
Point::Point(double x_, double y_) : x(0.0), y(0.0), _impl(new nuv::plugin::Point(x_, y_)) { _pull(); }
Point::Point(Point const& other) : x(0.0), y(0.0), _impl(new nuv::plugin::Point(other.x, other.y)) { _pull(); }
Point::Point(nuv::plugin::Point const& point) : x(0.0), y(0.0), _impl(new nuv::plugin::Point(point)) { _pull(); }

Point::~Point()
{
    delete _impl;
    _impl = nullptr;
}

void Point::_push() const
{
    _impl->x = x;
    _impl->y = y;
}

void Point::_pull()
{
    x = _impl->x;
    y = _impl->y;
}

Point& Point::operator=(Point const& other)
{
    if (this != &other) {
        x = other.x;
        y = other.y;
    }
    return *this;
}

// Each axis is checked on its own, so both coordinates must be close.
bool Point::operator==(Point const& other) const { return relEqual(x, other.x) && relEqual(y, other.y); }
bool Point::operator!=(Point const& other) const { return !operator==(other); }

Point Point::operator+(Point const& other) const
{
    _push();
    other._push();
    return Point(nuv::plugin::Point(*_impl + *other._impl));
}

Point Point::operator-(Point const& other) const
{
    _push();
    other._push();
    return Point(nuv::plugin::Point(*_impl - *other._impl));
}

Point& Point::operator+=(Point const& other)
{
    _push();
    other._push();
    *_impl += *other._impl;
    _pull();
    return *this;
}

Point& Point::operator-=(Point const& other)
{
    _push();
    other._push();
    *_impl -= *other._impl;
    _pull();
    return *this;
}

Point Point::offset(double dx, double dy) const
{
    _push();
    return Point(nuv::plugin::Point(_impl->offset(dx, dy)));
}

// An empty polygon gives false without calling the implementation. Otherwise each corner is pushed
// through __accessImpl and copied into a contiguous array for the implementation's
// pointer-and-count call.
bool Point::insidePolygon(std::vector<Point> const& corners) const
{
    if (corners.empty())
        return false;
    _push();
    std::vector<nuv::geo::Point> points(corners.size());
    for (size_t i = 0; i < corners.size(); ++i)
        points[i] = *__accessImpl(corners[i]);
    return _impl->insidePolygon(points.data(), (unsigned int)points.size());
}

}  // namespace core
}  // namespace nuv
