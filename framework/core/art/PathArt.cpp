/*
 * Passes the public path facet through to the implementation's path object, converting points,
 * styles, selection states and result codes along the way. Every method first looks up the
 * implementation through _impl and returns its empty value when the art is not live. Reads of seg
 * points hand the implementation an array pre-filled with sentinel entries and keep only the
 * entries before the first untouched one, so the length of the result follows what the
 * implementation wrote. Hits, curves and trimmed pieces come back as new public objects, and the
 * implementation's own objects are deleted once they have been copied.
 */
#include "framework/core/art/PathArt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginPathArt.h"
#include "framework/Sources/geometry/nuvpluginBezier.h"
#include "framework/Sources/geometry/nuvpluginPathSegPoint.h"
#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/HitData.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/vocabulary/PathStyleConversions.h"
#include "platform/sdk/AIPathSuite.h"

namespace nuv {
namespace core {

namespace {

typedef nuv::plugin::PathSegPoint ImplSegPoint;

// The largest double; it marks array entries the implementation has not written.
const double kSentinel = std::numeric_limits<double>::max();

nuv::plugin::ArtboardPoint implPoint(ArtboardPoint const& p) { return nuv::plugin::ArtboardPoint(p.x, p.y); }

ImplSegPoint implSegPoint(ArtboardSegPoint const& s)
{
    return ImplSegPoint(implPoint(s.p), implPoint(s.in), implPoint(s.out), s.corner);
}

std::vector<ImplSegPoint> implSegPoints(std::vector<ArtboardSegPoint> const& points)
{
    std::vector<ImplSegPoint> out;
    for (ArtboardSegPoint const& s : points)
        out.push_back(implSegPoint(s));
    return out;
}

bool isSentinel(nuv::plugin::ArtboardPoint const& p)
{
    // The tolerance is relative, scaled by the larger coordinate, so at the sentinel's magnitude
    // it absorbs small rounding in either coordinate.
    double tol = 2.220446049250313e-15 * std::max(std::fabs(p.x), std::fabs(p.y));
    return std::fabs(p.x - kSentinel) <= tol && std::fabs(p.y - kSentinel) <= tol;
}

// Entries the implementation left untouched still hold the sentinel in all three points.
std::vector<ImplSegPoint> sentinels(int count)
{
    nuv::plugin::ArtboardPoint s(kSentinel, kSentinel);
    // A negative count gives an empty array instead of being cast to a huge size_t.
    return std::vector<ImplSegPoint>((size_t)std::max(0, count), ImplSegPoint(s, s, s, false));
}

std::vector<ArtboardSegPoint> upToSentinel(std::vector<ImplSegPoint> const& filled)
{
    std::vector<ArtboardSegPoint> out;
    for (ImplSegPoint const& s : filled) {
        // Stops at the first entry left untouched in all three points. Example: five entries
        // requested and three written give three results.
        if (isSentinel(s.p) && isSentinel(s.in) && isSentinel(s.out))
            break;
        out.push_back(ArtboardSegPoint(s));
    }
    return out;
}

// Public states and the host's: 0 - 0, 2 - 2, 4 - 3, 6 - 4, 7 - 1.
bool toHostState(PathArt::SegPointSelectionState s, short& host)
{
    // Returns false, leaving host untouched, for SegPointAnchorSelected and for any other value
    // without a host counterpart.
    switch (s) {
    case PathArt::SegPointNotSelected: host = kSegmentNotSelected; return true;
    case PathArt::SegPointInSelected: host = kSegmentInSelected; return true;
    case PathArt::SegPointOutSelected: host = kSegmentOutSelected; return true;
    case PathArt::SegPointInOutSelected: host = kSegmentInAndOutSelected; return true;
    case PathArt::SegPointFullySelected: host = kSegmentPointSelected; return true;
    default: return false;
    }
}

PathArt::SegPointSelectionState fromHostState(short host)
{
    // Any host value not listed reads as not selected.
    switch (host) {
    case kSegmentPointSelected: return PathArt::SegPointFullySelected;
    case kSegmentInSelected: return PathArt::SegPointInSelected;
    case kSegmentOutSelected: return PathArt::SegPointOutSelected;
    case kSegmentInAndOutSelected: return PathArt::SegPointInOutSelected;
    default: return PathArt::SegPointNotSelected;
    }
}

}  // namespace

// Example: SegPointInSelected | SegPointOutSelected gives 6, which is SegPointInOutSelected.
PathArt::SegPointSelectionState operator|(PathArt::SegPointSelectionState a, PathArt::SegPointSelectionState b)
{
    return (PathArt::SegPointSelectionState)((int)a | (int)b);
}

PathArt::SegPointSelectionState& operator|=(PathArt::SegPointSelectionState& a, PathArt::SegPointSelectionState b)
{
    return a = a | b;
}

PathArt::TrimDirectionType operator|(PathArt::TrimDirectionType a, PathArt::TrimDirectionType b)
{
    return (PathArt::TrimDirectionType)((int)a | (int)b);
}

PathArt::TrimDirectionType& operator|=(PathArt::TrimDirectionType& a, PathArt::TrimDirectionType b)
{
    return a = a | b;
}

PathArt::PathArt(Art* art) : _art(art) {}

PathArt::~PathArt() {}

nuv::plugin::PathArt* PathArt::_impl() const
{
    // Null when the art has no live implementation; each method below turns that null into its
    // empty value.
    nuv::plugin::Art* impl = __accessLive(_art);
    return impl ? impl->path() : nullptr;
}

short PathArt::segPointCount() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->segPointCount() : 0;
}

short PathArt::segCount() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->segCount() : 0;
}

