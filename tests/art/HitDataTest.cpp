#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/core/art/HitData.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/text/TextRange.h"
#include "platform/host/text/TextEngine.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

const float kK = 0.5522847f * 10;  // handle length of a quarter circle of radius 10

// Points are artboard points: y grows downwards, so host (h, v) is artboard (h, -v).
class HitDataTest : public ArtFixture {
protected:
    static AIPathSegment corner(float h, float v) { return AIPathSegment{{h, v}, {h, v}, {h, v}, true}; }
    AIArtHandle hostPath(AIArtHandle parent, std::vector<AIPathSegment> const& segs, bool closed)
    {
        AIArtHandle a = add(kArtTypePath, parent);
        doc().art(a)->segments = segs;
        doc().art(a)->closed = closed;
        return a;
    }
    // An open straight path (0, 0) - (10, 0) - (20, 0).
    AIArtHandle line(AIArtHandle parent) { return hostPath(parent, {corner(0, 0), corner(10, 0), corner(20, 0)}, false); }
    AIArtHandle circle(AIArtHandle parent)
    {
        return hostPath(parent,
                        {{{10, 0}, {10, -kK}, {10, kK}, 0},
                         {{0, 10}, {kK, 10}, {-kK, 10}, 0},
                         {{-10, 0}, {-10, kK}, {-10, -kK}, 0},
                         {{0, -10}, {-kK, -10}, {kK, -10}, 0}},
                        true);
    }
    _t_AIDocumentViewOpaque* view() { return doc().views.nth(0); }

    static HitData test(AIArtHandle h, double x, double y, HitRequest request, double tol, bool inView = false)
    {
        Art art(h);
        return HitData(&art, ArtboardPoint(x, y), request, tol, inView);
    }
    static HitData whole(double x, double y, HitRequest request, double tol)
    {
        return HitData(nullptr, ArtboardPoint(x, y), request, tol, false);
    }
    static ArtObject* hitHandle(HitData const& hit)
    {
        std::unique_ptr<Art> art = hit.art();
        return art ? art->aiArtHandle() : nullptr;
    }
};

}  // namespace

// Anchors need a distance strictly below the tolerance, segments one of at most the tolerance;
// a negative tolerance counts as its size, and in view units it is divided by the view's zoom.
TEST_F(HitDataTest, ToleranceRules)
{
    AIArtHandle h = line(layerGroup());
    struct Case {
        const char* name;
        double x, y;
        HitRequest request;
        double tol;
        bool inView;
        float zoom;
        HitData::HitType expected;
    } cases[] = {
        {"anchor exactly tol away", 10, 2, AnchorPointRequest, 2, false, 1, HitData::NoHitType},
        {"anchor within tol", 10, 1.99, AnchorPointRequest, 2, false, 1, HitData::AnchorPointHitType},
        {"segment exactly tol away", 5, 2, SegmentRequest, 2, false, 1, HitData::SegmentHitType},
        {"segment beyond tol", 5, 2.01, SegmentRequest, 2, false, 1, HitData::NoHitType},
        // Beyond a straight segment's end the distance is to its end, not to its line.
        {"2.15 past the path's end", 21.5, 1.54, AnchorAndSegmentRequest, 2, false, 1, HitData::NoHitType},
        {"past the end, within tol of it", 21, 1, SegmentRequest, 2, false, 1, HitData::SegmentHitType},
        {"beside the start, beyond tol", -1.5, 1.5, SegmentRequest, 2, false, 1, HitData::NoHitType},
        {"negative tolerance", 5, 2, SegmentRequest, -2, false, 1, HitData::SegmentHitType},
        {"view units at 200 %", 5, 1, SegmentRequest, 2, true, 2, HitData::SegmentHitType},
        {"view units at 200 %, beyond", 5, 1.5, SegmentRequest, 2, true, 2, HitData::NoHitType},
        {"artboard units ignore the zoom", 5, 1.5, SegmentRequest, 2, false, 2, HitData::SegmentHitType},
        {"zoom 0 counts as 1", 5, 1.5, SegmentRequest, 2, true, 0, HitData::SegmentHitType},
        {"zoom 0 hits nothing far away", 5, 500, SegmentRequest, 2, true, 0, HitData::NoHitType},
        {"negative zoom counts as 1", 5, 2.5, SegmentRequest, 2, true, -2, HitData::NoHitType},
        {"NaN zoom counts as 1", 5, 500, SegmentRequest, 2, true, std::numeric_limits<float>::quiet_NaN(),
         HitData::NoHitType},
    };
    for (Case const& c : cases) {
        view()->zoom = c.zoom;
        HitData hit = test(h, c.x, c.y, c.request, c.tol, c.inView);
        EXPECT_EQ(c.expected, hit.hitType()) << c.name;
        EXPECT_EQ(c.expected != HitData::NoHitType, hit.hit()) << c.name;
    }
    // Without any view the tolerance is taken as given.
    doc().views.close(view());
    EXPECT_TRUE(test(h, 5, 1.5, SegmentRequest, 2, true).hit());
    EXPECT_FALSE(test(h, 5, 500, SegmentRequest, 2, true).hit());
}

