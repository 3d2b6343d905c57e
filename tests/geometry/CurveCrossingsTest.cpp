#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/Sources/geometry/nuvpluginCurveCrossings.h"

using nuv::plugin::CurveCrossings;
typedef CurveCrossings::Curve Curve;
typedef CurveCrossings::Point Point;

namespace {

Curve cubic(Point a, Point b, Point c, Point d) { return Curve{{a, b, c, d}, false}; }

Curve line(Point a, Point b)
{
    return Curve{{a, {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3}, {a.x + (b.x - a.x) * 2 / 3, a.y + (b.y - a.y) * 2 / 3}, b},
                 true};
}

// Each control point moved by (dx, dy) and rounded to single precision, as the host holds it.
Curve moved(Curve c, double dx, double dy)
{
    for (Point& p : c.p)
        p = Point{(float)(p.x + dx), (float)(p.y + dy)};
    return c;
}

// Each coordinate one single-precision step up: what a transform there and back leaves.
Curve drifted(Curve c)
{
    for (Point& p : c.p)
        p = Point{std::nextafter((float)p.x, 1e30f), std::nextafter((float)p.y, 1e30f)};
    return c;
}

// The piece of c from t0 to t1, rounded to single precision.
Curve piece(Curve const& c, double t0, double t1)
{
    auto blossom = [&c](double a, double b, double d) {
        Point p[4] = {c.p[0], c.p[1], c.p[2], c.p[3]};
        double t[3] = {a, b, d};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3 - k; ++i)
                p[i] = Point{p[i].x + (p[i + 1].x - p[i].x) * t[k], p[i].y + (p[i + 1].y - p[i].y) * t[k]};
        return Point{(float)p[0].x, (float)p[0].y};
    };
    return cubic(blossom(t0, t0, t0), blossom(t0, t0, t1), blossom(t0, t1, t1), blossom(t1, t1, t1));
}

const Curve kArch = cubic({0, 0}, {100, 300}, {300, 300}, {400, 0});
// A curve with a loop whose nearest points, from a piece of it, lie in more than one valley.
const Curve kLooped = cubic({91.5053024f, 77.3662949f}, {21.286335f, 13.94522f}, {56.8154411f, 67.4708176f},
                            {97.7325058f, 54.0169373f});

struct Shared {
    std::string name;
    Curve a, b;
    std::vector<Point> ends;  // of the stretch the two share
};

std::vector<Shared> sharedStretches()
{
    Curve loopPiece = piece(kLooped, 0.1, 0.6);
    std::vector<Shared> rows = {
        {"arch against its copy nudged (-1e-4, 1e-4)", kArch, moved(kArch, -1e-4, 1e-4), {{0, 0}, {400, 0}}},
        {"arch against its copy nudged (1e-4, 1e-4)", kArch, moved(kArch, 1e-4, 1e-4), {{0, 0}, {400, 0}}},
        {"arch against its copy nudged (0, 1e-4)", kArch, moved(kArch, 0, 1e-4), {{0, 0}, {400, 0}}},
        {"looped curve against its piece from 0.1 to 0.6", kLooped, loopPiece, {loopPiece.p[0], loopPiece.p[3]}},
    };
    unsigned state = 7;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return 100.0f * (float)((state >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int k = 0; k < 300; ++k) {
        Curve c = cubic({next(), next()}, {next(), next()}, {next(), next()}, {next(), next()});
        rows.push_back({"random cubic against its copy drifted a float step, " + std::to_string(k), c, drifted(c),
                        {c.p[0], c.p[3]}});
    }
    return rows;
}

}  // namespace

