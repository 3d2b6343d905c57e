#pragma once
// A shared handle on one of the host's document views: where the view looks, how large it shows
// the artwork, its screen mode, and conversions between artwork coordinates (ArtboardPoint,
// ArtboardRect; y down) and view coordinates (Point, Rect; whole pixels). An empty view answers
// zeros and its setters do nothing.
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Rect.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {
class DocumentView;
}
namespace core {

class __IntDocViewData;
class DocumentView;
nuv::plugin::DocumentView* __accessImpl(DocumentView const& view);
DocumentView __accessCtor(nuv::plugin::DocumentView*& impl);

class DocumentView {
public:
    enum ScreenMode {
        NoScreenMode = 10,
        MultiWindowScreenMode = 20,
        FullScreenWithMenuScreenMode = 30,
        FullScreenNoMenuScreenMode = 40,
    };

    DocumentView();
    // The view of a host handle; null gives an empty view.
    explicit DocumentView(AIDocumentViewHandle view);
    DocumentView(DocumentView const& other);
    // Takes impl over; when the host view already has an implementation, impl is deleted and the
    // pointer turned to the registered one. An impl without a host view stays the caller's.
    explicit DocumentView(nuv::plugin::DocumentView*& impl);
    virtual ~DocumentView();

    virtual DocumentView& operator=(DocumentView const& other);
    virtual AIDocumentViewHandle aiDocumentViewHandle() const;
    virtual bool isEmpty() const;
    virtual ArtboardRect bounds() const;
    virtual ArtboardPoint center() const;
    virtual void setCenter(ArtboardPoint const& center);
    virtual double zoom() const;
    virtual void setZoom(double zoom);
    // 0 for a host mode without a value here.
    virtual ScreenMode screenMode() const;
    // Any value but the four asks for ordinary windows.
    virtual void setScreenMode(ScreenMode mode);
    virtual Point artworkPointToViewPoint(ArtboardPoint const& point);
    virtual ArtboardPoint viewPointToArtworkPoint(Point const& point);
    virtual Rect artworkRectToViewRect(ArtboardRect const& rect);
    virtual ArtboardRect viewRectToArtworkRect(Rect const& rect);

    bool operator==(DocumentView const& other) const;
    bool operator!=(DocumentView const& other) const;

private:
    nuv::plugin::DocumentView* __impl() const;
    friend nuv::plugin::DocumentView* __accessImpl(DocumentView const& view);

    __IntDocViewData* _data;
};

}  // namespace core
}  // namespace nuv