// On an equal distance the outgoing handle wins over the incoming one, that over the anchor; a
// found anchor keeps segments out even when one is nearer; among anchors the lower index wins.
TEST_F(HitDataTest, TieOrderAndHandles)
{
    // Anchor (0, 0) with its incoming handle at (4, 0) and its outgoing one at (0, 4) (host), all
    // sqrt(8) from the artboard point (2, -2).
    AIArtHandle h = hostPath(layerGroup(), {{{0, 0}, {4, 0}, {0, 4}, false}, corner(0, 20)}, false);
    struct Case {
        HitRequest request;
        HitData::HitType expected;
        double x, y;
    } cases[] = {
        {AllSegPointsRequest, HitData::OutHandleHitType, 0, -4},
        {AnchorPointRequest | InHandleRequest, HitData::InHandleHitType, 4, 0},
        {AnchorPointRequest, HitData::AnchorPointHitType, 0, 0},
    };
    for (Case const& c : cases) {
        HitData hit = test(h, 2, -2, c.request, 3);
        EXPECT_EQ(c.expected, hit.hitType());
        EXPECT_EQ(ArtboardPoint(c.x, c.y), hit.point());
        EXPECT_EQ(0, hit.segPointIndex());
    }
    // A handle closer to its anchor than the tolerance is never hit.
    EXPECT_EQ(HitData::NoHitType, test(h, 4, 0, InHandleRequest, 5).hitType());

    AIArtHandle l = line(layerGroup());
    HitData anchor = test(l, 1.5, -0.5, AnchorAndSegmentRequest, 2);
    EXPECT_EQ(HitData::AnchorPointHitType, anchor.hitType());
    EXPECT_EQ(ArtboardPoint(0, 0), anchor.point());
    HitData lower = test(hostPath(layerGroup(), {corner(0, 0), corner(4, 0)}, false), 2, 0, AnchorPointRequest, 3);
    EXPECT_EQ(0, lower.segPointIndex());
}

