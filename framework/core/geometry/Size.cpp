/*
 * Keeps public width and height fields in step with an owned nuv::geo::Size. Each operation first
 * pushes the fields into that object and lets it compute, then pulls the fields back if it
 * changed. Callers can write width and height directly at any time, because each later call copies
 * them over first. Only equality skips the owned object and compares the fields with a relative
 * tolerance.
 */
#include "framework/core/geometry/Size.h"

#include <algorithm>
#include <cmath>

namespace nuv {
namespace core {

namespace {

bool relEqual(double a, double b)
{
    // The tolerance grows with the larger magnitude: 1e10 and 1e10 + 1e-6 differ by 1e-6, which is
    // under 2.22e-5, so they match. Against 0, only an exact 0 matches.
    return std::fabs(a - b) <= 2.220446049250313e-15 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

nuv::geo::Size* __accessImpl(Size const& size)
{
    size._push();
    return size._impl;
}

Size __accessCtor(nuv::geo::Size const& size) { return Size(size); }

Size::Size() : width(0.0), height(0.0), _impl(new nuv::geo::Size()) { _pull(); }
Size::Size(double w, double h) : width(0.0), height(0.0), _impl(new nuv::geo::Size(w, h)) { _pull(); }
// Built from the other's public fields, which are current even when the other's owned object is
// not.
Size::Size(Size const& other) : width(0.0), height(0.0), _impl(new nuv::geo::Size(other.width, other.height))
{
    _pull();
}
Size::Size(nuv::geo::Size const& size) : width(0.0), height(0.0), _impl(new nuv::geo::Size(size)) { _pull(); }

Size::~Size()
{
    delete _impl;
    _impl = nullptr;
}

void Size::_push() const
{
    _impl->width = width;
    _impl->height = height;
}

void Size::_pull()
{
    width = _impl->width;
    height = _impl->height;
}

Size& Size::operator=(Size const& other)
{
    if (this != &other) {
        width = other.width;
        // Only the fields are copied; the owned object catches up on its next push.
        height = other.height;
    }
    return *this;
}

bool Size::operator==(Size const& other) const
{
    return relEqual(width, other.width) && relEqual(height, other.height);
}

bool Size::operator!=(Size const& other) const { return !operator==(other); }

Size Size::operator+(Size const& other) const
{
    _push();
    other._push();
    return Size(*_impl + *other._impl);
}

Size Size::operator-(Size const& other) const
{
    _push();
    other._push();
    return Size(*_impl - *other._impl);
}

Size& Size::operator+=(Size const& other)
{
    _push();
    other._push();
    *_impl += *other._impl;
    _pull();
    return *this;
}

Size& Size::operator-=(Size const& other)
{
    _push();
    other._push();
    *_impl -= *other._impl;
    _pull();
    return *this;
}

Angle Size::diagonalAngle() const
{
    _push();
    return __accessCtor(_impl->diagonalAngle());
}

double Size::diagonalLength() const
{
    _push();
    return _impl->diagonalLength();
}

}  // namespace core
}  // namespace nuv
