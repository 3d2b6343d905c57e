// Crossings against a table worked out by hand: symmetric paths whose crossing lies at a known
// parameter, lines through known points of a curve, and the same paths scaled until their curves
// are a million units long.
#include <cmath>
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
    std::vector<Crossing> expected;                  // by x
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
        return {
            {"bow tie", {{corner(0, 0), corner(10, 10), corner(10, 0), corner(0, 10)}}, {true}, {{5, -5, 0, 0.5}}, 1e-3},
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
            {"fish", {fish(1)}, {true}, {{0, 0, 0, 0.5}}, 0.01},
            {"fish a million units long", {fish(40000)}, {true}, {{0, 0, 0, 0.5}}, 1},
            {"hook crossed near its start", {{hook0, hook1}, line(a, b)}, {false, false}, {{x.h, -x.v, 0, 1.0 / 16}}, 0.01},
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
            std::sort(hits.begin(), hits.end(), [](HitData* l, HitData* r) { return l->point().x < r->point().x; });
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

}  // namespace
