// Crossings against a table worked out by hand: symmetric paths whose crossing lies at a known
// parameter, lines through known points of a curve, and the same paths scaled until their curves
// are a million units long.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/geometry/Bezier.h"
#include "tests/art/PathEditFixture.h"

using namespace nuv::core;

namespace {

struct Cubic {
    double h[4], v[4];
    AIRealPoint at(double t) const
    {
        double u = 1 - t;
        double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        return AIRealPoint{(float)(w[0] * h[0] + w[1] * h[1] + w[2] * h[2] + w[3] * h[3]),
                           (float)(w[0] * v[0] + w[1] * v[1] + w[2] * v[2] + w[3] * v[3])};
    }
};

// A single curve whose start the hit test's halving used to leave for the other half, whose box
// covers more of the square around the point.
const Cubic kHook = {{33, -24, -7, 81}, {-89, -74, 68, -93}};

AIPathSegment smooth(float h, float v, float inH, float inV, float outH, float outV)
{
    return AIPathSegment{{h, v}, {inH, inV}, {outH, outV}, false};
}

// A closed "fish" scaled by s: an S-curve from (-10, -5) to (10, 5), a straight side down to
// (10, -5), the S-curve's mirror image back to (-10, 5) and a straight side. Each S-curve is
// symmetric about the origin, so both pass through it at t = 0.5, and they meet nowhere else but
// at the anchors.
std::vector<AIPathSegment> fish(float s)
{
    return {smooth(-10 * s, -5 * s, -10 * s, -5 * s, -4 * s, -9 * s), smooth(10 * s, 5 * s, 4 * s, 9 * s, 10 * s, 5 * s),
            smooth(10 * s, -5 * s, 10 * s, -5 * s, 4 * s, -9 * s), smooth(-10 * s, 5 * s, -4 * s, 9 * s, -10 * s, 5 * s)};
}

struct Crossing {
    double x, y;  // artboard point
    short seg;
    double t;
};

struct Case {
    std::string name;
    std::vector<std::vector<AIPathSegment>> paths;  // the first is asked for its crossings
    std::vector<bool> closed;
    std::vector<Crossing> expected;                  // by x, then segment; a path's own crossing on both segments
    double within;                                  // how near the points must be
};

class PathCrossings : public PathEditFixture {
protected:
    static std::vector<AIPathSegment> line(AIRealPoint a, AIRealPoint b) { return {corner(a.h, a.v), corner(b.h, b.v)}; }

