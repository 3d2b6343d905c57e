// The framework's hit test and path containment in the simulated host.
// - A whole-document hit test (no art given) at a point on a curved segment of the rearmost of N
//   paths (four curved segments each, laid out on a grid so that only the rearmost's bounds hold
//   the point), against a plain loop over the same paths doing only the bounds pre-test through
//   direct host calls; Arg: N (1,000, 10,000). Items are paths.
// - containsPoint on a closed curved path of N segments, against an even-odd test on its outline
//   flattened beforehand into 32 pieces a segment; Arg: N (4, 32). Items are segments.
// - getIntersections of an open path of four straight segments crossed by N straight lines, against
//   reading the same segments from the host and intersecting every pair directly; Arg: N (10, 100,
//   1,000). Items are lines.
// - getIntersections of a zigzag path of N straight segments with itself, against the same pairs
//   intersected directly; Arg: N (10, 100, 400). Items are segments.
// - getIntersections at three sizes, each a doubling of the last: an open zigzag of N curved
//   segments crossed once a segment by a straight line (N 250, 500, 1,000); the same with straight
//   segments (N 1,000, 2,000, 4,000); a smooth closed path of N curved segments that crosses
//   nothing (N 3,200, 6,400, 12,800); an open smooth spiral of N curved segments crossed along its
//   axis by a straight line (N 2,000, 4,000, 8,000). Items are segments.
// - getIntersections of a curve drawn out and back against a path holding it run back, at two
//   scales (1 and a tenth).
// - A path's length (adaptive, flatness 0.01) and area (exact) as the host measures them, against
//   the outline flattened into 32 chords a curved segment and measured as a polygon; Arg: N curved
//   segments (4, 32, 256). Items are segments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/BenchDocument.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/HitData.h"
#include "framework/core/art/PathArt.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/host/model/ArtTree.h"
#include "platform/sdk/AIPathSuite.h"

using nuv::core::Art;
using nuv::core::ArtboardPoint;
using nuv::core::HitData;

namespace {

const double kPi = 3.14159265358979323846;
const double kTolerance = 2.0;

BenchDocument& env() { return benchDocument(); }

// A closed curved path of n segments approximating a circle of radius r around (cx, cy) (y up).
std::vector<AIPathSegment> circle(double cx, double cy, double r, int n)
{
    std::vector<AIPathSegment> segs;
    double step = 2 * kPi / n;
    double k = r * 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < n; ++i) {
        double a = step * i;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        double tx = -std::sin(a) * k, ty = std::cos(a) * k;
        segs.push_back(AIPathSegment{{(float)x, (float)y},
                                     {(float)(x - tx), (float)(y - ty)},
                                     {(float)(x + tx), (float)(y + ty)},
                                     false});
    }
    return segs;
}

AIArtHandle addPath(std::vector<AIPathSegment> const& segs)
{
    host::HostDocument& d = env().doc();
    AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
    d.tree.place(a, kPaintOrderInsideOnBottom, d.layers.nth(0)->group);
    d.art(a)->segments = segs;
    d.art(a)->closed = true;
    return a;
}

// n circles of radius 10 on a grid 30 apart, the rearmost last; the test point lies on the
// rearmost's outline at 45 degrees, on its first segment.
struct Population {
    std::vector<AIArtHandle> paths;
    ArtboardPoint point;

    explicit Population(int n)
    {
        for (int i = 0; i < n; ++i)
            paths.push_back(addPath(circle(30.0 * (i % 100), 30.0 * (i / 100), 10, 4)));
        int last = n - 1;
        double r = 10 / std::sqrt(2.0);
        point = ArtboardPoint(30.0 * (last % 100) + r, -(30.0 * (last / 100) + r));
    }
    ~Population()
    {
        for (AIArtHandle a : paths)
            env().doc().tree.dispose(a);
    }
};

std::unique_ptr<Population> gPopulation;

