/*
 * Intersects lines and measures angles on artboard points. findIntersectionPoint solves the two
 * unbounded lines; findIntersectionPointWithin uses it and then judges by distances whether the
 * hit lies on both segments; the other two work from the distances between points and a direction.
 */
#include "framework/Sources/geometry/nuvpluginLineIntersections.h"

#include <cmath>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

bool findIntersectionPoint(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3,
                           ArtboardPoint const& p4, ArtboardPoint& out)
{
    // The determinant of the two direction vectors is zero for parallel lines; its tolerance of
    // 1e-14 is absolute and does not grow with the coordinates.
    double den = (p1.y - p2.y) * (p3.x - p4.x) - (p1.x - p2.x) * (p3.y - p4.y);
    if (nuv::utils::equalWithinTol(den, 0.0, 1e-14))
        return false;
    // t runs from 0 at p2 to 1 at p1 and is solved so the point lands on line p3-p4; e.g. p1
    // (2,0), p2 (0,0), p3 (1,-1), p4 (1,1) gives den 4, t 0.5 and the point (1,0).
    double t = ((p4.y - p2.y) * (p3.x - p4.x) - (p4.x - p2.x) * (p3.y - p4.y)) / den;
    ArtboardPoint hit = p1 * t + p2 * (1.0 - t);
    out.x = hit.x;
    out.y = hit.y;
    return true;
}

bool findIntersectionPointWithin(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3,
                                 ArtboardPoint const& p4, ArtboardPoint& out, bool& within)
{
    within = false;
    if (!findIntersectionPoint(p1, p2, p3, p4, out))
        return false;
    // A point on a segment adds nothing to the path between its ends; one beyond an end by s adds 2s.
    double e1 = (p1 | out) + (p2 | out) - (p1 | p2);
    double e2 = (p3 | out) + (p4 | out) - (p3 | p4);
    // Each detour may reach 1.001, so a hit about half a unit past an end still counts:
    // (0,0)-(10,0) with a hit at (10.4,0) gives 10.4 + 0.4 - 10 = 0.8; the -0.001 floor absorbs
    // rounding.
    within = e1 >= -0.001 && e1 <= 1.001 && e2 >= -0.001 && e2 <= 1.001;
    return true;
}

ArtboardPoint triangulate(ArtboardPoint const& a, ArtboardPoint const& b, nuv::geo::Angle const& direction)
{
    // rel is the angle between direction and the bearing a ^ b; the distance times its cosine is
    // the projection, which turns negative past a right angle and steps back behind a.
    double rel = std::fabs((direction - (a ^ b)).asRadians());
    double d = a | b;
    nuv::geo::Angle relAngle(rel, nuv::geo::Angle::Radians);
    return a.move(d * relAngle.cos(1e-10), direction);
}

nuv::geo::Angle cosineLawGetAngle(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3)
{
    // A faces p1, so the law of cosines gives cos = (B² + C² - A²) / 2BC, with 2BC written as C *
    // (B + B).
    double A = p2 | p3;
    double B = p1 | p3;
    double C = p1 | p2;
    return nuv::geo::Angle::acos((B * B + C * C - A * A) / (C * (B + B)), 1e-10);
}

}  // namespace plugin
}  // namespace nuv
