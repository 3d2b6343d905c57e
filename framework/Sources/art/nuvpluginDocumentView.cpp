/*
 * Wraps one document-view handle and forwards each query and change to the host's document-view
 * suite. Every method checks that the suite and its function exist, otherwise keeping the zeroed
 * default, and none checks the host's error code. Rectangle conversions are built from two point
 * conversions, and view points sent to the host pass through pixel() to become whole 32-bit
 * coordinates.
 */
#include "framework/Sources/art/nuvpluginDocumentView.h"

#include <cmath>

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

// Reads the shared suite pointer as it stands; each caller tests it and the function pointer for
// null before use.
AIDocumentViewSuite* views() { return __nuvplugin_sAIDocumentView; }

// A coordinate as a whole pixel, halves away from zero, kept inside 32 bits.
ASInt32 pixel(double v)
{
    // NaN is the only value unequal to itself, so NaN maps to 0. Values at or beyond the 32-bit
    // limits clamp, so 1e10 gives 2147483647. Otherwise lround rounds halves away from zero: 2.5
    // gives 3 and -2.5 gives -3.
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return (ASInt32)std::lround(v);
}

}  // namespace

DocumentView::DocumentView(AIDocumentViewHandle handle) : _handle(handle) { acquireSuite<AIDocumentViewSuite>(); }

DocumentView::DocumentView(DocumentView const& other) : _handle(other._handle) {}

DocumentView& DocumentView::operator=(DocumentView const& other)
{
    _handle = other._handle;
    return *this;
}

DocumentView::~DocumentView() {}

AIDocumentViewHandle DocumentView::viewHandle() const { return _handle; }

ArtboardRect DocumentView::bounds() const
{
    AIRealRect r = {0, 0, 0, 0};
    // Whatever is in r after the call is returned; the zero rectangle comes back untouched only
    // when the suite or the function is missing.
    if (views() && views()->GetDocumentViewBounds)
        views()->GetDocumentViewBounds(_handle, &r);
    return ArtboardRect(r);
}

ArtboardPoint DocumentView::center() const
{
    AIRealPoint p = {0, 0};
    if (views() && views()->GetDocumentViewCenter)
        views()->GetDocumentViewCenter(_handle, &p);
    return ArtboardPoint(p);
}

void DocumentView::setCenter(ArtboardPoint const& center)
{
    AIRealPoint p = center.toAIRealPoint();
    if (views() && views()->SetDocumentViewCenter)
        views()->SetDocumentViewCenter(_handle, &p);
}

double DocumentView::zoom() const
{
    AIReal zoom = 0;
    if (views() && views()->GetDocumentViewZoom)
        views()->GetDocumentViewZoom(_handle, &zoom);
    return zoom;
}

void DocumentView::setZoom(double zoom)
{
    if (views() && views()->SetDocumentViewZoom)
        views()->SetDocumentViewZoom(_handle, (AIReal)zoom);
}

AIScreenMode DocumentView::screenMode() const
{
    AIScreenMode mode = 0;
    if (views() && views()->GetScreenMode)
        views()->GetScreenMode(_handle, &mode);
    return mode;
}

void DocumentView::setScreenMode(AIScreenMode mode)
{
    if (views() && views()->SetScreenMode)
        views()->SetScreenMode(_handle, mode);
}

Point DocumentView::artworkPointToViewPoint(ArtboardPoint const& point) const
{
    AIRealPoint artwork = point.toAIRealPoint();
    AIPoint view = {0, 0};
    if (views() && views()->ArtworkPointToViewPoint)
        views()->ArtworkPointToViewPoint(_handle, &artwork, &view);
    return Point(view.h, view.v);
}

ArtboardPoint DocumentView::viewPointToArtworkPoint(Point const& point) const
{
    AIPoint view = {pixel(point.x), pixel(point.y)};
    AIRealPoint artwork = {0, 0};
    if (views() && views()->ViewPointToArtworkPoint)
        views()->ViewPointToArtworkPoint(_handle, &view, &artwork);
    return ArtboardPoint(artwork);
}

Rect DocumentView::artworkRectToViewRect(ArtboardRect const& rect) const
{
    Point a = artworkPointToViewPoint(rect.topLeft());
    Point b = artworkPointToViewPoint(rect.bottomRight());
    // Width and height are the differences of the converted corners: corners at view (10,20) and
    // (40,60) give Rect(10,20,30,40).
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

ArtboardRect DocumentView::viewRectToArtworkRect(Rect const& rect) const
{
    ArtboardPoint a = viewPointToArtworkPoint(Point(rect.topLeft()));
    ArtboardPoint b = viewPointToArtworkPoint(Point(rect.bottomRight()));
    // Each corner goes through viewPointToArtworkPoint, so it is rounded to a whole pixel before
    // the host converts it.
    return ArtboardRect::LeftTopRightBottom(a.x, a.y, b.x, b.y);
}

}  // namespace plugin
}  // namespace nuv
