#pragma once
// One vertex of a path in artboard coordinates: the anchor, its incoming and outgoing handles and
// whether it is a corner. A handle on its anchor is retracted.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class PathSegPoint {
public:
    PathSegPoint();
    PathSegPoint(ASRealPoint const& p, ASRealPoint const& in, ASRealPoint const& out, bool corner);
    PathSegPoint(ASRealPoint const& p, bool corner);
    PathSegPoint(AIPathSegment const& s);
    PathSegPoint(ArtboardPoint const& p, ArtboardPoint const& in, ArtboardPoint const& out, bool corner);
    PathSegPoint(ArtboardPoint const& p, bool corner);
    PathSegPoint(PathSegPoint const& other);
    virtual ~PathSegPoint();

    virtual PathSegPoint& operator=(PathSegPoint const& other);
    virtual PathSegPoint& operator=(AIPathSegment const& s);
    virtual AIPathSegment toAIPathSegment() const;
    // Whether the stretch of path from this point to next is curved: either facing handle is out.
    virtual bool curved(PathSegPoint const& next) const;

    ArtboardPoint p;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner;
};

}  // namespace plugin
}  // namespace nuv
