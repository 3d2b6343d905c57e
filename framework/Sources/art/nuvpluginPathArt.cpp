#include "framework/Sources/art/nuvpluginPathArt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/geometry/nuvpluginBezier.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

short clampShort(int v, int lo, int hi) { return (short)std::max(lo, std::min(v, hi)); }

std::vector<AIPathSegment> toHost(PathSegPoint const* points, short count)
{
    std::vector<AIPathSegment> records;
    for (short i = 0; i < count; ++i)
        records.push_back(points[i].toAIPathSegment());
    return records;
}

bool near(double a, double b) { return nuv::utils::equalWithinTol(a, b, 9.999999999999999e-6); }

}  // namespace

PathArt::PathArt(Art* art) : _art(art), _ownsArt(false)
{
    acquireSuite<AIPathSuite>();
    acquireSuite<AIPathStyleSuite>();
}

PathArt::PathArt(PathArt const& other) : _art(other._art ? other._art->clone() : nullptr), _ownsArt(true) {}

PathArt::~PathArt()
{
    if (_ownsArt)
        delete _art;
}

AIPathSuite* PathArt::_suite() const
{
    if (!_art || !_art->__validFlag() || !_art->artHandle())
        return nullptr;
    return acquireSuite<AIPathSuite>();
}

AIArtHandle PathArt::_handle() const { return _art->artHandle(); }

short PathArt::segPointCount() const
{
    AIPathSuite* s = _suite();
    ASInt16 count = 0;
    if (!s || !s->GetPathSegmentCount || s->GetPathSegmentCount(_handle(), &count))
        return 0;
    return count;
}

short PathArt::segCount() const
{
    short n = segPointCount();
    if (n <= 0)
        return 0;
    return closed() ? n : (short)(n - 1);
}

void PathArt::setSegPointCount(short n)
{
    AIPathSuite* s = _suite();
    if (s && s->SetPathSegmentCount)
        s->SetPathSegmentCount(_handle(), n);
}

void PathArt::setSegCount(short k) { setSegPointCount(closed() ? k : (short)(k + 1)); }

bool PathArt::closed() const
{
    AIPathSuite* s = _suite();
    ASBoolean c = false;
    if (!s || !s->GetPathClosed || s->GetPathClosed(_handle(), &c))
        return false;
    return c != 0;
}

void PathArt::setClosed(bool c)
{
    AIPathSuite* s = _suite();
    if (s && s->SetPathClosed)
        s->SetPathClosed(_handle(), c);
}

bool PathArt::isGuide() const
{
    AIPathSuite* s = _suite();
    ASBoolean g = false;
    if (!s || !s->GetPathGuide || s->GetPathGuide(_handle(), &g))
        return false;
    return g != 0;
}

void PathArt::reverseSegs()
{
    AIPathSuite* s = _suite();
    if (s && s->ReversePathSegments)
        s->ReversePathSegments(_handle());
}

AIPathStyle PathArt::style() const
{
    AIPathStyle style = {};
    AIPathStyleSuite* ps = _suite() ? acquireSuite<AIPathStyleSuite>() : nullptr;
    if (ps && ps->GetPathStyle && ps->GetPathStyle(_handle(), &style))
        style = AIPathStyle();
    return style;
}

void PathArt::setStyle(AIPathStyle const& style)
{
    AIPathStyleSuite* ps = _suite() ? acquireSuite<AIPathStyleSuite>() : nullptr;
    AIPathStyle copy = style;
    if (ps && ps->SetPathStyle)
        ps->SetPathStyle(_handle(), &copy);
}

PathArt::WindingOrderType PathArt::windingOrder() const
{
    return area() < 0 ? ClockwiseWindingOrder : CounterClockwiseWindingOrder;
}

void PathArt::setWindingOrder(WindingOrderType order)
{
    if (windingOrder() != order)
        reverseSegs();
}

void PathArt::setSegPointSelected(short i, short hostState)
{
    AIPathSuite* s = _suite();
    if (!s || !s->SetPathSegmentSelected)
        return;
    s->SetPathSegmentSelected(_handle(), clampShort(i, 0, segPointCount() - 1), hostState);
}

short PathArt::segPointSelected(short i) const
{
    AIPathSuite* s = _suite();
    AIPathSegementSelectionState state = 0;
    if (!s || !s->GetPathSegmentSelected ||
        s->GetPathSegmentSelected(_handle(), clampShort(i, 0, segPointCount() - 1), &state))
        return 0;
    return state;
}

bool PathArt::segSelected(short seg) const
{
    short s = clampShort(seg, 0, segCount() - 1);
    return segPointSelected(s) == kSegmentPointSelected && segPointSelected((short)(s + 1)) == kSegmentPointSelected;
}

bool PathArt::allSegPointsSelected() const
{
    AIPathSuite* s = _suite();
    ASBoolean all = false;
    if (!s || !s->GetPathAllSegmentsSelected || s->GetPathAllSegmentsSelected(_handle(), &all))
        return false;
    return all != 0;
}

