#pragma once
// The path facet of an implementation art: seg points, flags, selection and style through the
// host's path suites, and the framework's own rules for ranges of segments, insertion, deletion,
// rotation and shape tests. Arrays of seg points are sized and owned by the caller. Art that was
// disposed or found invalid reaches no host call: getters answer 0, false or nothing.
#include <memory>
#include <vector>

#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginCurveCrossings.h"
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"
#include "framework/geo/Angle.h"
#include "framework/utils/Vector.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPathStyle.h"

struct AIPathSuite;

namespace nuv {
namespace plugin {

class Art;
class Bezier;

class PathArt {
public:
    // Hits on this path, owned with the list by whoever receives it.
    typedef nuv::utils::Vector<HitData*> HitDataList;

    // Which crossings bound a trim: after the hit, before it, or both (every other value).
    enum TrimDirectionType : int {
        ForwardTrimDirection = 1,
        BackwardTrimDirection = 2,
        BothTrimDirections = 3,
    };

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
    bool hasLength() const;

    // Inside by the crossing count's parity, within the bounds without stroke. An edge counts
    // only when it lies strictly left of the point; a point with a NaN coordinate is outside.
    bool containsPoint(ArtboardPoint const& p) const;
    // Curve length of whole segments segA to segB - 1 (either order).
    double sublength(short segA, short segB) const;
    // Curve length from tA of segA to tB of segB.
    double sublength(short segA, double tA, short segB, double tB) const;
    // The parameter of seg at which the length from its start reaches length (bisection).
    double tAtLength(short seg, double length) const;
    ArtboardPoint midPoint() const;
    // The crossings of this path with the current document's art, as hits on this path (anchor or
    // segment) where the paths cross; where a segment lies along another over a stretch, only the
    // stretch's ends. Where this path crosses itself, a hit on each of the two segments (two on a
    // curve at its own loop). Null when the art is not a path.
    HitDataList* getIntersections(bool guides) const;
    // Those of them that also lie on other (null: on any art of the document).
    HitDataList* getIntersections(Art* other, bool guides) const;

    // Cuts away the stretch of this open path around hit up to the nearest crossings; see the
    // result codes: 0 done, 10 no hit on this path (or not a path), 11 closed, 12 no segments.
    // piece receives a new art holding the start of the path when the stretch lay inside it.
    int trim(HitData* hit, bool remove, TrimDirectionType direction, bool guides, Art*& piece);
    // Prolongs the end of this open path nearest to hit up to its crossing with target's art:
    // 0 done, 20 no hit or target on this path (or not a path), 21 no crossing (path restored),
    // 22 hit on an inner segment, 23 closed, 24 no segments.
    int extend(HitData* hit, HitData* target, bool guides);

    // Twice the signed crossings left of p, summed over the segments, halved.
    int __intCountForPoint(ArtboardPoint const& p) const;
    static int __intCountForPointWithCurve(PathSegPoint const& a, PathSegPoint const& b, ArtboardPoint const& p,
                                           int depth);
    static int __intCountForPointWithLine(PathSegPoint const& a, PathSegPoint const& b, ArtboardPoint const& p);
    // The point of seg halfway along the summed curve lengths, searched within [lo, hi].
    ArtboardPoint __midPoint(short seg, double lo, double hi) const;
    // One art met by the crossing search, read from the host once per search.
    struct __SearchArt;
    typedef std::vector<std::shared_ptr<__SearchArt>> __SearchList;
    // The paths among arts (read on first need) whose boxes meet box, in the order met.
    void __collectPaths(__SearchList const& arts, ArtboardRect const& box, bool guides,
                        std::vector<__SearchArt*>& paths) const;

private:
    PathArt& operator=(PathArt const&);

    // Every seg point as the host holds it, in one read; none when the host fails.
    std::vector<AIPathSegment> _records() const;

    // The host's path suite while the art is alive and valid, else null.
    AIPathSuite* _suite() const;
    AIArtHandle _handle() const;
    // The hit of this path at parameter s of curve, its segment seg (own: its seg points), or null
    // where the crossings leave it out.
    HitData* _crossingHit(HitData::HitRequest request, std::vector<AIPathSegment> const& own, bool closed,
                          CurveCrossings::Curve const& curve, short seg, double s) const;

    Art* _art;
    bool _ownsArt;
};

}  // namespace plugin
}  // namespace nuv
