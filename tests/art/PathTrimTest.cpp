#include <algorithm>
#include <cmath>
#include <string>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/Sources/art/nuvpluginPathArt.h"
#include "framework/Sources/art/nuvplugin__TrimData.h"
#include "tests/art/PathEditFixture.h"

using namespace nuv::core;

namespace {

class PathTrimFixture : public PathEditFixture {
protected:
    // The anchors' h values of a path along v = 0 (splits go through single precision).
    std::vector<double> xs(AIArtHandle a)
    {
        std::vector<double> out;
        for (AIRealPoint p : anchors(a)) {
            EXPECT_NEAR(0, p.v, 1e-3);
            out.push_back(std::round(p.h * 100) / 100);
        }
        return out;
    }
};

bool same(std::vector<AIPathSegment> const& a, std::vector<AIPathSegment> const& b)
{
    auto eq = [](AIRealPoint p, AIRealPoint q) { return p.h == q.h && p.v == q.v; };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!eq(a[i].p, b[i].p) || !eq(a[i].in, b[i].in) || !eq(a[i].out, b[i].out) || !a[i].corner != !b[i].corner)
            return false;
    return true;
}

typedef PathTrimFixture PathTrim;
typedef PathTrimFixture PathExtend;

typedef std::vector<double> Xs;

}  // namespace

// The stretch between the crossings around the hit goes; the path keeps the end from the
// after-crossing and a new art above it holds the start up to the before-crossing.
TEST_F(PathTrim, MiddlePieceGoesAndTheStartMovesToANewArtAbove)
{
    struct Case {
        const char* name;
        std::vector<AIRealPoint> path;
        float left, right;
    } cases[] = {
        {"both crossings on the hit's segment", {{0, 0}, {100, 0}}, 30, 70},
        {"crossings on other segments", {{0, 0}, {40, 0}, {60, 0}, {100, 0}}, 20, 80},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = polyline(c.path);
        AIArtHandle l = vertical(c.left), r = vertical(c.right);
        Art art(p), piece;
        EXPECT_EQ(0, art.path()->trim(hitAt(p, 50, 0), true, PathArt::BothTrimDirections, false, piece));
        EXPECT_EQ((Xs{c.right, 100}), xs(p));
        ASSERT_FALSE(piece.isEmpty());
        AIArtHandle made = piece.aiArtHandle();
        EXPECT_EQ((Xs{0, c.left}), xs(made));
        EXPECT_EQ(doc().art(p)->parent, doc().art(made)->parent);
        EXPECT_EQ(doc().tree.indexOf(p) - 1, doc().tree.indexOf(made));
        piece.dispose();
        doc().disposeArt(p);
        doc().disposeArt(l);
        doc().disposeArt(r);
    }
}

TEST_F(PathTrim, WithoutCrossingsTheShorterEndGoes)
{
    struct Case {
        double at;
        Xs left;
    } cases[] = {
        {25, {25, 100}},
        {75, {0, 75}},
        {50, {50, 100}},  // a tie: the start goes
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.at);
        AIArtHandle p = polyline({{0, 0}, {100, 0}});
        Art art(p), piece;
        EXPECT_EQ(0, art.path()->trim(hitAt(p, c.at, 0), true, PathArt::BothTrimDirections, false, piece));
        EXPECT_EQ(c.left, xs(p));
        EXPECT_TRUE(piece.isEmpty());
        doc().disposeArt(p);
    }
}