    std::vector<Case> table()
    {
        // A short line across the hook at t = 1/16, along the curve's normal there.
        AIRealPoint x = kHook.at(1.0 / 16);
        AIRealPoint next = kHook.at(1.0 / 16 + 1e-3);
        double dh = next.h - x.h, dv = next.v - x.v, n = std::hypot(dh, dv);
        AIRealPoint a{(float)(x.h - 5 * dv / n), (float)(x.v + 5 * dh / n)};
        AIRealPoint b{(float)(x.h + 5 * dv / n), (float)(x.v - 5 * dh / n)};
        AIPathSegment hook0 = smooth((float)kHook.h[0], (float)kHook.v[0], (float)kHook.h[0], (float)kHook.v[0],
                                     (float)kHook.h[1], (float)kHook.v[1]);
        AIPathSegment hook1 = smooth((float)kHook.h[3], (float)kHook.v[3], (float)kHook.h[2], (float)kHook.v[2],
                                     (float)kHook.h[3], (float)kHook.v[3]);
        std::vector<AIPathSegment> bow = {smooth(0, 0, 0, 0, 30, 60), smooth(100, 0, 70, 60, 100, 0)};
        std::vector<AIPathSegment> bowBack = {smooth(100, 0, 100, 0, 70, 60), smooth(0, 0, 30, 60, 0, 0)};
        return {
            {"bow tie",
             {{corner(0, 0), corner(10, 10), corner(10, 0), corner(0, 10)}},
             {true},
             {{5, -5, 0, 0.5}, {5, -5, 2, 0.5}},
             1e-3},
            {"line through another path's anchor",
             {line({30, -50}, {30, 50}), {corner(0, 0), corner(30, 0), corner(60, 20)}},
             {false, false},
             {{30, 0, 0, 0.5}},
             1e-3},
            // Curved arms that come back alongside each other to a sharp joint: nothing crosses.
            {"spike",
             {{corner(0, 0), smooth(100, 0, 67, -2, 67, 3), smooth(0, 5, 33, 6, 0, 5), corner(0, 50)}},
             {false},
             {},
             0},
            {"fish", {fish(1)}, {true}, {{0, 0, 0, 0.5}, {0, 0, 2, 0.5}}, 0.01},
            {"fish a million units long", {fish(40000)}, {true}, {{0, 0, 0, 0.5}, {0, 0, 2, 0.5}}, 1},
            {"hook crossed near its start", {{hook0, hook1}, line(a, b)}, {false, false}, {{x.h, -x.v, 0, 1.0 / 16}}, 0.01},
            // Straight segments lying on each other answer the ends of the stretch they share, as a
            // line lying on one drawn with handles along it does: here the first's end anchor and
            // the point halfway along it.
            {"line on a line", {line({0, 0}, {100, 0}), line({50, 0}, {150, 0})}, {false, false}, {{50, 0, 0, 0.5}, {100, 0, 0, 0.9999}}, 1e-6},
            {"line on a line drawn back", {line({0, 0}, {100, 0}), line({150, 0}, {50, 0})}, {false, false}, {{50, 0, 0, 0.5}, {100, 0, 0, 0.9999}}, 1e-6},
            {"line on a line, from the other",
             {line({50, 0}, {150, 0}), line({0, 0}, {100, 0})},
             {false, false},
             {{50, 0, 0, 1e-4}, {100, 0, 0, 0.5}},
             1e-6},
            {"line on one drawn with handles along it",
             {line({0, 0}, {100, 0}), {smooth(50, 0, 50, 0, 250 / 3.0f, 0), smooth(150, 0, 350 / 3.0f, 0, 150, 0)}},
             {false, false},
             {{50, 0, 0, 0.5}, {100, 0, 0, 0.9999}},
             1e-6},
            // A curve on a copy of itself, run either way: the ends of all of it, its anchors.
            {"curve on its copy", {bow, bow}, {false, false}, {{0, 0, 0, 1e-4}, {100, 0, 0, 0.9999}}, 1e-6},
            {"curve on its copy run back", {bow, bowBack}, {false, false}, {{0, 0, 0, 1e-4}, {100, 0, 0, 0.9999}}, 1e-6},
            {"line beside a line", {line({0, 0}, {100, 0}), line({50, 1e-2f}, {150, 1e-2f})}, {false, false}, {}, 0},
            {"line before a line", {line({0, 0}, {100, 0}), line({120, 0}, {150, 0})}, {false, false}, {}, 0},
        };
    }
};

TEST_F(PathCrossings, FoundOnceEachNeverInventedNeverLost)
{
    for (Case const& c : table()) {
        std::vector<AIArtHandle> made;
        for (size_t i = 0; i < c.paths.size(); ++i)
            made.push_back(hostPath(c.paths[i], c.closed[i]));
        Art self(made[0]);
        std::vector<std::vector<HitData*>> answers{self.path()->getIntersections(false)};
        if (made.size() > 1)
            answers.push_back(self.path()->getIntersections(Art(made[1]), false));
        for (std::vector<HitData*>& hits : answers) {
            std::sort(hits.begin(), hits.end(), [](HitData* l, HitData* r) {
                return std::fabs(l->point().x - r->point().x) > 1e-3 ? l->point().x < r->point().x
                                                                      : l->segIndex() < r->segIndex();
            });
            EXPECT_EQ(c.expected.size(), hits.size()) << c.name;
            for (size_t i = 0; i < hits.size() && i < c.expected.size(); ++i) {
                Crossing const& e = c.expected[i];
                EXPECT_NEAR(e.x, hits[i]->point().x, c.within) << c.name;
                EXPECT_NEAR(e.y, hits[i]->point().y, c.within) << c.name;
                EXPECT_EQ(e.seg, hits[i]->segIndex()) << c.name;
                EXPECT_NEAR(e.t, hits[i]->tValue(), 1e-3) << c.name;
            }
            for (HitData* h : hits)
                delete h;
        }
        for (AIArtHandle h : made)
            doc().tree.dispose(h);
    }
}

// A point on the curve is found however the boxes of the curve's halves cover the square around it.
TEST_F(PathCrossings, HitTestFindsEveryPointOnACurve)
{
    AIArtHandle hook = hostPath({smooth((float)kHook.h[0], (float)kHook.v[0], (float)kHook.h[0], (float)kHook.v[0],
                                        (float)kHook.h[1], (float)kHook.v[1]),
                                 smooth((float)kHook.h[3], (float)kHook.v[3], (float)kHook.h[2], (float)kHook.v[2],
                                        (float)kHook.h[3], (float)kHook.v[3])});
    for (int k = 2; k < 12; ++k) {  // t = 1/128 lies within the tolerance of the start anchor
        AIRealPoint p = kHook.at(k / 128.0);
        HitData hit = hitAt(hook, p.h, -p.v);
        EXPECT_TRUE(hit.hit()) << k;
        EXPECT_NEAR(k / 128.0, hit.tValue(), 1e-3) << k;
    }
}

// A piece with a coordinate that is not finite takes part in nothing, and every path operation
// answers at once: crossings (from the path and from a line across it), hit tests, trim, extend,
// length, area, bounds and containment.
TEST_F(PathCrossings, NonFinitePiecesTakePartInNothing)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    AIPathSegment nanHandle = corner(0, 0);
    nanHandle.out = AIRealPoint{nan, nan};
    struct Case {
        const char* name;
        std::vector<AIPathSegment> path;
        bool closed;
        float across;       // a vertical line through the finite part crosses it here (v = 0)
        double length;      // of the finite segments
        double extendFrom;  // a hit on the finite end segment, and the code extending it to x = extendTo
        float extendTo;
        int extendCode;
        bool finite;  // whether any segment is finite
    } cases[] = {
        {"open, last anchor +inf", {corner(0, 0), corner(100, 0), corner(inf, 0)}, false, 50, 100, 10, -30, 0, true},
        {"open, first anchor -inf", {corner(-inf, 0), corner(0, 0), corner(100, 0)}, false, 50, 100, 90, 130, 0, true},
        {"closed, an anchor NaN", {corner(0, 0), corner(100, 0), corner(nan, 50)}, true, 50, 100, 10, -30, 140, true},
        {"open, a handle NaN", {nanHandle, corner(100, 0), corner(200, 0)}, false, 150, 100, 190, 230, 0, true},
        {"every anchor +inf", {corner(inf, inf), corner(inf, inf), corner(inf, inf)}, false, 50, 0, 0, 0, 110, false},
        {"every anchor -inf, closed", {corner(-inf, -inf), corner(-inf, 0), corner(0, -inf)}, true, 50, 0, 0, 0, 110, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = hostPath(c.path, c.closed);
        AIArtHandle line = vertical(c.across);
        Art path(p), across(line);
        size_t crossings = c.finite ? 1 : 0;
        std::vector<std::pair<double, int>> from = positions(path.path()->getIntersections(across, false));
        ASSERT_EQ(crossings, from.size());
        if (crossings) {
            EXPECT_NEAR(c.across, from[0].first, 1e-6);
        }
        EXPECT_EQ(crossings, positions(across.path()->getIntersections(path, false)).size());
        EXPECT_EQ(c.finite, hitAt(p, c.across, 0).hit());
        EXPECT_FALSE(hitAt(p, nan, 0).hit());
        EXPECT_FALSE(hitAt(p, inf, 0).hit());
        EXPECT_NEAR(c.length, path.path()->length(), 1e-3);
        EXPECT_TRUE(std::isfinite(path.path()->area()));
        ArtboardRect b = path.noStrokeBounds();
        EXPECT_TRUE(std::isfinite(b.left()) && std::isfinite(b.top()) && std::isfinite(b.right()) &&
                    std::isfinite(b.bottom()));
        EXPECT_FALSE(path.path()->containsPoint(ArtboardPoint(c.across, -10)));
        AIArtHandle target = vertical(c.extendTo);
        HitData hit = hitAt(p, c.extendFrom, 0);
        EXPECT_EQ(c.finite, hit.hit());
        EXPECT_EQ(c.extendCode, path.path()->extend(hit, hitAt(target, c.extendTo, 0), false));
        doc().tree.dispose(target);
        if (c.finite) {
            Art cut(hostPath(c.path, c.closed)), piece;
            EXPECT_EQ(c.closed ? 20 : 0, cut.path()->trim(hitAt(cut.aiArtHandle(), c.across + 5, 0), true,
                                                          PathArt::BothTrimDirections, false, piece));
            piece.dispose();
            cut.dispose();
        }
        doc().tree.dispose(line);
        doc().tree.dispose(p);
    }
}

// Crossings are answered where the paths cross: two straight segments exactly (against the crossing
// of their lines in long double), a line through a curve within a thousandth of a unit (against the
// parameter found by bisection in long double), and two crossings a little more than a unit apart
// are both kept, as is a crossing a unit from an inner anchor.
TEST_F(PathCrossings, AnsweredWhereThePathsCross)
{
    unsigned state = 12345;
    auto next = [&state](float lo, float hi) {
        state = state * 1103515245u + 12345u;
        return lo + (hi - lo) * (float)((state >> 8) & 0xFFFF) / 65535.0f;
    };
    struct Expected {
        long double x, y, t;  // artboard point, and t along the first path's segment
        short seg;
    };
    struct Pair {
        std::vector<AIPathSegment> first, second;
        std::vector<Expected> expected;
        double within;
    };
    std::vector<Pair> pairs;
    for (int k = 0; k < 120; ++k) {
        AIRealPoint a{next(0, 100), next(0, 100)}, b{next(0, 100), next(0, 100)};
        AIRealPoint c{next(0, 100), next(0, 100)}, d{next(0, 100), next(0, 100)};
        long double ax = a.h, ay = a.v, dx = (long double)b.h - a.h, dy = (long double)b.v - a.v;
        long double ex = (long double)d.h - c.h, ey = (long double)d.v - c.v;
        long double det = dx * ey - dy * ex;
        if (std::fabs((double)det) < 1)
            continue;
        long double s = (((long double)c.h - ax) * ey - ((long double)c.v - ay) * ex) / det;
        long double u = (((long double)c.h - ax) * dy - ((long double)c.v - ay) * dx) / det;
        if (s < 0.01L || s > 0.99L || u < 0.01L || u > 0.99L)
            continue;
        // The straight segment's cubic runs along it as 3t^2 - 2t^3.
        long double lo = 0, hi = 1;
        for (int i = 0; i < 100; ++i)
            ((lo + hi) / 2 * (lo + hi) / 2 * (3 - (lo + hi)) < s ? lo : hi) = (lo + hi) / 2;
        pairs.push_back({{corner(a.h, a.v), corner(b.h, b.v)}, {corner(c.h, c.v), corner(d.h, d.v)},
                         {{ax + s * dx, -(ay + s * dy), lo, 0}}, 1e-6});
    }
    for (int k = 0; k < 20; ++k) {
        // x rises along the curve, so a vertical line meets it once.
        float x0 = next(0, 20), x1 = x0 + next(5, 40), x2 = x1 + next(5, 40), x3 = x2 + next(5, 40);
        Cubic q = {{x0, x1, x2, x3}, {next(0, 100), next(-200, 300), next(-200, 300), next(0, 100)}};
        long double target = (long double)x0 + (x3 - x0) * next(0.05f, 0.95f);
        auto at = [&q](long double t, int axis) {
            long double w = 1 - t;
            double const* c = axis ? q.v : q.h;
            return w * w * w * c[0] + 3 * w * w * t * c[1] + 3 * w * t * t * c[2] + t * t * t * c[3];
        };
        long double lo = 0, hi = 1;
        for (int i = 0; i < 100; ++i)
            (at((lo + hi) / 2, 0) < target ? lo : hi) = (lo + hi) / 2;
        float h = (float)target;
        pairs.push_back({{smooth((float)q.h[0], (float)q.v[0], (float)q.h[0], (float)q.v[0], (float)q.h[1], (float)q.v[1]),
                          smooth((float)q.h[3], (float)q.v[3], (float)q.h[2], (float)q.v[2], (float)q.h[3], (float)q.v[3])},
                         {corner(h, -1000), corner(h, 1000)},
                         {{h, -at(lo, 1), lo, 0}},
                         1e-3});
    }
    // Two lines 1.05 apart across a curve, and a line a unit from an inner anchor.
    std::vector<AIPathSegment> bowPath = {smooth(0, 0, 0, 0, 30, 60), smooth(100, 0, 70, 60, 100, 0)};
    Pair twoLines = {bowPath, {corner(40, -100), corner(40, 100), corner(41.05f, 100), corner(41.05f, -100)}, {}, 1e-3};
    for (double x : {40.0, 41.05}) {
        long double lo = 0, hi = 1;
        auto bx = [](long double t) {
            long double w = 1 - t;
            return 3 * w * w * t * 30 + 3 * w * t * t * 70 + t * t * t * 100;
        };
        for (int i = 0; i < 100; ++i)
            (bx((lo + hi) / 2) < (long double)(float)x ? lo : hi) = (lo + hi) / 2;
        long double w = 1 - lo;
        twoLines.expected.push_back({(long double)(float)x, -(3 * w * w * lo * 60 + 3 * w * lo * lo * 60), lo, 0});
    }
    pairs.push_back(twoLines);
    pairs.push_back({{corner(0, 0), corner(50, 0), corner(100, 0)}, {corner(51, -10), corner(51, 10)},
                     {{51, 0, 0, 1}}, 1e-6});
    ASSERT_GT(pairs.size(), 40u);  // the random pairs that cross within both
    for (Pair& pair : pairs) {
        std::sort(pair.expected.begin(), pair.expected.end(),
                  [](Expected const& l, Expected const& r) { return l.x < r.x; });
        AIArtHandle first = hostPath(pair.first), second = hostPath(pair.second);
        Art self(first);
        std::vector<HitData*> hits = self.path()->getIntersections(false);
        std::sort(hits.begin(), hits.end(), [](HitData* l, HitData* r) { return l->point().x < r->point().x; });
        EXPECT_EQ(pair.expected.size(), hits.size()) << pairs.size();
        for (size_t i = 0; i < hits.size() && i < pair.expected.size(); ++i) {
            Expected const& e = pair.expected[i];
            EXPECT_NEAR((double)e.x, hits[i]->point().x, pair.within);
            EXPECT_NEAR((double)e.y, hits[i]->point().y, pair.within);
            EXPECT_EQ(e.seg, hits[i]->segIndex());
            if (e.seg == 0) {
                EXPECT_NEAR((double)e.t, hits[i]->tValue(), pair.within * 1e-2);
            }
        }
        for (HitData* h : hits)
            delete h;
        doc().tree.dispose(first);
        doc().tree.dispose(second);
    }
}

// A closed circle of four curved segments, clockwise or reversed.
std::vector<AIPathSegment> circle(float r, bool reversed)
{
    const float k = r * 0.5522847f;
    std::vector<AIPathSegment> segs = {smooth(r, 0, r, -k, r, k), smooth(0, r, k, r, -k, r),
                                       smooth(-r, 0, -r, k, -r, -k), smooth(0, -r, -k, -r, k, -r)};
    if (reversed) {
        std::reverse(segs.begin(), segs.end());
        for (AIPathSegment& s : segs)
            std::swap(s.in, s.out);
    }
    return segs;
}

// A path of one or two out-and-back curves with every anchor at (0, 0) and the handles between at
// (-15, -30) times f: of two, the second runs the first back; one alone is that second.
std::vector<AIPathSegment> teardrop(float f, int segments)
{
    AIPathSegment o = smooth(0, 0, 0, 0, 0, 0), tip = smooth(0, 0, -15 * f, -30 * f, -15 * f, -30 * f);
    if (segments == 1)
        return {smooth(0, 0, 0, 0, -15 * f, -30 * f), o};
    return {o, tip, o};
}

// Every search ends, and where two pieces lie on each other only the ends of the stretch they
// share are answered (here those ends are anchors: on a closed path they are no crossing).
TEST_F(PathCrossings, EverySearchEndsAndOverlapsAnswerOnlyTheirEnds)
{
    struct Case {
        const char* name;
        std::vector<std::vector<AIPathSegment>> paths;  // the first is asked
        std::vector<bool> closed;
        std::vector<AIRealPoint> ends;  // the points any answer must lie on (host points)
        size_t most;                    // at most this many answers
        size_t least;
    } cases[] = {
        {"circle against its reversed copy", {circle(100, false), circle(100, true)}, {true, true}, {}, 0, 0},
        {"large circle against its reversed copy", {circle(1000, false), circle(1000, true)}, {true, true}, {}, 0, 0},
        {"second segment retraces the first",
         {{smooth(0, 0, 0, 0, 1000, 3000), smooth(4000, 0, 3000, 3000, 3000, 3000), smooth(0, 0, 1000, 3000, 0, 0)}},
         {false},
         {{0, 0}, {4000, 0}},
         2,
         0},
        {"straight-handled diagonal on a line",
         {{smooth(0, 0, 0, 0, 1e5f / 3, 1e5f / 3), smooth(1e5f, 1e5f, 2e5f / 3, 2e5f / 3, 1e5f, 1e5f)},
          {corner(-10, -10), corner(1e5f + 10, 1e5f + 10)}},
         {false, false},
         {{0, 0}, {1e5f, 1e5f}},
         2,
         0},
        {"the line under the diagonal",
         {{corner(-10, -10), corner(1e5f + 10, 1e5f + 10)},
          {smooth(0, 0, 0, 0, 1e5f / 3, 1e5f / 3), smooth(1e5f, 1e5f, 2e5f / 3, 2e5f / 3, 1e5f, 1e5f)}},
         {false, false},
         {{0, 0}, {1e5f, 1e5f}},
         2,
         0},
        {"curves crossing far from the origin",
         {{smooth(8e6f, 8e6f, 8e6f, 8e6f, 8e6f + 60, 8e6f), smooth(8e6f + 100, 8e6f + 100, 8e6f + 40, 8e6f + 100, 0, 0)},
          {smooth(8e6f, 8e6f + 100, 8e6f, 8e6f + 100, 8e6f + 60, 8e6f + 100), smooth(8e6f + 100, 8e6f, 8e6f + 40, 8e6f, 0, 0)}},
         {false, false},
         {{8e6f + 50, 8e6f + 50}},
         1,
         1},
        // A curve drawn out and back along a line, its ends one point: another curve lying on all of
        // it has no stretch with ends to answer.
        {"curve out and back on itself", {teardrop(1, 2)}, {false}, {}, 0, 0},
        {"curve out and back against its reversed copy", {teardrop(1, 2), teardrop(1, 1)}, {false, false}, {}, 0, 0},
        {"curve out and back on a longer one", {teardrop(1, 2), teardrop(2, 1)}, {false, false}, {}, 0, 0},
        {"curve out and back on a longer one, a tenth the size", {teardrop(0.1f, 2), teardrop(0.2f, 1)}, {false, false}, {}, 0, 0},
        {"a point before a long curve",
         {{corner(0, 0), smooth(0, 0, 0, 0, 3e4f, 5e4f), smooth(1e5f, 0, 7e4f, 5e4f, 1e5f, 0)},
          {corner(5e4f, -10), corner(5e4f, 1e5f)}},
         {false, false},
         {{5e4f, 37500}},
         1,
         1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AIArtHandle> made;
        for (size_t i = 0; i < c.paths.size(); ++i)
            made.push_back(hostPath(c.paths[i], c.closed[i]));
        Art self(made[0]);
        std::vector<HitData*> hits = self.path()->getIntersections(false);
        EXPECT_LE(hits.size(), c.most);
        EXPECT_GE(hits.size(), c.least);
        for (HitData* h : hits) {
            bool atAnEnd = false;
            for (AIRealPoint e : c.ends)
                atAnEnd = atAnEnd || (std::fabs(h->point().x - e.h) < 0.5 && std::fabs(h->point().y + e.v) < 0.5);
            EXPECT_TRUE(atAnEnd) << h->point().x << ", " << h->point().y;
            delete h;
        }
        for (AIArtHandle h : made)
            doc().tree.dispose(h);
    }
}

// Trim on a path that starts with a point, and extend past an end segment without length.
TEST_F(PathCrossings, ShortPiecesAndRepeatedAnchorsAtTheEnds)
{
    AIArtHandle p = hostPath({corner(0, 0), smooth(0, 0, 0, 0, 3e4f, 5e4f), smooth(1e5f, 0, 7e4f, 5e4f, 1e5f, 0)});
    AIArtHandle l = vertical(5e4f);
    doc().art(l)->segments[1].p.v = doc().art(l)->segments[1].in.v = doc().art(l)->segments[1].out.v = 1e5f;
    Art art(p), piece;
    // The hit at t = 0.9 of the curve: the stretch from the crossing at t = 0.5 to the end goes.
    EXPECT_EQ(0, art.path()->trim(hitAt(p, 90720, -13500), true, PathArt::BothTrimDirections, false, piece));
    std::vector<AIRealPoint> left = anchors(p);
    ASSERT_EQ(3u, left.size());
    EXPECT_NEAR(5e4f, left[2].h, 1);
    EXPECT_NEAR(37500, left[2].v, 1);
    EXPECT_TRUE(piece.isEmpty());
    doc().tree.dispose(p);
    doc().tree.dispose(l);

    AIArtHandle repeated = polyline({{0, 0}, {100, 0}, {100, 0}});
    AIArtHandle target = vertical(150);
    Art path(repeated);
    EXPECT_EQ(0, path.path()->extend(hitAt(repeated, 90, 0), hitAt(target, 150, 0), false));
    std::vector<AIRealPoint> now = anchors(repeated);
    ASSERT_EQ(3u, now.size());
    EXPECT_NEAR(150, now[2].h, 1e-3);
    EXPECT_NEAR(0, now[2].v, 1e-3);
}

}  // namespace

namespace {

typedef long double Real;

struct RealPoint {
    Real x, y;
};

// A segment's cubic in host points, in long double.
struct RealCubic {
    RealPoint p[4];