void PathArt::setSegPointCount(short n)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->setSegPointCount(n);
}

void PathArt::setSegCount(short k)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->setSegCount(k);
}

bool PathArt::closed() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->closed() : false;
}

void PathArt::setClosed(bool c)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->setClosed(c);
}

bool PathArt::isGuide() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->isGuide() : false;
}

void PathArt::reverseSegs()
{
    if (nuv::plugin::PathArt* p = _impl())
        p->reverseSegs();
}

PathStyle PathArt::style() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? __intPathStyleToPubPathStyle(p->style()) : PathStyle();
}

void PathArt::setStyle(PathStyle const& style)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->setStyle(__pubPathStyleToIntPathStyle(style));
}

PathArt::WindingOrderType PathArt::windingOrder() const
{
    nuv::plugin::PathArt* p = _impl();
    // The implementation's value is cast straight across; an empty facet gives
    // UnknownWindingOrder.
    return p ? (WindingOrderType)p->windingOrder() : UnknownWindingOrder;
}

void PathArt::setWindingOrder(WindingOrderType order)
{
    // Only the two real orders reach the implementation; UnknownWindingOrder or any other value is
    // ignored.
    if (order != CounterClockwiseWindingOrder && order != ClockwiseWindingOrder)
        return;
    if (nuv::plugin::PathArt* p = _impl())
        p->setWindingOrder((nuv::plugin::PathArt::WindingOrderType)order);
}

bool PathArt::setSegPointSelected(short i, SegPointSelectionState state)
{
    nuv::plugin::PathArt* p = _impl();
    short host = 0;
    // A state without a host value returns false before anything changes.
    if (!p || !toHostState(state, host))
        return false;
    p->setSegPointSelected(i, host);
    return true;
}

PathArt::SegPointSelectionState PathArt::segPointSelected(short i) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? fromHostState(p->segPointSelected(i)) : SegPointNotSelected;
}

bool PathArt::segSelected(short seg) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->segSelected(seg) : false;
}

bool PathArt::allSegPointsSelected() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->allSegPointsSelected() : false;
}

std::vector<ArtboardSegPoint> PathArt::segPoints(short start, short count) const
{
    nuv::plugin::PathArt* p = _impl();
    // A count of 0 or less makes no call to the implementation.
    if (!p || count <= 0)
        return std::vector<ArtboardSegPoint>();
    std::vector<ImplSegPoint> filled = sentinels(count);
    p->segPoints(start, count, filled.data());
    return upToSentinel(filled);
}

