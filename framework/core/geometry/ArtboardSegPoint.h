/*
 * Declares the public path vertex and its bridge functions to the implementation vertex. Curve
 * code can pass an ArtboardSegPoint wherever an implementation vertex is needed.
 */
#pragma once
// The public path vertex: anchor, handles and corner flag mirrored over an owned implementation.
#include "framework/core/geometry/ArtboardPoint.h"

namespace nuv {
namespace plugin {
class PathSegPoint;
}
namespace core {

class ArtboardSegPoint;
// Pushes the public fields first, so the returned pointer matches them. The pointer stays owned by
// point.
nuv::plugin::PathSegPoint* __accessImpl(ArtboardSegPoint const& point);
ArtboardSegPoint __accessCtor(nuv::plugin::PathSegPoint const& point);

class ArtboardSegPoint {
public:
    ArtboardSegPoint();
    ArtboardSegPoint(ArtboardSegPoint const& other);
    explicit ArtboardSegPoint(nuv::plugin::PathSegPoint const& point);
    ArtboardSegPoint(ArtboardPoint const& p, ArtboardPoint const& in, ArtboardPoint const& out, bool corner);
    ArtboardSegPoint(ArtboardPoint const& p, bool corner);
    virtual ~ArtboardSegPoint();

    virtual ArtboardSegPoint& operator=(ArtboardSegPoint const& other);
    virtual bool operator==(ArtboardSegPoint const& other) const;
    virtual bool operator!=(ArtboardSegPoint const& other) const;
    virtual bool curved(ArtboardSegPoint const& next) const;

    ArtboardPoint p;
    ArtboardPoint in;
    ArtboardPoint out;
    // Mirrored like the three points: _push and _pull carry it in both directions.
    bool corner;

private:
    friend nuv::plugin::PathSegPoint* __accessImpl(ArtboardSegPoint const& point);

    void _push() const;
    void _pull();

    nuv::plugin::PathSegPoint* _impl;
};

}  // namespace core
}  // namespace nuv
