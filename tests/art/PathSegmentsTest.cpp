/*
 * Checks the path side of Art against the host model that the fixture keeps: reading runs of seg
 * points and segments, deleting, rotating and inserting, splitting a segment at t, selection
 * states, shape tests, winding order, style and the answers of empty or disposed art. Each test
 * writes host state straight into doc().art(...), wraps the handle in Art, calls PathArt through
 * art.path() and reads the host model back. Results are reduced to lists of rounded x values so
 * that expected runs compare as plain integer vectors. calls(name) counts host suite calls, which
 * lets a test prove that some call never reached the host.
 */
#include <cmath>
#include <vector>

#include "framework/core/art/PathArt.h"
#include "framework/core/geometry/Bezier.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIPathSuite.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

class PathFixture : public ArtFixture {
protected:
    // A path whose seg points sit at (x, y) in host coordinates, handles retracted.
    AIArtHandle hostPath(std::vector<AIRealPoint> const& pts, bool closed)
    {
        // The node is filled directly rather than through PathArt, so the setup never depends on
        // the code under test. With in and out equal to p and corner set, every segment is a
        // straight line.
        AIArtHandle a = add(kArtTypePath, layerGroup());
        host::ArtNode* n = doc().art(a);
        for (AIRealPoint p : pts)
            n->segments.push_back(AIPathSegment{p, p, p, true});
        // A closed path of n seg points has n segments and an open one has n - 1, which is what
        // the range and count cases below rely on.
        n->closed = closed;
        return a;
    }
    // Seg points along the x axis at 0, 10, 20 ...
    AIArtHandle row(int count, bool closed)
    {
        // For example, row(4, true) gives x = 0, 10, 20, 30, with the closing segment running from
        // 30 back to 0.
        std::vector<AIRealPoint> pts;
        for (int i = 0; i < count; ++i)
            pts.push_back(AIRealPoint{(float)(10 * i), 0});
        return hostPath(pts, closed);
    }
    // Reads the host model itself rather than PathArt, so it shows what a call actually wrote.
    std::vector<int> hostXs(AIArtHandle a)
    {
        std::vector<int> xs;
        for (AIPathSegment const& s : doc().art(a)->segments)
            xs.push_back((int)std::lround(s.p.h));
        return xs;
    }
    // The artboard x of each seg point, rounded the same way, so PathArt results compare with
    // hostXs output.
    static std::vector<int> xs(std::vector<ArtboardSegPoint> const& v)
    {
        std::vector<int> out;
        for (ArtboardSegPoint const& s : v)
            out.push_back((int)std::lround(s.p.x));
        return out;
    }
};

// Two suite names share one fixture, so the path reading tests and the facet tests report
// separately.
typedef PathFixture PathSegments;
typedef PathFixture PathArtFacet;

TEST_F(PathSegments, ReadingRangesOnOpenAndClosedPaths)
{
    struct Case {
        int points;
        bool closed;
        bool bySegs;  // segs() rather than segPoints()
        short first, count;
        std::vector<int> expected;
    } cases[] = {
        {4, true, true, -1, 1, {30, 0}},          // the closing segment
        {4, true, true, 3, 1, {30, 0}},           // the same, by index
        {4, true, true, 0, 4, {0, 10, 20, 30}},   // four seg points, not five
        {4, true, true, 1, 2, {10, 20, 30}},
        {4, true, true, 2, 2, {20, 30}},          // reaches the end: seg point 0 not appended
        {4, false, true, -1, 1, {0, 10}},         // no closing segment on an open path
        {4, false, true, 0, 3, {0, 10, 20, 30}},
        {4, false, true, 2, 5, {20, 30}},         // count clamped
        {1, false, true, 0, 1, {0}},              // asks for two, one exists
        {4, false, false, 2, 5, {20, 30}},        // past the end: only what the host wrote
        {4, false, false, -3, 2, {0, 10}},
        {0, false, true, 0, 1, {}},
    };
    // Each case builds a fresh path, so no case sees another's edits; later paths only add to the
    // layer group.
    for (Case const& c : cases) {
        Art art(row(c.points, c.closed));
        PathArt* p = art.path();
        // segs returns the seg points that bound the asked segments, one more than count: on a
        // closed 4-point path, first 1 and count 2 covers segments 1 and 2, so seg points at x 10,
        // 20, 30. segPoints returns only the seg points themselves.
        std::vector<ArtboardSegPoint> got = c.bySegs ? p->segs(c.first, c.count) : p->segPoints(c.first, c.count);
        EXPECT_EQ(c.expected, xs(got)) << c.points << (c.closed ? " closed " : " open ") << c.first << ","
                                       << c.count;
    }
    Art open(row(4, false));
    // Four seg points on an open path make three segments, but four on a closed one because of the
    // closing segment; a single seg point makes none.
    EXPECT_EQ(3, open.path()->segCount());
    // phantomSeg gives the segment an open path would gain if closed, from its last seg point back
    // to its first.
    EXPECT_EQ((std::vector<int>{30, 0}), xs(open.path()->phantomSeg()));
    Art closed(row(4, true));
    EXPECT_EQ(4, closed.path()->segCount());
    Art single(row(1, false));
    EXPECT_EQ(0, single.path()->segCount());
}