    static RealCubic of(AIPathSegment const& a, AIPathSegment const& b)
    {
        return RealCubic{{{a.p.h, a.p.v}, {a.out.h, a.out.v}, {b.in.h, b.in.v}, {b.p.h, b.p.v}}};
    }
    RealPoint at(Real t) const
    {
        Real u = 1 - t;
        Real w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        return RealPoint{w[0] * p[0].x + w[1] * p[1].x + w[2] * p[2].x + w[3] * p[3].x,
                         w[0] * p[0].y + w[1] * p[1].y + w[2] * p[2].y + w[3] * p[3].y};
    }
    RealPoint derivative(Real t) const
    {
        Real u = 1 - t;
        Real w[3] = {3 * u * u, 6 * u * t, 3 * t * t};
        return RealPoint{w[0] * (p[1].x - p[0].x) + w[1] * (p[2].x - p[1].x) + w[2] * (p[3].x - p[2].x),
                         w[0] * (p[1].y - p[0].y) + w[1] * (p[2].y - p[1].y) + w[2] * (p[3].y - p[2].y)};
    }
};

// Where the polylines of a and b through the parameters ta and tb cross, each crossing refined
// by Newton's method on a(s) = b(u); pairs of pieces that skip(i, j) names are left out.
template <typename Skip>
std::vector<std::pair<Real, Real>> realCrossings(RealCubic const& a, std::vector<Real> const& ta, RealCubic const& b,
                                                 std::vector<Real> const& tb, Skip skip)
{
    std::vector<RealPoint> pa, pb;
    for (Real t : ta)
        pa.push_back(a.at(t));
    for (Real t : tb)
        pb.push_back(b.at(t));
    std::vector<std::pair<Real, Real>> out;
    for (size_t i = 0; i + 1 < ta.size(); ++i) {
        for (size_t j = 0; j + 1 < tb.size(); ++j) {
            if (skip(i, j))
                continue;
            RealPoint a0 = pa[i], a1 = pa[i + 1], b0 = pb[j], b1 = pb[j + 1];
            Real dx = a1.x - a0.x, dy = a1.y - a0.y, ex = b1.x - b0.x, ey = b1.y - b0.y;
            Real det = dx * ey - dy * ex;
            if (det == 0)
                continue;
            Real wx = b0.x - a0.x, wy = b0.y - a0.y;
            Real f = (wx * ey - wy * ex) / det, g = (wx * dy - wy * dx) / det;
            if (f < 0 || f >= 1 || g < 0 || g >= 1)
                continue;
            Real s = ta[i] + f * (ta[i + 1] - ta[i]), u = tb[j] + g * (tb[j + 1] - tb[j]);
            for (int k = 0; k < 60; ++k) {
                RealPoint as = a.at(s), bu = b.at(u), da = a.derivative(s), db = b.derivative(u);
                Real fx = as.x - bu.x, fy = as.y - bu.y, d = -da.x * db.y + da.y * db.x;
                if (d == 0)
                    break;
                s -= (-fx * db.y + fy * db.x) / d;
                u -= (da.x * fy - da.y * fx) / d;
            }
            bool known = false;
            for (auto const& o : out)
                known = known || (std::fabs((double)(o.first - s)) < 1e-9 && std::fabs((double)(o.second - u)) < 1e-9);
            if (!known)
                out.push_back({s, u});
        }
    }
    return out;
}

// Where a cubic crosses itself, c(s) = c(u) with s < u, or false: its polyline against itself,
// neighbouring pieces (which meet at their joint) left out.
bool realLoop(RealCubic const& c, Real& s, Real& u)
{
    const int n = 128;
    std::vector<Real> t;
    for (int i = 0; i <= n; ++i)
        t.push_back((Real)i / n);
    for (auto const& x : realCrossings(c, t, c, t, [](size_t i, size_t j) { return j < i + 2; })) {
        // Newton may slide to where both parameters are one point of the curve.
        if (x.second - x.first > 1e-6L && x.first >= 0 && x.second <= 1) {
            s = x.first;
            u = x.second;
            return true;
        }
    }
    return false;
}

// The crossings of a with b, which begins where a ends, other than that joint: polylines with
// pieces ever finer towards the joint.
std::vector<std::pair<Real, Real>> realJointCrossings(RealCubic const& a, RealCubic const& b)
{
    const int n = 160;
    std::vector<Real> ta, tb;
    for (int i = 0; i <= n; ++i) {
        Real f = (Real)i / n;
        tb.push_back(f * f * f);
        ta.push_back(1 - tb.back());
    }
    return realCrossings(a, ta, b, tb, [](size_t i, size_t j) { return i == 0 && j == 0; });
}

struct Expected {
    double x, y;  // host point
    short seg;
    double t;
};

// The hits by segment, then t, matched one by one against expected (sorted the same way).
void expectHits(std::vector<HitData*> hits, std::vector<Expected> expected, double within, double tWithin)
{
    std::sort(hits.begin(), hits.end(), [](HitData* l, HitData* r) {
        return l->segIndex() != r->segIndex() ? l->segIndex() < r->segIndex() : l->tValue() < r->tValue();
    });
    std::sort(expected.begin(), expected.end(),
              [](Expected const& l, Expected const& r) { return l.seg != r.seg ? l.seg < r.seg : l.t < r.t; });
    EXPECT_EQ(expected.size(), hits.size());
    for (size_t i = 0; i < hits.size() && i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].seg, hits[i]->segIndex()) << i;
        EXPECT_NEAR(expected[i].t, hits[i]->tValue(), tWithin) << i;
        EXPECT_NEAR(expected[i].x, hits[i]->point().x, within) << i;
        EXPECT_NEAR(expected[i].y, -hits[i]->point().y, within) << i;
    }
    for (HitData* h : hits)
        delete h;
}

