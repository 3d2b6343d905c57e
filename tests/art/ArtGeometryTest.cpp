/*
 * Tests Art's geometry against the fake host: bounds options converted both ways, host rectangles
 * turned into artboard coordinates, area and perimeter by art type, the artboards art lies on, and
 * transforms about pin points and pivots. BoundsSpy swaps the host suite's GetArtTransformBounds
 * for recordingBounds while it lives. That lets a test see the options that reach the host, or
 * force a failing answer. Host call counters from the fixture (calls, totalCalls) let tests prove
 * that an operation reached the host, or that it made no call at all.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "framework/core/art/Artboard.h"
#include "framework/core/vocabulary/ArtOptionConversions.h"
#include "platform/host/ArtboardSuite.h"
#include "platform/host/SuiteCatalogue.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

// Empty subclasses that group the tests by subject; both get ArtFixture's document and its
// end-of-test leak checks.
class ArtBounds : public ArtFixture {};
class ArtTransforms : public ArtFixture {};

namespace {

// Stands between the framework and the host's bounds call: records the options and, when asked,
// answers an error after scribbling over the rectangle.
AIErr (*gRealBounds)(AIArtHandle, AIRealMatrix*, AIArtBoundsOptions, AIRealRect*) = nullptr;
// Reset to -1 by each BoundsSpy, a value no case expects, so a stale record from an earlier call
// cannot pass a check.
AIArtBoundsOptions gLastOptions = -1;
bool gFailBounds = false;

// Records the options on every call, failing or not; when failing it writes a nonzero rectangle
// before returning, so a test can tell whether the framework used what the host left behind.
AIErr recordingBounds(AIArtHandle art, AIRealMatrix* m, AIArtBoundsOptions options, AIRealRect* r)
{
    gLastOptions = options;
    if (gFailBounds) {
        *r = AIRealRect{-7, 99, 123, -45};
        return kSPBadParameterError;
    }
    // Forwards to the entry saved by BoundsSpy; gRealBounds is only set once a spy has been made.
    return gRealBounds(art, m, options, r);
}

struct BoundsSpy {
    // Saves the real suite entry before installing the recorder, and clears both globals so each
    // spy starts with no record and no forced failure.
    BoundsSpy()
    {
        AIArtSuite& s = host::suiteTable<AIArtSuite>();
        gRealBounds = s.GetArtTransformBounds;
        s.GetArtTransformBounds = recordingBounds;
        gLastOptions = -1;
        gFailBounds = false;
    }
    // Puts the real entry back; a second spy made while one lives would save recordingBounds
    // itself as the real call.
    ~BoundsSpy() { host::suiteTable<AIArtSuite>().GetArtTransformBounds = gRealBounds; }
};

// Compares origin and size within 1e-4, since the values pass through the host's float geometry.
void expectRect(ArtboardRect const& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(x, r.origin.x, 1e-4);
    EXPECT_NEAR(y, r.origin.y, 1e-4);
    EXPECT_NEAR(w, r.size.width, 1e-4);
    EXPECT_NEAR(h, r.size.height, 1e-4);
}

}  // namespace

// Public options map to host flags as in the table. The stroke preference is dropped when "no
// stroke" is also given (0x2 alone), and the visible option maps to no host flag.
TEST_F(ArtBounds, OptionsConvertBothWays)
{
    typedef Art::BoundsOptions O;
    struct ToHost {
        O pub;
        AIArtBoundsOptions host;
    } toHost[] = {
        {Art::VisibleBoundsOption, 0},
        {Art::NoStrokeBoundsOption | Art::PreferenceStrokeBoundsOption, 0x2},
        {Art::PreferenceStrokeBoundsOption, 0x8},
        {Art::ControlBoundsOption | Art::NoExtendedBoundsOption | Art::NoHiddenArtBoundsOption, 0x1 | 0x4 | 0x10},
        {Art::NoUnpaintedBoundsOption | Art::NoGuidesBoundsOption | Art::VisibleBoundsOption, 0x20 | 0x40},
    };
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    Art art(h);
    // Made after the path exists; each case checks both the pure conversion and the flags bounds()
    // actually hands to the host.
    BoundsSpy spy;
    for (auto const& c : toHost) {
        SCOPED_TRACE(c.pub);
        EXPECT_EQ(c.host, __pubBoundsOptsToIntBoundsOpts(c.pub));
        art.bounds(c.pub);
        EXPECT_EQ(c.host, gLastOptions);
    }
    // Both shortcuts add the "no guides" flag 0x40; they differ only by 0x2.
    art.noStrokeBounds();
    EXPECT_EQ(0x2 | 0x40, gLastOptions);
    art.strokeBounds();
    EXPECT_EQ(0x40, gLastOptions);

    // Back from host flags, every result carries bit 1, even from 0. The 0x8 flag only yields its
    // own bit (16) when 0x2 is absent: 0x2|0x8 gives 1|4, but 0x8 alone gives 1|16.
    struct ToPub {
        AIArtBoundsOptions host;
        uint32_t pub;
    } toPub[] = {
        {0x2 | 0x8, 1 | 4}, {0x8, 1 | 16}, {0, 1}, {0x1 | 0x4 | 0x10 | 0x20 | 0x40, 1 | 2 | 8 | 32 | 64 | 128},
    };
    for (auto const& c : toPub)
        EXPECT_EQ(O(c.pub), __intBoundsOptsToPubBoundsOpts(c.host)) << c.host;
}

TEST_F(ArtBounds, HostRectanglesTurnIntoArtboardCoordinates)
{
    // Host rectangle l10 b40 r50 t100 (y up) becomes origin (10, -100) with size 40 x 60: y is the
    // negated top, height is top minus bottom.
    AIArtHandle h = rectPath(layerGroup(), 10, 40, 50, 100);
    doc().art(h)->stroked = true;
    doc().art(h)->strokeWeight = 4;
    Art art(h);
    expectRect(art.noStrokeBounds(), 10, -100, 40, 60);
    // A stroke of weight 4 widens each side by half its weight: 10-2=8, -100-2=-102, 40+4=44,
    // 60+4=64.
    expectRect(art.strokeBounds(), 8, -102, 44, 64);
    EXPECT_EQ(10.0, art.x());
    EXPECT_EQ(-100.0, art.y());
    EXPECT_EQ(40.0, art.width());
    EXPECT_EQ(60.0, art.height());

    // Moved 5 right and 10 down, in artboard terms.
    TransformMatrix m;
    // A translate of (5, 10) in artboard terms moves the art down, so origin y goes from -100 to
    // -90.
    m.setTranslate(5, 10);
    expectRect(art.transformBounds(m, Art::NoStrokeBoundsOption), 15, -90, 40, 60);
    // transformBounds only measures; the art itself stays where it was.
    expectRect(art.noStrokeBounds(), 10, -100, 40, 60);

    // Guides count only without the "no guides" option.
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle guide = rectPath(g, 0, 0, 500, 500);
    doc().art(guide)->guide = true;
    rectPath(g, 0, 0, 10, 10);
    Art group(g);
    // The visible option has no "no guides" flag, so the 500 x 500 guide counts; strokeBounds adds
    // 0x40 and sees only the 10 x 10 path.
    expectRect(group.bounds(Art::VisibleBoundsOption), 0, -500, 500, 500);
    expectRect(group.strokeBounds(), 0, -10, 10, 10);

    int before = calls("SetArtBounds");
    art.updateBounds();
    // updateBounds costs exactly one SetArtBounds call.
    EXPECT_EQ(before + 1, calls("SetArtBounds"));
    // An empty Art answers the zero rectangle.
    expectRect(Art().bounds(Art::VisibleBoundsOption), 0, 0, 0, 0);
}

// Mended: a host error answers the zero rectangle, not whatever the host left in it.
TEST_F(ArtBounds, AHostErrorAnswersTheZeroRectangle)
{
    AIArtHandle h = rectPath(layerGroup(), 10, 40, 50, 100);
    Art art(h);
    BoundsSpy spy;
    gFailBounds = true;
    // With the host failing, every accessor below answers zeros instead of the scribbled {-7, 99,
    // 123, -45}; y() and width() read through the same bounds call.
    expectRect(art.bounds(Art::VisibleBoundsOption), 0, 0, 0, 0);
    expectRect(art.noStrokeBounds(), 0, 0, 0, 0);
    expectRect(art.transformBounds(TransformMatrix(), Art::VisibleBoundsOption), 0, 0, 0, 0);
    EXPECT_EQ(0.0, art.y());
    EXPECT_EQ(0.0, art.width());
}

TEST_F(ArtBounds, AreaAndPerimeterByType)
{
    AIArtHandle lg = layerGroup();
    // 10 x 20 rectangle: area 200, perimeter 2*(10+20)=60.
    AIArtHandle rect = rectPath(lg, 0, 0, 10, 20);
    // A compound path whose second path, wound the other way, is a hole.
    AIArtHandle compound = add(kArtTypeCompoundPath, lg);
    // Outer 10 x 10 square is counter-clockwise and the inner 4 x 4 square clockwise. The hole
    // subtracts its area (100-16=84) but adds its perimeter (40+16=56).
    rectPath(compound, 0, 0, 10, 10, true);
    rectPath(compound, 2, 2, 6, 6, false);
    AIArtHandle group = add(kArtTypeGroup, lg);
    rectPath(group, 0, 0, 10, 20);
    AIArtHandle nested = add(kArtTypeCompoundPath, group);
    rectPath(nested, 0, 0, 10, 10, true);
    rectPath(nested, 2, 2, 6, 6, false);
    // AIRealRect is left, top, right, bottom here: 30 wide and 10 high, so area 300 and perimeter
    // 80 come from the bounds alone.
    AIArtHandle placed = add(kArtTypePlaced, lg, AIRealRect{0, 10, 30, 0});
    AIArtHandle plugin = add(kArtTypePluginGroup, lg);
    // Edit art is made but not placed in the tree; the plug-in group is measured through its
    // editArt, giving the 5 x 5 square's 25 and 20.
    AIArtHandle edit = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
    doc().art(plugin)->editArt = edit;
    rectPath(edit, 0, 0, 5, 5);
    AIArtHandle bare = add(kArtTypePluginGroup, lg);
    // A text frame measures 0 even though it has 10 x 10 bounds.
    AIArtHandle text = add(kArtTypeTextFrame, lg, AIRealRect{0, 10, 10, 0});
    AIArtHandle emptyGroup = add(kArtTypeGroup, lg);

    // A symbol whose source is a 10 x 10 square, placed at twice its size.
    void* sym = doc().newResource(host::HostDocument::SymbolResource, "Square");
    AIArtHandle source = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
    rectPath(source, 0, 0, 10, 10);
    doc().resource(sym)->art = source;
    // Instance bounds are 20 x 20 over a 10 x 10 source, a scale of 2: area 100*2*2=400, perimeter
    // 40*2=80.
    AIArtHandle instance = add(kArtTypeSymbol, lg, AIRealRect{0, 20, 20, 0});
    doc().art(instance)->symbol = static_cast<AIPatternHandle>(sym);
    // No symbol set on this instance, so it measures 0 whatever its bounds.
    AIArtHandle orphan = add(kArtTypeSymbol, lg, AIRealRect{0, 20, 20, 0});

    struct Case {
        const char* what;
        AIArtHandle art;
        double area, perimeter;
    } cases[] = {
        {"path", rect, 200, 60},
        {"compound path with a hole", compound, 100 - 16, 40 + 16},
        {"group with a nested compound path", group, 200 + 84, 60 + 56},
        {"placed", placed, 300, 80},
        {"plug-in group", plugin, 25, 20},
        {"plug-in group without edit art", bare, 0, 0},
        {"text frame", text, 0, 0},
        {"empty group", emptyGroup, 0, 0},
        {"symbol instance", instance, 400, 80},
        {"symbol instance without a symbol", orphan, 0, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Art a(c.art);
        EXPECT_NEAR(c.area, a.area(), 1e-3);
        EXPECT_NEAR(c.perimeter, a.perimeter(), 1e-3);
    }

    Art gone(rect);
    ASSERT_TRUE(gone.dispose());
    // Disposed art answers 0 without making a single host call.
    int before = doc().totalCalls();
    EXPECT_EQ(0.0, gone.area());
    EXPECT_EQ(0.0, gone.perimeter());
    EXPECT_EQ(before, doc().totalCalls());
}

// Mended: a symbol whose source art has bounds of zero area measures 0, not NaN or infinity.
TEST_F(ArtBounds, SymbolOfAFlatSourceMeasuresZero)
{
    void* sym = doc().newResource(host::HostDocument::SymbolResource, "Line");
    // Source bounds are 10 wide and 0 high, since the only path is a two-point horizontal line.
    AIArtHandle source = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
    AIArtHandle line = add(kArtTypePath, source);
    AIRealPoint a = {0, 0}, b = {10, 0};
    doc().art(line)->segments = {AIPathSegment{a, a, a, true}, AIPathSegment{b, b, b, true}};
    doc().resource(sym)->art = source;
    AIArtHandle instance = add(kArtTypeSymbol, layerGroup(), AIRealRect{0, 20, 20, 0});
    doc().art(instance)->symbol = static_cast<AIPatternHandle>(sym);
    Art art(instance);
    // Must be exactly 0, not just near it.
    EXPECT_EQ(0.0, art.area());
    EXPECT_EQ(0.0, art.perimeter());
}

TEST_F(ArtBounds, ArtboardsTheArtLiesOn)
{
    AIDocumentHandle d = host.currentDocument();
    // Left spans x 0..100, Right 100..200, Far 1000..1100, all y 0..100.
    host::addArtboard(d, "Left", AIRealRect{0, 100, 100, 0});
    host::addArtboard(d, "Right", AIRealRect{100, 100, 200, 0});
    host::addArtboard(d, "Far", AIRealRect{1000, 100, 1100, 0});
    // art is left, top, right, bottom; all lists artboards in document order, best is the one with
    // the largest overlap.
    struct Case {
        const char* what;
        AIRealRect art;
        std::vector<std::string> all;
        const char* best;
    } cases[] = {
        {"inside the left", {10, 90, 20, 80}, {"Left"}, "Left"},
        {"mostly right", {90, 90, 150, 80}, {"Left", "Right"}, "Right"},
        // Equal shares: the later artboard wins.
        {"equally on both", {50, 90, 150, 80}, {"Left", "Right"}, "Right"},
        // Touching an edge counts, with an intersection of zero area.
        {"touching the right edge", {200, 90, 210, 80}, {"Right"}, "Right"},
        {"on none", {500, 90, 510, 80}, {}, nullptr},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Reorders the case's rectangle into rectPath's left, bottom, right, top arguments.
        Art art(rectPath(layerGroup(), c.art.left, c.art.bottom, c.art.right, c.art.top));
        std::vector<Artboard*> all = art.allArtboards();
        std::vector<std::string> names;
        for (Artboard* b : all) {
            names.push_back(b->name());
            // allArtboards hands out new objects that the caller deletes.
            delete b;
        }
        EXPECT_EQ(c.all, names);
        // artboard() also hands out an owned object, or null when the art lies on none.
        std::unique_ptr<Artboard> best(art.artboard());
        if (c.best) {
            ASSERT_TRUE(best);
            EXPECT_EQ(c.best, best->name());
        } else {
            EXPECT_FALSE(best);
        }
    }

    // Mended: deleted art lies on no artboard (not on the one at the origin).
    Art gone(rectPath(layerGroup(), 10, 80, 20, 90));
    ASSERT_TRUE(gone.dispose());
    EXPECT_TRUE(gone.allArtboards().empty());
    // Disposed art and empty Art both answer no artboards.
    EXPECT_EQ(nullptr, std::unique_ptr<Artboard>(gone.artboard()));
    EXPECT_TRUE(Art().allArtboards().empty());

    Art kept(rectPath(layerGroup(), 10, 80, 20, 90));
    // Without a current document nothing is found; the document is then restored for the rest of
    // the fixture.
    host.setCurrentDocument(nullptr);
    EXPECT_TRUE(kept.allArtboards().empty());
    EXPECT_EQ(nullptr, std::unique_ptr<Artboard>(kept.artboard()));
    host.setCurrentDocument(d);
}

TEST_F(ArtTransforms, WhatWouldChangeNothingCallsNothing)
{
    AIArtHandle h = rectPath(layerGroup(), 10, 40, 50, 100);
    Art art(h);
    ArtboardPoint p(3, 4);
    Angle zero(0.0, Angle::Radians), right(90.0, Angle::Degrees);
    // Each row asks for a change that leaves the art as it is (factor 1, angle 0, offset 0, a
    // point moved onto itself), or uses pin point 0. None of them may reach the host.
    std::function<void()> cases[] = {
        [&] { art.scale(1.0, 1.0, TopLeftPinPoint, false); },
        [&] { art.scale(1.0, 1.0, true); },
        [&] { art.scale(1.0, false); },
        [&] { art.scale(1.0, p, false); },
        [&] { art.scale(1.0, MidCenterPinPoint, true); },
        [&] { art.rotate(zero, false); },
        [&] { art.rotate(zero, BottomRightPinPoint, false); },
        [&] { art.rotate(zero, p, true); },
        [&] { art.offset(0, 0, false); },
        [&] { art.move(p, p, false); },
        // Pin point 0 does nothing, whatever the rest asks.
        [&] { art.move(p, BoundsPinPointType(0), false); },
        [&] { art.scale(2.0, BoundsPinPointType(0), false); },
        [&] { art.scale(2.0, 3.0, BoundsPinPointType(0), false); },
        [&] { art.rotate(right, BoundsPinPointType(0), false); },
    };
    int row = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(row++);
        int before = doc().totalCalls();
        c();
        // Compares every host call, not only TransformArt.
        EXPECT_EQ(before, doc().totalCalls());
    }
    EXPECT_EQ(0, calls("TransformArt"));

    // Art that is gone is not moved either.
    ASSERT_TRUE(art.dispose());
    int before = doc().totalCalls();
    art.offset(5, 5, false);
    art.scale(2.0, false);
    art.transformStrokes(2.0, false);
    art.transform(TransformMatrix(2, 0, 0, 2, 0, 0), true);
    EXPECT_EQ(before, doc().totalCalls());
}

TEST_F(ArtTransforms, PinPointsMoveTheHostGeometry)
{
    // A 40 x 60 rectangle with its top-left corner at (10, -100) in artboard coordinates.
    struct Case {
        int pin;
        // Pins run row by row: 1-3 top, 4-6 middle, 7-9 bottom, each left to right. Pin 5 is the
        // centre, so the corner lands at (-20, -30), half of 40 x 60 from the origin.
        double x, y;  // where the top-left corner goes when the pin point moves to (0, 0)
    } cases[] = {
        {1, 0, 0},     {2, -20, 0},   {3, -40, 0},   {4, 0, -30},  {5, -20, -30},
        {6, -40, -30}, {7, 0, -60},   {8, -20, -60}, {9, -40, -60},
        {12, 0, 0},  // outside the nine: the top-left corner
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.pin);
        AIArtHandle h = rectPath(layerGroup(), 10, 40, 50, 100);
        Art art(h);
        art.move(ArtboardPoint(0, 0), BoundsPinPointType(c.pin), false);
        expectRect(art.noStrokeBounds(), c.x, c.y, 40, 60);
        // The host's own points moved (y up there).
        EXPECT_NEAR(c.x, doc().art(h)->segments[0].p.h, 1e-4);
        EXPECT_NEAR(-c.y - 60, doc().art(h)->segments[0].p.v, 1e-4);
        // Each row uses a new rectangle, so rows do not compound.
        art.dispose();
    }
}

TEST_F(ArtTransforms, ScaleRotateOffsetAndMoveAboutTheirPivots)
{
    // Cases run in order on one art, each starting from the previous result.
    AIArtHandle h = rectPath(layerGroup(), 10, 40, 50, 100);
    Art art(h);
    struct Case {
        const char* what;
        std::function<void()> act;
        double x, y, w, h;
    } cases[] = {
        {"offset right and down", [&] { art.offset(5, 10, false); }, 15, -90, 40, 60},
        {"back by two points", [&] { art.move(ArtboardPoint(10, -100), ArtboardPoint(15, -90), false); }, 10, -100, 40, 60},
        {"scale about the top-left", [&] { art.scale(2.0, TopLeftPinPoint, false); }, 10, -100, 80, 120},
        {"scale about the centre", [&] { art.scale(0.5, false); }, 30, -70, 40, 60},
        {"scale x and y about the centre", [&] { art.scale(2.0, 0.5, ArtboardPoint(50, -40), false); }, 10, -55, 80, 30},
        {"quarter turn about the centre", [&] { art.rotate(Angle(90, Angle::Degrees), false); }, 35, -80, 30, 80},
        {"half turn about the top-left", [&] { art.rotate(Angle(180, Angle::Degrees), TopLeftPinPoint, false); },
         5, -160, 30, 80},
        {"quarter turn about a point", [&] { art.rotate(Angle(90, Angle::Degrees), ArtboardPoint(20, -120), false); },
         -20, -135, 80, 30},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        expectRect(art.noStrokeBounds(), c.x, c.y, c.w, c.h);
    }
    // One TransformArt call for each of the eight cases.
    EXPECT_EQ(8, calls("TransformArt"));
}

TEST_F(ArtTransforms, ChildrenOptionsAndStrokes)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle child = rectPath(g, 0, 0, 10, 10);
    doc().art(child)->stroked = true;
    doc().art(child)->strokeWeight = 3;
    Art group(g), path(child);

    // Without the children flag only 0x1 is passed and the child's points stay put; with it 0x40
    // is added and the child moves by 1.
    group.offset(1, 0, false);
    EXPECT_EQ(0x1, doc().art(g)->transformFlags);
    EXPECT_EQ(0.0f, doc().art(child)->segments[0].p.h);
    group.offset(1, 0, true);
    EXPECT_EQ(0x41, doc().art(g)->transformFlags);
    EXPECT_EQ(1.0f, doc().art(child)->segments[0].p.h);

    ArtboardRect before = path.noStrokeBounds();
    // transformStrokes scales the stroke weight (3 to 6) with flag 0x10, and leaves the geometry
    // unchanged.
    path.transformStrokes(2.0, false);
    EXPECT_EQ(0x11, doc().art(child)->transformFlags);
    EXPECT_EQ(6.0f, doc().art(child)->strokeWeight);
    EXPECT_EQ(before, path.noStrokeBounds());
    // Through the group with children, the 0.5 factor reaches the child's stroke: 6 back to 3.
    group.transformStrokes(0.5, true);
    EXPECT_EQ(0x51, doc().art(g)->transformFlags);
    EXPECT_EQ(3.0f, doc().art(child)->strokeWeight);

    // transformWithOptions hands each public option to the host as the flag in its row; the
    // identity matrix keeps the geometry unchanged.
    struct Case {
        Art::TransformOptions pub;
        ASInt32 host;
    } cases[] = {
        {Art::ObjectsTransformOption, 0x1},
        {Art::FillGradientsTransformOption | Art::FillPatternsTransformOption, 0x2 | 0x4},
        {Art::StrokeGradientsTransformOption, 0x400},
        {Art::StrokePatternsTransformOption, 0x8},
        {Art::LinkedMasksTransformOption | Art::ChildrenTransformOption | Art::SelectionOnlyTransformOption,
         0x20 | 0x40 | 0x80},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.pub);
        group.transformWithOptions(TransformMatrix(), c.pub);
        EXPECT_EQ(c.host, doc().art(g)->transformFlags);
    }
}
