#include <cmath>

#include "framework/core/geometry/Bezier.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginPathArt.h"
#include "tests/art/PathEditFixture.h"

using namespace nuv::core;

namespace {

typedef PathEditFixture PathIntersections;

}  // namespace

TEST_F(PathIntersections, OneCrossingOnEachPath)
{
    AIArtHandle across = polyline({{0, 0}, {100, 0}});
    AIArtHandle up = vertical(30);
    Art a(across), b(up);

    std::vector<HitData*> onA = a.path()->getIntersections(false);
    ASSERT_EQ(1u, onA.size());
    EXPECT_EQ(HitData::SegmentHitType, onA[0]->hitType());
    EXPECT_EQ(across, onA[0]->art()->aiArtHandle());
    EXPECT_EQ(0, onA[0]->segIndex());
    // Along a straight segment t grows by the curve's own parameter, not by length.
    std::unique_ptr<Bezier> curve = onA[0]->bezier();
    EXPECT_NEAR(30, curve->evaluate(onA[0]->tValue()).x, 0.01);
    EXPECT_NEAR(30, onA[0]->point().x, 1e-3);
    EXPECT_NEAR(0, onA[0]->point().y, 1e-3);
    delete onA[0];

    std::vector<HitData*> onB = b.path()->getIntersections(false);
    ASSERT_EQ(1u, onB.size());
    EXPECT_EQ(up, onB[0]->art()->aiArtHandle());
    EXPECT_EQ(0, onB[0]->segIndex());
    EXPECT_NEAR(0.5, onB[0]->tValue(), 1e-3);  // the middle of a straight segment
    EXPECT_NEAR(30, onB[0]->point().x, 1e-3);
    delete onB[0];
}

// A crossing at an inner anchor of this path is a joint, not a crossing; nor are the path's own
// joints, open or closed, or its touching an end of itself.
TEST_F(PathIntersections, InnerAnchorsAndOwnJointsAreNoCrossings)
{
    AIArtHandle bent = polyline({{0, 0}, {30, 0}, {60, 20}, {100, 20}});
    AIArtHandle up = vertical(30);
    AIArtHandle square = polyline({{200, 0}, {210, 0}, {210, 10}, {200, 10}}, true);
    AIArtHandle zigzag = polyline({{300, 0}, {310, 10}, {320, 0}, {330, 10}});
    EXPECT_TRUE(positions(Art(bent).path()->getIntersections(false)).empty());
    EXPECT_TRUE(positions(Art(square).path()->getIntersections(false)).empty());
    EXPECT_TRUE(positions(Art(zigzag).path()->getIntersections(false)).empty());
    // The vertical line meets the bent path at that anchor: on the line it is a crossing.
    std::vector<HitData*> onUp = Art(up).path()->getIntersections(false);
    ASSERT_FALSE(onUp.empty());
    for (HitData* h : onUp) {
        EXPECT_EQ(HitData::SegmentHitType, h->hitType());
        EXPECT_NEAR(30, h->point().x, 1e-3);
        EXPECT_NEAR(0, h->point().y, 1e-3);
        delete h;
    }
}

TEST_F(PathIntersections, CurvesCrossLinesAndCurves)
{
    const float k = 0.5522847f * 10;
    AIArtHandle circle = hostPath({{{10, 0}, {10, -k}, {10, k}, 0},
                                   {{0, 10}, {k, 10}, {-k, 10}, 0},
                                   {{-10, 0}, {-10, k}, {-10, -k}, 0},
                                   {{0, -10}, {-k, -10}, {k, -10}, 0}},
                                  true);
    AIArtHandle across = polyline({{-20, 5}, {20, 5}});
    std::vector<HitData*> hits = Art(across).path()->getIntersections(false);
    ASSERT_EQ(2u, hits.size());
    // y = 5 meets the circle at x = ±sqrt(75); artboard y is -5.
    for (HitData* h : hits) {
        EXPECT_NEAR(std::sqrt(75.0), std::fabs(h->point().x), 0.05);
        EXPECT_NEAR(-5, h->point().y, 0.05);
        delete h;
    }
    std::vector<HitData*> onCircle = Art(circle).path()->getIntersections(false);
    EXPECT_EQ(2u, onCircle.size());
    for (HitData* h : onCircle) {
        EXPECT_EQ(HitData::SegmentHitType, h->hitType());
        delete h;
    }
}

