/*
 * Exercises the DocumentView wrapper over host view handles. A view with no handle answers zeros
 * and never calls the host. Wrappers of one handle share one plugin implementation counted in the
 * view registry, and that includes one adopted from a separately made plugin object. Screen modes
 * are mapped both ways through small tables. Coordinate conversions round halves away from zero,
 * zoom is kept in single precision, and a view closed by the host answers zeros and writes
 * nothing.
 */
#include <memory>

#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/core/art/DocumentView.h"
#include "platform/host/DocumentViewSuite.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;
typedef nuv::core::__IntDocViewData::Registry ViewRegistry;

namespace {

class DocumentViewTest : public DocumentFixture {
protected:
    AIDocumentViewHandle view() { return host::documentView(docHandle()); }
};

class DocumentViewRegistry : public DocumentViewTest {};
class DocumentViewConversions : public DocumentViewTest {};

}  // namespace

TEST_F(DocumentViewRegistry, AnEmptyViewAnswersZerosAndCallsNothing)
{
    DocumentView empty;
    // The total host call count, taken before and after every getter and setter, proves that the
    // empty view reaches nothing.
    int before = doc().totalCalls();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(nullptr, empty.aiDocumentViewHandle());
    EXPECT_EQ(ArtboardRect(), empty.bounds());
    EXPECT_EQ(ArtboardPoint(0, 0), empty.center());
    EXPECT_EQ(0.0, empty.zoom());
    EXPECT_EQ(0, (int)empty.screenMode());
    EXPECT_EQ(Point(0, 0), empty.artworkPointToViewPoint(ArtboardPoint(5, 5)));
    EXPECT_EQ(ArtboardPoint(0, 0), empty.viewPointToArtworkPoint(Point(5, 5)));
    EXPECT_EQ(Rect(), empty.artworkRectToViewRect(ArtboardRect::XYWidthHeight(1, 2, 3, 4)));
    EXPECT_EQ(ArtboardRect(), empty.viewRectToArtworkRect(Rect(1, 2, 3, 4)));
    empty.setCenter(ArtboardPoint(1, 1));
    empty.setZoom(3);
    empty.setScreenMode(DocumentView::FullScreenNoMenuScreenMode);
    EXPECT_EQ(before, doc().totalCalls());
    // An empty view equals any view on a null handle and differs from the document's real view.
    EXPECT_TRUE(empty == DocumentView(static_cast<AIDocumentViewHandle>(nullptr)));
    EXPECT_FALSE(empty == DocumentView(view()));
}

TEST_F(DocumentViewRegistry, ViewsOfOneHandleShareOneImplementation)
{
    std::unique_ptr<DocumentView> first(new DocumentView(view()));
    DocumentView second(view());
    EXPECT_TRUE(*first == second);
    EXPECT_EQ(__accessImpl(*first), __accessImpl(second));
    EXPECT_EQ(2, ViewRegistry::count(view()));
    // The copy adds an entry and resetting first removes one, so the count stays at 2.
    DocumentView copy(*first);
    first.reset();
    EXPECT_EQ(2, ViewRegistry::count(view()));
    // A fresh host view starts at zoom 1.
    EXPECT_EQ(1.0, copy.zoom());

    nuv::plugin::DocumentView* another = new nuv::plugin::DocumentView(view());
    DocumentView adopted = __accessCtor(another);
    EXPECT_EQ(__accessImpl(second), another);  // the extra object went, the pointer turned
    // The three entries are second, copy and adopted; first is already gone.
    EXPECT_EQ(3, ViewRegistry::count(view()));

    AIDocumentViewHandle other = host::openView(docHandle());
    // A second view opened on the same document has its own handle, so the wrappers are unequal.
    EXPECT_FALSE(DocumentView(other) == second);
}

TEST_F(DocumentViewRegistry, ScreenModesBothWays)
{
    DocumentView v(view());
    struct Set {
        int mode;
        short host;
    } sets[] = {{10, 0}, {20, 1}, {30, 2}, {40, 3}, {0, 1}, {99, 1}};
    for (Set s : sets) {
        v.setScreenMode(DocumentView::ScreenMode(s.mode));
        EXPECT_EQ(s.host, view()->screenMode) << s.mode;
    }
    struct Get {
        short host;
        int mode;
    } gets[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {7, 0}};
    for (Get g : gets) {
        view()->screenMode = g.host;
        EXPECT_EQ(g.mode, (int)v.screenMode()) << g.host;
    }
}