TEST_F(PathSegments, DeletingSegments)
{
    struct Case {
        int points;
        bool closed;
        short seg, count;
        std::vector<int> remaining;
    } cases[] = {
        {6, false, 2, 1, {0, 10, 40, 50}},      // one inside segment: both its seg points
        {6, false, 2, 2, {0, 10, 20, 40, 50}},  // the seg points inside the run
        {6, false, 0, 2, {20, 30, 40, 50}},
        {6, false, 0, 5, {}},                    // every segment
        {6, false, 3, 2, {0, 10, 20, 30}},       // the run reaches the end
        {6, false, 9, 1, {0, 10, 20, 30, 40}},   // seg clamped to the last segment
        {6, false, 2, 0, {0, 10, 20, 30, 40, 50}},
        {5, true, 1, 2, {30, 40, 0, 10}},        // opened, rotated behind the run
        {5, true, 0, 5, {}},
    };
    // In the open 6-point case with seg 2 and count 1, segment 2 spans x 20 to 30 and both ends
    // go, leaving 0, 10, 40, 50; with count 2 only the inner seg point 30 goes.
    for (Case const& c : cases) {
        AIArtHandle h = row(c.points, c.closed);
        Art art(h);
        // For the closed 5-point case with seg 1 and count 2, seg point 20 goes and the path
        // reopens starting just after the run, at 30.
        art.path()->deleteSegs(c.seg, c.count);
        EXPECT_EQ(c.remaining, hostXs(h)) << c.points << " " << c.seg << "," << c.count;
        // Any deletion leaves the path open; a zero count deletes nothing, so the flag is not
        // checked then.
        if (c.count > 0) {
            EXPECT_FALSE(doc().art(h)->closed);
        }
    }
}

TEST_F(PathSegments, RotatingAndInsertingBeforeTheFirst)
{
    AIArtHandle h = row(4, true);
    Art art(h);
    // A positive count moves that many seg points from the front to the back; a negative one moves
    // them from the back to the front.
    art.path()->rotateSegPoints(1);
    EXPECT_EQ((std::vector<int>{10, 20, 30, 0}), hostXs(h));
    art.path()->rotateSegPoints(-2);
    EXPECT_EQ((std::vector<int>{30, 0, 10, 20}), hostXs(h));

    AIArtHandle o = row(3, false);
    Art open(o);
    ArtboardSegPoint added(ArtboardPoint(-10, 0), true);
    // Insertion goes after the given index, so -1 puts the new seg point ahead of the first.
    open.path()->insertSegPoints(-1, std::vector<ArtboardSegPoint>{added});
    EXPECT_EQ((std::vector<int>{-10, 0, 10, 20}), hostXs(o));
    // After index 1 (x 0), so 5 lands between 0 and 10.
    open.path()->insertSegPoints(1, std::vector<ArtboardSegPoint>{ArtboardSegPoint(ArtboardPoint(5, 0), true)});
    EXPECT_EQ((std::vector<int>{-10, 0, 5, 10, 20}), hostXs(o));
    // After index 4, the last seg point, so both new seg points are appended in order.
    open.path()->insertSegs(4, std::vector<ArtboardSegPoint>{ArtboardSegPoint(ArtboardPoint(30, 0), true),
                                                             ArtboardSegPoint(ArtboardPoint(40, 0), true)});
    EXPECT_EQ((std::vector<int>{-10, 0, 5, 10, 20, 30, 40}), hostXs(o));
}

