/*
 * Wraps one host document view in a handle whose state lives in a __IntDocViewData that holds the
 * shared nuv::plugin::DocumentView. The constructors join an implementation already registered for
 * the view, or adopt one keyed by its view handle. Each query fetches the implementation and
 * answers a zero value when there is none. Geometry crosses to the implementation through
 * __accessImpl on the public point and rect types, and the result is wrapped back into the public
 * type. The screen mode is translated between the host's values 0 to 3 and the enumerators 10 to
 * 40.
 */
#include "framework/core/art/DocumentView.h"

#include "framework/core/art/IntDocViewData.h"

namespace nuv {
namespace core {

nuv::plugin::DocumentView* __accessImpl(DocumentView const& view) { return view.__impl(); }

DocumentView __accessCtor(nuv::plugin::DocumentView*& impl) { return DocumentView(impl); }

DocumentView::DocumentView() : _data(new __IntDocViewData) {}

DocumentView::DocumentView(AIDocumentViewHandle view) : _data(new __IntDocViewData)
{
    if (!view)
        return;
    __IntDocViewData::Registry::Entry* e = __IntDocViewData::Registry::entry(view);
    // The implementation is joined only when the registry entry already holds one; otherwise a new
    // one is built for the handle.
    if (e && e->first && e->first->impl) {
        _data->join(e);
        return;
    }
    nuv::plugin::DocumentView* impl = new nuv::plugin::DocumentView(view);
    // A refused implementation is deleted here, leaving the view empty.
    if (!_data->adopt(impl, &nuv::plugin::DocumentView::viewHandle))
        delete impl;
}

DocumentView::DocumentView(DocumentView const& other) : _data(new __IntDocViewData) { _data->share(*other._data); }

DocumentView::DocumentView(nuv::plugin::DocumentView*& impl) : _data(new __IntDocViewData)
{
    // Without a host view the handle stays empty and the caller keeps impl.
    _data->adopt(impl, &nuv::plugin::DocumentView::viewHandle);
}

DocumentView::~DocumentView() { delete _data; }

DocumentView& DocumentView::operator=(DocumentView const& other)
{
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::DocumentView* DocumentView::__impl() const { return _data->impl(); }

AIDocumentViewHandle DocumentView::aiDocumentViewHandle() const
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? impl->viewHandle() : nullptr;
}

// Emptiness is judged only by the presence of an implementation, not by whether the host view
// still exists.
bool DocumentView::isEmpty() const { return __impl() == nullptr; }

ArtboardRect DocumentView::bounds() const
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? ArtboardRect(impl->bounds()) : ArtboardRect();
}

ArtboardPoint DocumentView::center() const
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? ArtboardPoint(impl->center()) : ArtboardPoint(0, 0);
}

void DocumentView::setCenter(ArtboardPoint const& center)
{
    // The plug-in point behind the public point is what the host receives.
    if (nuv::plugin::DocumentView* impl = __impl())
        impl->setCenter(*__accessImpl(center));
}

double DocumentView::zoom() const
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? impl->zoom() : 0.0;
}

void DocumentView::setZoom(double zoom)
{
    if (nuv::plugin::DocumentView* impl = __impl())
        impl->setZoom(zoom);
}

DocumentView::ScreenMode DocumentView::screenMode() const
{
    nuv::plugin::DocumentView* impl = __impl();
    // An empty view yields -1, which, like any host mode outside 0 to 3, falls into the default
    // case and returns ScreenMode(0), a value that is none of the enumerators; host mode 2, for
    // example, gives FullScreenWithMenuScreenMode.
    switch (impl ? impl->screenMode() : -1) {
    case 0:
        return NoScreenMode;
    case 1:
        return MultiWindowScreenMode;
    case 2:
        return FullScreenWithMenuScreenMode;
    case 3:
        return FullScreenNoMenuScreenMode;
    default:
        return ScreenMode(0);
    }
}

void DocumentView::setScreenMode(ScreenMode mode)
{
    nuv::plugin::DocumentView* impl = __impl();
    if (!impl)
        return;
    // MultiWindowScreenMode and every unlisted value send 1, so a ScreenMode(0) read back from an
    // unknown host mode is written back as 1, not as that host mode.
    switch (mode) {
    case NoScreenMode:
        impl->setScreenMode(0);
        break;
    case FullScreenWithMenuScreenMode:
        impl->setScreenMode(2);
        break;
    case FullScreenNoMenuScreenMode:
        impl->setScreenMode(3);
        break;
    default:
        impl->setScreenMode(1);
        break;
    }
}

Point DocumentView::artworkPointToViewPoint(ArtboardPoint const& point)
{
    nuv::plugin::DocumentView* impl = __impl();
    // An empty view answers the origin rather than an invalid marker, so callers cannot tell it
    // from a real conversion to (0, 0).
    return impl ? Point(impl->artworkPointToViewPoint(*__accessImpl(point))) : Point(0, 0);
}

ArtboardPoint DocumentView::viewPointToArtworkPoint(Point const& point)
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? ArtboardPoint(impl->viewPointToArtworkPoint(*__accessImpl(point))) : ArtboardPoint(0, 0);
}

Rect DocumentView::artworkRectToViewRect(ArtboardRect const& rect)
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? Rect(impl->artworkRectToViewRect(*__accessImpl(rect))) : Rect();
}

ArtboardRect DocumentView::viewRectToArtworkRect(Rect const& rect)
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? ArtboardRect(impl->viewRectToArtworkRect(*__accessImpl(rect))) : ArtboardRect();
}

bool DocumentView::operator==(DocumentView const& other) const
{
    nuv::plugin::DocumentView* a = __impl();
    nuv::plugin::DocumentView* b = other.__impl();
    // Two empty views are equal; otherwise the views are compared by host view handle.
    if (!a || !b)
        return !a && !b;
    return a->viewHandle() == b->viewHandle();
}

bool DocumentView::operator!=(DocumentView const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