// One direction ignores the crossings on the other side; remove false only splits.
TEST_F(PathTrim, DirectionsAndSplittingAlone)
{
    struct Case {
        const char* name;
        PathArt::TrimDirectionType direction;
        bool remove;
        Xs left;
        bool piece;
    } cases[] = {
        {"forward", PathArt::ForwardTrimDirection, true, {80, 100}, false},
        {"backward", PathArt::BackwardTrimDirection, true, {0, 20}, false},
        {"no valid direction counts as both", (PathArt::TrimDirectionType)0, true, {80, 100}, true},
        {"split only", PathArt::BothTrimDirections, false, {0, 20, 80, 100}, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = polyline({{0, 0}, {100, 0}});
        AIArtHandle l = vertical(20), r = vertical(80);
        Art art(p), piece;
        EXPECT_EQ(0, art.path()->trim(hitAt(p, 50, 0), c.remove, c.direction, false, piece));
        EXPECT_EQ(c.left, xs(p));
        EXPECT_EQ(c.piece, !piece.isEmpty());
        piece.dispose();
        doc().disposeArt(p);
        doc().disposeArt(l);
        doc().disposeArt(r);
    }
}

// Every early answer leaves the path as it was.
TEST_F(PathTrim, ResultCodesChangeNothing)
{
    AIArtHandle p = polyline({{0, 0}, {100, 0}});
    AIArtHandle other = polyline({{0, 10}, {100, 10}});
    AIArtHandle closed = polyline({{200, 0}, {300, 0}, {300, 50}}, true);
    AIArtHandle dot = polyline({{400, 0}});
    AIArtHandle text = add(kArtTypeTextFrame, layerGroup(), AIRealRect{500, 10, 520, -10});
    Art art(p), piece(other);
    struct Case {
        const char* name;
        AIArtHandle on;
        HitData hit;
        int code;
    } cases[] = {
        {"empty hit", p, HitData(), 10},
        {"a miss", p, hitAt(p, 50, 30), 10},
        {"hit on other art", p, hitAt(other, 50, -10), 10},
        {"art that is no path", text, hitAt(text, 510, 0), 10},
        {"closed path", closed, hitAt(closed, 250, 0), 20},
        {"no segments", dot, hitAt(dot, 400, 0), 30},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AIPathSegment> before = doc().art(c.on)->segments;
        Art on(c.on);
        EXPECT_EQ(c.code, on.path()->trim(c.hit, true, PathArt::BothTrimDirections, false, piece));
        EXPECT_TRUE(piece.isEmpty());
        EXPECT_EQ(before.size(), doc().art(c.on)->segments.size());
        piece = Art(other);
    }
    // Empty and disposed art: nothing reaches the host, not even through the old handle.
    HitData onP = hitAt(p, 50, 0);
    Art empty, gone(closed);
    ASSERT_TRUE(Art(closed).dispose());
    int calls0 = calls("GetPathClosed") + calls("GetPathSegmentCount");
    EXPECT_EQ(40, empty.path()->trim(onP, true, PathArt::BothTrimDirections, false, piece));
    EXPECT_EQ(40, gone.path()->trim(onP, true, PathArt::BothTrimDirections, false, piece));
    EXPECT_EQ(calls0, calls("GetPathClosed") + calls("GetPathSegmentCount"));
    EXPECT_EQ(other, piece.aiArtHandle());
    EXPECT_EQ(2u, doc().art(p)->segments.size());
}

// A before-crossing at t exactly 0 cuts at its seg point without adding one.
TEST_F(PathTrim, BeforeCrossingAtTZeroCutsAtTheExistingSegPoint)
{
    AIArtHandle p = polyline({{0, 0}, {50, 0}, {100, 0}});
    nuv::plugin::Art art(p);
    nuv::plugin::HitData hit(true, nuv::plugin::HitData::SegmentHitType, nuv::plugin::ArtboardPoint(75, 0),
                             art.clone(), 1, 1, 0.5);
    nuv::plugin::__TrimData data(&hit);
    data.before = new nuv::plugin::HitData(true, nuv::plugin::HitData::SegmentHitType,
                                           nuv::plugin::ArtboardPoint(50, 0), art.clone(), 1, 1, 0.0);
    nuv::plugin::Art* piece = nullptr;
    data.deleteOrAddPoints(true, piece);
    EXPECT_EQ(nullptr, piece);
    EXPECT_EQ((Xs{0, 50}), xs(p));
}

// Two crossings on the hit's segment closer together than the hit test's tolerance: the second
// is cut where it lies, not at the seg point the first cut made beside it.
TEST_F(PathTrim, CrossingsCloserThanTheToleranceBoundTheCut)
{
    struct Case {
        const char* name;
        std::vector<AIRealPoint> path;
    } cases[] = {
        {"left to right", {{0, 0}, {100, 0}}},
        {"right to left", {{100, 0}, {0, 0}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = polyline(c.path);
        AIArtHandle l = vertical(50), r = vertical(51.5f);
        Art art(p), piece;
        EXPECT_EQ(0, art.path()->trim(hitAt(p, 50.7, 0), true, PathArt::BothTrimDirections, false, piece));
        bool rightwards = c.path.front().h == 0;
        EXPECT_EQ(rightwards ? (Xs{51.5, 100}) : (Xs{50, 0}), xs(p));
        ASSERT_FALSE(piece.isEmpty());
        EXPECT_EQ(rightwards ? (Xs{0, 50}) : (Xs{100, 51.5}), xs(piece.aiArtHandle()));
        piece.dispose();
        doc().disposeArt(p);
        doc().disposeArt(l);
        doc().disposeArt(r);
    }
}

TEST_F(PathExtend, StraightEndsReachTheTargetLine)
{
    struct Case {
        const char* name;
        double at;
        float target;
        Xs after;
    } cases[] = {
        {"the end, to the right", 40, 80, {0, 80}},
        {"the start, to the left", 10, -30, {-30, 50}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = polyline({{0, 0}, {50, 0}});
        AIArtHandle t = vertical(c.target);
        doc().art(p)->centerPointVisible = true;
        Art art(p);
        EXPECT_EQ(0, art.path()->extend(hitAt(p, c.at, 0), hitAt(t, c.target, -20), false));
        EXPECT_EQ(c.after, xs(p));
        for (AIPathSegment const& s : doc().art(p)->segments) {
            EXPECT_EQ(s.p.h, s.in.h);
            EXPECT_EQ(s.p.h, s.out.h);
        }
        EXPECT_FALSE(doc().art(p)->centerPointVisible);
        doc().disposeArt(p);
        doc().disposeArt(t);
    }
}

// A curved end first gets a seg point 72 further along its tangent; it ends on the crossing,
// or goes again when nothing is crossed.
TEST_F(PathExtend, CurvedEndGainsASegPointOnlyWhenItCrosses)
{
    std::vector<AIPathSegment> hook = {corner(0, 0), AIPathSegment{{50, 0}, {40, 10}, {50, 0}, false}};
    AIArtHandle p = hostPath(hook);
    AIArtHandle below = polyline({{100, -100}, {100, 0}});
    AIArtHandle above = polyline({{100, 10}, {100, 50}});
    Art art(p);

    EXPECT_EQ(120, art.path()->extend(hitAt(p, 50, 0), hitAt(above, 100, -30), false));
    EXPECT_TRUE(same(hook, doc().art(p)->segments));

    EXPECT_EQ(0, art.path()->extend(hitAt(p, 50, 0), hitAt(below, 100, 50), false));
    std::vector<AIRealPoint> now = anchors(p);
    ASSERT_EQ(3u, now.size());
    EXPECT_NEAR(50, now[1].h, 1e-3);
    // The tangent leaves (50, 0) at -45 degrees: the line x = 100 is met at (100, -50).
    EXPECT_NEAR(100, now[2].h, 0.1);
    EXPECT_NEAR(-50, now[2].v, 0.1);
}

// A curved end leaves along its own tangent, read at the end itself, as a straight piece: the end's
// outer handle, which the open path does not draw, has no say in it, nor does a short inner handle.
TEST_F(PathExtend, CurvedEndLeavesAlongItsOwnTangent)
{
    auto knot = [](float h, float v, AIRealPoint in, AIRealPoint out) { return AIPathSegment{{h, v}, in, out, false}; };
    // (0, 0) out (0, 50) to (100, 0) in `in`: it leaves (100, 0) along +x; its reverse leaves its start so.
    auto path = [&](AIRealPoint in, AIRealPoint outer, bool reversed) {
        std::vector<AIPathSegment> segs = {knot(0, 0, {0, 0}, {0, 50}), knot(100, 0, in, outer)};
        if (reversed) {
            std::reverse(segs.begin(), segs.end());
            for (AIPathSegment& s : segs)
                std::swap(s.in, s.out);
        }
        return segs;
    };
    struct Case {
        const char* name;
        AIRealPoint in, outer;
        float bottom, top;  // the target x = 200 runs between them
        int code;
    } cases[] = {
        {"outer handle far off, long target", {70, 0}, {100, 400}, -100, 100, 0},
        {"outer handle far off, short target", {70, 0}, {100, 400}, -10, 10, 0},
        {"outer handle near", {70, 0}, {100, 50}, -100, 100, 0},
        {"short inner handle", {99.9f, 0}, {100, 0}, -100, 100, 0},
        {"outer handle off, nothing crossed", {70, 0}, {100, 400}, 5, 10, 120},
    };
    for (bool atStart : {false, true}) {
        for (Case const& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (atStart ? ", start" : ", end"));
            std::vector<AIPathSegment> before = path(c.in, c.outer, atStart);
            AIArtHandle p = hostPath(before);
            AIArtHandle t = polyline({{200, c.bottom}, {200, c.top}});
            Art art(p);
            EXPECT_EQ(c.code, art.path()->extend(hitAt(p, 100, 0), hitAt(t, 200, -(c.bottom + c.top) / 2), false));
            std::vector<AIPathSegment> now = doc().art(p)->segments;
            if (c.code) {
                EXPECT_TRUE(same(before, now));
            } else if (now.size() != 3) {
                ADD_FAILURE() << now.size() << " anchors";
            } else {
                AIPathSegment const& end = now[atStart ? 0 : 2];
                EXPECT_NEAR(200, end.p.h, 1e-3);
                EXPECT_NEAR(0, end.p.v, 1e-3);
                AIPathSegment const& old = now[1];
                EXPECT_EQ(100, old.p.h);
                EXPECT_EQ(0, old.p.v);
                AIRealPoint outer = atStart ? old.in : old.out;
                EXPECT_TRUE(outer.h == 100 && outer.v == 0);
            }
            doc().disposeArt(p);
            doc().disposeArt(t);
        }
    }
}

TEST_F(PathExtend, ResultCodesChangeNothing)
{
    AIArtHandle p = polyline({{0, 0}, {50, 0}});
    AIArtHandle three = polyline({{0, 100}, {50, 100}, {100, 100}, {150, 100}});
    AIArtHandle closed = polyline({{200, 0}, {300, 0}, {300, 50}}, true);
    AIArtHandle dot = polyline({{400, 0}});
    AIArtHandle text = add(kArtTypeTextFrame, layerGroup(), AIRealRect{500, 10, 520, -10});
    AIArtHandle target = vertical(80);
    AIArtHandle guide = vertical(-30);
    doc().art(guide)->guide = true;
    HitData onTarget = hitAt(target, 80, 20);
    Art guideArt(guide);
    struct Case {
        const char* name;
        AIArtHandle on;
        HitData hit, target;
        int code;
    } cases[] = {
        {"empty hit", p, HitData(), onTarget, 110},
        {"empty target", p, hitAt(p, 40, 0), HitData(), 110},
        {"hit on other art", p, hitAt(three, 75, -100), onTarget, 110},
        {"art that is no path", text, hitAt(text, 510, 0), onTarget, 110},
        {"no crossing", p, hitAt(p, 40, 0), hitAt(three, 75, -100), 120},
        {"guide target", p, hitAt(p, 10, 0), HitData(&guideArt, ArtboardPoint(-30, 0), AnchorAndSegmentRequest | GuidesRequest, 2, true),
         120},
        {"inner segment", three, hitAt(three, 75, -100), onTarget, 130},
        {"closed path", closed, hitAt(closed, 250, 0), onTarget, 140},
        {"no segments", dot, hitAt(dot, 400, 0), onTarget, 150},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AIPathSegment> before = doc().art(c.on)->segments;
        Art on(c.on);
        EXPECT_EQ(c.code, on.path()->extend(c.hit, c.target, false));
        EXPECT_TRUE(same(before, doc().art(c.on)->segments));
    }
    EXPECT_EQ(160, Art().path()->extend(hitAt(p, 40, 0), onTarget, false));
    Art gone(closed);
    ASSERT_TRUE(Art(closed).dispose());
    HitData onP = hitAt(p, 40, 0);
    int calls0 = calls("GetPathClosed") + calls("GetPathSegmentCount");
    EXPECT_EQ(160, gone.path()->extend(onP, onTarget, false));
    EXPECT_EQ(calls0, calls("GetPathClosed") + calls("GetPathSegmentCount"));
}

// An end without direction, or a hit that no longer lies on the path, extends nothing.
TEST_F(PathExtend, WithoutDirectionOrHitThePathIsRestored)
{
    AIArtHandle flat = polyline({{10, 0}, {10, 0}});
    AIArtHandle p = polyline({{0, 0}, {50, 0}});
    AIArtHandle target = vertical(80);
    HitData onTarget = hitAt(target, 80, 20);
    HitData stale = hitAt(p, 40, 0);
    for (AIPathSegment& s : doc().art(p)->segments)
        s.p.v = s.in.v = s.out.v = 20;
    struct Case {
        const char* name;
        AIArtHandle on;
        HitData hit;
    } cases[] = {
        {"end without direction", flat, hitAt(flat, 10, 0)},
        {"hit no longer on the path", p, stale},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.hit.hit());
        std::vector<AIPathSegment> before = doc().art(c.on)->segments;
        Art on(c.on);
        EXPECT_EQ(120, on.path()->extend(c.hit, onTarget, false));
        EXPECT_TRUE(same(before, doc().art(c.on)->segments));
    }
}

// With the path itself as target, the end is cut where it comes back across the path: the
// crossing is taken on the end segment, not on the segment it crosses.
TEST_F(PathExtend, EndStopsWhereItMeetsThePathItself)
{
    AIArtHandle p = polyline({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 20}});
    Art art(p);
    EXPECT_EQ(0, art.path()->extend(hitAt(p, 50, -30), hitAt(p, 20, 0), false));
    std::vector<AIRealPoint> now = anchors(p);
    ASSERT_EQ(5u, now.size());
    EXPECT_NEAR(50, now[4].h, 1e-3);
    EXPECT_NEAR(0, now[4].v, 1e-2);
    EXPECT_NEAR(50, now[3].v, 1e-3);
}

// Extend only ever lengthens: a target crossed only by the path's body leaves the path as it was,
// one that the extension also crosses stops the new end there, and a target hit that hit nothing
// extends nothing.
TEST_F(PathExtend, NeverShortensThePath)
{
    struct Case {
        const char* name;
        double at;           // the hit on the path (0, 0)-(100, 0)
        float left, right;   // the target's horizontal extent; a line when both are equal
        double targetX;      // where the target is hit (the missed hit lies far away)
        int code;
        Xs after;
    } cases[] = {
        {"line across the body, end", 90, 50, 50, 50, 120, {0, 100}},
        {"line across the body, start", 10, 50, 50, 50, 120, {0, 100}},
        {"rectangle from the body beyond the end", 90, 50, 150, 150, 0, {0, 150}},
        {"rectangle from beyond the start into the body", 10, -50, 50, -50, 0, {-50, 100}},
        {"target hit that hit nothing", 90, 150, 150, 1000, 110, {0, 100}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle p = polyline({{0, 0}, {100, 0}});
        AIArtHandle t = c.left == c.right ? vertical(c.left) : rectPath(layerGroup(), c.left, -50, c.right, 50);
        std::vector<AIPathSegment> before = doc().art(p)->segments;
        HitData target = hitAt(t, c.targetX, 20);
        ASSERT_EQ(c.targetX != 1000, target.hit());
        Art art(p);
        EXPECT_EQ(c.code, art.path()->extend(hitAt(p, c.at, 0), target, false));
        EXPECT_EQ(c.after, xs(p));
        if (c.code != 0) {
            EXPECT_TRUE(same(before, doc().art(p)->segments));
        }
        doc().disposeArt(p);
        doc().disposeArt(t);
    }
}
