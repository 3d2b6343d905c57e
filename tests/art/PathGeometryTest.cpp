/*
 * Tests point containment, total and partial length, parameter-at-length and midpoint of path art
 * built directly in the host document. The fixture adds a path under the layer group and
 * overwrites its segments and closed flag. Most tests are tables of cases, each checked through an
 * Art wrapper built around the handle. Paths are given in host points, and queries use artboard
 * points (h, -v).
 */
#include <cmath>
#include <limits>
#include <vector>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginPathArt.h"
#include "framework/core/art/HitData.h"
#include "framework/core/art/PathArt.h"
#include "framework/core/geometry/Bezier.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

// circle() places each handle kK from its anchor along the tangent, so each of its segments is
// close to a quarter arc about 5π long.
const float kK = 0.5522847f * 10;  // handle length of a quarter circle of radius 10

class PathGeometry : public ArtFixture {
protected:
    // The segments and closed flag are written straight into the document's record of the new art,
    // replacing whatever add() left there.
    AIArtHandle hostPath(std::vector<AIPathSegment> const& segs, bool closed)
    {
        AIArtHandle a = add(kArtTypePath, layerGroup());
        doc().art(a)->segments = segs;
        doc().art(a)->closed = closed;
        return a;
    }
    // In, out and anchor all sit on the anchor point, so every segment built from corners is a
    // straight line.
    static AIPathSegment corner(float h, float v) { return AIPathSegment{{h, v}, {h, v}, {h, v}, true}; }
    AIArtHandle polygon(std::vector<AIRealPoint> const& pts, bool closed)
    {
        std::vector<AIPathSegment> segs;
        for (AIRealPoint p : pts)
            segs.push_back(corner(p.h, p.v));
        return hostPath(segs, closed);
    }
    // Anchors at radius 10 around the origin run counterclockwise in host terms from (10, 0) to
    // (0, 10), (-10, 0) and (0, -10). Each out handle points toward the next anchor, and the path
    // is closed.
    AIArtHandle circle()
    {
        return hostPath({{{10, 0}, {10, -kK}, {10, kK}, 0},
                         {{0, 10}, {kK, 10}, {-kK, 10}, 0},
                         {{-10, 0}, {-10, kK}, {-10, -kK}, 0},
                         {{0, -10}, {-kK, -10}, {kK, -10}, 0}},
                        true);
    }
};

// These aliases give the tests separate suite names while sharing one fixture.
typedef PathGeometry PathContainment;
typedef PathGeometry PathLength;

// Points are artboard points: y grows downwards, so host (h, v) is (h, -v).
TEST_F(PathContainment, PointsInsideAndOutside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    AIArtHandle square = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    AIArtHandle open = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    AIArtHandle triangle = polygon({{0, 5}, {10, 0}, {10, 10}}, true);   // passes through its left vertex
    AIArtHandle notch = polygon({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}}, true);  // turns back at (5, 5)
    AIArtHandle one = polygon({{3, 4}}, false);
    AIArtHandle round = circle();
    // Each case pairs a path and an artboard point with the expected containsPoint answer.
    struct Case {
        const char* name;
        AIArtHandle path;
        double x, y;
        bool inside;
    } cases[] = {
        {"square centre", square, 5, -5, true},
        {"square outside", square, 15, -5, false},
        {"square left edge", square, 0, -5, false},
        {"square right edge", square, 10, -5, true},
        {"square vertex", square, 0, 0, false},
        {"nan", square, nan, -5, false},
        {"open square", open, 5, -5, false},
        {"triangle level with its vertex", triangle, 5, -5, true},
        {"notch level with the turn", notch, 7, -5, false},
        {"notch left of the turn", notch, 3, -5, true},
        {"one-point path on its anchor", one, 3, -4, true},
        {"one-point path beside it", one, 3.1, -4, false},
        {"circle near its edge", round, 7, -7, true},
        {"circle just outside", round, 7.2, -7.2, false},
        {"circle centre", round, 0, 0, true},
    };
    for (Case const& c : cases) {
        Art art(c.path);
        EXPECT_EQ(c.inside, art.path()->containsPoint(ArtboardPoint(c.x, c.y))) << c.name;
    }
    // Closing the open square makes the same centre point inside, so the open case failed only
    // because the path was open.
    doc().art(open)->closed = true;
    EXPECT_TRUE(Art(open).path()->containsPoint(ArtboardPoint(5, -5)));
}

