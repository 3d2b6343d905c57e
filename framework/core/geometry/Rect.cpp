/*
 * Implements the public rectangle with the same mirroring scheme as the point. origin and size are
 * pushed into the owned implementation before each call, and in-place operations pull the result
 * back. Arithmetic, inset and the anchor getters return new public objects, while offset and
 * resize change this rectangle. Unlike the artboard rectangle, assignment copies through the
 * implementation.
 */
#include "framework/core/geometry/Rect.h"

#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"

namespace nuv {
namespace core {

nuv::plugin::Rect* __accessImpl(Rect const& rect)
{
    rect._push();
    return rect._impl;
}

Rect __accessCtor(nuv::plugin::Rect const& rect) { return Rect(rect); }

Rect::Rect() : _impl(new nuv::plugin::Rect()) { _pull(); }

// Each constructor ends in _pull, so origin and size show the implementation's view of the inputs.
Rect::Rect(double x, double y, double width, double height) : _impl(new nuv::plugin::Rect(x, y, width, height))
{
    _pull();
}

Rect::Rect(Point const& origin_, Size const& size_)
    : _impl(new nuv::plugin::Rect(origin_.x, origin_.y, size_.width, size_.height))
{
    _pull();
}

// Built from other's public fields, never other._impl, so edits not yet pushed are still copied.
Rect::Rect(Rect const& other)
    : _impl(new nuv::plugin::Rect(other.origin.x, other.origin.y, other.size.width, other.size.height))
{
    _pull();
}

Rect::Rect(nuv::plugin::Rect const& rect) : _impl(new nuv::plugin::Rect(rect)) { _pull(); }

Rect::~Rect()
{
    delete _impl;
    _impl = nullptr;
}

void Rect::_push() const
{
    _impl->origin.x = origin.x;
    _impl->origin.y = origin.y;
    _impl->size.width = size.width;
    _impl->size.height = size.height;
}

void Rect::_pull()
{
    origin.x = _impl->origin.x;
    origin.y = _impl->origin.y;
    size.width = _impl->size.width;
    size.height = _impl->size.height;
}

// Pushes other first so its implementation holds its current fields. It then copies that
// implementation whole and pulls, keeping both halves of this rectangle in step.
Rect& Rect::operator=(Rect const& other)
{
    if (this != &other) {
        other._push();
        *_impl = *other._impl;
        _pull();
    }
    return *this;
}

// origin uses Point's relative comparison, and size uses Size's own operator.
bool Rect::operator==(Rect const& other) const { return origin == other.origin && size == other.size; }
bool Rect::operator!=(Rect const& other) const { return !operator==(other); }

Rect Rect::operator+(Rect const& other) const
{
    _push();
    other._push();
    return Rect(nuv::plugin::Rect(*_impl + *other._impl));
}

Rect Rect::operator-(Rect const& other) const
{
    _push();
    other._push();
    return Rect(nuv::plugin::Rect(*_impl - *other._impl));
}

// Pushes both sides, combines them in the implementation, then pulls so the fields carry the
// result.
Rect& Rect::operator+=(Rect const& other)
{
    _push();
    other._push();
    *_impl += *other._impl;
    _pull();
    return *this;
}

Rect& Rect::operator-=(Rect const& other)
{
    _push();
    other._push();
    *_impl -= *other._impl;
    _pull();
    return *this;
}

// Without the pull, the next push would copy the old fields over the change and lose it.
void Rect::offset(double dx, double dy)
{
    _push();
    _impl->offset(dx, dy);
    _pull();
}

void Rect::resize(double width, double height)
{
    _push();
    _impl->resize(width, height);
    _pull();
}

Rect Rect::inset(double dx, double dy) const
{
    _push();
    return Rect(nuv::plugin::Rect(_impl->inset(dx, dy)));
}

// Each anchor getter pushes, takes the implementation's point and wraps it through the Point
// bridge.
Point Rect::topLeft() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->topLeft()));
}

Point Rect::topCenter() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->topCenter()));
}

Point Rect::topRight() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->topRight()));
}

Point Rect::midLeft() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->midLeft()));
}

Point Rect::midCenter() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->midCenter()));
}

Point Rect::midRight() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->midRight()));
}

Point Rect::bottomLeft() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->bottomLeft()));
}

Point Rect::bottomCenter() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->bottomCenter()));
}

Point Rect::bottomRight() const
{
    _push();
    return __accessCtor(nuv::plugin::Point(_impl->bottomRight()));
}

double Rect::area() const
{
    _push();
    return _impl->area();
}

double Rect::perimeter() const
{
    _push();
    return _impl->perimeter();
}

// __accessImpl pushes p's fields, so an edited p is tested at its current position.
bool Rect::containsPoint(Point const& p) const
{
    _push();
    return _impl->containsPoint(*__accessImpl(p));
}

// r is pushed too, because the implementation reads r's implementation directly.
bool Rect::overlaps(Rect const& r) const
{
    _push();
    r._push();
    return _impl->overlaps(*r._impl);
}

}  // namespace core
}  // namespace nuv
