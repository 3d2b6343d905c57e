#pragma once
// The path facet of an implementation art: seg points, flags, selection and style through the
// host's path suites, and the framework's own rules for ranges of segments, insertion, deletion,
// rotation and shape tests. Arrays of seg points are sized and owned by the caller. Art that was
// disposed or found invalid reaches no host call: getters answer 0, false or nothing.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"
#include "framework/geo/Angle.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPathStyle.h"

struct AIPathSuite;

namespace nuv {
namespace plugin {

class Art;
class Bezier;

class PathArt {
public:
    // The host's area is positive for a counter-clockwise path (y up).
    enum WindingOrderType : int {
        CounterClockwiseWindingOrder = 1,
        ClockwiseWindingOrder = 2,
    };

    // Keeps the art without owning it.
    explicit PathArt(Art* art);
    // The copy works on a clone of the art.
    PathArt(PathArt const& other);
    ~PathArt();

    short segPointCount() const;
    // n on a closed path, n - 1 on an open one, 0 without seg points.
    short segCount() const;
    void setSegPointCount(short n);
    void setSegCount(short k);
    bool closed() const;
    void setClosed(bool closed);
    bool isGuide() const;
    void reverseSegs();
    // The host's style; a zeroed record when the host fails.
    AIPathStyle style() const;
    void setStyle(AIPathStyle const& style);
    // 2 when the host's area is negative, else 1.
    WindingOrderType windingOrder() const;
    void setWindingOrder(WindingOrderType order);

    // Selection in host states (0 none, 1 full, 2 in, 3 out, 4 in and out); indices are clamped.
    void setSegPointSelected(short i, short hostState);
    short segPointSelected(short i) const;
    bool segSelected(short seg) const;
    bool allSegPointsSelected() const;

    // Fills out[0..count-1] with seg points from start; entries the host does not deliver keep
    // their values.
    void segPoints(short start, short count, PathSegPoint* out) const;
    // The seg points that bound count segments from segment seg (-1 is a closed path's closing
    // segment); out holds at least count + 1 entries.
    void segs(short seg, short count, PathSegPoint* out) const;
    // The closing segment: the last seg point, then seg point 0; out holds two entries.
    void phantomSeg(PathSegPoint* out) const;
    void endPoints(ArtboardPoint& first, ArtboardPoint& last) const;
    short segPointClosestToPoint(ArtboardPoint const& point) const;
    // The curve of a segment, owned by the caller; four points at (0, 0) for an empty path.
    Bezier* bezier(short seg) const;

    void setSegPoints(short start, short count, PathSegPoint const* points);
    void setSegs(short start, short count, PathSegPoint const* points);
    // New seg points land right after seg point after (-1 puts them first).
    void insertSegPoints(short after, short count, PathSegPoint const* points);
    void insertSegs(short after, short count, PathSegPoint const* points);
    void deleteSegPoints(short start, short count);
    void deleteSegs(short seg, short count);
    // A shift of 1 makes the old seg point 1 the first.
    void rotateSegPoints(short shift);
    void insertSegPointAtT(short seg, double t);

    bool isRectangular() const;
    bool isCircular() const;
    bool hasStraightSegs() const;
    bool isStraight() const;
    // The direction of a straight path, counter-clockwise with y up; zero and false otherwise.
    bool angle(nuv::geo::Angle& out) const;

    // The host's signed area (its sign says the winding); 0 when the host fails.
    double area() const;
    // The host's outline length with flatness 0.01; 0 when the host fails.
    double length() const;

private:
    PathArt& operator=(PathArt const&);

    // The host's path suite while the art is alive and valid, else null.
    AIPathSuite* _suite() const;
    AIArtHandle _handle() const;

    Art* _art;
    bool _ownsArt;
};

}  // namespace plugin
}  // namespace nuv
