#pragma once
// One document's views: windows onto its artwork. A view is a window of width by height pixels
// whose top-left corner shows the artwork point `origin` (host coordinates, y up), at `zoom`
// pixels per point; so for an artwork point (h, v) the view pixel is x = (h - origin.h) * zoom,
// y = (origin.v - v) * zoom, rounded half away from zero, and the bounds are the artwork the
// window shows. The centre is the artwork point in the middle of the window; changing the zoom
// keeps it. The first open view is the document's current view. Closed views keep their record
// (a handle is never handed out twice) but are no longer the document's.
#include <memory>
#include <vector>

#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"

struct _t_AIDocumentViewOpaque {
    AIReal zoom = 1.0f;
    AIRealPoint origin = {0, 0};
    AIReal width = 800, height = 600;
    short screenMode = 1;  // ordinary windows
    bool gridShown = false;
    bool gridSnaps = false;
};

namespace host {

class ViewList {
public:
    ViewList() {}
    ViewList(ViewList const&) = delete;
    ViewList& operator=(ViewList const&) = delete;

    // A new view at the end of the list: 800 by 600 pixels showing the artwork's origin at its
    // top-left corner, zoom 1.
    AIDocumentViewHandle open();
    bool close(AIDocumentViewHandle view);
    bool contains(AIDocumentViewHandle view) const;
    size_t count() const { return _open.size(); }
    AIDocumentViewHandle nth(size_t index) const { return index < _open.size() ? _open[index] : nullptr; }

    static AIRealRect bounds(const _t_AIDocumentViewOpaque& view);
    static AIRealPoint center(const _t_AIDocumentViewOpaque& view);
    static void setCenter(_t_AIDocumentViewOpaque& view, AIRealPoint center);
    // Keeps the centre; false for a zoom that is not positive.
    static bool setZoom(_t_AIDocumentViewOpaque& view, AIReal zoom);
    static AIPoint artworkToView(const _t_AIDocumentViewOpaque& view, AIRealPoint artwork);
    static AIRealPoint viewToArtwork(const _t_AIDocumentViewOpaque& view, AIPoint point);

private:
    std::vector<std::unique_ptr<_t_AIDocumentViewOpaque>> _views;
    std::vector<AIDocumentViewHandle> _open;
};

}  // namespace host