// Index and t of anchors: an open path's first anchor gives t just below 1e-4, its last one the
// last segment at 0.9999; on a closed path the anchor's own segment at 0. A segment hit names
// its segment both ways, at the foot of the perpendicular on a straight one.
TEST_F(HitDataTest, IndexAndTRules)
{
    AIArtHandle open = line(layerGroup());
    AIArtHandle closed = hostPath(layerGroup(), {corner(0, 100), corner(10, 100), corner(10, 110)}, true);
    struct Case {
        const char* name;
        AIArtHandle path;
        double x, y;
        short segPointIndex, segIndex;
        double t;
    } cases[] = {
        {"open, first anchor", open, 0, 0, 0, 0, 9.999999999999999e-5},
        {"open, middle anchor", open, 10, 0, 1, 1, 0.0},
        {"open, last anchor", open, 20, 0, 2, 1, 0.9999},
        {"closed, first anchor", closed, 0, -100, 0, 0, 0.0},
        {"closed, last anchor", closed, 10, -110, 2, 2, 0.0},
    };
    for (Case const& c : cases) {
        HitData hit = test(c.path, c.x, c.y, AnchorPointRequest, 1);
        ASSERT_EQ(HitData::AnchorPointHitType, hit.hitType()) << c.name;
        EXPECT_EQ(c.segPointIndex, hit.segPointIndex()) << c.name;
        EXPECT_EQ(c.segIndex, hit.segIndex()) << c.name;
        EXPECT_EQ(c.t, hit.tValue()) << c.name;
    }

    HitData seg = test(open, 15, 1, SegmentRequest, 2);
    ASSERT_EQ(HitData::SegmentHitType, seg.hitType());
    EXPECT_EQ(1, seg.segIndex());
    EXPECT_EQ(1, seg.segPointIndex());
    EXPECT_NEAR(0.5, seg.tValue(), 1e-4);
    EXPECT_NEAR(15, seg.point().x, 1e-9);
    EXPECT_NEAR(0, seg.point().y, 1e-9);
    std::unique_ptr<Bezier> curve = seg.bezier();
    ASSERT_TRUE(curve);
    EXPECT_EQ(ArtboardPoint(10, 0), curve->startPoint());
    EXPECT_EQ(ArtboardPoint(20, 0), curve->endPoint());

    // The closing segment of a closed path.
    HitData closing = test(closed, 5, -105, SegmentRequest, 1);
    EXPECT_EQ(2, closing.segIndex());
}

// A curved segment is found at its sampled point nearest to the test point, also where the curve
// bulges past the box of its anchors.
TEST_F(HitDataTest, CurvedSegments)
{
    AIArtHandle round = circle(layerGroup());
    // Host (7.07, 7.07) lies on the first quarter (segment 0); artboard y is negated.
    double r = 10 / std::sqrt(2.0);
    HitData hit = test(round, r + 0.5, -r - 0.5, SegmentRequest, 1);
    ASSERT_EQ(HitData::SegmentHitType, hit.hitType());
    EXPECT_EQ(0, hit.segIndex());
    EXPECT_NEAR(0.5, hit.tValue(), 0.01);
    EXPECT_NEAR(r, hit.point().x, 0.05);
    EXPECT_NEAR(-r, hit.point().y, 0.05);

    // A single arc bulging above its two anchors: its top is outside the anchors' box.
    AIArtHandle arc = hostPath(layerGroup(), {{{0, 0}, {0, 0}, {0, 40}, false}, {{40, 0}, {40, 40}, {40, 0}, false}},
                               false);
    HitData top = test(arc, 20, -30.5, SegmentRequest, 1);
    ASSERT_EQ(HitData::SegmentHitType, top.hitType());
    EXPECT_NEAR(0.5, top.tValue(), 0.01);
    EXPECT_NEAR(-30, top.point().y, 0.05);
    EXPECT_FALSE(test(arc, 20, -33, SegmentRequest, 1).hit());
}

// Fill and body hits, guides, locked and hidden groups.
TEST_F(HitDataTest, FillBodyGuidesLockedAndHidden)
{
    AIArtHandle square = hostPath(layerGroup(), {corner(0, 0), corner(100, 0), corner(100, 100), corner(0, 100)}, true);
    HitData fill = test(square, 50, -50, FillRequest, 2);
    EXPECT_EQ(HitData::FillHitType, fill.hitType());
    EXPECT_EQ(ArtboardPoint(50, -50), fill.point());
    EXPECT_EQ(-1, fill.segIndex());
    EXPECT_EQ(0.0, fill.tValue());
    EXPECT_FALSE(test(square, 50, -50, AllButGuidesRequest ^ FillRequest, 2).hit());
    doc().art(square)->filled = false;
    EXPECT_FALSE(test(square, 50, -50, FillRequest, 2).hit());

    // Placed, raster, text-frame and symbol art are hit in their body whatever the request.
    for (AIArtType type : {kArtTypePlaced, kArtTypeRaster, kArtTypeTextFrame, kArtTypeSymbol}) {
        AIArtHandle body = add(type, layerGroup(), AIRealRect{200, 300, 300, 200});
        HitData hit = test(body, 299, -250, AnchorPointRequest, 2);
        EXPECT_EQ(HitData::FillHitType, hit.hitType()) << type;
        EXPECT_EQ(ArtboardPoint(299, -250), hit.point()) << type;
        EXPECT_FALSE(test(body, 303, -250, AnchorPointRequest, 2).hit()) << type;
    }

    AIArtHandle guide = line(layerGroup());
    doc().art(guide)->guide = true;
    EXPECT_FALSE(test(guide, 10, 0, AllButGuidesRequest, 1).hit());
    EXPECT_EQ(HitData::AnchorPointHitType, test(guide, 10, 0, AnchorPointRequest | GuidesRequest, 1).hitType());

    for (ASInt32 attribute : {kArtAttrLocked, kArtAttrHidden}) {
        AIArtHandle group = add(kArtTypeGroup, layerGroup());
        AIArtHandle inner = line(group);
        EXPECT_TRUE(test(group, 10, 0, AnchorPointRequest, 1).hit());
        doc().art(group)->attributes |= attribute;
        EXPECT_FALSE(test(group, 10, 0, AnchorPointRequest, 1).hit()) << attribute;
        doc().art(group)->attributes &= ~attribute;
        doc().art(inner)->attributes |= attribute;
        EXPECT_FALSE(test(group, 10, 0, AnchorPointRequest, 1).hit()) << attribute;
    }
}