void PathArt::segPoints(short start, short count, PathSegPoint* out) const
{
    AIPathSuite* s = _suite();
    if (!s || !s->GetPathSegments || !out)
        return;
    short n = segPointCount();
    start = clampShort(start, 0, n - 1);
    count = clampShort(count, 0, n);
    if (count <= 0)
        return;
    std::vector<AIPathSegment> records((size_t)count);
    short got = count;
    if (s->GetPathSegments(_handle(), start, count, records.data())) {
        // The host refuses a range past the last seg point; deliver the part that exists.
        got = (short)std::max(0, n - start);
        if (got >= count || got <= 0 || s->GetPathSegments(_handle(), start, got, records.data()))
            return;
    }
    for (short i = 0; i < got; ++i)
        out[i] = records[(size_t)i];
}

void PathArt::segs(short seg, short count, PathSegPoint* out) const
{
    if (!_suite() || !out)
        return;
    bool isClosed = closed();
    short n = segCount();
    int s = std::max(isClosed ? -1 : 0, std::min((int)seg, n - 1));
    int k = s == -1 ? 1 : std::max(1, std::min((int)count, n - s));
    if (isClosed) {
        if (k == 1 && (s == -1 || s == n - 1))
            phantomSeg(out);
        else if (s + k != n)
            segPoints((short)s, (short)(k + 1), out);
        else
            segPoints((short)s, (short)k, out);
        return;
    }
    segPoints((short)s, (short)(k + 1), out);
}

void PathArt::phantomSeg(PathSegPoint* out) const
{
    short n = segPointCount();
    if (n <= 0 || !out)
        return;
    segPoints((short)(n - 1), 1, out);
    segPoints(0, 1, out + 1);
}

void PathArt::endPoints(ArtboardPoint& first, ArtboardPoint& last) const
{
    short n = segPointCount();
    if (n <= 0)
        return;
    PathSegPoint a, b;
    const double big = std::numeric_limits<double>::max();
    a.p = b.p = ArtboardPoint(big, big);
    segPoints(0, 1, &a);
    segPoints((short)(n - 1), 1, &b);
    if (a.p.x != big)
        first = a.p;
    if (b.p.x != big)
        last = b.p;
}

