#include "framework/Sources/art/nuvpluginDocumentView.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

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
    AIDocumentViewSuite* suite = __nuvplugin_sAIDocumentView;
    AIRealRect r = {0, 0, 0, 0};
    if (_handle && suite && suite->GetDocumentViewBounds && !suite->GetDocumentViewBounds(_handle, &r))
        return ArtboardRect(r);
    return ArtboardRect();
}

double DocumentView::zoom() const
{
    AIDocumentViewSuite* suite = __nuvplugin_sAIDocumentView;
    AIReal zoom = 0;
    if (_handle && suite && suite->GetDocumentViewZoom && !suite->GetDocumentViewZoom(_handle, &zoom))
        return zoom;
    return 0.0;
}

Point DocumentView::artworkPointToViewPoint(ArtboardPoint const& point) const
{
    AIDocumentViewSuite* suite = __nuvplugin_sAIDocumentView;
    AIRealPoint artwork = {(AIReal)point.x, (AIReal)-point.y};
    AIPoint view = {0, 0};
    if (_handle && suite && suite->ArtworkPointToViewPoint &&
        !suite->ArtworkPointToViewPoint(_handle, &artwork, &view))
        return Point(view.h, view.v);
    return Point(0, 0);
}

Rect DocumentView::artworkRectToViewRect(ArtboardRect const& rect) const
{
    Point a = artworkPointToViewPoint(rect.topLeft());
    Point b = artworkPointToViewPoint(rect.bottomRight());
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

}  // namespace plugin
}  // namespace nuv