// When the host will not deliver the seg points, rebuilding or rotating must leave the path as it
// was rather than empty it or fill it with records never read.
TEST_F(PathSegments, AFailedReadChangesNothing)
{
    AIPathSuite& table = host::suiteTable<AIPathSuite>();
    // The real function is kept so that it can be restored for the tests that follow, which share
    // the same suite table.
    auto saved = table.GetPathSegments;
    AIArtHandle h = row(3, false);
    Art art(h);
    ASSERT_EQ(3, art.path()->segPointCount());
    // Every read now fails, so both calls below must bail out before writing anything.
    table.GetPathSegments = [](AIArtHandle, ASInt16, ASInt16, AIPathSegment*) -> AIErr {
        return kSPBadParameterError;
    };
    art.path()->insertSegPoints(-1, std::vector<ArtboardSegPoint>{ArtboardSegPoint(ArtboardPoint(-10, 0), true)});
    art.path()->rotateSegPoints(1);
    table.GetPathSegments = saved;
    EXPECT_EQ((std::vector<int>{0, 10, 20}), hostXs(h));
}

TEST_F(PathSegments, InsertingAPointOnTheClosingSegment)
{
    AIArtHandle h = hostPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Art art(h);
    // Segment 3 is the closing one, from (0, 10) to (0, 0); t = 0.5 gives (0, 5), appended as the
    // fifth seg point.
    art.path()->insertSegPointAtT(3, 0.5);
    std::vector<AIPathSegment> const& s = doc().art(h)->segments;
    ASSERT_EQ(5u, s.size());
    EXPECT_NEAR(0, s[4].p.h, 1e-4);
    EXPECT_NEAR(5, s[4].p.v, 1e-4);
    EXPECT_FALSE(s[4].corner);
    // A straight segment keeps straight handles either side of the new point.
    EXPECT_NEAR(0, s[0].in.h, 1e-4);
    EXPECT_NEAR(0, s[0].in.v, 1e-4);

    // A curved segment split in the middle: the halves' handles go to the neighbours.
    AIArtHandle c = add(kArtTypePath, layerGroup());
    doc().art(c)->segments = {AIPathSegment{{0, 0}, {0, 0}, {0, 10}, false},
                              AIPathSegment{{10, 0}, {10, 10}, {10, 0}, false}};
    Art curve(c);
    // The control points are (0, 0), (0, 10), (10, 10), (10, 0), so t = 0.5 lies at ((0 + 0 + 30 +
    // 10) / 8, (0 + 30 + 30 + 0) / 8) = (5, 7.5), and the outer halves shorten the neighbours'
    // handles to (0, 5) and (10, 5).
    curve.path()->insertSegPointAtT(0, 0.5);
    std::vector<AIPathSegment> const& k = doc().art(c)->segments;
    ASSERT_EQ(3u, k.size());
    EXPECT_NEAR(5, k[1].p.h, 1e-4);
    EXPECT_NEAR(7.5, k[1].p.v, 1e-4);
    EXPECT_NEAR(0, k[0].out.h, 1e-4);
    EXPECT_NEAR(5, k[0].out.v, 1e-4);
    EXPECT_NEAR(10, k[2].in.h, 1e-4);
    EXPECT_NEAR(5, k[2].in.v, 1e-4);
}