// The whole document: layers from the first, art from the front; the first hit wins. Art inside
// a clip group counts only inside the clipping path, and the search then goes on behind it.
TEST_F(HitDataTest, WholeDocumentAndClipGroups)
{
    AIArtHandle back = line(layerGroup());
    AIArtHandle clip = add(kArtTypeGroup, layerGroup());
    doc().art(clip)->clipped = true;
    AIArtHandle mask = hostPath(clip, {corner(0, -5), corner(5, -5), corner(5, 5), corner(0, 5)}, true);
    doc().art(mask)->attributes |= kArtAttrClipMask;
    doc().art(mask)->filled = false;
    AIArtHandle inside = line(clip);
    // Front to back: the clip group, then the line behind it.
    doc().tree.detach(back);
    doc().tree.attach(back, layerGroup(), 1);

    HitData within = whole(3, 0, AnchorAndSegmentRequest, 1);
    EXPECT_EQ(inside, hitHandle(within));
    HitData outside = whole(10, 0, AnchorAndSegmentRequest, 1);
    EXPECT_EQ(back, hitHandle(outside));
    EXPECT_EQ(HitData::AnchorPointHitType, outside.hitType());

    // A clipping compound path counts as a whole: a point inside either of its paths passes.
    doc().art(mask)->attributes &= ~kArtAttrClipMask;
    doc().tree.detach(mask);
    AIArtHandle compound = add(kArtTypeCompoundPath, clip);
    doc().art(compound)->attributes |= kArtAttrClipMask;
    AIArtHandle left = hostPath(compound, {corner(0, -5), corner(5, -5), corner(5, 5), corner(0, 5)}, true);
    hostPath(compound, {corner(15, -5), corner(18, -5), corner(18, 5), corner(15, 5)}, true);
    doc().art(left)->attributes |= kArtAttrClipMask;
    doc().tree.dispose(mask);
    EXPECT_EQ(inside, hitHandle(whole(16, 0, SegmentRequest, 1)));
    EXPECT_EQ(back, hitHandle(whole(10, 0, SegmentRequest, 1)));

    // A second layer is searched only when the first has nothing there.
    AILayerHandle second = doc().layers.insert("Second", layer1(), kPaintOrderBelow);
    ASSERT_TRUE(second);
    AIArtHandle lower = hostPath(second->group, {corner(0, 50), corner(10, 50)}, false);
    EXPECT_EQ(lower, hitHandle(whole(5, -50, SegmentRequest, 1)));
    EXPECT_FALSE(whole(500, 500, AllRequest, 1).hit());
}