short PathArt::segPointClosestToPoint(ArtboardPoint const& point) const
{
    short n = segPointCount();
    if (n <= 0)
        return 0;
    std::vector<PathSegPoint> all((size_t)n);
    segPoints(0, n, all.data());
    short best = 0;
    double bestDistance = 3.4028234663852886e38;
    for (short i = 0; i < n; ++i) {
        double d = std::hypot(all[(size_t)i].p.x - point.x, all[(size_t)i].p.y - point.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

Bezier* PathArt::bezier(short seg) const
{
    short n = segCount();
    if (seg > n - 1)
        seg = (short)(n - 1);
    PathSegPoint two[2];
    segs(seg, 1, two);
    return new Bezier(two[0], two[1]);
}

void PathArt::setSegPoints(short start, short count, PathSegPoint const* points)
{
    AIPathSuite* s = _suite();
    if (!s || !s->SetPathSegments || !points || count <= 0)
        return;
    std::vector<AIPathSegment> records = toHost(points, count);
    s->SetPathSegments(_handle(), start, count, records.data());
}

void PathArt::setSegs(short start, short count, PathSegPoint const* points)
{
    if (closed() && count == segCount())
        setSegPoints(start, count, points);
    else
        setSegPoints(start, (short)(count + 1), points);
}

void PathArt::insertSegPoints(short after, short count, PathSegPoint const* points)
{
    AIPathSuite* s = _suite();
    if (!s || !s->InsertPathSegments || !points || count <= 0)
        return;
    std::vector<AIPathSegment> records = toHost(points, count);
    if (closed() || after + count != 0) {
        s->InsertPathSegments(_handle(), (short)(after + 1), count, records.data());
        return;
    }
    // Open path, new seg points first: rebuild it. Without a full read nothing is deleted.
    short n = segPointCount();
    std::vector<AIPathSegment> old((size_t)n);
    if (n > 0 && (!s->GetPathSegments || s->GetPathSegments(_handle(), 0, n, old.data())))
        return;
    deleteSegPoints(0, n);
    s->InsertPathSegments(_handle(), 0, count, records.data());
    if (n > 0)
        s->InsertPathSegments(_handle(), count, n, old.data());
}

void PathArt::insertSegs(short after, short count, PathSegPoint const* points)
{
    insertSegPoints(after, (short)(count + 1), points);
}

void PathArt::deleteSegPoints(short start, short count)
{
    AIPathSuite* s = _suite();
    if (!s || !s->DeletePathSegments || count == 0)
        return;
    short n = segPointCount();
    start = clampShort(start, 0, n - 1);
    count = clampShort(count, 0, n);
    if (count > 0)
        s->DeletePathSegments(_handle(), start, count);
}

void PathArt::deleteSegs(short seg, short count)
{
    if (count <= 0 || !_suite())
        return;
    int n = segCount();
    if (n <= 0)
        return;
    int s = std::max(0, std::min((int)seg, n - 1));
    int k = std::max(0, std::min((int)count, n - s));
    if (closed()) {
        setClosed(false);
        if (s == 0 && k == n) {
            deleteSegPoints(0, (short)n);
            return;
        }
        deleteSegPoints((short)(s + 1), (short)(k - 1));
        rotateSegPoints((short)(s + k - n));
        return;
    }
    if (s == 0)
        deleteSegPoints(0, (short)(k == n ? k + 1 : k));
    else if (s + k == n)
        deleteSegPoints((short)(s + 1), (short)k);
    else if (k == 1)
        deleteSegPoints((short)s, 2);
    else
        deleteSegPoints((short)(s + 1), (short)(k - 1));
}

void PathArt::rotateSegPoints(short shift)
{
    AIPathSuite* s = _suite();
    short n = segPointCount();
    if (!s || !s->GetPathSegments || shift == 0 || n <= 0)
        return;
    int sh = shift;
    while (sh < 0)
        sh += n;
    // Only seg points the host delivered are written back.
    std::vector<AIPathSegment> old((size_t)n);
    if (s->GetPathSegments(_handle(), 0, n, old.data()))
        return;
    std::vector<PathSegPoint> rotated((size_t)n);
    for (int k = 0; k < n; ++k)
        rotated[(size_t)k] = old[(size_t)((sh + k) % n)];
    setSegPoints(0, n, rotated.data());
}

void PathArt::insertSegPointAtT(short seg, double t)
{
    short n = segCount();
    if (!_suite() || n <= 0)
        return;
    seg = clampShort(seg, 0, n - 1);
    Bezier* c = bezier(seg);
    Bezier* first = nullptr;
    Bezier* second = nullptr;
    c->divide(t, first, second);
    delete c;
    if (!first || !second) {
        delete first;
        delete second;
        return;
    }
    PathSegPoint here;
    segPoints(seg, 1, &here);
    here.out = first->startOut;
    setSegPoints(seg, 1, &here);
    short nextIndex = (closed() && seg + 1 == n) ? (short)0 : (short)(seg + 1);
    PathSegPoint next;
    segPoints(nextIndex, 1, &next);
    next.in = second->endIn;
    setSegPoints(nextIndex, 1, &next);
    PathSegPoint added(first->end, first->endIn, second->startOut, false);
    delete first;
    delete second;
    insertSegPoints(seg, 1, &added);
}

bool PathArt::isRectangular() const
{
    if (segPointCount() != 4)
        return false;
    PathSegPoint p[4];
    segPoints(0, 4, p);
    double x0 = p[0].p.x, y0 = p[0].p.y, x1 = p[1].p.x, y1 = p[1].p.y;
    double x2 = p[2].p.x, y2 = p[2].p.y, x3 = p[3].p.x, y3 = p[3].p.y;
    return (near(y0, y1) && near(x1, x2) && near(y2, y3) && near(x3, x0)) ||
           (near(x0, x1) && near(y1, y2) && near(x2, x3) && near(y3, y0));
}

bool PathArt::isCircular() const
{
    if (!closed() || segPointCount() != 4)
        return false;
    ArtboardPoint centres[4];
    for (short i = 0; i < 4; ++i) {
        Bezier* c = bezier(i);
        bool ok = c && c->isCircularArc() && c->center(0.5, centres[i]);
        delete c;
        if (!ok)
            return false;
    }
    for (int i = 1; i < 4; ++i) {
        if (!(std::fabs(centres[i].x - centres[0].x) < 1.0 && std::fabs(centres[i].y - centres[0].y) < 1.0))
            return false;
    }
    return true;
}

bool PathArt::hasStraightSegs() const
{
    short n = segCount();
    for (short j = 0; j < n; ++j) {
        PathSegPoint two[2];
        segs(j, 1, two);
        if (two[0].curved(two[1]))
            return false;
    }
    return true;
}

bool PathArt::isStraight() const
{
    if (!hasStraightSegs())
        return false;
    short n = segCount();
    if (n <= 1)
        return true;
    PathSegPoint first[2];
    segs(0, 1, first);
    nuv::geo::Angle reference = first[0].p ^ first[1].p;
    nuv::geo::Angle tolerance(0.001, nuv::geo::Angle::Radians);
    for (short j = 1; j < n; ++j) {
        PathSegPoint two[2];
        segs(j, 1, two);
        if (!(two[0].p ^ two[1].p).equalWithinTol(reference, tolerance))
            return false;
    }
    return true;
}

bool PathArt::angle(nuv::geo::Angle& out) const
{
    out = nuv::geo::Angle(0, nuv::geo::Angle::Radians);
    if (!isStraight())
        return false;
    PathSegPoint two[2];
    segs(0, 1, two);
    out = two[0].p ^ two[1].p;
    return true;
}

double PathArt::area() const
{
    AIPathSuite* s = _suite();
    AIReal area = 0;
    if (!s || !s->GetPathArea || s->GetPathArea(_handle(), &area))
        return 0.0;
    return area;
}

double PathArt::length() const
{
    AIPathSuite* s = _suite();
    AIReal length = 0;
    if (!s || !s->GetPathLength || s->GetPathLength(_handle(), &length, 0.01f))
        return 0.0;
    return length;
}

}  // namespace plugin
}  // namespace nuv
