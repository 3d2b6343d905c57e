#pragma once
// Line geometry on artboard points.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/geo/Angle.h"

namespace nuv {
namespace plugin {

// Intersection of the unbounded lines p1-p2 and p3-p4; false (out untouched) when they are
// parallel or coincident.
bool findIntersectionPoint(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3,
                           ArtboardPoint const& p4, ArtboardPoint& out);

// As findIntersectionPoint; within tells whether the intersection lies on both segments, with slack.
bool findIntersectionPointWithin(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3,
                                 ArtboardPoint const& p4, ArtboardPoint& out, bool& within);

// The foot of the perpendicular from b onto the line through a along direction.
ArtboardPoint triangulate(ArtboardPoint const& a, ArtboardPoint const& b, nuv::geo::Angle const& direction);

// The angle at p1 between the sides towards p2 and p3, in [0, pi].
nuv::geo::Angle cosineLawGetAngle(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint const& p3);

}  // namespace plugin
}  // namespace nuv