Population& population(int n)
{
    if (!gPopulation || (int)gPopulation->paths.size() != n) {
        gPopulation.reset();
        gPopulation.reset(new Population(n));
    }
    return *gPopulation;
}

void BM_HitTestWholeDocument(benchmark::State& state)
{
    Population& p = population((int)state.range(0));
    for (auto _ : state) {
        HitData hit(nullptr, p.point, nuv::core::AnchorAndSegmentRequest, kTolerance, false);
        if (!hit.hit() || hit.hitType() != HitData::SegmentHitType)
            state.SkipWithError("the rearmost path was not hit");
        benchmark::DoNotOptimize(hit.tValue());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HitTestWholeDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline: every path's no-stroke bounds from the host, grown by the tolerance, tested
// against the point; the count of candidates keeps the work.
void BM_BoundsPreTestLoop(benchmark::State& state)
{
    Population& p = population((int)state.range(0));
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    AIArtHandle group = env().doc().layers.nth(0)->group;
    double x = p.point.x, y = -p.point.y;
    for (auto _ : state) {
        int candidates = 0;
        AIArtHandle a = nullptr;
        s->GetArtFirstChild(group, &a);
        while (a) {
            AIRealRect b;
            s->GetArtTransformBounds(a, nullptr, kNoStrokeBounds | kExcludeGuideBounds, &b);
            if (x >= b.left - kTolerance && x <= b.right + kTolerance && y >= b.bottom - kTolerance &&
                y <= b.top + kTolerance)
                ++candidates;
            s->GetArtSibling(a, &a);
        }
        if (candidates != 1)
            state.SkipWithError("the point lies in more than one path's bounds");
        benchmark::DoNotOptimize(candidates);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoundsPreTestLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A circle of n segments away from the grid, and its outline as a polygon.
struct Round {
    AIArtHandle handle;
    std::unique_ptr<Art> art;
    std::vector<AIRealPoint> polygon;

    explicit Round(int n)
    {
        std::vector<AIPathSegment> segs = circle(-1000, -1000, 100, n);
        handle = addPath(segs);
        art.reset(new Art(handle));
        for (int i = 0; i < n; ++i) {
            AIPathSegment const& a = segs[(size_t)i];
            AIPathSegment const& b = segs[(size_t)(i + 1) % segs.size()];
            for (int k = 0; k < 32; ++k) {
                double t = k / 32.0, u = 1 - t;
                double c0 = u * u * u, c1 = 3 * u * u * t, c2 = 3 * u * t * t, c3 = t * t * t;
                polygon.push_back(AIRealPoint{(float)(c0 * a.p.h + c1 * a.out.h + c2 * b.in.h + c3 * b.p.h),
                                              (float)(c0 * a.p.v + c1 * a.out.v + c2 * b.in.v + c3 * b.p.v)});
            }
        }
    }
    ~Round()
    {
        art.reset();
        env().doc().tree.dispose(handle);
    }
};

bool evenOdd(std::vector<AIRealPoint> const& poly, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        double xi = poly[i].h, yi = poly[i].v, xj = poly[j].h, yj = poly[j].v;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Inside, off-centre, so that the crossings are not symmetric.
const double kInsideX = -1000 + 37, kInsideY = -1000 + 21;

void BM_ContainsPoint(benchmark::State& state)
{
    Round round((int)state.range(0));
    ArtboardPoint p(kInsideX, -kInsideY);
    for (auto _ : state) {
        bool inside = round.art->path()->containsPoint(p);
        if (!inside)
            state.SkipWithError("the point is not inside");
        benchmark::DoNotOptimize(inside);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContainsPoint)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_EvenOddFlattened(benchmark::State& state)
{
    Round round((int)state.range(0));
    for (auto _ : state) {
        bool inside = evenOdd(round.polygon, kInsideX, kInsideY);
        if (!inside)
            state.SkipWithError("the point is not inside");
        benchmark::DoNotOptimize(inside);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvenOddFlattened)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);


// getIntersections: an open straight path of four segments along y = 0 crossed by n vertical
// lines, one crossing each; against a loop that reads the same segments from the host and
// intersects every pair of straight pieces directly. Arg: n (10, 100, 1,000). Items are lines.
struct Crossed {
    AIArtHandle subject;
    std::unique_ptr<Art> art;
    std::vector<AIArtHandle> lines;

    explicit Crossed(int n)
    {
        host::HostDocument& d = env().doc();
        AIArtHandle group = d.layers.nth(0)->group;
        float right = 10.0f * n + 10;
        std::vector<AIPathSegment> segs;
        for (int k = 0; k <= 4; ++k) {
            // Anchors between the lines, so that no crossing falls on one.
            float x = k == 4 ? right : -10 + 10.0f * (float)std::floor(k * n / 4.0) + 2;
            segs.push_back(AIPathSegment{{x, 0}, {x, 0}, {x, 0}, true});
        }
        subject = openPath(group, segs);
        for (int i = 0; i < n; ++i) {
            float x = 10.0f * i + 5;
            lines.push_back(openPath(group, {AIPathSegment{{x, -20}, {x, -20}, {x, -20}, true},
                                             AIPathSegment{{x, 20}, {x, 20}, {x, 20}, true}}));
        }
        art.reset(new Art(subject));
    }
    ~Crossed()
    {
        art.reset();
        env().doc().tree.dispose(subject);
        for (AIArtHandle a : lines)
            env().doc().tree.dispose(a);
    }

    static AIArtHandle openPath(AIArtHandle group, std::vector<AIPathSegment> const& segs)
    {
        host::HostDocument& d = env().doc();
        AIArtHandle a = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        d.tree.place(a, kPaintOrderInsideOnBottom, group);
        d.art(a)->segments = segs;
        return a;
    }
};

void BM_GetIntersections(benchmark::State& state)
{
    gPopulation.reset();
    int n = (int)state.range(0);
    Crossed c(n);
    for (auto _ : state) {
        std::vector<HitData*> hits = c.art->path()->getIntersections(false);
        if ((int)hits.size() != n)
            state.SkipWithError("not one crossing per line");
        for (HitData* h : hits)
            delete h;
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GetIntersections)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The baseline: every pair of straight pieces read from the host and intersected in place.
void BM_SegmentPairsDirect(benchmark::State& state)
{
    gPopulation.reset();
    int n = (int)state.range(0);
    Crossed c(n);
    AIPathSuite* s = nuv::plugin::acquireSuite<AIPathSuite>();
    AIArtSuite* arts = nuv::plugin::acquireSuite<AIArtSuite>();
    AIArtHandle group = env().doc().layers.nth(0)->group;
    for (auto _ : state) {
        int crossings = 0;
        ASInt16 count = 0;
        s->GetPathSegmentCount(c.subject, &count);
        std::vector<AIPathSegment> mine((size_t)count);
        s->GetPathSegments(c.subject, 0, count, mine.data());
        for (int i = 0; i + 1 < count; ++i) {
            AIRealPoint a = mine[(size_t)i].p, b = mine[(size_t)i + 1].p;
            AIArtHandle other = nullptr;
            arts->GetArtFirstChild(group, &other);
            for (; other; arts->GetArtSibling(other, &other)) {
                ASInt16 m = 0;
                s->GetPathSegmentCount(other, &m);
                std::vector<AIPathSegment> theirs((size_t)m);
                s->GetPathSegments(other, 0, m, theirs.data());
                for (int j = 0; j + 1 < m; ++j) {
                    AIRealPoint p = theirs[(size_t)j].p, q = theirs[(size_t)j + 1].p;
                    double d = (b.h - a.h) * (q.v - p.v) - (b.v - a.v) * (q.h - p.h);
                    if (d == 0)
                        continue;
                    double t = ((p.h - a.h) * (q.v - p.v) - (p.v - a.v) * (q.h - p.h)) / d;
                    double u = ((p.h - a.h) * (b.v - a.v) - (p.v - a.v) * (b.h - a.h)) / d;
                    if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                        ++crossings;
                }
            }
        }
        if (crossings != n)
            state.SkipWithError("not one crossing per line");
        benchmark::DoNotOptimize(crossings);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SegmentPairsDirect)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// getIntersections of a zigzag path of n straight segments with itself: it crosses itself
// nowhere, so the work is the search alone. Counter reads: the host's seg point reads a call.
// Against the same segments read from the host once and every pair of pieces intersected
// directly. Arg: n (10, 100, 400). Items are segments.
struct Zigzag {
    AIArtHandle handle;
    std::unique_ptr<Art> art;

    explicit Zigzag(int n)
    {
        std::vector<AIPathSegment> segs;
        for (int i = 0; i <= n; ++i) {
            AIRealPoint p{10.0f * (float)i, (i % 2) ? 10.0f : 0.0f};
            segs.push_back(AIPathSegment{p, p, p, true});
        }
        handle = Crossed::openPath(env().doc().layers.nth(0)->group, segs);
        art.reset(new Art(handle));
    }
    ~Zigzag()
    {
        art.reset();
        env().doc().tree.dispose(handle);
    }
};

void BM_GetIntersectionsWithItself(benchmark::State& state)
{
    gPopulation.reset();
    Zigzag z((int)state.range(0));
    int reads0 = env().doc().calls("GetPathSegments");
    for (auto _ : state) {
        std::vector<HitData*> hits = z.art->path()->getIntersections(*z.art, false);
        if (!hits.empty())
            state.SkipWithError("the zigzag crosses itself");
        for (HitData* h : hits)
            delete h;
    }
    state.counters["reads"] =
        benchmark::Counter((double)(env().doc().calls("GetPathSegments") - reads0) / (double)state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetIntersectionsWithItself)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_SelfPairsDirect(benchmark::State& state)
{
    gPopulation.reset();
    Zigzag z((int)state.range(0));
    AIPathSuite* s = nuv::plugin::acquireSuite<AIPathSuite>();
    for (auto _ : state) {
        int crossings = 0;
        ASInt16 count = 0;
        s->GetPathSegmentCount(z.handle, &count);
        std::vector<AIPathSegment> mine((size_t)count);
        s->GetPathSegments(z.handle, 0, count, mine.data());
        for (int i = 0; i + 1 < count; ++i) {
            AIRealPoint a = mine[(size_t)i].p, b = mine[(size_t)i + 1].p;
            for (int j = i + 2; j + 1 < count; ++j) {
                AIRealPoint p = mine[(size_t)j].p, q = mine[(size_t)j + 1].p;
                double d = (b.h - a.h) * (q.v - p.v) - (b.v - a.v) * (q.h - p.h);
                if (d == 0)
                    continue;
                double t = ((p.h - a.h) * (q.v - p.v) - (p.v - a.v) * (q.h - p.h)) / d;
                double u = ((p.h - a.h) * (b.v - a.v) - (p.v - a.v) * (b.h - a.h)) / d;
                if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                    ++crossings;
            }
        }
        if (crossings != 0)
            state.SkipWithError("the zigzag crosses itself");
        benchmark::DoNotOptimize(crossings);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SelfPairsDirect)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
// An open zigzag of n segments between v = 0 and v = 10, curved (bowing sideways) or straight,
// and a straight line along v = 5 across all of it: one crossing a segment.
// A path and one straight line across it, as the host holds them, gone with the benchmark.
struct CrossedPath {
    AIArtHandle path = nullptr, line = nullptr;
    std::unique_ptr<Art> art;

    void make(std::vector<AIPathSegment> const& segs, AIRealPoint from, AIRealPoint to)
    {
        AIArtHandle group = env().doc().layers.nth(0)->group;
        path = Crossed::openPath(group, segs);
        line = Crossed::openPath(group, {AIPathSegment{from, from, from, true}, AIPathSegment{to, to, to, true}});
        art.reset(new Art(path));
    }
    ~CrossedPath()
    {
        art.reset();
        env().doc().tree.dispose(path);
        env().doc().tree.dispose(line);
    }
};

struct CrossedZigzag : CrossedPath {
    CrossedZigzag(int n, bool curved)
    {
        std::vector<AIPathSegment> segs;
        for (int i = 0; i <= n; ++i) {
            AIRealPoint p{10.0f * (float)i, (i % 2) ? 10.0f : 0.0f};
            // Handles three units to the side: each segment an S between its anchors.
            float side = curved ? 3.0f : 0.0f;
            segs.push_back(AIPathSegment{p, AIRealPoint{p.h - side, p.v}, AIRealPoint{p.h + side, p.v}, !curved});
        }
        make(segs, AIRealPoint{-5, 5}, AIRealPoint{10.0f * n + 5, 5});
    }
};

void crossingsOf(benchmark::State& state, Art& art, int expected)
{
    for (auto _ : state) {
        std::vector<HitData*> hits = art.path()->getIntersections(false);
        if ((int)hits.size() != expected)
            state.SkipWithError("not the crossings expected");
        for (HitData* h : hits)
            delete h;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CurvedZigzagCrossed(benchmark::State& state)
{
    gPopulation.reset();
    CrossedZigzag z((int)state.range(0), true);
    crossingsOf(state, *z.art, (int)state.range(0));
}
BENCHMARK(BM_CurvedZigzagCrossed)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_StraightZigzagCrossed(benchmark::State& state)
{
    gPopulation.reset();
    CrossedZigzag z((int)state.range(0), false);
    crossingsOf(state, *z.art, (int)state.range(0));
}
BENCHMARK(BM_StraightZigzagCrossed)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A smooth closed path of n curved segments (a circle whose radius grows with n, so that the
// segments keep their size) that crosses nothing: every segment's only company is its neighbours.
void BM_SmoothClosedUncrossed(benchmark::State& state)
{
    gPopulation.reset();
    int n = (int)state.range(0);
    AIArtHandle h = addPath(circle(0, 0, 2.0 * n, n));
    Art art(h);
    crossingsOf(state, art, 0);
    env().doc().tree.dispose(h);
}
BENCHMARK(BM_SmoothClosedUncrossed)->Arg(3200)->Arg(6400)->Arg(12800)->Unit(benchmark::kMillisecond);

// A straight line across the smooth closed path above, asked for its crossings: two. Its box meets
// the boxes of the few segments it crosses; the rest is reading the path. Items are segments.
void BM_LineAcrossSmoothClosed(benchmark::State& state)
{
    gPopulation.reset();
    int n = (int)state.range(0);
    AIArtHandle closed = addPath(circle(0, 0, 2.0 * n, n));
    float reach = (float)(3.0 * n);
    AIArtHandle line = addPath({AIPathSegment{{-reach, 0.5f}, {-reach, 0.5f}, {-reach, 0.5f}, true},
                                AIPathSegment{{reach, 0.5f}, {reach, 0.5f}, {reach, 0.5f}, true}});
    env().doc().art(line)->closed = false;
    Art art(line);
    crossingsOf(state, art, 2);
    env().doc().tree.dispose(line);
    env().doc().tree.dispose(closed);
}
BENCHMARK(BM_LineAcrossSmoothClosed)->Arg(3200)->Arg(6400)->Arg(12800)->Unit(benchmark::kMillisecond);

// An open smooth spiral of n curved segments, each about 10 long, its turns 20 apart, and a
// straight line along its axis through all of them. Each segment's box meets only its neighbours'
// and, near the axis, the line's, but a vertical line through the spiral meets a box on every turn:
// a sweep along x alone keeps that many boxes open. Items are segments.
struct Spiral : CrossedPath {
    static constexpr float kAxis = 0.5f;  // off the anchors on the axis
    int crossings = 0;

    explicit Spiral(int n)
    {
        const double a = 20 / (2 * kPi);  // r = a * angle
        std::vector<AIPathSegment> segs;
        double angle = 2 * kPi, radius = 0;
        for (int i = 0; i <= n; ++i) {
            radius = a * angle;
            double c = std::cos(angle), s = std::sin(angle);
            // The tangent scaled to a third of the next step's angle: handles of a smooth cubic.
            double step = 10 / radius, dx = a * c - radius * s, dy = a * s + radius * c;
            double h = step / 3;
            float x = (float)(radius * c), y = (float)(radius * s);
            segs.push_back(AIPathSegment{{x, y},
                                         {(float)(x - dx * h), (float)(y - dy * h)},
                                         {(float)(x + dx * h), (float)(y + dy * h)},
                                         false});
            // Every half turn crosses the line once.
            if (i > 0 && (segs[(size_t)i - 1].p.v > kAxis) != (y > kAxis))
                ++crossings;
            angle += step;
        }
        float reach = (float)(radius + 20);
        make(segs, AIRealPoint{-reach, kAxis}, AIRealPoint{reach, kAxis});
    }
};

void BM_SpiralCrossed(benchmark::State& state)
{
    gPopulation.reset();
    Spiral spiral((int)state.range(0));
    crossingsOf(state, *spiral.art, spiral.crossings);
    state.counters["crossings"] = spiral.crossings;
}
BENCHMARK(BM_SpiralCrossed)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

// An open path back and forth across 1,000 units in n straight strokes 10 apart, joined at
// alternate ends, crossed by one vertical line: every stroke's box is open along the whole sweep,
// yet each meets only its neighbours and the line, so the pairs that meet grow as n does.
struct Strokes : CrossedPath {
    explicit Strokes(int n)
    {
        std::vector<AIPathSegment> segs;
        for (int i = 0; i < n; ++i) {
            float y = 10.0f * (float)i, from = (i % 2) ? 500.0f : -500.0f;
            for (float x : {from, -from})
                segs.push_back(AIPathSegment{{x, y}, {x, y}, {x, y}, true});
        }
        make(segs, AIRealPoint{0.5f, -20}, AIRealPoint{0.5f, 10.0f * (float)n + 10});
    }
};

void BM_StrokesCrossed(benchmark::State& state)
{
    gPopulation.reset();
    Strokes strokes((int)state.range(0));
    crossingsOf(state, *strokes.art, (int)state.range(0));
}
BENCHMARK(BM_StrokesCrossed)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A curve drawn out and back (three anchors at the origin, the handles between at (-15, -30) times
// a scale) against a path holding its second curve, the first run back: every pair of their
// curves lies on each other along all of it. Arg: the scale in tenths (1, 10).
void BM_CurveOutAndBackOnItsReverse(benchmark::State& state)
{
    gPopulation.reset();
    float f = (float)state.range(0) / 10;
    AIRealPoint o{0, 0}, tip{-15 * f, -30 * f};
    AIArtHandle there = addPath({AIPathSegment{o, o, o, false}, AIPathSegment{o, tip, tip, false}, AIPathSegment{o, o, o, false}});
    AIArtHandle back = addPath({AIPathSegment{o, o, tip, false}, AIPathSegment{o, o, o, false}});
    env().doc().art(there)->closed = env().doc().art(back)->closed = false;
    Art art(there);
    crossingsOf(state, art, 0);
    env().doc().tree.dispose(there);
    env().doc().tree.dispose(back);
}
BENCHMARK(BM_CurveOutAndBackOnItsReverse)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// An arch 400 wide against its copy moved by less than the search tells apart, (-1e-4, 1e-4): the
// two lie on each other, so the copy answers the ends of all of it, its two anchors. Arg: how many
// such pairs, side by side.
void BM_CurveOnItsNudgedCopy(benchmark::State& state)
{
    gPopulation.reset();
    int n = (int)state.range(0);
    std::vector<AIPathSegment> copy;
    std::vector<AIArtHandle> arches;
    for (int i = 0; i < n; ++i) {
        float x = 500.0f * (float)i;
        AIPathSegment a{{x, 0}, {x, 0}, {x + 100, 300}, false}, b{{x + 400, 0}, {x + 300, 300}, {x + 400, 0}, false};
        arches.push_back(addPath({a, b}));
        env().doc().art(arches.back())->closed = false;
        for (AIPathSegment* s : {&a, &b})
            for (AIRealPoint* q : {&s->p, &s->in, &s->out})
                *q = AIRealPoint{(float)(q->h - 1e-4), (float)(q->v + 1e-4)};
        // One path of the copies, each its own piece: a move between them.
        AIPathSegment gap = b;
        gap.out = gap.p;
        copy.push_back(i ? AIPathSegment{a.p, a.p, a.out, false} : a);
        copy.push_back(i + 1 < n ? gap : b);
    }
    AIArtHandle h = addPath(copy);
    env().doc().art(h)->closed = false;
    Art art(h);
    // The first and last anchors of the path; every other end is an inner anchor.
    crossingsOf(state, art, 2);
    env().doc().tree.dispose(h);
    for (AIArtHandle a : arches)
        env().doc().tree.dispose(a);
}
BENCHMARK(BM_CurveOnItsNudgedCopy)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// A closed circle of n curved segments, off-centre, as the host holds it.
host::ArtNode circleNode(int n)
{
    host::ArtNode node;
    node.segments = circle(40, -25, 1000, n);
    node.closed = true;
    return node;
}

void BM_PathLengthAdaptive(benchmark::State& state)
{
    host::ArtNode node = circleNode((int)state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(host::ArtTree::pathLength(node, 0.01));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathLengthAdaptive)->Arg(4)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_PathAreaExact(benchmark::State& state)
{
    host::ArtNode node = circleNode((int)state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(host::ArtTree::pathArea(node));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathAreaExact)->Arg(4)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

// The baseline: the outline as a polygon of 32 chords a curved segment (the measure the host
// used before), then its perimeter or its shoelace area.
std::vector<AIRealPoint> chords32(host::ArtNode const& n)
{
    std::vector<AIRealPoint> out;
    size_t count = n.segments.size();
    out.reserve(count * 32 + 1);
    out.push_back(n.segments[0].p);
    for (size_t i = 0; i < count; ++i) {
        AIPathSegment const& a = n.segments[i];
        AIPathSegment const& b = n.segments[(i + 1) % count];
        for (int k = 1; k <= 32; ++k) {
            double t = k / 32.0, u = 1 - t;
            double c0 = u * u * u, c1 = 3 * u * u * t, c2 = 3 * u * t * t, c3 = t * t * t;
            out.push_back(AIRealPoint{(float)(c0 * a.p.h + c1 * a.out.h + c2 * b.in.h + c3 * b.p.h),
                                      (float)(c0 * a.p.v + c1 * a.out.v + c2 * b.in.v + c3 * b.p.v)});
        }
    }
    return out;
}

void BM_PathLength32Chords(benchmark::State& state)
{
    host::ArtNode node = circleNode((int)state.range(0));
    for (auto _ : state) {
        std::vector<AIRealPoint> pts = chords32(node);
        double length = 0;
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            length += std::hypot((double)pts[i + 1].h - pts[i].h, (double)pts[i + 1].v - pts[i].v);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathLength32Chords)->Arg(4)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_PathArea32Chords(benchmark::State& state)
{
    host::ArtNode node = circleNode((int)state.range(0));
    for (auto _ : state) {
        std::vector<AIRealPoint> pts = chords32(node);
        double twice = 0;
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            twice += (double)pts[i].h * pts[i + 1].v - (double)pts[i + 1].h * pts[i].v;
        benchmark::DoNotOptimize(twice / 2);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathArea32Chords)->Arg(4)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
