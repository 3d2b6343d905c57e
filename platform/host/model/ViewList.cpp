/*
 * Owns every view record ever opened in _views and lists the open ones in _open, so close only
 * drops a handle from _open and the record keeps its address. The static helpers convert between
 * artwork points and view pixels using a view's origin, size and zoom.
 */
#include "platform/host/model/ViewList.h"

#include <algorithm>
#include <cmath>

namespace host {

AIDocumentViewHandle ViewList::open()
{
    _views.emplace_back(new _t_AIDocumentViewOpaque);
    _open.push_back(_views.back().get());
    return _views.back().get();
}

bool ViewList::close(AIDocumentViewHandle view)
{
    auto it = std::find(_open.begin(), _open.end(), view);
    if (it == _open.end())
        return false;
    _open.erase(it);
    return true;
}

bool ViewList::contains(AIDocumentViewHandle view) const
{
    return view && std::find(_open.begin(), _open.end(), view) != _open.end();
}

AIRealRect ViewList::bounds(const _t_AIDocumentViewOpaque& v)
{
    // Example: origin (0, 0), 800 by 600 pixels at zoom 2 gives left 0, top 0, right 400, bottom
    // -300, because artwork y goes down as the window goes down.
    return AIRealRect{v.origin.h, v.origin.v, v.origin.h + v.width / v.zoom, v.origin.v - v.height / v.zoom};
}

AIRealPoint ViewList::center(const _t_AIDocumentViewOpaque& v)
{
    return AIRealPoint{v.origin.h + v.width / (2 * v.zoom), v.origin.v - v.height / (2 * v.zoom)};
}

void ViewList::setCenter(_t_AIDocumentViewOpaque& v, AIRealPoint c)
{
    v.origin = AIRealPoint{c.h - v.width / (2 * v.zoom), c.v + v.height / (2 * v.zoom)};
}

bool ViewList::setZoom(_t_AIDocumentViewOpaque& v, AIReal zoom)
{
    // A NaN zoom also fails the positive test.
    if (!(zoom > 0) || !std::isfinite(zoom))
        return false;
    // Keep the centre, change the zoom, then derive the origin again. Example: 800 by 600 at
    // origin (0, 0) going from zoom 1 to 2 keeps the centre (400, -300) and moves the origin to
    // (200, -150).
    AIRealPoint c = center(v);
    v.zoom = zoom;
    setCenter(v, c);
    return true;
}

AIPoint ViewList::artworkToView(const _t_AIDocumentViewOpaque& v, AIRealPoint a)
{
    // The arithmetic is done in double before lround, so large coordinates round from full
    // precision.
    return AIPoint{(ASInt32)std::lround((double(a.h) - v.origin.h) * v.zoom),
                   (ASInt32)std::lround((double(v.origin.v) - a.v) * v.zoom)};
}

AIRealPoint ViewList::viewToArtwork(const _t_AIDocumentViewOpaque& v, AIPoint p)
{
    return AIRealPoint{(AIReal)(v.origin.h + double(p.h) / v.zoom), (AIReal)(v.origin.v - double(p.v) / v.zoom)};
}

}  // namespace host