// A NaN or infinite anchor or handle answers at once: nothing is contained and a fill hit test
// misses (the crossing count would otherwise split the curve to its depth limit on every branch).
TEST_F(PathContainment, NonFiniteSegPointsAnswerAtOnce)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        int seg;
        // A pointer to member lets one loop spoil an anchor or either handle. Only its h
        // coordinate is replaced.
        AIRealPoint AIPathSegment::*field;
        float value;
    } cases[] = {
        {"NaN anchor", 2, &AIPathSegment::p, nan},
        {"NaN in handle", 1, &AIPathSegment::in, nan},
        {"NaN out handle", 0, &AIPathSegment::out, nan},
        {"infinite out handle", 3, &AIPathSegment::out, inf},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh circle is built for each case and disposed at the end, so one spoiled value
        // never carries into the next case.
        AIArtHandle h = circle();
        (doc().art(h)->segments[(size_t)c.seg].*c.field).h = c.value;
        Art art(h);
        EXPECT_FALSE(art.path()->containsPoint(ArtboardPoint(0, 0)));
        EXPECT_FALSE(HitData(&art, ArtboardPoint(0, 0), FillRequest, 1, false).hit());
        doc().disposeArt(h);
    }
}

TEST_F(PathLength, SublengthsAndParameters)
{
    // The anchors along v = 0 sit at h 0, 10, 30 and 60, giving segments 10, 20 and 30 long.
    Art line(polygon({{0, 0}, {10, 0}, {30, 0}, {60, 0}}, false));
    PathArt* p = line.path();
    EXPECT_NEAR(60, p->length(), 1e-3);
    EXPECT_TRUE(p->hasLength());
    // Anchors 1 to 3 span 20 + 30 = 50. The order of the ends does not change the result, and
    // indices -4 and 9 clamp to the whole path, 60.
    EXPECT_NEAR(50, p->sublength(1, 3), 1e-3);
    EXPECT_DOUBLE_EQ(p->sublength(1, 3), p->sublength(3, 1));
    EXPECT_NEAR(60, p->sublength(-4, 9), 1e-3);  // clamped to the path
    EXPECT_EQ(0, p->sublength(2, 2));
    // The four-argument form takes a segment and parameter for each end. From (1, 0) to (1, 1)
    // covers all of segment 1, the same as anchors 1 to 2.
    EXPECT_DOUBLE_EQ(p->sublength(1, 0.7, 1, 0.2), p->sublength(1, 0.2, 1, 0.7));
    EXPECT_DOUBLE_EQ(p->sublength(2, 0.25, 0, 0.5), p->sublength(0, 0.5, 2, 0.25));
    EXPECT_NEAR(p->sublength(1, 2), p->sublength(1, 0, 1, 1), 1e-3);

    Art round(circle());
    // The test frees the returned Bezier itself.
    Bezier* quarter = round.path()->bezier(0);
    double q = quarter->length();
    delete quarter;
    // A quarter circle of radius 10 is 2π·10/4 = 5π, about 15.71 long.
    EXPECT_NEAR(M_PI * 5, q, 0.05);
    EXPECT_EQ(0, round.path()->tAtLength(0, 0));
    EXPECT_NEAR(0.5, round.path()->tAtLength(0, q / 2), 1e-3);  // a symmetric arc
    EXPECT_NEAR(1, round.path()->tAtLength(0, q * 3), 1e-3);    // beyond the segment

    // An Art built with no handle answers 0 for both queries.
    Art empty;
    EXPECT_EQ(0, empty.path()->tAtLength(0, 3));
    EXPECT_EQ(0, empty.path()->sublength(0, 2));
}

TEST_F(PathLength, MidPoints)
{
    // Straight path 0 to 40 gives a midpoint at 20. Bent segments 10 and 30 put the halfway length
    // of 20 at 10 up the vertical: host (10, 10), artboard (10, -10).
    struct Case {
        const char* name;
        AIArtHandle path;
        double x, y;
    } cases[] = {
        {"straight", polygon({{0, 0}, {10, 0}, {40, 0}}, false), 20, 0},
        {"no length", polygon({{4, 4}, {4, 4}}, false), 4, -4},
        {"circle: opposite its start", circle(), -10, 0},
        {"bent", polygon({{0, 0}, {10, 0}, {10, 30}}, false), 10, -10},
    };
    for (Case const& c : cases) {
        ArtboardPoint m = Art(c.path).path()->midPoint();
        EXPECT_NEAR(c.x, m.x, 0.05) << c.name;
        EXPECT_NEAR(c.y, m.y, 0.05) << c.name;
    }
}

// When the halfway length lies beyond the segment searched, the search stops at the segment's
// end instead of evaluating the curve past t = 1, off the path.
TEST_F(PathLength, MidPointSearchStaysOnTheSegment)
{
    Art bent(polygon({{0, 0}, {10, 0}, {10, 30}}, false));
    // The implementation is reached directly to call __midPoint. Segment 0 is only 10 long, less
    // than the halfway length of 20, so the expected answer is its end anchor (10, 0).
    nuv::plugin::PathArt* impl = __accessImpl(bent)->path();
    nuv::plugin::ArtboardPoint m = impl->__midPoint(0, 0, 1);
    EXPECT_NEAR(10, m.x, 1e-6);
    EXPECT_NEAR(0, m.y, 1e-6);
}

}  // namespace