AIPathSegment knot(float h, float v, float inH, float inV, float outH, float outV)
{
    return AIPathSegment{{h, v}, {inH, inV}, {outH, outV}, false};
}

// The paths of the self-crossing table, in host points.
const std::vector<AIPathSegment> kFolded = {knot(0, 0, 0, 0, 0, 0), knot(100, 0, 100, 0, 100, 0),
                                            knot(50, -50, 50, -50, 50, -50), knot(50, 50, 50, 50, 50, 50)};
// A joint with both handles on its anchor, the curve arriving with no speed.
const std::vector<AIPathSegment> kStill = {knot(80, 50, 80, 50, 50, 80), knot(70, 50, 70, 50, 70, 50),
                                           knot(45, 70, 45, 70, 45, 70)};
// Two curved neighbours crossing each other twice, once 0.17 from their joint.
const std::vector<AIPathSegment> kNearJoint = {knot(23.5f, 62.8f, 23.5f, 62.8f, 29.9f, 45),
                                               knot(56.6f, 59, 70.8f, 60.4f, 57.3f, 60.6f),
                                               knot(66.4f, 32.2f, 66.4f, 32.2f, 66.4f, 32.2f)};
// One cubic with a loop.
const std::vector<AIPathSegment> kLoop = {knot(16.14f, 14.01f, 16.14f, 14.01f, 111.35f, 117.01f),
                                          knot(88.98f, -16.01f, -9.88f, 85.44f, 88.98f, -16.01f)};