TEST_F(PathSegments, SelectionStatesMapToTheHost)
{
    AIArtHandle h = row(3, true);
    Art art(h);
    PathArt* p = art.path();
    struct Case {
        PathArt::SegPointSelectionState state;
        bool accepted;
        ASInt16 host;
    } cases[] = {
        {PathArt::SegPointNotSelected, true, 0},    {PathArt::SegPointInSelected, true, 2},
        {PathArt::SegPointOutSelected, true, 3},    {PathArt::SegPointInOutSelected, true, 4},
        {PathArt::SegPointFullySelected, true, 1},  {PathArt::SegPointAnchorSelected, false, 0},
        {PathArt::SegPointAnchorSelected | PathArt::SegPointInSelected, false, 0},
        {PathArt::SegPointAnchorSelected | PathArt::SegPointOutSelected, false, 0},
    };
    for (Case const& c : cases) {
        // Clearing before each case makes a refused call show as 0, rather than a value left over
        // from the case before.
        doc().art(h)->segSelection.assign(3, 0);
        // Anchor selection alone, or with only one handle, has no host code: the call answers
        // false, writes nothing and reads back as not selected.
        EXPECT_EQ(c.accepted, p->setSegPointSelected(1, c.state)) << c.state;
        EXPECT_EQ(c.host, doc().art(h)->segSelection[1]) << c.state;
        EXPECT_EQ(c.accepted ? c.state : PathArt::SegPointNotSelected, p->segPointSelected(1)) << c.state;
    }
    PathArt::SegPointSelectionState s = PathArt::SegPointInSelected;
    // Combining the in and out bits gives exactly the in-and-out state, which maps to host code 4.
    s |= PathArt::SegPointOutSelected;
    EXPECT_EQ(PathArt::SegPointInOutSelected, s);

    doc().art(h)->segSelection = {0, 0, 1};
    EXPECT_TRUE(p->setSegPointSelected(9, PathArt::SegPointFullySelected));  // clamped to the last
    EXPECT_EQ(1, doc().art(h)->segSelection[2]);
    EXPECT_TRUE(p->segSelected(2));  // the closing segment tests its last seg point twice
    // Segment 0 needs seg points 0 and 1, and neither is selected.
    EXPECT_FALSE(p->segSelected(0));
    EXPECT_FALSE(p->allSegPointsSelected());
    doc().art(h)->segSelection = {1, 1, 1};
    EXPECT_TRUE(p->segSelected(0));
    EXPECT_TRUE(p->allSegPointsSelected());
}

TEST_F(PathSegments, ShapeTests)
{
    const float k = 0.5522847f * 10;  // four arcs of a circle of radius 10
    struct Case {
        const char* name;
        std::vector<AIPathSegment> segs;
        bool closed, rectangular, circular, straight;
    } cases[] = {
        {"square", {{{0, 0}, {0, 0}, {0, 0}, 1}, {{10, 0}, {10, 0}, {10, 0}, 1}, {{10, 5}, {10, 5}, {10, 5}, 1},
                    {{0, 5}, {0, 5}, {0, 5}, 1}}, true, true, false, false},
        {"open rectangle with curved handles",
         {{{0, 0}, {0, 0}, {3, 3}, 1}, {{0, 5}, {0, 5}, {0, 5}, 1}, {{10, 5}, {10, 5}, {10, 5}, 1},
          {{10, 0}, {10, 0}, {10, 0}, 1}}, false, true, false, false},
        {"rotated square", {{{0, 5}, {0, 5}, {0, 5}, 1}, {{5, 0}, {5, 0}, {5, 0}, 1}, {{10, 5}, {10, 5}, {10, 5}, 1},
                            {{5, 10}, {5, 10}, {5, 10}, 1}}, true, false, false, false},
        {"circle",
         {{{10, 0}, {10, -k}, {10, k}, 0}, {{0, 10}, {k, 10}, {-k, 10}, 0}, {{-10, 0}, {-10, k}, {-10, -k}, 0},
          {{0, -10}, {-k, -10}, {k, -10}, 0}}, true, false, true, false},
        {"line", {{{0, 0}, {0, 0}, {0, 0}, 1}, {{5, 5}, {5, 5}, {5, 5}, 1}, {{9, 9}, {9, 9}, {9, 9}, 1}},
         false, false, false, true},
        {"closed line turns back", {{{0, 0}, {0, 0}, {0, 0}, 1}, {{5, 5}, {5, 5}, {5, 5}, 1}},
         true, false, false, false},
        {"bent", {{{0, 0}, {0, 0}, {0, 0}, 1}, {{5, 0}, {5, 0}, {5, 0}, 1}, {{9, 1}, {9, 1}, {9, 1}, 1}},
         false, false, false, false},
    };
    for (Case const& c : cases) {
        AIArtHandle h = add(kArtTypePath, layerGroup());
        doc().art(h)->segments = c.segs;
        doc().art(h)->closed = c.closed;
        Art art(h);
        EXPECT_EQ(c.rectangular, art.path()->isRectangular()) << c.name;
        EXPECT_EQ(c.circular, art.path()->isCircular()) << c.name;
        EXPECT_EQ(c.straight, art.path()->isStraight()) << c.name;
        // The angle starts at 1 radian so that a call that leaves it alone can be told apart from
        // one that writes it.
        Angle a(1.0, Angle::Radians);
        EXPECT_EQ(c.straight, art.path()->angle(a)) << c.name;
        if (c.straight)
            EXPECT_NEAR(M_PI / 4, a.asRadians(), 1e-6) << c.name;
        else
            EXPECT_EQ(1.0, a.asRadians()) << c.name;  // untouched
    }
}

