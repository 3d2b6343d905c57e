#include "framework/Sources/art/nuvpluginPathArt.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginArtIterator.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/art/nuvpluginLayerIterator.h"
#include "framework/Sources/art/nuvplugin__TrimData.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/geometry/nuvpluginLineIntersections.h"
#include "framework/Sources/geometry/nuvpluginBezier.h"
#include "framework/Sources/geometry/nuvpluginCurveCrossings.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIPluginGroupSuite.h"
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

std::vector<AIPathSegment> PathArt::_records() const
{
    AIPathSuite* s = _suite();
    short n = segPointCount();
    std::vector<AIPathSegment> records((size_t)std::max<short>(n, 0));
    if (n > 0 && (!s->GetPathSegments || s->GetPathSegments(_handle(), 0, n, records.data())))
        records.clear();
    return records;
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

bool PathArt::hasLength() const
{
    AIPathSuite* s = _suite();
    ASBoolean has = false;
    if (!s || !s->PathHasLength || s->PathHasLength(_handle(), &has))
        return false;
    return has != 0;
}

bool PathArt::containsPoint(ArtboardPoint const& p) const
{
    if (std::isnan(p.x) || std::isnan(p.y) || segPointCount() <= 0)
        return false;
    if (!_art->noStrokeBounds().containsPoint(p))
        return false;
    return (__intCountForPoint(p) & 1) != 0;
}

int PathArt::__intCountForPoint(ArtboardPoint const& p) const
{
    short n = segPointCount();
    if (n <= 0)
        return 0;
    if (n == 1) {
        PathSegPoint only;
        const double big = std::numeric_limits<double>::max();
        only.p = ArtboardPoint(big, big);
        segPoints(0, 1, &only);
        return std::fabs(only.p.x - p.x) < 1e-6 && std::fabs(only.p.y - p.y) < 1e-6 ? 1 : 0;
    }
    int sum = 0;
    short segments = segCount();
    for (short j = 0; j < segments; ++j) {
        PathSegPoint two[2];
        segs(j, 1, two);
        // A coordinate that is not finite passes every box test and would split without end.
        for (PathSegPoint const& sp : two)
            for (ArtboardPoint const& q : {sp.in, sp.p, sp.out})
                if (!std::isfinite(q.x) || !std::isfinite(q.y))
                    return 0;
        sum += __intCountForPointWithCurve(two[0], two[1], p, 0);
    }
    return sum / 2;
}

int PathArt::__intCountForPointWithCurve(PathSegPoint const& a, PathSegPoint const& b, ArtboardPoint const& p,
                                         int depth)
{
    ArtboardPoint const& p0 = a.p;
    ArtboardPoint const& p1 = a.out;
    ArtboardPoint const& p2 = b.in;
    ArtboardPoint const& p3 = b.p;
    double minY = std::min(std::min(p0.y, p1.y), std::min(p2.y, p3.y));
    double maxY = std::max(std::max(p0.y, p1.y), std::max(p2.y, p3.y));
    if (p.y < minY || p.y > maxY)
        return 0;
    double minX = std::min(std::min(p0.x, p1.x), std::min(p2.x, p3.x));
    double maxX = std::max(std::max(p0.x, p1.x), std::max(p2.x, p3.x));
    if (p.x < minX)
        return 0;
    if (p.x > maxX || depth > 39)
        return __intCountForPointWithLine(a, b, p);
    double w = std::fabs(minX) + std::fabs(maxX) + std::fabs(minY) + std::fabs(maxY);
    if (w == 0)
        return 0;
    w /= 4e7;
    bool split = true;
    if (p0.x == p3.x && p0.y == p3.y) {
        if (maxX - minX < w && maxY - minY < w)
            return __intCountForPointWithLine(a, b, p);
    } else {
        double len = std::hypot(p3.x - p0.x, p3.y - p0.y);
        double dx = (p3.x - p0.x) / len, dy = (p3.y - p0.y) / len;
        double m0 = p0.x * dx + p0.y * dy, m1 = p1.x * dx + p1.y * dy;
        double m2 = p2.x * dx + p2.y * dy, m3 = p3.x * dx + p3.y * dy;
        bool ordered = (m3 > m2 && m2 > m1 && m1 > m0) || (m0 > m1 && m1 > m2 && m2 > m3);
        double d1 = std::fabs((p1.x - p3.x) * dy - (p1.y - p3.y) * dx);
        double d2 = std::fabs((p2.x - p3.x) * dy - (p2.y - p3.y) * dx);
        if (ordered && d1 < w && d2 < w)
            split = false;
    }
    if (!split)
        return __intCountForPointWithLine(a, b, p);
    ArtboardPoint m((p0.x + p3.x + 3 * (p1.x + p2.x)) / 8, (p0.y + p3.y + 3 * (p1.y + p2.y)) / 8);
    PathSegPoint l0(p0, a.in, ArtboardPoint((p0.x + p1.x) / 2, (p0.y + p1.y) / 2), a.corner);
    PathSegPoint l1(m, ArtboardPoint((p0.x + 2 * p1.x + p2.x) / 4, (p0.y + 2 * p1.y + p2.y) / 4),
                    ArtboardPoint((p1.x + 2 * p2.x + p3.x) / 4, (p1.y + 2 * p2.y + p3.y) / 4), false);
    PathSegPoint r1(p3, ArtboardPoint((p2.x + p3.x) / 2, (p2.y + p3.y) / 2), b.out, b.corner);
    return __intCountForPointWithCurve(l0, l1, p, depth + 1) + __intCountForPointWithCurve(l1, r1, p, depth + 1);
}

int PathArt::__intCountForPointWithLine(PathSegPoint const& a, PathSegPoint const& b, ArtboardPoint const& p)
{
    ArtboardPoint const& A = a.p;
    ArtboardPoint const& B = b.p;
    if (A.y == B.y)
        return 0;
    int count;
    if (A.y < B.y) {
        if (p.y < A.y || p.y > B.y)
            return 0;
        count = 2;
    } else {
        if (p.y < B.y || p.y > A.y)
            return 0;
        count = -2;
    }
    if (p.y == A.y || p.y == B.y)
        count /= 2;
    if (p.x < A.x && p.x < B.x)
        return 0;
    if (p.x > A.x && p.x > B.x)
        return count;
    double xi = B.x + (p.y - B.y) * (A.x - B.x) / (A.y - B.y);
    return p.x > xi ? count : 0;
}

double PathArt::sublength(short segA, short segB) const
{
    if (segA == segB)
        return 0;
    int a = std::min(segA, segB), b = std::max(segA, segB);
    a = std::max(a, 0);
    b = std::min(b, (int)segCount());
    double sum = 0;
    for (int k = a; k < b; ++k) {
        Bezier* c = bezier((short)k);
        // A segment that is not finite has no length to add.
        double length = c->length();
        if (std::isfinite(length))
            sum += length;
        delete c;
    }
    return sum;
}

namespace {

// The length of the curve's stretch from 0 to t, as the first half of a division there.
double lengthTo(Bezier* c, double t)
{
    Bezier *first = nullptr, *second = nullptr;
    c->divide(t, first, second);
    double length = first ? first->length() : 0.0;
    delete first;
    delete second;
    return std::isfinite(length) ? length : 0.0;
}

}  // namespace

double PathArt::sublength(short segA, double tA, short segB, double tB) const
{
    if (segB < segA) {
        std::swap(segA, segB);
        std::swap(tA, tB);
    } else if (segA == segB && tA > tB) {
        std::swap(tA, tB);
    }
    segA = (short)std::max((int)segA, 0);
    segB = (short)std::min((int)segB, segCount() - 1);
    tA = std::max(0.0, std::min(tA, 1.0));
    tB = std::max(0.0, std::min(tB, 1.0));
    Bezier* a = bezier(segA);
    Bezier* b = bezier(segB);
    double answer = sublength(segA, segB) - lengthTo(a, tA) + lengthTo(b, tB);
    delete a;
    delete b;
    return answer;
}

double PathArt::tAtLength(short seg, double length) const
{
    if (!_suite())
        return 0;
    Bezier* c = bezier(seg);
    double lo = 0, hi = 1, t = 0, current = 0;
    for (int evaluations = 0; std::fabs(current - length) >= 5e-4 && evaluations < 501; ++evaluations) {
        t = lo + (hi - lo) / 2;
        current = c->sublength(0, t);
        if (length >= current)
            lo = t;
        else
            hi = t;
    }
    delete c;
    return t;
}

ArtboardPoint PathArt::midPoint() const
{
    if (!_suite())
        return ArtboardPoint(0, 0);
    if (!hasLength()) {
        PathSegPoint first;
        segPoints(0, 1, &first);
        return first.p;
    }
    if (isStraight()) {
        ArtboardPoint a(0, 0), b(0, 0);
        endPoints(a, b);
        return ArtboardPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    double half = length() * 0.5;
    short n = segCount();
    short i = 0;
    for (double sum = 0; i < n - 1; ++i) {
        sum += sublength(i, (short)(i + 1));
        if (sum >= half)
            break;
    }
    return __midPoint(i, 0, 1);
}

ArtboardPoint PathArt::__midPoint(short seg, double lo, double hi) const
{
    double half = sublength(0, segCount()) * 0.5;
    for (;;) {
        double f = sublength(0, 0, seg, hi);
        if (std::fabs(f - half) < 0.0001 || hi - lo < 1e-6)
            break;
        double m = (hi - lo) / 2;
        if (f > half) {
            hi = lo + m;
        } else {
            // Past the segment's end the point would leave the path: stay within t <= 1.
            lo = hi;
            hi = std::min(1.0, hi + m);
        }
    }
    Bezier* c = bezier(seg);
    ArtboardPoint p = c->evaluate(hi);
    delete c;
    return p;
}

namespace {

const double kMinSide = 9.999999999999999e-5;

// A box whose width or height is all but zero gets a little, so that a flat box still overlaps.
ArtboardRect padded(ArtboardRect r)
{
    if (std::fabs(r.size.width) < kMinSide)
        r.size.width = kMinSide;
    if (std::fabs(r.size.height) < kMinSide)
        r.size.height = kMinSide;
    return r;
}

// The hits kept so far by kind and segment. Two hits of one kind on the same segment as near as
// the search that found them tells points apart (each coordinate) are one crossing met twice: from
// both segments that meet at an anchor, or from neighbouring pieces of the search. A segment's own
// loop passes its crossing twice: those two hits are apart along the curve.
class KeptHits {
public:
    explicit KeptHits(std::vector<CurveCrossings::Curve> const& curves) : _curves(curves) {}

    // near: how near the search that found h tells points apart.
    bool repeats(HitData* h, double near)
    {
        ArtboardPoint p = h->point();
        int type = (int)h->hitType();
        short seg = h->segIndex();
        double t = h->tValue();
        // Ordered by kind, segment and x: only the hits near enough to either side are compared.
        double reach = std::max(near, _widest);
        for (auto it = _kept.upper_bound(Key(type, seg, p.x - reach));
             it != _kept.end() && it->first == Key(type, seg, std::get<2>(it->first)) && std::get<2>(it->first) <= p.x + reach;
             ++it) {
            Kept const& k = it->second;
            double within = 2 * std::max(near, k.near);
            if (std::fabs(p.x - std::get<2>(it->first)) <= within && std::fabs(p.y - k.y) <= within &&
                !_apart(type, seg, p, t, k.t, within))
                return true;
        }
        _kept.emplace(Key(type, seg, p.x), Kept{p.y, t, near});
        _widest = std::max(_widest, 2 * near);
        return false;
    }

private:
    bool _apart(int type, short seg, ArtboardPoint const& p, double t, double other, double within) const
    {
        if (type != (int)HitData::SegmentHitType || _curves[(size_t)seg].line)
            return false;
        CurveCrossings::Point m = CurveCrossings::at(_curves[(size_t)seg], (t + other) / 2);
        return !(std::fabs(m.x - p.x) <= within && std::fabs(m.y - p.y) <= within);
    }

    struct Kept {
        double y, t, near;
    };
    typedef std::tuple<int, short, double> Key;
    std::vector<CurveCrossings::Curve> const& _curves;
    std::multimap<Key, Kept> _kept;  // by kind, segment and x
    double _widest = 0;
};

Art* editArtOf(Art* art)
{
    AIPluginGroupSuite* s = acquireSuite<AIPluginGroupSuite>();
    AIArtHandle edit = nullptr;
    if (!s || !s->GetPluginArtEditArt || s->GetPluginArtEditArt(art->artHandle(), &edit) || !edit)
        return nullptr;
    return new Art(edit);
}

// One segment's box in the search: left, top, right, bottom, and whose segment it is.
struct SegmentBox {
    double l, t, r, b;
    int owner;  // the index of the path searched, -1 for this path
    short seg;
};

SegmentBox boxOf(CurveCrossings::Curve const& c, int owner, short seg)
{
    double b[4];
    CurveCrossings::box(c, b);
    return SegmentBox{b[0], b[1], b[2], b[3], owner, seg};
}

// Every pair of a box of mine with a box of theirs that meet (touching counts): the fewer boxes
// packed into an R-tree that each of the others queries, so the cost follows the pairs that meet,
// not the boxes that share a stretch of x or y, and a short path against a long one packs only its
// own.
template <typename Pair>
void meetingPairs(std::vector<SegmentBox> const& mine, std::vector<SegmentBox> const& theirs, Pair pair)
{
    namespace bg = boost::geometry;
    namespace bgi = boost::geometry::index;
    typedef bg::model::point<double, 2, bg::cs::cartesian> Corner;
    typedef bg::model::box<Corner> Box;
    typedef std::pair<Box, uint32_t> Entry;
    auto corners = [](SegmentBox const& s) { return Box(Corner(s.l, s.t), Corner(s.r, s.b)); };
    bool packMine = mine.size() < theirs.size();
    std::vector<SegmentBox> const& packed = packMine ? mine : theirs;
    std::vector<Entry> entries;
    entries.reserve(packed.size());
    for (size_t k = 0; k < packed.size(); ++k)
        entries.emplace_back(corners(packed[k]), (uint32_t)k);
    bgi::rtree<Entry, bgi::quadratic<16>> tree(entries);  // the range constructor packs the tree
    for (SegmentBox const& box : packMine ? theirs : mine)
        tree.query(bgi::intersects(corners(box)), boost::make_function_output_iterator([&](Entry const& e) {
                       SegmentBox const& other = packed[e.second];
                       packMine ? pair(other, box) : pair(box, other);
                   }));
}

}  // namespace

// What the search needs of one art, read from the host the first time it is met; children and
// curves only once the art's box overlaps the path's.
struct PathArt::__SearchArt {
    Art* art = nullptr;
    bool skipped = true;  // locked or hidden
    AIArtType type = kArtTypeAny;
    ArtboardRect box;
    bool opened = false;
    bool closed = false;
    bool collected = false;
    __SearchList children;
    bool self = false;  // this path: its curves are the search's own
    std::vector<CurveCrossings::Curve> curves;

    ~__SearchArt() { delete art; }
};

namespace {

typedef std::map<AIArtHandle, std::shared_ptr<PathArt::__SearchArt>> SearchSeen;

// The curves of a path's segments from one read of its seg points, this path's and the others' alike:
// a segment with both handles on their anchors is the line between them. A handle however near its
// anchor still bends a curve of that size, so no distance makes a curve straight.
void readCurves(std::vector<AIPathSegment> const& records, bool closed, std::vector<CurveCrossings::Curve>& curves)
{
    size_t n = records.size();
    size_t segments = n == 0 ? 0 : closed ? n : n - 1;
    curves.reserve(segments);
    for (size_t j = 0; j < segments; ++j) {
        PathSegPoint a, b;
        a = records[j];
        b = records[(j + 1) % n];
        bool straight = a.out == a.p && b.in == b.p;
        curves.push_back(straight ? CurveCrossings::line(a.p, b.p) : CurveCrossings::cubic(a.p, a.out, b.in, b.p));
    }
}

// art and its following siblings; art met before (through another layer) is shared, not read again.
PathArt::__SearchList searchList(Art* art, SearchSeen& seen)
{
    PathArt::__SearchList out;
    if (!art)
        return out;
    for (ArtIterator it(art); !it.atEnd(); ++it) {
        Art* a = it.art();
        if (!a || !a->artHandle())
            continue;
        std::shared_ptr<PathArt::__SearchArt>& known = seen[a->artHandle()];
        if (!known) {
            known = std::make_shared<PathArt::__SearchArt>();
            known->art = a->clone();
            known->skipped = a->locked() || a->hidden();
            if (!known->skipped) {
                known->box = padded(a->noStrokeBounds());
                known->type = a->artType();
            }
        }
        out.push_back(known);
    }
    return out;
}

}  // namespace

HitData* PathArt::_crossingHit(HitData::HitRequest request, std::vector<AIPathSegment> const& own, bool closed,
                               CurveCrossings::Curve const& curve, short seg, double s) const
{
    // A crossing at the end of a segment is on its anchor, told as the hit test tells anchors. One
    // that the answer leaves out (at t = 0: an inner anchor, any anchor of a closed path) is not made.
    short n = (short)own.size();
    if (s <= 0 || s >= 1) {
        short anchor = s <= 0 ? seg : (short)((seg + 1) % n);
        if (closed || (anchor > 0 && anchor < n - 1))
            return nullptr;
        PathSegPoint at;
        at = own[(size_t)anchor];
        return new HitData(true, HitData::AnchorPointHitType, at.p, _art->clone(), anchor, anchor, 0.0, request);
    }
    CurveCrossings::Point p = CurveCrossings::at(curve, s);
    double t = curve.line ? CurveCrossings::lineToCubic(s) : s;
    if (t < 1e-6)
        return nullptr;
    return new HitData(true, HitData::SegmentHitType, ArtboardPoint(p.x, p.y), _art->clone(), seg, seg, t, request);
}

PathArt::HitDataList* PathArt::getIntersections(bool guides) const
{
    if (!_suite() || _art->artType() != kArtTypePath)
        return nullptr;
    Illustrator* app = Illustrator::instance();
    CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    Layer* first = doc ? doc->firstLayer() : nullptr;
    HitData::HitRequest request = HitData::AnchorAndSegmentRequest;
    if (guides)
        request |= HitData::GuidesRequest;
    HitDataList raw;
    std::vector<AIPathSegment> own = _records();
    bool isClosed = closed();
    short n = (short)own.size();
    short segments = n == 0 ? (short)0 : isClosed ? n : (short)(n - 1);
    // Crossings are told as hits on this path: a path that the hit test passes by has none.
    bool hittable = first && segments > 0 && !_art->locked() && !_art->hidden() && (guides || !isGuide());
    std::vector<CurveCrossings::Curve> mine;
    std::vector<SegmentBox> myBoxes;
    if (hittable)
        readCurves(own, isClosed, mine);
    myBoxes.reserve(mine.size());
    ArtboardRect reach;
    for (short i = 0; i < (short)mine.size(); ++i) {
        // A segment with a coordinate that is not finite takes part in nothing.
        if (!CurveCrossings::finite(mine[(size_t)i]))
            continue;
        myBoxes.push_back(boxOf(mine[(size_t)i], -1, i));
        SegmentBox const& m = myBoxes.back();
        ArtboardRect box = ArtboardRect::LeftTopRightBottom(m.l, m.t, m.r, m.b);
        reach = myBoxes.size() == 1 ? box : reach.unionRects(box);
    }
    // Every art, this path included, is read from the host once for the whole search.
    std::vector<__SearchArt*> paths;
    SearchSeen seen;
    std::vector<__SearchList> layers;
    for (LayerIterator it(first); !myBoxes.empty() && !it.atEnd(); ++it) {
        if (Layer* layer = it.layer()) {
            layers.push_back(searchList(layer->group(), seen));
            __collectPaths(layers.back(), padded(reach), guides, paths);
        }
    }
    // The pairs of segments whose boxes meet, in the order a walk over this path's segments and then
    // the document's art would meet them: each one number, segment, owner and their segment from the
    // highest bits down, so that sorting orders them cheaply.
    std::vector<uint64_t> pairs;
    std::vector<SegmentBox> theirs;
    // This path meets itself through the curves it already holds.
    auto curvesOf = [&](__SearchArt const* p) -> std::vector<CurveCrossings::Curve> const& {
        return p->self ? mine : p->curves;
    };
    size_t total = 0;
    for (__SearchArt const* p : paths)
        total += curvesOf(p).size();
    theirs.reserve(total);
    for (int k = 0; k < (int)paths.size(); ++k) {
        std::vector<CurveCrossings::Curve> const& curves = curvesOf(paths[(size_t)k]);
        for (short j = 0; j < (short)curves.size(); ++j)
            if (CurveCrossings::finite(curves[(size_t)j]))
                theirs.push_back(boxOf(curves[(size_t)j], k, j));
    }
    meetingPairs(myBoxes, theirs, [&](SegmentBox const& m, SegmentBox const& o) {
        // This path against itself: each pair of its segments once, the lower one first; a curved
        // segment with itself is its loop.
        if (!paths[(size_t)o.owner]->self || o.seg > m.seg || (o.seg == m.seg && !mine[(size_t)m.seg].line))
            pairs.push_back((uint64_t)(uint16_t)m.seg << 48 | (uint64_t)(uint32_t)o.owner << 16 | (uint16_t)o.seg);
    });
    std::sort(pairs.begin(), pairs.end());
    std::vector<CurveCrossings::Crossing> found;
    std::vector<double> nearness;  // of each raw hit: how near its search tells points apart
    for (uint64_t pair : pairs) {
        short i = (short)(pair >> 48);
        __SearchArt* other = paths[(size_t)(uint32_t)(pair >> 16)];
        short j = (short)(pair & 0xFFFF);
        CurveCrossings::Curve const& c1 = mine[(size_t)i];
        std::vector<CurveCrossings::Curve> const& curves = curvesOf(other);
        CurveCrossings::Curve const& c2 = curves[(size_t)j];
        bool self = other->self;
        if (self && i == j) {
            CurveCrossings::loop(c1, found);
        } else {
            // Two straight neighbours on this path meet only at their joint, an anchor that is never
            // reported.
            int count = (int)curves.size();
            if (c1.line && c2.line && self && (j - i == 1 || (isClosed && count > 2 && j - i == count - 1)))
                continue;
            // Two copies of one curve, run either way, share all of it: the search answers its ends.
            CurveCrossings::find(c1, c2, found);
        }
        // Where this path crosses itself, it does so on both of its segments.
        double near = CurveCrossings::precision(c1, c2);
        for (CurveCrossings::Crossing const& x : found) {
            if (HitData* h = _crossingHit(request, own, isClosed, c1, i, std::max(0.0, std::min(x.s, 1.0))))
                raw.push_back(h);
            if (self)
                if (HitData* h = _crossingHit(request, own, isClosed, c2, j, std::max(0.0, std::min(x.u, 1.0))))
                    raw.push_back(h);
            nearness.resize(raw.size(), near);
        }
    }
    HitDataList* out = new HitDataList;
    KeptHits kept(mine);
    for (size_t k = 0; k < raw.size(); ++k) {
        if (kept.repeats(raw[k], nearness[k]))
            delete raw[k];
        else
            out->push_back(raw[k]);
    }
    delete first;
    return out;
}

PathArt::HitDataList* PathArt::getIntersections(Art* other, bool guides) const
{
    HitDataList* all = getIntersections(guides);
    if (!all)
        return nullptr;
    HitDataList* kept = new HitDataList;
    for (HitData* h : *all) {
        HitData test(other, h->point(), HitData::AnchorAndSegmentRequest, 2.0, true);
        if (test.hit())
            kept->push_back(h);
        else
            delete h;
    }
    delete all;
    return kept;
}

void PathArt::__collectPaths(__SearchList const& arts, ArtboardRect const& box, bool guides,
                             std::vector<__SearchArt*>& paths) const
{
    SearchSeen seen;
    for (std::shared_ptr<__SearchArt> const& a : arts) {
        if (a->skipped || !box.overlaps(a->box))
            continue;
        switch (a->type) {
        case kArtTypeGroup:
        case kArtTypeCompoundPath:
        case kArtTypeMesh:
        case kArtTypePluginGroup: {
            if (!a->opened) {
                a->opened = true;
                Art* child = a->type == kArtTypePluginGroup ? editArtOf(a->art) : a->art->firstChild();
                a->children = searchList(child, seen);
                delete child;
            }
            __collectPaths(a->children, box, guides, paths);
            break;
        }
        case kArtTypePath: {
            if (!a->opened) {
                a->opened = true;
                PathArt* path = a->art->path();
                a->self = a->art->artHandle() == _art->artHandle();
                if (path && !a->self && (guides || !path->isGuide())) {
                    a->closed = path->closed();
                    readCurves(path->_records(), a->closed, a->curves);
                }
            }
            // Art met again through another layer is searched once.
            if (!a->collected) {
                a->collected = true;
                paths.push_back(a.get());
            }
            break;
        }
        default:
            break;
        }
    }
}
namespace {

void deleteAll(PathArt::HitDataList* list)
{
    if (!list)
        return;
    for (HitData* h : *list)
        delete h;
    delete list;
}

// Whether a lies after b along the path.
bool later(short as, double at, short bs, double bt) { return as > bs || (as == bs && at > bt); }

}  // namespace

int PathArt::trim(HitData* hit, bool remove, TrimDirectionType direction, bool guides, Art*& piece)
{
    piece = nullptr;
    // Only a path is trimmed; other art is left as it is.
    if (!hit || !hit->hit() || !_suite() || !_art->sameAs(hit->art()) || _art->artType() != kArtTypePath)
        return 10;
    if (closed())
        return 11;
    if (segCount() < 1)
        return 12;
    __TrimData data(hit);
    HitDataList* crossings = getIntersections(guides);
    short hs = hit->segIndex();
    double ht = hit->tValue();
    for (size_t i = 0; crossings && i < crossings->size(); ++i) {
        HitData* r = (*crossings)[i];
        short rs = r->segIndex();
        double rt = r->tValue();
        if (later(rs, rt, hs, ht)) {
            if (direction == BackwardTrimDirection)
                continue;
            if (!data.after || later(data.after->segIndex(), data.after->tValue(), rs, rt)) {
                delete data.after;
                data.after = new HitData(*r);
            }
        } else if (later(hs, ht, rs, rt)) {
            if (direction == ForwardTrimDirection)
                continue;
            if (!data.before || later(rs, rt, data.before->segIndex(), data.before->tValue())) {
                delete data.before;
                data.before = new HitData(*r);
            }
        }
    }
    data.deleteOrAddPoints(remove, piece);
    deleteAll(crossings);
    return 0;
}

int PathArt::extend(HitData* hit, HitData* target, bool guides)
{
    // A target hit that hit nothing names no art: it is no target.
    if (!hit || !target || !hit->hit() || !target->hit() || !_suite() || !_art->sameAs(hit->art()) ||
        _art->artType() != kArtTypePath)
        return 20;
    if (closed())
        return 23;
    short n = segCount();
    if (n < 1)
        return 24;
    short hs = hit->segIndex();
    double ht = hit->tValue();
    if (hs != 0 && hs != n - 1)
        return 22;
    bool atStart = sublength(hs, ht, (short)(n - 1), 1) > sublength(0, 0, hs, ht);

    // Prolong the end in the direction the path leaves it; a curved end first gets a seg point 72
    // further along its tangent.
    Bezier* c = bezier(atStart ? 0 : (short)(n - 1));
    bool curvedEnd = c->curved();
    PathSegPoint s[2];
    nuv::geo::Angle direction;
    // The old end's outer handle, which an open path does not draw, is put back on failure.
    PathSegPoint oldEnd;
    if (curvedEnd) {
        // The tangent's limit at the end, from the nearest control point apart from the end itself:
        // a tangent read just inside the curve has not yet turned to it where a handle is short.
        ArtboardPoint const& end = atStart ? c->start : c->end;
        ArtboardPoint const* towards[3] = {&c->startOut, &c->endIn, &c->end};
        if (!atStart) {
            towards[0] = &c->endIn;
            towards[1] = &c->startOut;
            towards[2] = &c->start;
        }
        ArtboardPoint const* from = towards[2];
        for (ArtboardPoint const* q : towards)
            if (!(*q == end)) {
                from = q;
                break;
            }
        direction = *from ^ end;
        ArtboardPoint x = end.move(72, direction);
        // The added piece is straight: the outer handle has no say in it.
        short oldIndex = atStart ? (short)0 : n;
        segPoints(oldIndex, 1, &oldEnd);
        PathSegPoint inner = oldEnd;
        (atStart ? inner.in : inner.out) = inner.p;
        setSegPoints(oldIndex, 1, &inner);
        PathSegPoint added(x, x, x, false);
        insertSegPoints(atStart ? (short)-1 : n, 1, &added);
        segs(atStart ? (short)0 : (short)(segCount() - 1), 1, s);
    } else {
        segs(atStart ? (short)0 : (short)(n - 1), 1, s);
        direction = atStart ? s[1].p ^ s[0].p : s[0].p ^ s[1].p;
    }
    delete c;
    // The line the end goes along; an end segment without length (a repeated anchor) takes the
    // direction of the nearest segment that has one.
    ArtboardPoint lineA = s[0].p, lineB = s[1].p;
    for (short k = 1; !curvedEnd && lineA == lineB && k < n; ++k) {
        PathSegPoint earlier[2];
        segs(atStart ? k : (short)(n - 1 - k), 1, earlier);
        if (!(earlier[0].p == earlier[1].p)) {
            direction = atStart ? earlier[1].p ^ earlier[0].p : earlier[0].p ^ earlier[1].p;
            lineB = lineA.move(1, direction);
        }
    }
    short endIndex = atStart ? (short)0 : (short)(segPointCount() - 1);

    bool reached = false;
    ArtboardPoint edgePoint;
    Illustrator* app = Illustrator::instance();
    CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    if (doc && !(lineA == lineB)) {
        ArtboardRect limits = doc->maxBounds();
        int q = direction.quadrantNumber();
        // Artboard y grows downwards: the top edge has the smaller y.
        double ey = (q == 1 || q == 2) ? std::min(limits.top(), limits.bottom())
                                       : std::max(limits.top(), limits.bottom());
        double ex = (q == 2 || q == 3) ? std::min(limits.left(), limits.right())
                                       : std::max(limits.left(), limits.right());
        ArtboardPoint onLevel, onSide;
        bool level = findIntersectionPoint(lineA, lineB, ArtboardPoint(0, ey), ArtboardPoint(1, ey), onLevel);
        bool side = findIntersectionPoint(lineA, lineB, ArtboardPoint(ex, 0), ArtboardPoint(ex, 1), onSide);
        if (level && side)
            edgePoint = (s[1].p | onLevel) < (s[1].p | onSide) ? onLevel : onSide;
        else
            edgePoint = level ? onLevel : onSide;
        // An end that is not finite has no direction to go.
        reached = (level || side) && std::isfinite(edgePoint.x) && std::isfinite(edgePoint.y);
    }

    HitDataList* crossings = nullptr;
    HitData* from = nullptr;
    __TrimData data(nullptr);
    if (reached) {
        PathSegPoint moved(edgePoint, edgePoint, edgePoint, false);
        setSegPoints(endIndex, 1, &moved);
        crossings = getIntersections(target->art(), guides);
        from = new HitData(_art, hit->point(), HitData::AnchorAndSegmentRequest, 2.0, true);
        data.hit = from;
    }
    // Only the new stretch is searched: a crossing of the path's own body would cut it back. The
    // extension runs from the inner anchor of the end segment towards the edge; the old end lies
    // `reach` along it (nothing of it was there when a seg point was added).
    short extSeg = atStart ? (short)0 : (short)(segCount() - 1);
    ArtboardPoint inner = atStart ? s[1].p : s[0].p;
    double ux = edgePoint.x - inner.x, uy = edgePoint.y - inner.y;
    double span = std::hypot(ux, uy);
    auto along = [&](ArtboardPoint const& q) { return ((q.x - inner.x) * ux + (q.y - inner.y) * uy) / span; };
    double reach = curvedEnd || !(span > 0) ? 0.0 : along(atStart ? s[0].p : s[1].p);
    double nearest = std::numeric_limits<double>::infinity();
    if (reached && from->hit() && crossings && span > 0) {
        // A crossing of the path with itself is told on both its segments: the extension's is used.
        for (HitData* x : *crossings) {
            double d = along(x->point());
            if (x->segIndex() != extSeg || !(d > reach + 1e-9 * (1 + std::fabs(reach))) || !(d < nearest))
                continue;
            nearest = d;
            HitData*& kept = atStart ? data.after : data.before;
            delete kept;
            kept = new HitData(*x);
        }
    }
    int answer = 21;
    if (data.before || data.after) {
        Art* none = nullptr;
        data.deleteOrAddPoints(true, none);
        delete none;
        short last = -1;
        if (atStart)
            last = 0;
        else if (data.before->tValue() != 0)
            last = (short)(data.before->segIndex() + 1);
        if (last >= 0) {
            PathSegPoint e;
            segPoints(last, 1, &e);
            e.in = e.out = e.p;
            setSegPoints(last, 1, &e);
        }
        _art->setCenterPointVisible(false);
        answer = 0;
    } else if (curvedEnd) {
        deleteSegPoints(endIndex, 1);
        setSegPoints(atStart ? (short)0 : n, 1, &oldEnd);
    } else {
        setSegPoints(endIndex, 1, atStart ? &s[0] : &s[1]);
    }
    deleteAll(crossings);
    delete from;
    return answer;
}

}  // namespace plugin
}  // namespace nuv