// Results: empty ones, copies, equality and snapping.
TEST_F(HitDataTest, ResultsCopiesEqualityAndSnapping)
{
    HitData empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.hit());
    EXPECT_EQ(HitRequest(0), empty.request());
    EXPECT_EQ(HitData::NoHitType, empty.hitType());
    EXPECT_EQ(-1, empty.segIndex());
    EXPECT_EQ(-1, empty.segPointIndex());
    EXPECT_EQ(0.0, empty.tValue());
    EXPECT_FALSE(empty.art());
    EXPECT_FALSE(empty.bezier());
    EXPECT_FALSE(empty.textRange());
    ArtboardPoint p(1, 2);
    EXPECT_FALSE(empty.snapForHit(p));
    EXPECT_EQ(ArtboardPoint(1, 2), p);

    AIArtHandle h = line(layerGroup());
    HitData hit = test(h, 15, 1, AnchorAndSegmentRequest, 2);
    EXPECT_EQ(AnchorAndSegmentRequest, hit.request());
    HitData copy(hit);
    HitData assigned;
    assigned = hit;
    EXPECT_TRUE(copy == hit);
    EXPECT_TRUE(assigned == hit);
    EXPECT_EQ(h, hitHandle(copy));
    EXPECT_TRUE(empty == HitData());
    EXPECT_TRUE(empty != hit);
    EXPECT_TRUE(hit != test(h, 14, 1, AnchorAndSegmentRequest, 2));
    EXPECT_TRUE(hit != test(h, 15, 1, SegmentRequest, 2));
    hit = hit;
    EXPECT_TRUE(copy == hit);

    ArtboardPoint q(15, 1);
    EXPECT_FALSE(hit.snapForHitType(HitData::AnchorPointHitType, q));
    EXPECT_EQ(ArtboardPoint(15, 1), q);
    EXPECT_FALSE(hit.snapForHitType(HitData::HitType(45), q));
    EXPECT_TRUE(hit.snapForHitType(HitData::SegmentHitType, q));
    EXPECT_NEAR(0, q.y, 1e-9);
    ArtboardPoint r(0, 0);
    EXPECT_TRUE(copy.snapForHit(r));
    EXPECT_EQ(q, r);

    // A given answer keeps what it was given and adopts its art.
    nuv::plugin::HitData given(true, nuv::plugin::HitData::HitType(60), nuv::plugin::ArtboardPoint(3, 4),
                               new nuv::plugin::Art(h), 1, 1, 0.25);
    HitData wrapped = __accessCtor(given);
    EXPECT_EQ(HitData::NoHitType, wrapped.hitType());
    EXPECT_EQ(-1, wrapped.segIndex());
    EXPECT_TRUE(wrapped.hit());
    EXPECT_EQ(HitRequest(0), wrapped.request());
}

// Without a document the result is a miss at the test point; an empty Art tests the whole
// document; art that was disposed is not tested and reaches no host call.
TEST_F(HitDataTest, NoDocumentEmptyAndDisposedArt)
{
    AIArtHandle h = line(layerGroup());
    Art none;
    EXPECT_EQ(h, hitHandle(HitData(&none, ArtboardPoint(10, 0), AnchorPointRequest, 1, false)));

    Art gone(line(layerGroup()));
    ASSERT_TRUE(gone.dispose());
    int bounds = calls("GetArtBounds") + calls("GetPreciseArtTransformBounds");
    int types = calls("GetArtType");
    EXPECT_FALSE(HitData(&gone, ArtboardPoint(10, 0), AllRequest, 1, false).hit());
    EXPECT_EQ(bounds, calls("GetArtBounds") + calls("GetPreciseArtTransformBounds"));
    EXPECT_EQ(types, calls("GetArtType"));

    host.setCurrentDocument(nullptr);
    HitData miss = whole(10, 0, AllRequest, 1);
    EXPECT_FALSE(miss.isEmpty());
    EXPECT_FALSE(miss.hit());
    EXPECT_EQ(ArtboardPoint(10, 0), miss.point());
    EXPECT_EQ(HitData::NoHitType, miss.hitType());
    EXPECT_EQ(-1, miss.segIndex());
    EXPECT_FALSE(miss.art());
}

