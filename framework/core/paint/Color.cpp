/*
 * Holds a colour's r, g, b and opacity in public fields and keeps them in step with an owned
 * implementation colour. Fields are copied into the implementation (push) before it is used or
 * handed out, and copied back (pull) after it changes them. Construction and copying always go
 * through a new implementation, so no two objects share one.
 */
#include "framework/core/paint/Color.h"

#include <algorithm>
#include <cmath>

#include "framework/Sources/paint/nuvpluginColor.h"

namespace nuv {
namespace core {

namespace {

bool relEqual(double a, double b)
{
    return std::fabs(a - b) <= 2.220446049250313e-15 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

nuv::plugin::Color* __accessImpl(Color const& color)
{
    // Callers may have set the public fields directly, so they are written into the implementation
    // before it is returned.
    color._push();
    return color._impl;
}

Color __accessCtor(nuv::plugin::Color const& color) { return Color(color); }

// The fields start at fixed defaults and are then overwritten from the implementation. The public
// fields therefore show whatever the implementation stores.
Color::Color() : r(0.0), g(0.0), b(0.0), opacity(1.0), _impl(new nuv::plugin::Color()) { _pull(); }

Color::Color(double r_, double g_, double b_, double opacity_)
    : r(0.0), g(0.0), b(0.0), opacity(1.0), _impl(new nuv::plugin::Color(r_, g_, b_, opacity_))
{
    _pull();
}

Color::Color(nuv::plugin::Color const& color)
    : r(0.0), g(0.0), b(0.0), opacity(1.0), _impl(new nuv::plugin::Color(color))
{
    _pull();
}

// Built from the source's public fields, which are the value.
Color::Color(Color const& other)
    : r(0.0), g(0.0), b(0.0), opacity(1.0), _impl(new nuv::plugin::Color(other.r, other.g, other.b, other.opacity))
{
    _pull();
}

Color::~Color()
{
    // The implementation is owned by this object alone.
    delete _impl;
    _impl = nullptr;
}

void Color::_push() const
{
    _impl->r = r;
    _impl->g = g;
    _impl->b = b;
    _impl->opacity = opacity;
}

void Color::_pull()
{
    r = _impl->r;
    g = _impl->g;
    b = _impl->b;
    opacity = _impl->opacity;
}

void Color::lighten(double f)
{
    // The implementation works on its own copy of the channels, so current field values go in
    // first and the result is read back.
    _push();
    _impl->lighten(f);
    _pull();
}

void Color::darken(double f)
{
    _push();
    _impl->darken(f);
    _pull();
}

// Only the public fields are copied. The implementation catches up on its next push.
Color& Color::operator=(Color const& other)
{
    if (this != &other) {
        r = other.r;
        g = other.g;
        b = other.b;
        opacity = other.opacity;
    }
    return *this;
}

bool Color::operator==(Color const& other) const
{
    return relEqual(r, other.r) && relEqual(g, other.g) && relEqual(b, other.b) && relEqual(opacity, other.opacity);
}

bool Color::operator!=(Color const& other) const { return !operator==(other); }

Color Color::black() { return Color(nuv::plugin::Color::black()); }
Color Color::darkGray() { return Color(nuv::plugin::Color::darkGray()); }
Color Color::gray() { return Color(nuv::plugin::Color::gray()); }
Color Color::lightGray() { return Color(nuv::plugin::Color::lightGray()); }
Color Color::white() { return Color(nuv::plugin::Color::white()); }
Color Color::magenta() { return Color(nuv::plugin::Color::magenta()); }
Color Color::purple() { return Color(nuv::plugin::Color::purple()); }
Color Color::blue() { return Color(nuv::plugin::Color::blue()); }
Color Color::cyan() { return Color(nuv::plugin::Color::cyan()); }
Color Color::green() { return Color(nuv::plugin::Color::green()); }
Color Color::yellow() { return Color(nuv::plugin::Color::yellow()); }
Color Color::orange() { return Color(nuv::plugin::Color::orange()); }
Color Color::red() { return Color(nuv::plugin::Color::red()); }

}  // namespace core
}  // namespace nuv
