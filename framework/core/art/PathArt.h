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

private:
    PathArt(PathArt const&);
    PathArt& operator=(PathArt const&);

    nuv::plugin::PathArt* _impl() const;

    Art* _art;
};

PathArt::SegPointSelectionState operator|(PathArt::SegPointSelectionState a, PathArt::SegPointSelectionState b);
PathArt::SegPointSelectionState& operator|=(PathArt::SegPointSelectionState& a, PathArt::SegPointSelectionState b);

}  // namespace core
}  // namespace nuv