// Two curves lying on each other within the search's precision along a stretch, found from either
// curve: the answer is the stretch's two ends, nothing between. More than nine answers for two
// cubics is no answer of distinct curves.
TEST(CurveCrossings, CurvesLyingOnEachOtherAnswerTheirSharedStretchsEnds)
{
    for (Shared const& row : sharedStretches()) {
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(row.name + (way ? ", the other way" : ""));
            Curve const& a = way ? row.b : row.a;
            Curve const& b = way ? row.a : row.b;
            std::vector<CurveCrossings::Crossing> found;
            CurveCrossings::find(a, b, found);
            EXPECT_EQ(row.ends.size(), found.size());
            double near = 1e-3;
            for (Point const& e : row.ends) {
                int at = 0;
                for (CurveCrossings::Crossing const& c : found) {
                    Point on = CurveCrossings::at(b, c.u);
                    at += std::hypot(c.at.x - e.x, c.at.y - e.y) <= near && std::hypot(on.x - e.x, on.y - e.y) <= near;
                }
                EXPECT_EQ(1, at) << e.x << ", " << e.y;
            }
        }
    }
}

// A curve touching a line, at a curve's end or inside it, is one crossing however near the two run
// beside the point; a line crosses a curve three times at most.
TEST(CurveCrossings, ATouchingIsOneCrossing)
{
    const double r = 10, k = r * 0.5522847498;
    Curve first = cubic({r, 0}, {r, k}, {k, r}, {0, r}), second = cubic({0, r}, {-k, r}, {-r, k}, {-r, 0});
    Point mid = CurveCrossings::at(first, 0.5);
    // The tangent at the first quarter's middle runs at -45 degrees.
    Curve across = line({mid.x - 20, mid.y + 20}, {mid.x + 20, mid.y - 20});
    struct Row {
        const char* name;
        Curve a, b;
        Point at;
    } rows[] = {
        {"a quarter circle's end on a tangent line", first, line({-30, r}, {30, r}), {0, r}},
        {"the next quarter's start on it", second, line({-30, r}, {30, r}), {0, r}},
        {"a quarter circle's middle on a tangent line", first, across, mid},
    };
    for (Row const& row : rows) {
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(std::string(row.name) + (way ? ", the other way" : ""));
            std::vector<CurveCrossings::Crossing> found;
            CurveCrossings::find(way ? row.b : row.a, way ? row.a : row.b, found);
            EXPECT_EQ(1u, found.size());
            if (found.empty())
                continue;
            EXPECT_NEAR(row.at.x, found[0].at.x, 1e-3);
            EXPECT_NEAR(row.at.y, found[0].at.y, 1e-3);
        }
    }
}

// Two straight segments cross also a little beyond an end: by up to half the slack of a unit (the
// crossing's distances to a segment's ends exceed its length by at most 1.001), exactly at an end,
// and not further.
TEST(CurveCrossings, StraightSegmentsCrossAtAndJustBeyondTheirEnds)
{
    struct Row {
        const char* name;
        Point a0, a1, b0, b1;
        size_t count;
        double s, u;  // of the crossing, clamped to the segments
    } rows[] = {
        {"0.2 beyond the second's end", {108.1875, -44.0625}, {-57.25, -117.5625}, {-64.8125, 71.375}, {4, -90.125}, 1, 0.62928, 1},
        {"0.2 before the second's start", {108.1875, -44.0625}, {-57.25, -117.5625}, {4, -90.125}, {-64.8125, 71.375}, 1, 0.62928, 0},
        {"through the second's end", {-10, -10}, {10, 10}, {20, 0}, {0, 0}, 1, 0.5, 1},
        {"0.45 beyond the end", {0, -10}, {0, 10}, {0.45, 0}, {10, 0}, 1, 0.5, 0},
        {"0.6 beyond the end", {0, -10}, {0, 10}, {0.6, 0}, {10, 0}, 0, 0, 0},
    };
    for (Row const& row : rows) {
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(std::string(row.name) + (way ? ", the other way" : ""));
            Curve a = line(row.a0, row.a1), b = line(row.b0, row.b1);
            std::vector<CurveCrossings::Crossing> found;
            CurveCrossings::find(way ? b : a, way ? a : b, found);
            ASSERT_EQ(row.count, found.size());
            if (row.count) {
                EXPECT_NEAR(way ? row.u : row.s, found[0].s, 1e-4);
                EXPECT_NEAR(way ? row.s : row.u, found[0].u, 1e-4);
            }
        }
    }
}