// The host frees a document's art with it: a hit on that art answers no hit once the document
// closed, as one whose art ended; a hit on another open document's art still answers.
TEST_F(HitDataTest, AHitWhoseDocumentClosedAnswersNoHit)
{
    AIDocumentHandle closing = host.currentDocument();
    host.setCurrentDocument(host.newDocument("Other"));
    HitData other = test(line(layerGroup()), 10, 0, AnchorPointRequest, 1);
    host.setCurrentDocument(closing);
    HitData hit = test(line(layerGroup()), 10, 0, AnchorPointRequest, 1);
    ASSERT_TRUE(hit.hit());
    ASSERT_TRUE(other.hit());
    ASSERT_TRUE(nuv::plugin::Illustrator::instance()->currentDocument()->close());
    EXPECT_FALSE(hit.hit());
    EXPECT_FALSE(hit.art());
    EXPECT_EQ(-1, hit.segPointIndex());
    EXPECT_TRUE(other.hit());
}

// A plug-in group is searched through the art the user edits; without it nothing is hit.
TEST_F(HitDataTest, PluginGroupsThroughTheirEditArt)
{
    AIArtHandle plugin = add(kArtTypePluginGroup, layerGroup());
    host::ArtNode* n = doc().art(plugin);
    n->editArt = doc().tree.create(kArtTypeGroup);
    n->resultArt = doc().tree.create(kArtTypeGroup);
    line(n->resultArt);
    AIArtHandle edited = line(n->editArt);
    HitData hit = test(plugin, 10, 0, AnchorPointRequest, 1);
    EXPECT_EQ(edited, hitHandle(hit));
    EXPECT_EQ(1, hit.segPointIndex());

    AIArtHandle editArt = n->editArt;
    n->editArt = nullptr;
    EXPECT_FALSE(test(plugin, 10, 0, AnchorPointRequest, 1).hit());
    doc().art(plugin)->editArt = editArt;
}

// The character under the point of a text frame, found among the outlines of a copy that is
// gone again afterwards. Positions count characters (UTF-16 units), not bytes.
TEST_F(HitDataTest, TextRangeOfTheCharacterUnderThePoint)
{
    // Cells are 6 wide from the frame's left (0); the first line spans host y 100 to 88.
    struct Case {
        const char* text;
        double x;
        int start, end;
        double y = -94;
    } cases[] = {
        {"ab cd", 21, 3, 4},
        {"ab\r\ncd", 3, 4, 5, -82},  // c opens the second line; a CR LF is two positions
        {"ab cd", 3, 0, 1},
        {"a\xC3\xA9\xF0\x9F\x98\x80 c", 27, 5, 6},   // a, e acute, an emoji (two units), space, c
        {"a\xC3\xA9\xF0\x9F\x98\x80 c", 15, 2, 4},
        {"a\xC2\xA0\xE2\x80\x83z", 21, 3, 4},      // no-break space and em space draw nothing
    };
    for (Case const& c : cases) {
        AIArtHandle frame = doc().text.newTextFrame(c.text);
        ASSERT_TRUE(frame);
        size_t arts = doc().tree.size();
        size_t stories = doc().text.stories().size();
        {
            HitData hit = test(frame, c.x, c.y, AnchorPointRequest, 2);
            ASSERT_EQ(HitData::FillHitType, hit.hitType()) << c.text;
            std::unique_ptr<TextRange> range = hit.textRange();
            ASSERT_TRUE(range) << c.text;
            EXPECT_EQ(c.start, range->start()) << c.text;
            EXPECT_EQ(c.end, range->end()) << c.text;
            // Cached, and shared by copies.
            HitData copy(hit);
            std::unique_ptr<TextRange> again = copy.textRange();
            EXPECT_TRUE(again && *again == *range) << c.text;
        }
        EXPECT_EQ(arts, doc().tree.size()) << c.text;
        EXPECT_EQ(stories, doc().text.stories().size()) << c.text;
        doc().disposeArt(frame);
    }
    EXPECT_EQ(0, host::text::TextEngine::instance().liveObjects(host::text::Kind::TextRange));

    // Not a text frame, and a text frame without text where the point is: no range.
    EXPECT_FALSE(test(line(layerGroup()), 10, 0, AnchorPointRequest, 1).textRange());
    AIArtHandle blank = doc().text.newTextFrame("   ");
    EXPECT_FALSE(test(blank, 3, -94, AnchorPointRequest, 1).textRange());
}
