#pragma once
// The path facet of a public Art: seg points, segments, flags, selection, style and shape tests.
// It points back at its art without owning it and lives as long as that art. Without an
// implementation (empty, disposed or invalid art) every operation does nothing and answers its
// empty value.
#include <vector>

#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/ArtboardSegPoint.h"
#include "framework/core/paint/PathStyle.h"

namespace nuv {
namespace plugin {
class PathArt;
}
namespace core {

class Art;
class Bezier;
class HitData;

class PathArt {
public:
    // Which parts of a seg point are selected. Anchor alone, and anchor with one handle, have no
    // host value and cannot be set.
    enum SegPointSelectionState : int {
        SegPointNotSelected = 0,
        SegPointAnchorSelected = 1,
        SegPointInSelected = 2,
        SegPointOutSelected = 4,
        SegPointInOutSelected = 6,
        SegPointFullySelected = 7,
    };

    // 0 for an empty facet; 1 when the host's signed area is 0 or more (counter-clockwise with
    // y up), 2 when it is negative.
    enum WindingOrderType : int {
        UnknownWindingOrder = 0,
        CounterClockwiseWindingOrder = 1,
        ClockwiseWindingOrder = 2,
    };

    // Which crossings bound a trim: those after the hit, those before it, or both.
    enum TrimDirectionType : int {
        ForwardTrimDirection = 1,
        BackwardTrimDirection = 2,
        BothTrimDirections = 3,
    };

    explicit PathArt(Art* art);
    ~PathArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

    short segPointCount() const;
    short segCount() const;
    void setSegPointCount(short n);
    void setSegCount(short k);
    bool closed() const;
    void setClosed(bool closed);
    bool isGuide() const;
    void reverseSegs();
    PathStyle style() const;
    void setStyle(PathStyle const& style);
    WindingOrderType windingOrder() const;
    void setWindingOrder(WindingOrderType order);

    // False, and nothing changed, for a state without a host value.
    bool setSegPointSelected(short i, SegPointSelectionState state);
    SegPointSelectionState segPointSelected(short i) const;
    bool segSelected(short seg) const;
    bool allSegPointsSelected() const;

    std::vector<ArtboardSegPoint> segPoints(short start, short count) const;
    // The seg points bounding count segments from seg; -1 is a closed path's closing segment.
    std::vector<ArtboardSegPoint> segs(short seg, short count) const;
    // The closing segment: the last seg point, then seg point 0.
    std::vector<ArtboardSegPoint> phantomSegPoints() const;
    std::vector<ArtboardSegPoint> phantomSeg() const;
    void endPoints(ArtboardPoint& first, ArtboardPoint& last) const;
    short segPointClosestToPoint(ArtboardPoint const& point) const;
    // The curve of a segment, owned by the caller; null for an empty facet.
    Bezier* bezier(short seg) const;

    void setSegPoints(short start, std::vector<ArtboardSegPoint> const& points);
    void setSegs(short start, std::vector<ArtboardSegPoint> const& points);
    // The points land right after seg point after (-1 puts them first).
    void insertSegPoints(short after, std::vector<ArtboardSegPoint> const& points);
    void insertSegs(short after, std::vector<ArtboardSegPoint> const& points);
    void deleteSegPoints(short start, short count);
    void deleteSegs(short seg, short count);
    void rotateSegPoints(short shift);
    void insertSegPointAtT(short seg, double t);

    bool isRectangular() const;
    bool isCircular() const;
    bool hasStraightSegs() const;
    bool isStraight() const;
    // The direction of a straight path; out is untouched when false.
    bool angle(Angle& out) const;

    // Inside by the crossing count's parity; an edge counts only strictly left of the point.
    bool containsPoint(ArtboardPoint const& p) const;
    bool hasLength() const;
    double length() const;
    // Signed: positive counter-clockwise (y up).
    double area() const;
    double sublength(short segA, short segB) const;
    double sublength(short segA, double tA, short segB, double tB) const;
    double tAtLength(short seg, double length) const;
    ArtboardPoint midPoint() const;
    // The crossings of this path with the current document's art, as new hits on this path owned
    // by the caller (anchor or segment hits, in the order of the path's segments). Empty for art
    // that is not a path.
    std::vector<HitData*> getIntersections(bool guides) const;
    // Only those that also lie on other (an empty other: on any art of the document).
    std::vector<HitData*> getIntersections(Art const& other, bool guides) const;

    // Cuts away the stretch of this open path that holds hit, up to the nearest crossings with
    // other art; remove false only adds seg points at those crossings. When the stretch lies
    // inside the path, piece receives a new art above it holding the path's start, else it is
    // made empty. 0 done; 10 no hit on this path, or art that is not a path; 20 closed path;
    // 30 no segments; 40 empty facet (piece untouched).
    int trim(HitData const& hit, bool remove, TrimDirectionType direction, bool guides, Art& piece);
    // Prolongs the end of this open path nearest to hit up to its crossing with target's art.
    // 0 done; 110 no hit or target, hit not on this path, or art that is not a path; 120 no
    // crossing (the path is as before); 130 hit on an inner segment; 140 closed path;
    // 150 no segments; 160 empty facet.
    int extend(HitData const& hit, HitData const& target, bool guides);

private:
    PathArt(PathArt const&);
    PathArt& operator=(PathArt const&);

    nuv::plugin::PathArt* _impl() const;

    Art* _art;
};

PathArt::TrimDirectionType operator|(PathArt::TrimDirectionType a, PathArt::TrimDirectionType b);
PathArt::TrimDirectionType& operator|=(PathArt::TrimDirectionType& a, PathArt::TrimDirectionType b);
PathArt::SegPointSelectionState operator|(PathArt::SegPointSelectionState a, PathArt::SegPointSelectionState b);
PathArt::SegPointSelectionState& operator|=(PathArt::SegPointSelectionState& a, PathArt::SegPointSelectionState b);

}  // namespace core
}  // namespace nuv