TEST_F(DocumentViewConversions, PointsRoundHalvesAwayFromZeroAndZoomIsSinglePrecision)
{
    DocumentView v(view());
    // Zoom 1, the artwork's origin at the window's top-left corner.
    EXPECT_EQ(ArtboardPoint(11, -11), v.viewPointToArtworkPoint(Point(10.5, -10.5)));
    // Negative halves round away from zero too: -10.5 becomes -11, not -10.
    EXPECT_EQ(ArtboardPoint(-11, 11), v.viewPointToArtworkPoint(Point(-10.5, 10.5)));
    EXPECT_EQ(ArtboardPoint(10, 10), v.viewPointToArtworkPoint(Point(10.4, 9.6)));
    EXPECT_EQ(Point(30, 40), v.artworkPointToViewPoint(ArtboardPoint(30, 40)));
    // The window is 800 by 600, so at zoom 1 its centre is the artwork point (400, 300).
    EXPECT_EQ(ArtboardRect::XYWidthHeight(0, 0, 800, 600), v.bounds());
    EXPECT_EQ(ArtboardPoint(400, 300), v.center());

    v.setZoom(0.1);
    EXPECT_EQ(0.1f, view()->zoom);
    // 0.1 is stored in the host as a float, so the read-back equals (double)0.1f and not 0.1.
    EXPECT_EQ((double)0.1f, v.zoom());
    EXPECT_NE(0.1, v.zoom());
    // The zoom changed about the centre.
    EXPECT_NEAR(400, v.center().x, 1e-3);
    EXPECT_NEAR(300, v.center().y, 1e-3);

    v.setZoom(2);
    v.setCenter(ArtboardPoint(100, 50));
    EXPECT_EQ(100, host::ViewList::center(*view()).h);
    // The host keeps the centre with its vertical sign flipped: artwork y 50 becomes -50.
    EXPECT_EQ(-50, host::ViewList::center(*view()).v);
    EXPECT_EQ(ArtboardPoint(100, 50), v.center());
    // At zoom 2 the 800 by 600 window covers 400 by 300, centred on (100, 50): left 100 - 200 =
    // -100, top 50 - 150 = -100.
    EXPECT_EQ(ArtboardRect::XYWidthHeight(-100, -100, 400, 300), v.bounds());
    EXPECT_EQ(Point(400, 300), v.artworkPointToViewPoint(ArtboardPoint(100, 50)));
}

TEST_F(DocumentViewConversions, RectanglesGoCornerByCorner)
{
    DocumentView v(view());
    // Zoom is set directly on the host, without recentring, so the origin stays at the window's
    // top-left corner.
    view()->zoom = 2;
    // Each number is doubled, and the negative height stays negative: the rectangle is not
    // normalised.
    EXPECT_EQ(Rect(20, 40, 60, -20), v.artworkRectToViewRect(ArtboardRect::XYWidthHeight(10, 20, 30, -10)));
    EXPECT_EQ(ArtboardRect::XYWidthHeight(0, 0, 400, 300), v.viewRectToArtworkRect(Rect(0, 0, 800, 600)));
    EXPECT_EQ(ArtboardRect::XYWidthHeight(5, 5, -2, -2), v.viewRectToArtworkRect(Rect(10, 10, -4, -4)));
}

TEST_F(DocumentViewConversions, AClosedViewAnswersZeros)
{
    AIDocumentViewHandle second = host::openView(docHandle());
    DocumentView v(second);
    EXPECT_EQ(1.0, v.zoom());
    EXPECT_TRUE(host::closeView(second));
    EXPECT_FALSE(v.isEmpty());
    EXPECT_EQ(0.0, v.zoom());
    EXPECT_EQ(ArtboardRect(), v.bounds());
    EXPECT_EQ(Point(0, 0), v.artworkPointToViewPoint(ArtboardPoint(3, 3)));
    v.setZoom(4);
    // The setZoom call on the closed view did not write the handle, which still holds 1.
    EXPECT_EQ(1.0f, second->zoom);

    DocumentView first(view());
    // Closing the document also closes its view, which then answers zoom 0.
    host.closeDocument(docHandle());
    EXPECT_EQ(0.0, first.zoom());
}