TEST_F(PathArtFacet, WindingOrderStyleAndNearestSegPoint)
{
    // The last argument picks the drawing direction: true gives counter-clockwise and false
    // clockwise.
    AIArtHandle ccw = rectPath(layerGroup(), 0, 0, 10, 10, true);
    AIArtHandle cw = rectPath(layerGroup(), 0, 0, 10, 10, false);
    Art a(ccw), b(cw), flat(row(3, false));
    EXPECT_EQ(PathArt::CounterClockwiseWindingOrder, a.path()->windingOrder());
    EXPECT_EQ(PathArt::ClockwiseWindingOrder, b.path()->windingOrder());
    EXPECT_EQ(PathArt::CounterClockwiseWindingOrder, flat.path()->windingOrder());  // area exactly 0
    a.path()->setWindingOrder(PathArt::ClockwiseWindingOrder);
    EXPECT_EQ(PathArt::ClockwiseWindingOrder, a.path()->windingOrder());
    // An out-of-range order leaves the path as it was, still clockwise.
    a.path()->setWindingOrder((PathArt::WindingOrderType)5);
    EXPECT_EQ(PathArt::ClockwiseWindingOrder, a.path()->windingOrder());
    b.path()->setWindingOrder(PathArt::ClockwiseWindingOrder);  // already so: not reversed
    // Only the call at 602 reversed the path; neither the out-of-range value nor the one already
    // in force reached ReversePathSegments.
    EXPECT_EQ(1, calls("ReversePathSegments"));

    PathStyle style = a.path()->style();
    style.useFill = false;
    style.useStroke = true;
    style.stroke.width = 3;
    // Fill and stroke flags and the stroke width are written to the host node and read back
    // through style.
    a.path()->setStyle(style);
    EXPECT_FALSE(doc().art(ccw)->filled);
    EXPECT_TRUE(doc().art(ccw)->stroked);
    EXPECT_FLOAT_EQ(3, doc().art(ccw)->strokeWeight);
    EXPECT_EQ(3, a.path()->style().stroke.width);

    Art r(row(3, false));
    EXPECT_EQ(0, r.path()->segPointClosestToPoint(ArtboardPoint(5, 0)));  // tie: the lower index
    EXPECT_EQ(2, r.path()->segPointClosestToPoint(ArtboardPoint(100, 3)));
    // Both start at (7, 7), so the checks prove that endPoints overwrote them.
    ArtboardPoint first(7, 7), last(7, 7);
    r.path()->endPoints(first, last);
    EXPECT_EQ(0, first.x);
    EXPECT_EQ(20, last.x);
    Bezier* c = r.path()->bezier(9);  // lowered to the last segment
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(10, c->startPoint().x);
    EXPECT_EQ(20, c->endPoint().x);
    // The returned Bezier belongs to the caller.
    delete c;
}

// Empty and disposed art answer the empty values and reach no host function.
TEST_F(PathArtFacet, DisposedOrEmptyArtCallsNothing)
{
    AIArtHandle h = row(3, false);
    Art art(h);
    Art empty;
    ASSERT_EQ(3, art.path()->segPointCount());
    // Once disposed, the Art must not use its old handle, although the host node may still answer.
    ASSERT_TRUE(art.dispose());
    // The three counters are summed before and after, so any host call inside the loop would
    // change the total.
    int before = calls("GetPathSegmentCount") + calls("GetPathClosed") + calls("DeletePathSegments");
    for (PathArt* p : {art.path(), empty.path()}) {
        EXPECT_EQ(0, p->segPointCount());
        EXPECT_EQ(0, p->segCount());
        EXPECT_FALSE(p->closed());
        EXPECT_TRUE(p->segs(0, 1).empty());
        p->deleteSegs(0, 1);
        p->rotateSegPoints(1);
        EXPECT_EQ(PathArt::UnknownWindingOrder, p->windingOrder());
        EXPECT_FALSE(p->setSegPointSelected(0, PathArt::SegPointFullySelected));
    }
    EXPECT_EQ(before, calls("GetPathSegmentCount") + calls("GetPathClosed") + calls("DeletePathSegments"));
}

}  // namespace
