/*
 * Builds, copies and converts path vertices between host segment records and artboard points, and
 * tells whether the stretch to the next vertex is curved.
 */
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"

namespace nuv {
namespace plugin {

PathSegPoint::PathSegPoint() : corner(false) {}

PathSegPoint::PathSegPoint(ASRealPoint const& p_, ASRealPoint const& in_, ASRealPoint const& out_, bool corner_)
    : p(p_), in(in_), out(out_), corner(corner_)
{
}

// With no handles given, both handles sit on the anchor and count as retracted.
PathSegPoint::PathSegPoint(ASRealPoint const& p_, bool corner_) : p(p_), in(p_), out(p_), corner(corner_) {}

// The fields are filled through assignment from the host record; inside a constructor that call
// reaches this class's own operator=, even when a derived class overrides it.
PathSegPoint::PathSegPoint(AIPathSegment const& s) : corner(false) { operator=(s); }

PathSegPoint::PathSegPoint(ArtboardPoint const& p_, ArtboardPoint const& in_, ArtboardPoint const& out_, bool corner_)
    : p(p_), in(in_), out(out_), corner(corner_)
{
}

PathSegPoint::PathSegPoint(ArtboardPoint const& p_, bool corner_) : p(p_), in(p_), out(p_), corner(corner_) {}

PathSegPoint::PathSegPoint(PathSegPoint const& other) : p(other.p), in(other.in), out(other.out), corner(other.corner)
{
}

PathSegPoint::~PathSegPoint() {}

PathSegPoint& PathSegPoint::operator=(PathSegPoint const& other)
{
    p = other.p;
    in = other.in;
    out = other.out;
    corner = other.corner;
    return *this;
}

PathSegPoint& PathSegPoint::operator=(AIPathSegment const& s)
{
    p = s.p;
    in = s.in;
    out = s.out;
    // The host keeps the corner flag as an integer; any nonzero value makes a corner.
    corner = s.corner != 0;
    return *this;
}

AIPathSegment PathSegPoint::toAIPathSegment() const
{
    AIPathSegment s;
    s.p = p.toAIRealPoint();
    s.in = in.toAIRealPoint();
    s.out = out.toAIRealPoint();
    s.corner = corner ? 1 : 0;
    return s;
}

bool PathSegPoint::curved(PathSegPoint const& next) const
{
    // A handle within 0.01 of its anchor counts as retracted; this point's outgoing handle is
    // checked first, and next's incoming handle only when the first is retracted.
    if (!out.closeTo(p, 0.01))
        return true;
    return !next.in.closeTo(next.p, 0.01);
}

}  // namespace plugin
}  // namespace nuv