// Guides are crossed only when asked for; the filter against another art never hits a guide.
// Locked or hidden art is not searched.
TEST_F(PathIntersections, GuidesLockedAndHiddenArt)
{
    AIArtHandle across = polyline({{0, 0}, {100, 0}});
    AIArtHandle guide = vertical(20);
    doc().art(guide)->guide = true;
    AIArtHandle locked = vertical(40);
    doc().art(locked)->attributes |= kArtAttrLocked;
    AIArtHandle group = add(kArtTypeGroup, layerGroup());
    vertical(60, group);
    doc().art(group)->attributes |= kArtAttrHidden;
    AIArtHandle plain = vertical(80);
    Art a(across), g(guide), p(plain);

    std::vector<std::pair<double, int>> without = positions(a.path()->getIntersections(false));
    ASSERT_EQ(1u, without.size());
    EXPECT_NEAR(80, without[0].first, 1e-3);
    std::vector<std::pair<double, int>> with = positions(a.path()->getIntersections(true));
    ASSERT_EQ(2u, with.size());
    EXPECT_NEAR(20, with[0].first, 1e-3);
    EXPECT_NEAR(80, with[1].first, 1e-3);

    EXPECT_TRUE(positions(a.path()->getIntersections(g, true)).empty());
    std::vector<std::pair<double, int>> onPlain = positions(a.path()->getIntersections(p, true));
    ASSERT_EQ(1u, onPlain.size());
    EXPECT_NEAR(80, onPlain[0].first, 1e-3);
    // No other art: the filter looks at the whole document.
    EXPECT_EQ(1u, positions(a.path()->getIntersections(Art(), false)).size());
}

// Groups, compound paths and plug-in groups are searched through; text is not.
TEST_F(PathIntersections, ContainersAndArtThatIsNoPath)
{
    AIArtHandle across = polyline({{0, 0}, {100, 0}});
    AIArtHandle group = add(kArtTypeGroup, layerGroup());
    vertical(10, group);
    AIArtHandle compound = add(kArtTypeCompoundPath, layerGroup());
    vertical(30, compound);
    Art plugin(PluginGroupArtType, AboveAllPaintOrder, nullptr);
    std::unique_ptr<Art> edit = plugin.customArt()->editableArt();
    ASSERT_TRUE(edit);
    vertical(50, edit->aiArtHandle());
    AIArtHandle text = add(kArtTypeTextFrame, layerGroup(), AIRealRect{65, 10, 75, -10});

    std::vector<std::pair<double, int>> onA = positions(Art(across).path()->getIntersections(false));
    ASSERT_EQ(3u, onA.size());
    EXPECT_NEAR(10, onA[0].first, 1e-3);
    EXPECT_NEAR(30, onA[1].first, 1e-3);
    EXPECT_NEAR(50, onA[2].first, 1e-3);

    EXPECT_TRUE(Art(group).path()->getIntersections(false).empty());
    EXPECT_TRUE(Art(text).path()->getIntersections(false).empty());
    EXPECT_TRUE(Art().path()->getIntersections(false).empty());
    Art gone(across);
    gone.dispose();
    EXPECT_TRUE(gone.path()->getIntersections(true).empty());

    nuv::plugin::Art groupImpl(group);
    EXPECT_EQ(nullptr, groupImpl.path()->getIntersections(false));
}

// One search reads each path's seg points from the host once, whatever the number of segments;
// art whose box meets no segment's box is not read at all.
TEST_F(PathIntersections, EachPathIsReadOncePerSearch)
{
    for (int n : {3, 30}) {
        SCOPED_TRACE(n);
        std::vector<AIRealPoint> pts;
        for (int i = 0; i <= n; ++i)
            pts.push_back({10.0f * (float)i, (i % 2) ? 10.0f : 0.0f});
        AIArtHandle zigzag = polyline(pts);
        AIArtHandle far = polyline({{0, 500}, {100, 500}});
        int before = calls("GetPathSegments");
        EXPECT_TRUE(positions(Art(zigzag).path()->getIntersections(false)).empty());
        EXPECT_EQ(1, calls("GetPathSegments") - before);  // as this path, which serves as art of the document too
        doc().disposeArt(zigzag);
        doc().disposeArt(far);
    }
}
