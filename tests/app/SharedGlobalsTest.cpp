// The shared globals record: construction values, the reset operations, assignment and the
// zoom adjustment.
#include <limits>

#include "app/kvGlobals.h"
#include "framework/core/art/HitData.h"
#include "platform/host/HostDocument.h"
#include "tests/app/AppFixture.h"

using nuv::core::ArtboardPoint;
using nuv::core::HitData;

namespace {

// Checks that every group in the record holds a fresh record's value; the path scale is passed in
// because setDefaults keeps whatever scale was set.
void expectConstructionValues(kvBaseGlobals const& g, double pathScale)
{
    for (ArtboardPoint const& p : g.hitPoints)
        EXPECT_EQ(ArtboardPoint(0, 0), p);
    for (HitData const& hit : g.hitData) {
        EXPECT_TRUE(hit.isEmpty());
        EXPECT_FALSE(hit.hit());
    }
    for (bool flag : g.draggingFlags)
        EXPECT_FALSE(flag);
    // Only the first six angles are checked.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(0.0, g.angles[i].asRadians());
    EXPECT_EQ(0, g.pathValue0);
    EXPECT_EQ(pathScale, g.pathScale);
    for (double d : g.pathDoubles)
        EXPECT_EQ(0.0, d);
    EXPECT_EQ(0, g.pathShorts[0]);
    // The middle short starts at 3, not 0.
    EXPECT_EQ(3, g.pathShorts[1]);
    EXPECT_EQ(0, g.pathShorts[2]);
    EXPECT_EQ(0, g.pathValue1);
}

}  // namespace

// The alias gives these tests their own suite name while reusing the application fixture.
typedef AppTest SharedGlobals;

// Hit results in the record: kept by assignment, emptied by the hit defaults; every group goes
// back to its construction value but the path scale.
TEST_F(SharedGlobals, ResetAndAssignment)
{
    launch();
    open("Globals.ai");
    host::HostDocument* model = host->documentModel();
    ASSERT_NE(nullptr, model);
    AIArtHandle path = model->newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
    model->tree.place(path, kPaintOrderInsideOnTop, model->layers.nth(0)->group);
    // A straight two-point path from (0,0) to (10,0) on the first layer puts an anchor under the
    // hit point used below.
    model->art(path)->segments = {AIPathSegment{{0, 0}, {0, 0}, {0, 0}, true},
                                  AIPathSegment{{10, 0}, {10, 0}, {10, 0}, true}};

    kvGlobals g;
    expectConstructionValues(g, 2.0);
    g.hitData[0] = HitData(nullptr, ArtboardPoint(10, 0), nuv::core::AnchorPointRequest, 1, false);
    g.hitData[1] = g.hitData[0];
    ASSERT_TRUE(g.hitData[1].hit());
    // Every group gets a non-default value so that both the copy and the reset can be seen.
    g.hitPoints[2] = ArtboardPoint(3, 4);
    g.draggingFlags[13] = true;
    g.angles[4] = nuv::core::Angle(1.0, nuv::core::Angle::Radians);
    g.pathValue0 = 7;
    g.pathScale = 9.0;
    g.pathDoubles[4] = 1.5;
    g.pathShorts[1] = 8;
    g.pathValue1 = -1;

    kvGlobals copy;
    // The assignment carries the hit results along with the plain values.
    copy = g;
    EXPECT_TRUE(copy.hitData[0] == g.hitData[0]);
    EXPECT_EQ(path, copy.hitData[1].art()->aiArtHandle());
    EXPECT_EQ(ArtboardPoint(3, 4), copy.hitPoints[2]);

    g.setDefaults();
    // The reset restores every group except the path scale, which stays 9.0.
    expectConstructionValues(g, 9.0);
    // The copy keeps its hit after the original is reset.
    EXPECT_TRUE(copy.hitData[0].hit());
    kvg = copy;
    // Assigning a fresh record to the shared one restores all construction values, the 2.0 path
    // scale included.
    kvg = kvGlobals();
    expectConstructionValues(kvg, 2.0);
}

// A value in view units: divided by the current view's zoom, unchanged without a usable zoom.
TEST_F(SharedGlobals, AdjustForTheViewZoom)
{
    launch();
    // With no document open there is no view, so the value comes back unchanged.
    EXPECT_EQ(10.0, kvg.adj4vue(10.0));
    open("Zoom.ai");
    _t_AIDocumentViewOpaque* view = host->documentModel()->views.nth(0);
    ASSERT_NE(nullptr, view);
    struct Case {
        float zoom;
        double expected;
    } cases[] = {
        {2.0f, 5.0}, {0.5f, 20.0}, {0.0f, 10.0}, {-2.0f, 10.0}, {std::numeric_limits<float>::quiet_NaN(), 10.0},
    };
    for (Case const& c : cases) {
        view->zoom = c.zoom;
        EXPECT_EQ(c.expected, kvg.adj4vue(10.0)) << c.zoom;
    }
}