std::vector<ArtboardSegPoint> PathArt::segs(short seg, short count) const
{
    nuv::plugin::PathArt* p = _impl();
    if (!p)
        return std::vector<ArtboardSegPoint>();
    // The implementation reads at least one segment, so the array holds at least two entries.
    std::vector<ImplSegPoint> filled = sentinels(std::max((int)count, 1) + 1);
    // Example: a count of 3 makes four entries; a count of 0 or less makes two.
    p->segs(seg, count, filled.data());
    return upToSentinel(filled);
}

std::vector<ArtboardSegPoint> PathArt::phantomSegPoints() const { return phantomSeg(); }

std::vector<ArtboardSegPoint> PathArt::phantomSeg() const
{
    nuv::plugin::PathArt* p = _impl();
    if (!p)
        return std::vector<ArtboardSegPoint>();
    std::vector<ImplSegPoint> filled = sentinels(2);
    // The closing segment has two seg points, so two entries are enough.
    p->phantomSeg(filled.data());
    return upToSentinel(filled);
}

void PathArt::endPoints(ArtboardPoint& first, ArtboardPoint& last) const
{
    nuv::plugin::PathArt* p = _impl();
    if (!p)
        return;
    // The caller's points seed the implementation's points and are copied back afterwards; with no
    // implementation they stay as they were.
    nuv::plugin::ArtboardPoint a(first.x, first.y), b(last.x, last.y);
    p->endPoints(a, b);
    first = ArtboardPoint(a.x, a.y);
    last = ArtboardPoint(b.x, b.y);
}

short PathArt::segPointClosestToPoint(ArtboardPoint const& point) const
{
    nuv::plugin::PathArt* p = _impl();
    // -1 marks an empty facet.
    return p ? p->segPointClosestToPoint(implPoint(point)) : (short)-1;
}

Bezier* PathArt::bezier(short seg) const
{
    nuv::plugin::PathArt* p = _impl();
    if (!p)
        return nullptr;
    nuv::plugin::Bezier* c = p->bezier(seg);
    if (!c)
        return nullptr;
    // The implementation's curve is copied into a public Bezier and then deleted; the caller owns
    // the copy.
    Bezier* out = new Bezier(*c);
    delete c;
    return out;
}

void PathArt::setSegPoints(short start, std::vector<ArtboardSegPoint> const& points)
{
    nuv::plugin::PathArt* p = _impl();
    if (!p || points.empty())
        return;
    std::vector<ImplSegPoint> impl = implSegPoints(points);
    // The count is the number of points given, cast to short.
    p->setSegPoints(start, (short)impl.size(), impl.data());
}

void PathArt::setSegs(short start, std::vector<ArtboardSegPoint> const& points)
{
    nuv::plugin::PathArt* p = _impl();
    if (!p || points.empty())
        return;
    std::vector<ImplSegPoint> impl = implSegPoints(points);
    short size = (short)impl.size();
    // A closed path whose segment count equals the number of points gets one segment per point,
    // with the last one closing back to point 0; otherwise n points bound n - 1 segments. Example:
    // 4 points on a closed 4-segment path give k 4, and on an open path they give k 3.
    short k = (p->closed() && p->segCount() == size) ? size : (short)(size - 1);
    p->setSegs(start, k, impl.data());
}

void PathArt::insertSegPoints(short after, std::vector<ArtboardSegPoint> const& points)
{
    nuv::plugin::PathArt* p = _impl();
    if (!p || points.empty())
        return;
    std::vector<ImplSegPoint> impl = implSegPoints(points);
    p->insertSegPoints(after, (short)impl.size(), impl.data());
}

void PathArt::insertSegs(short after, std::vector<ArtboardSegPoint> const& points)
{
    nuv::plugin::PathArt* p = _impl();
    if (!p || points.empty())
        return;
    std::vector<ImplSegPoint> impl = implSegPoints(points);
    // n points bound n - 1 segments; example: 3 points insert 2 segments.
    p->insertSegs(after, (short)(impl.size() - 1), impl.data());
}

void PathArt::deleteSegPoints(short start, short count)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->deleteSegPoints(start, count);
}

void PathArt::deleteSegs(short seg, short count)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->deleteSegs(seg, count);
}

void PathArt::rotateSegPoints(short shift)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->rotateSegPoints(shift);
}

