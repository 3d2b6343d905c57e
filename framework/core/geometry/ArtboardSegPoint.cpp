/*
 * Implements the public path vertex as mirrored state over an owned implementation vertex. The
 * anchor p, the in and out handles and the corner flag are public fields. _push copies all seven
 * values into the implementation before it is consulted, and _pull copies them back after
 * construction. Comparison and the curvature test sync both vertices first.
 */
#include "framework/core/geometry/ArtboardSegPoint.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"

namespace nuv {
namespace core {

namespace {

// Builds an implementation point from x and y alone, so the source point's own implementation is
// never read.
nuv::plugin::ArtboardPoint implPoint(ArtboardPoint const& p) { return nuv::plugin::ArtboardPoint(p.x, p.y); }

}  // namespace

nuv::plugin::PathSegPoint* __accessImpl(ArtboardSegPoint const& point)
{
    point._push();
    return point._impl;
}

ArtboardSegPoint __accessCtor(nuv::plugin::PathSegPoint const& point) { return ArtboardSegPoint(point); }

// corner starts as false only to have a defined value. _pull overwrites it from the
// implementation, as in every constructor below.
ArtboardSegPoint::ArtboardSegPoint() : corner(false), _impl(new nuv::plugin::PathSegPoint()) { _pull(); }

// The copy reads other's public fields, including corner, not other._impl.
ArtboardSegPoint::ArtboardSegPoint(ArtboardSegPoint const& other)
    : corner(false),
      _impl(new nuv::plugin::PathSegPoint(implPoint(other.p), implPoint(other.in), implPoint(other.out), other.corner))
{
    _pull();
}

ArtboardSegPoint::ArtboardSegPoint(nuv::plugin::PathSegPoint const& point)
    : corner(false), _impl(new nuv::plugin::PathSegPoint(point))
{
    _pull();
}

ArtboardSegPoint::ArtboardSegPoint(ArtboardPoint const& p_, ArtboardPoint const& in_, ArtboardPoint const& out_,
                                   bool corner_)
    : corner(false), _impl(new nuv::plugin::PathSegPoint(implPoint(p_), implPoint(in_), implPoint(out_), corner_))
{
    _pull();
}

// The handles get whatever the implementation's anchor-and-corner constructor gives them. _pull
// then brings them out into in and out.
ArtboardSegPoint::ArtboardSegPoint(ArtboardPoint const& p_, bool corner_)
    : corner(false), _impl(new nuv::plugin::PathSegPoint(implPoint(p_), corner_))
{
    _pull();
}

ArtboardSegPoint::~ArtboardSegPoint()
{
    delete _impl;
    _impl = nullptr;
}

void ArtboardSegPoint::_push() const
{
    _impl->p.x = p.x;
    _impl->p.y = p.y;
    _impl->in.x = in.x;
    _impl->in.y = in.y;
    _impl->out.x = out.x;
    _impl->out.y = out.y;
    _impl->corner = corner;
}

void ArtboardSegPoint::_pull()
{
    p.x = _impl->p.x;
    p.y = _impl->p.y;
    in.x = _impl->in.x;
    in.y = _impl->in.y;
    out.x = _impl->out.x;
    out.y = _impl->out.y;
    corner = _impl->corner;
}

// Copies the fields only. _impl catches up at the next push.
ArtboardSegPoint& ArtboardSegPoint::operator=(ArtboardSegPoint const& other)
{
    if (this != &other) {
        p = other.p;
        in = other.in;
        out = other.out;
        corner = other.corner;
    }
    return *this;
}

bool ArtboardSegPoint::operator==(ArtboardSegPoint const& other) const
{
    _push();
    other._push();
    if (p != other.p || in != other.in || out != other.out)
        return false;
    return corner == other.corner;
}

bool ArtboardSegPoint::operator!=(ArtboardSegPoint const& other) const { return !operator==(other); }

// Both vertices are pushed because the implementation reads next's implementation directly.
bool ArtboardSegPoint::curved(ArtboardSegPoint const& next) const
{
    _push();
    next._push();
    return _impl->curved(*next._impl);
}

}  // namespace core
}  // namespace nuv
