/*
 * ArtboardPoint keeps public x and y beside an owned implementation point, and the public fields
 * hold the current value. _push copies x and y into the implementation before any call reads it,
 * and _pull copies them back after construction or an in-place change. Const members push too,
 * because the pointer is const but the point it owns is not. Results come back as new points
 * through __accessCtor. Angle and TransformMatrix arguments are reached through their own
 * __accessImpl.
 */
#include "framework/core/geometry/ArtboardPoint.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"

namespace nuv {
namespace core {

// Pushes before handing out the pointer so that it reflects the current x and y; later edits of x
// or y reach it only at the next push.
nuv::plugin::ArtboardPoint* __accessImpl(ArtboardPoint const& point)
{
    point._push();
    return point._impl;
}

ArtboardPoint __accessCtor(nuv::plugin::ArtboardPoint const& point) { return ArtboardPoint(point); }

// x and y start at 0 and are then pulled, so they take whatever the implementation's constructor
// set.
ArtboardPoint::ArtboardPoint() : x(0.0), y(0.0), _impl(new nuv::plugin::ArtboardPoint()) { _pull(); }

ArtboardPoint::ArtboardPoint(double x_, double y_) : x(0.0), y(0.0), _impl(new nuv::plugin::ArtboardPoint(x_, y_))
{
    _pull();
}

// Builds from other's public x and y rather than its implementation, so direct edits of other that
// were never pushed still carry over.
ArtboardPoint::ArtboardPoint(ArtboardPoint const& other)
    : x(0.0), y(0.0), _impl(new nuv::plugin::ArtboardPoint(other.x, other.y))
{
    _pull();
}

// Copies the given implementation point and then pulls its coordinates.
ArtboardPoint::ArtboardPoint(nuv::plugin::ArtboardPoint const& point)
    : x(0.0), y(0.0), _impl(new nuv::plugin::ArtboardPoint(point))
{
    _pull();
}

ArtboardPoint::~ArtboardPoint()
{
    delete _impl;
    _impl = nullptr;
}

// Const because it writes only through the owned pointer.
void ArtboardPoint::_push() const
{
    _impl->x = x;
    _impl->y = y;
}

void ArtboardPoint::_pull()
{
    x = _impl->x;
    y = _impl->y;
}

bool ArtboardPoint::closeTo(ArtboardPoint const& other, double tol) const
{
    // Both sides are pushed, since either may have had x or y edited directly.
    _push();
    other._push();
    return _impl->closeTo(*other._impl, tol);
}

double ArtboardPoint::dotProduct(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return _impl->dotProduct(*other._impl);
}

ArtboardPoint ArtboardPoint::offset(double dx, double dy) const
{
    _push();
    // The implementation's result is wrapped in a new public point.
    return __accessCtor(_impl->offset(dx, dy));
}

ArtboardPoint ArtboardPoint::rotate(ArtboardPoint const& center, Angle const& angle) const
{
    _push();
    center._push();
    // The angle's geo implementation is passed with the pushed center.
    return __accessCtor(_impl->rotate(*center._impl, *__accessImpl(angle)));
}

ArtboardPoint ArtboardPoint::move(double length, Angle const& angle) const
{
    _push();
    return __accessCtor(_impl->move(length, *__accessImpl(angle)));
}

ArtboardPoint ArtboardPoint::transform(TransformMatrix const& m) const
{
    _push();
    // The matrix is reached through its __accessImpl.
    return __accessCtor(_impl->transform(*__accessImpl(m)));
}

// Each corner comes through __accessImpl, which pushes that point, and is then copied into the
// vector; the count is cast to unsigned int.
bool ArtboardPoint::insidePolygon(std::vector<ArtboardPoint> const& points) const
{
    _push();
    std::vector<nuv::plugin::ArtboardPoint> corners;
    corners.reserve(points.size());
    for (ArtboardPoint const& p : points)
        corners.push_back(*__accessImpl(p));
    return _impl->insidePolygon(corners.data(), (unsigned int)corners.size());
}

ArtboardPoint& ArtboardPoint::operator=(ArtboardPoint const& other)
{
    // Copies only x and y; the implementation goes stale until the next push, which every reader
    // performs first.
    if (this != &other) {
        x = other.x;
        y = other.y;
    }
    return *this;
}

// Static, so there is nothing to push; the result is wrapped.
ArtboardPoint ArtboardPoint::LengthAngle(double length, Angle const& angle)
{
    return __accessCtor(nuv::plugin::ArtboardPoint::LengthAngle(length, *__accessImpl(angle)));
}

// Returns an Angle wrapped from the implementation's ^ result.
Angle ArtboardPoint::operator^(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return __accessCtor(*_impl ^ *other._impl);
}

// Returns the implementation's | result as a plain number.
double ArtboardPoint::operator|(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl | *other._impl;
}

bool ArtboardPoint::operator==(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl == *other._impl;
}

bool ArtboardPoint::operator!=(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl != *other._impl;
}

bool ArtboardPoint::operator<(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl < *other._impl;
}

bool ArtboardPoint::operator<=(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl <= *other._impl;
}

bool ArtboardPoint::operator>(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl > *other._impl;
}

bool ArtboardPoint::operator>=(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return *_impl >= *other._impl;
}

// Arithmetic operators build new points; this point changes only through the push.
ArtboardPoint ArtboardPoint::operator+(double s) const
{
    _push();
    return __accessCtor(*_impl + s);
}

ArtboardPoint ArtboardPoint::operator-(double s) const
{
    _push();
    return __accessCtor(*_impl - s);
}

ArtboardPoint ArtboardPoint::operator*(double s) const
{
    _push();
    return __accessCtor(*_impl * s);
}

ArtboardPoint ArtboardPoint::operator/(double s) const
{
    _push();
    return __accessCtor(*_impl / s);
}

ArtboardPoint ArtboardPoint::operator+(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return __accessCtor(*_impl + *other._impl);
}

ArtboardPoint ArtboardPoint::operator-(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return __accessCtor(*_impl - *other._impl);
}

ArtboardPoint ArtboardPoint::operator*(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return __accessCtor(*_impl * *other._impl);
}

ArtboardPoint ArtboardPoint::operator/(ArtboardPoint const& other) const
{
    _push();
    other._push();
    return __accessCtor(*_impl / *other._impl);
}

ArtboardPoint& ArtboardPoint::operator+=(double s)
{
    // Push, change the implementation, then pull. Without the pull, x and y would keep the old
    // values, and the next push would overwrite the result.
    _push();
    *_impl += s;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator-=(double s)
{
    _push();
    *_impl -= s;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator*=(double s)
{
    _push();
    *_impl *= s;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator/=(double s)
{
    _push();
    *_impl /= s;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator+=(ArtboardPoint const& other)
{
    // Same order with other pushed as well; other itself is only read.
    _push();
    other._push();
    *_impl += *other._impl;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator-=(ArtboardPoint const& other)
{
    _push();
    other._push();
    *_impl -= *other._impl;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator*=(ArtboardPoint const& other)
{
    _push();
    other._push();
    *_impl *= *other._impl;
    _pull();
    return *this;
}

ArtboardPoint& ArtboardPoint::operator/=(ArtboardPoint const& other)
{
    _push();
    other._push();
    *_impl /= *other._impl;
    _pull();
    return *this;
}

}  // namespace core
}  // namespace nuv