void PathArt::insertSegPointAtT(short seg, double t)
{
    if (nuv::plugin::PathArt* p = _impl())
        p->insertSegPointAtT(seg, t);
}

bool PathArt::isRectangular() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->isRectangular() : false;
}

bool PathArt::isCircular() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->isCircular() : false;
}

bool PathArt::hasStraightSegs() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->hasStraightSegs() : false;
}

bool PathArt::isStraight() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->isStraight() : false;
}

bool PathArt::angle(Angle& out) const
{
    nuv::plugin::PathArt* p = _impl();
    nuv::geo::Angle a;
    if (!p || !p->angle(a))
        return false;
    out = Angle(a);
    return true;
}

bool PathArt::containsPoint(ArtboardPoint const& point) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->containsPoint(implPoint(point)) : false;
}

bool PathArt::hasLength() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->hasLength() : false;
}

double PathArt::length() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->length() : 0.0;
}

double PathArt::area() const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->area() : 0.0;
}

double PathArt::sublength(short segA, short segB) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->sublength(segA, segB) : 0.0;
}

double PathArt::sublength(short segA, double tA, short segB, double tB) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->sublength(segA, tA, segB, tB) : 0.0;
}

double PathArt::tAtLength(short seg, double length) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? p->tAtLength(seg, length) : 0.0;
}

ArtboardPoint PathArt::midPoint() const
{
    nuv::plugin::PathArt* p = _impl();
    if (!p)
        return ArtboardPoint(0, 0);
    nuv::plugin::ArtboardPoint m = p->midPoint();
    return ArtboardPoint(m.x, m.y);
}

namespace {

// Public results for the implementation's list, which goes with its hits.
std::vector<HitData*> publicHits(nuv::plugin::PathArt::HitDataList* list)
{
    std::vector<HitData*> out;
    if (!list)
        return out;
    // Each hit is copied into a new public HitData and then deleted, and the list is deleted after
    // that; a null list gives an empty result.
    for (nuv::plugin::HitData* h : *list) {
        out.push_back(new HitData(*h));
        delete h;
    }
    delete list;
    return out;
}

}  // namespace

std::vector<HitData*> PathArt::getIntersections(bool guides) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? publicHits(p->getIntersections(guides)) : std::vector<HitData*>();
}

std::vector<HitData*> PathArt::getIntersections(Art const& other, bool guides) const
{
    nuv::plugin::PathArt* p = _impl();
    return p ? publicHits(p->getIntersections(__accessImpl(other), guides)) : std::vector<HitData*>();
}

int PathArt::trim(HitData const& hit, bool remove, TrimDirectionType direction, bool guides, Art& piece)
{
    nuv::plugin::PathArt* p = _impl();
    // Returns before piece is touched, so piece keeps its old value for an empty facet.
    if (!p)
        return 40;
    // Any direction other than the three defined values is passed on as 0.
    int d = direction == ForwardTrimDirection || direction == BackwardTrimDirection ||
                    direction == BothTrimDirections
                ? (int)direction
                : 0;
    nuv::plugin::Art* made = nullptr;
    int code = p->trim(__accessImpl(hit), remove, (nuv::plugin::PathArt::TrimDirectionType)d, guides, made);
    // piece is emptied first, so it holds new art only when the implementation made some.
    piece = Art();
    if (made)
        piece = Art(made);
    // Implementation codes 11 and 12 become the public 20 and 30; any other non-zero code becomes
    // 10.
    switch (code) {
    case 0: return 0;
    case 11: return 20;
    case 12: return 30;
    default: return 10;
    }
}

int PathArt::extend(HitData const& hit, HitData const& target, bool guides)
{
    nuv::plugin::PathArt* p = _impl();
    if (!p)
        return 160;
    // Implementation codes 21 to 24 become 120 to 150; any other non-zero code becomes 110.
    switch (p->extend(__accessImpl(hit), __accessImpl(target), guides)) {
    case 0: return 0;
    case 21: return 120;
    case 22: return 130;
    case 23: return 140;
    case 24: return 150;
    default: return 110;
    }
}

}  // namespace core
}  // namespace nuv