typedef PathCrossings PathSelfCrossings;

}  // namespace

// A path that crosses itself is answered on both segments that cross; a joint is none however the
// curve arrives; a crossing beside a joint and a single curve's loop are found.
TEST_F(PathSelfCrossings, AnsweredOnBothSegmentsNeverAtAJoint)
{
    struct Case {
        const char* name;
        std::vector<AIPathSegment> path;
        std::vector<Expected> expected;
    } cases[] = {
        {"folded back across its first segment", kFolded, {{50, 0, 0, 0.5}, {50, 0, 2, 0.5}}},
        {"joint reached with no speed", kStill, {}},
        {"crossing 0.17 from a joint",
         kNearJoint,
         {{57.655485, 57.373747, 0, 0.724212}, {57.655485, 57.373747, 1, 0.176074}, {56.772630, 59.016444, 0, 0.995882},
          {56.772630, 59.016444, 1, 0.051507}}},
        {"one curve's loop", kLoop, {{47.666207, 54.487973, 0, 0.166070}, {47.666207, 54.487973, 0, 0.701194}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = hostPath(c.path);
        Art art(p);
        expectHits(art.path()->getIntersections(false), c.expected, 1e-4, 1e-5);
        expectHits(art.path()->getIntersections(art, false), c.expected, 1e-4, 1e-5);
        doc().tree.dispose(p);
    }
}

// Trim uses a crossing of the path with itself from whichever side it is clicked.
TEST_F(PathSelfCrossings, TrimFromEitherSegmentOfACrossing)
{
    RealCubic loop = RealCubic::of(kLoop[0], kLoop[1]);
    RealPoint onLoop = loop.at(0.43L);
    struct Case {
        const char* name;
        std::vector<AIPathSegment> path;
        double x, y;  // the click, host point
        std::vector<AIRealPoint> left, piece;
    } cases[] = {
        {"the tail beyond the fold", kFolded, 50, 30, {{0, 0}, {100, 0}, {50, -50}, {50, 0}}, {}},
        {"the fold between two passes", kFolded, 50, -20, {{50, 0}, {50, 50}}, {{0, 0}, {50, 0}}},
        {"the start before the fold", kFolded, 25, 0, {{50, 0}, {100, 0}, {50, -50}, {50, 50}}, {}},
        {"past a joint reached with no speed", kStill, 57.5, 60, {{80, 50}, {70, 50}, {57.5f, 60}}, {}},
        {"one curve's loop",
         kLoop,
         (double)onLoop.x,
         (double)onLoop.y,
         {{47.666207f, 54.487973f}, {88.98f, -16.01f}},
         {{16.14f, 14.01f}, {47.666207f, 54.487973f}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = hostPath(c.path);
        Art art(p), piece;
        HitData hit = hitAt(p, c.x, -c.y);
        ASSERT_TRUE(hit.hit());
        EXPECT_EQ(0, art.path()->trim(hit, true, PathArt::BothTrimDirections, false, piece));
        auto same = [](std::vector<AIRealPoint> const& got, std::vector<AIRealPoint> const& want) {
            ASSERT_EQ(want.size(), got.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(want[i].h, got[i].h, 1e-3) << i;
                EXPECT_NEAR(want[i].v, got[i].v, 1e-3) << i;
            }
        };
        same(anchors(p), c.left);
        EXPECT_EQ(c.piece.empty(), piece.isEmpty());
        if (!piece.isEmpty())
            same(anchors(piece.aiArtHandle()), c.piece);
        piece.dispose();
        doc().tree.dispose(p);
    }
}

// Random single curves and random joints reached with a handle on the anchor, against crossings
// worked out in long double: every loop and every crossing found, on both segments, none invented.
TEST_F(PathSelfCrossings, RandomLoopsAndJointsAgainstALongDoubleReference)
{
    unsigned state = 2024;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return 100.0f * (float)((state >> 8) & 0xFFFF) / 65535.0f;
    };
    int loops = 0;
    for (int k = 0; k < 300; ++k) {
        AIRealPoint q[4];
        for (AIRealPoint& p : q)
            p = AIRealPoint{next(), next()};
        std::vector<AIPathSegment> path = {knot(q[0].h, q[0].v, q[0].h, q[0].v, q[1].h, q[1].v),
                                           knot(q[3].h, q[3].v, q[2].h, q[2].v, q[3].h, q[3].v)};
        RealCubic c = RealCubic::of(path[0], path[1]);
        Real s = 0, u = 0;
        std::vector<Expected> expected;
        if (realLoop(c, s, u)) {
            // Loops that reach an end, or smaller than a unit, are left out.
            RealPoint at = c.at(s), middle = c.at((s + u) / 2);
            if (s < 1e-3L || u > 1 - 1e-3L || (std::fabs((double)(middle.x - at.x)) < 1 && std::fabs((double)(middle.y - at.y)) < 1))
                continue;
            expected = {{(double)at.x, (double)at.y, 0, (double)s}, {(double)at.x, (double)at.y, 0, (double)u}};
            ++loops;
        }
        SCOPED_TRACE(k);
        AIArtHandle h = hostPath(path);
        expectHits(Art(h).path()->getIntersections(false), expected, 1e-6, 1e-7);
        doc().tree.dispose(h);
    }
    EXPECT_GT(loops, 20);

    int crossings = 0;
    for (int k = 0; k < 150; ++k) {
        AIRealPoint a{next(), next()}, aOut{next(), next()}, j{next(), next()}, jIn{next(), next()};
        AIRealPoint jOut{next(), next()}, b{next(), next()}, bIn{next(), next()};
        // The joint's in handle, its out handle or both on its anchor; the end straight or curved.
        if (k % 3 != 1)
            jIn = j;
        if (k % 3 != 2)
            jOut = j;
        if (k % 2)
            bIn = b;
        std::vector<AIPathSegment> path = {knot(a.h, a.v, a.h, a.v, aOut.h, aOut.v), knot(j.h, j.v, jIn.h, jIn.v, jOut.h, jOut.v),
                                           knot(b.h, b.v, bIn.h, bIn.v, b.h, b.v)};
        RealCubic first = RealCubic::of(path[0], path[1]), second = RealCubic::of(path[1], path[2]);
        std::vector<Expected> expected;
        bool plain = true;
        for (auto const& x : realJointCrossings(first, second)) {
            RealPoint at = first.at(x.first);
            // Crossings at the path's ends are anchors; those within a unit of another on a segment
            // are left out; one as near the joint as single precision tells (curves that leave it
            // side by side) is the joint.
            plain = plain && x.first > 1e-3L && x.second < 1 - 1e-3L &&
                    std::hypot((double)at.x - j.h, (double)at.y - j.v) > 1e-3;
            for (Expected const& e : expected)
                plain = plain && !(std::fabs(e.x - (double)at.x) < 1 && std::fabs(e.y - (double)at.y) < 1);
            expected.push_back({(double)at.x, (double)at.y, 0, (double)x.first});
            expected.push_back({(double)at.x, (double)at.y, 1, (double)x.second});
        }
        // Either curve's own loop.
        for (short seg = 0; seg < 2; ++seg) {
            RealCubic const& c = seg ? second : first;
            Real s = 0, u = 0;
            if (!realLoop(c, s, u))
                continue;
            RealPoint at = c.at(s), middle = c.at((s + u) / 2);
            plain = plain && s > 1e-3L && u < 1 - 1e-3L &&
                    !(std::fabs((double)(middle.x - at.x)) < 1 && std::fabs((double)(middle.y - at.y)) < 1);
            expected.push_back({(double)at.x, (double)at.y, seg, (double)s});
            expected.push_back({(double)at.x, (double)at.y, seg, (double)u});
        }
        if (!plain)
            continue;
        crossings += (int)expected.size() / 2;
        SCOPED_TRACE(k);
        AIArtHandle h = hostPath(path);
        expectHits(Art(h).path()->getIntersections(false), expected, 1e-4, 1e-5);
        doc().tree.dispose(h);
    }
    EXPECT_GT(crossings, 30);
}

// The search answers alike at every scale: the same pairs of curves and lines, from a thousandth
// to ten thousand times their size (rounded to single precision as the host holds them), against
// crossings worked out in long double from the rounded points. Their crossings lie well inside both
// segments and are well apart.
TEST_F(PathCrossings, FoundAtEveryScale)
{
    struct Shape {
        const char* name;
        std::vector<AIPathSegment> first, second;  // in units of about one
    };
    std::vector<Shape> shapes = {
        {"small curve and a line",
         {knot(0, 0, 0, 0, 1, 0.5f), knot(0, 2, 1, 1.5f, 0, 2)},
         {corner(0.7f, 1), corner(2, 1)}},
        {"small curve and a long line", {knot(0, 0, 0, 0, 1, 0.5f), knot(0, 2, 1, 1.5f, 0, 2)}, {corner(-1000, 1), corner(1000, 1)}},
        {"S-curve across a flat one, three times",
         {knot(0, -1, 0, -1, 1.5f, 3), knot(3, 1, 1.5f, -3, 3, 1)},
         {knot(-0.5f, 0.1f, -0.5f, 0.1f, 1, -0.1f), knot(3.5f, 0, 2, 0.2f, 3.5f, 0)}},
        {"arch over a short line", {knot(0, 0, 0, 0, 0.1f, 1.3f), knot(1, 0, 0.9f, 1.3f, 1, 0)}, {corner(-0.1f, 0.4f), corner(1.1f, 0.5f)}},
    };
    unsigned state = 77;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (float)((state >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int k = 0; k < 8; ++k) {
        // The first runs left to right, the second upwards, both across the unit square: they cross.
        AIRealPoint q[8];
        for (int i = 0; i < 4; ++i) {
            q[i] = AIRealPoint{(i + next()) / 4, next()};
            q[4 + i] = AIRealPoint{next(), (i + next()) / 4};
        }
        shapes.push_back({"random pair", {knot(q[0].h, q[0].v, q[0].h, q[0].v, q[1].h, q[1].v), knot(q[3].h, q[3].v, q[2].h, q[2].v, q[3].h, q[3].v)},
                          {knot(q[4].h, q[4].v, q[4].h, q[4].v, q[5].h, q[5].v), knot(q[7].h, q[7].v, q[6].h, q[6].v, q[7].h, q[7].v)}});
    }
    std::vector<Real> grid;
    for (int i = 0; i <= 64; ++i)
        grid.push_back((Real)i / 64);
    auto scaled = [](std::vector<AIPathSegment> segs, float f) {
        for (AIPathSegment& s : segs)
            for (AIRealPoint* p : {&s.p, &s.in, &s.out})
                *p = AIRealPoint{p->h * f, p->v * f};
        return segs;
    };
    int crossings = 0;
    for (Shape const& shape : shapes) {
        for (float f : {1e-3f, 1e-2f, 0.1f, 1.0f, 10.0f, 100.0f, 1e3f, 1e4f}) {
            std::vector<AIPathSegment> first = scaled(shape.first, f), second = scaled(shape.second, f);
            RealCubic a = RealCubic::of(first[0], first[1]), b = RealCubic::of(second[0], second[1]);
            std::vector<Expected> expected;
            bool plain = true;
            Real s = 0, u = 0;
            plain = !realLoop(a, s, u) && !realLoop(b, s, u);
            for (auto const& x : realCrossings(a, grid, b, grid, [](size_t, size_t) { return false; })) {
                RealPoint at = a.at(x.first), da = a.derivative(x.first), db = b.derivative(x.second);
                Real sine = (da.x * db.y - da.y * db.x) / std::hypot((double)da.x, (double)da.y) / std::hypot((double)db.x, (double)db.y);
                plain = plain && x.first > 0.01L && x.first < 0.99L && x.second > 0.01L && x.second < 0.99L && std::fabs((double)sine) > 0.05;
                for (Expected const& e : expected)
                    plain = plain && std::hypot(e.x - (double)at.x, e.y - (double)at.y) > 0.01 * f;
                expected.push_back({(double)at.x, (double)at.y, 0, (double)x.first});
            }
            if (!plain)
                continue;
            crossings += (int)expected.size();
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(f));
            AIArtHandle h = hostPath(first), o = hostPath(second);
            expectHits(Art(h).path()->getIntersections(false), expected, 1e-5 * f, 1e-5);
            doc().tree.dispose(h);
            doc().tree.dispose(o);
        }
    }
    EXPECT_EQ(8 * 15, crossings);  // every shape at every scale
}

namespace {

// A one-segment path of the cubic through four host points.
std::vector<AIPathSegment> oneCurve(AIRealPoint const (&q)[4])
{
    return {knot(q[0].h, q[0].v, q[0].h, q[0].v, q[1].h, q[1].v), knot(q[3].h, q[3].v, q[2].h, q[2].v, q[3].h, q[3].v)};
}

// The cubic through q from t0 to t1, in single precision.
void pieceOf(AIRealPoint const (&q)[4], Real t0, Real t1, AIRealPoint (&out)[4])
{
    auto blossom = [&q](Real a, Real b, Real d) {
        RealPoint p[4] = {{q[0].h, q[0].v}, {q[1].h, q[1].v}, {q[2].h, q[2].v}, {q[3].h, q[3].v}};
        Real t[3] = {a, b, d};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3 - k; ++i)
                p[i] = RealPoint{p[i].x + (p[i + 1].x - p[i].x) * t[k], p[i].y + (p[i + 1].y - p[i].y) * t[k]};
        return AIRealPoint{(float)p[0].x, (float)p[0].y};
    };
    out[0] = blossom(t0, t0, t0);
    out[1] = blossom(t0, t0, t1);
    out[2] = blossom(t0, t1, t1);
    out[3] = blossom(t1, t1, t1);
}

}  // namespace

// Two curves lying on each other within the search's precision, a path of one segment each: a copy
// moved a hair, a piece of a looped curve, a copy drifted a float step per coordinate. Each path
// answers the ends of the stretch the two share (for the copies, the anchors) and nothing between;
// trim cuts the longer curve there, and extend finds nothing new to stop at.
TEST_F(PathCrossings, CurvesLyingOnEachOtherAnswerTheirSharedStretchsEnds)
{
    struct Shape {
        const char* name;
        AIRealPoint whole[4];  // the curve the other lies on, host points
        AIRealPoint other[4];
        Real t0, t1;  // the shared stretch on the whole curve
    };
    AIRealPoint arch[4] = {{0, 0}, {100, 300}, {300, 300}, {400, 0}};
    AIRealPoint looped[4] = {{91.5053024f, 77.3662949f}, {21.286335f, 13.94522f}, {56.8154411f, 67.4708176f},
                             {97.7325058f, 54.0169373f}};
    AIRealPoint plain[4] = {{78.065155f, 91.3710251f}, {74.5525284f, 78.0224304f}, {1.39162278f, 75.7473068f},
                            {92.2087402f, 43.6453819f}};
    std::vector<Shape> shapes;
    for (AIRealPoint d : {AIRealPoint{-1e-4f, 1e-4f}, AIRealPoint{1e-4f, 1e-4f}}) {
        Shape s{"arch against its copy moved a hair", {}, {}, 0, 1};
        for (int i = 0; i < 4; ++i) {
            s.whole[i] = arch[i];
            s.other[i] = AIRealPoint{arch[i].h + d.h, arch[i].v + d.v};
        }
        shapes.push_back(s);
    }
    Shape piece{"looped curve against its piece from 0.1 to 0.6", {}, {}, 0.1L, 0.6L};
    std::copy(looped, looped + 4, piece.whole);
    pieceOf(looped, 0.1L, 0.6L, piece.other);
    shapes.push_back(piece);
    Shape drift{"curve against its copy drifted a float step", {}, {}, 0, 1};
    for (int i = 0; i < 4; ++i) {
        drift.whole[i] = plain[i];
        drift.other[i] = AIRealPoint{std::nextafter(plain[i].h, 1e30f), std::nextafter(plain[i].v, 1e30f)};
    }
    shapes.push_back(drift);
    for (Shape const& shape : shapes) {
        SCOPED_TRACE(shape.name);
        RealCubic whole = RealCubic::of(oneCurve(shape.whole)[0], oneCurve(shape.whole)[1]);
        RealPoint from = whole.at(shape.t0), to = whole.at(shape.t1);
        // An end of the path is its anchor, told at t 1e-4 or 0.9999.
        auto tOf = [](Real t) { return t <= 0 ? 1e-4 : t >= 1 ? 0.9999 : (double)t; };
        std::vector<Expected> onWhole = {{(double)from.x, (double)from.y, 0, tOf(shape.t0)},
                                         {(double)to.x, (double)to.y, 0, tOf(shape.t1)}};
        std::vector<Expected> onOther = {{shape.other[0].h, shape.other[0].v, 0, 1e-4},
                                         {shape.other[3].h, shape.other[3].v, 0, 0.9999}};
        // The whole curve's own loop, on its segment twice.
        Real s = 0, u = 0;
        if (realLoop(whole, s, u)) {
            RealPoint at = whole.at(s);
            onWhole.push_back({(double)at.x, (double)at.y, 0, (double)s});
            onWhole.push_back({(double)at.x, (double)at.y, 0, (double)u});
        }
        AIArtHandle w = hostPath(oneCurve(shape.whole)), o = hostPath(oneCurve(shape.other));
        expectHits(Art(w).path()->getIntersections(false), onWhole, 1e-3, 1e-4);
        expectHits(Art(o).path()->getIntersections(false), onOther, 1e-3, 1e-4);
        expectHits(Art(o).path()->getIntersections(Art(w), false), onOther, 1e-3, 1e-4);
        // Trim in the middle of the stretch cuts the whole curve at the nearest answers either side.
        Real middle = (shape.t0 + shape.t1) / 2, before = 0, after = 1;
        for (Expected const& e : onWhole) {
            if (e.t < middle)
                before = std::max(before, (Real)e.t);
            else
                after = std::min(after, (Real)e.t);
        }
        {
            Art art(w), cut;
            RealPoint at = whole.at(middle);
            HitData hit = hitAt(w, (double)at.x, -(double)at.y);
            ASSERT_TRUE(hit.hit());
            EXPECT_EQ(0, art.path()->trim(hit, true, PathArt::BothTrimDirections, false, cut));
            auto ends = [](std::vector<AIRealPoint> got, RealPoint first, RealPoint last) {
                ASSERT_EQ(2u, got.size());
                EXPECT_NEAR((double)first.x, got[0].h, 1e-3);
                EXPECT_NEAR((double)first.y, got[0].v, 1e-3);
                EXPECT_NEAR((double)last.x, got[1].h, 1e-3);
                EXPECT_NEAR((double)last.y, got[1].v, 1e-3);
            };
            ends(anchors(w), whole.at(after), whole.at(1));
            ASSERT_FALSE(cut.isEmpty());
            ends(anchors(cut.aiArtHandle()), whole.at(0), whole.at(before));
            cut.dispose();
        }
        doc().tree.dispose(w);
        w = hostPath(oneCurve(shape.whole));
        // Extend from the other curve's end towards the whole one: only where the straight piece
        // beyond the end meets it again, never at the stretch it already shares.
        {
            Art art(o);
            std::vector<AIPathSegment> was = doc().art(o)->segments;
            int code = art.path()->extend(hitAt(o, shape.other[3].h, -shape.other[3].v), hitAt(w, (double)from.x, -(double)from.y), false);
            std::vector<AIRealPoint> now = anchors(o);
            if (shape.t1 >= 1) {
                // The copy ends where the whole curve does: nothing lies beyond.
                EXPECT_EQ(120, code);
                EXPECT_EQ(was.size(), now.size());
            } else {
                EXPECT_EQ(0, code);
                ASSERT_EQ(3u, now.size());
                EXPECT_EQ(shape.other[0].h, now[0].h);
                EXPECT_EQ(shape.other[3].h, now[1].h);
                double nearest = HUGE_VAL;
                for (int k = 0; k <= 100000; ++k) {
                    RealPoint q = whole.at((Real)k / 100000);
                    nearest = std::min(nearest, std::hypot((double)q.x - now[2].h, (double)q.y - now[2].v));
                }
                EXPECT_LT(nearest, 1e-2);
                EXPECT_GT(std::hypot(now[2].h - now[1].h, now[2].v - now[1].v), 0.1);
            }
        }
        doc().tree.dispose(w);
        doc().tree.dispose(o);
    }
}

// Straight segments cross also a little beyond an end (the crossing's distances to a segment's ends
// exceeding its length by up to 1.001): here the open path's last segment passes 0.2 beyond the
// end of the closed path's third. Where that lies on the closed path's anchor, the closed path
// answers nothing there.
TEST_F(PathCrossings, StraightSegmentsCrossJustBeyondAnEnd)
{
    AIArtHandle closed = polyline({{94.125f, 46.3125f}, {57.75f, -91.9375f}, {-64.8125f, -71.375f}, {4, 90.125f}}, true);
    AIArtHandle open = polyline({{-110.3125f, 100.8125f}, {148.1875f, -6.75f}, {108.1875f, 44.0625f}, {-57.25f, 117.5625f}});
    struct Asked {
        AIArtHandle path;
        std::vector<std::pair<double, int>> expected;  // x and segment, by x
    } asked[] = {
        {open, {{-9.3469, 0}, {4.0808, 2}, {86.8761, 0}}},
        {closed, {{-9.3469, 2}, {86.8761, 0}}},
    };
    for (Asked const& a : asked) {
        std::vector<std::pair<double, int>> got = positions(Art(a.path).path()->getIntersections(false));
        ASSERT_EQ(a.expected.size(), got.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(a.expected[i].first, got[i].first, 1e-3) << i;
            EXPECT_EQ(a.expected[i].second, got[i].second) << i;
        }
    }
}

// A line touching a circle is one crossing, however near the two run beside the point: on the
// line, and on the circle where it touches a segment's inside. Where it touches the circle's
// anchor, the closed circle answers nothing there.
TEST_F(PathCrossings, ALineTouchingACircleCrossesItOnce)
{
    AIArtHandle round = hostPath(circle(10, false), true);
    struct Row {
        const char* name;
        AIRealPoint from, to;
        double x;       // where it touches, artboard
        size_t circle;  // answers on the circle
    } rows[] = {
        {"at an anchor", {-30, 10}, {30, 10}, 0, 0},
        {"inside a segment", {7.0710678f - 20, 7.0710678f + 20}, {7.0710678f + 20, 7.0710678f - 20}, 7.0710678, 1},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        AIArtHandle line = polyline({row.from, row.to});
        std::vector<std::pair<double, int>> onLine = positions(Art(line).path()->getIntersections(false));
        ASSERT_EQ(1u, onLine.size());
        EXPECT_NEAR(row.x, onLine[0].first, 1e-3);
        std::vector<std::pair<double, int>> onCircle = positions(Art(round).path()->getIntersections(false));
        ASSERT_EQ(row.circle, onCircle.size());
        if (row.circle) {
            EXPECT_NEAR(row.x, onCircle[0].first, 1e-3);
        }
        doc().tree.dispose(line);
    }
}
