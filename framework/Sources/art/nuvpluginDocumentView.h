#pragma once
// One of the host's windows onto a document. Holds no host reference: copies copy the handle, and
// a view the host has closed still passes its handle on (the host answers errors, read as zeros).
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "platform/sdk/AIDocumentViewSuite.h"

namespace nuv {
namespace plugin {

class DocumentView {
public:
    explicit DocumentView(AIDocumentViewHandle handle);
    DocumentView(DocumentView const& other);
    DocumentView& operator=(DocumentView const& other);
    virtual ~DocumentView();

    virtual AIDocumentViewHandle viewHandle() const;
    // The visible area in artwork coordinates (y down); zeros when the host does not say.
    virtual ArtboardRect bounds() const;
    virtual ArtboardPoint center() const;
    virtual void setCenter(ArtboardPoint const& center);
    // The host's single-precision zoom widened; 1 is actual size.
    virtual double zoom() const;
    virtual void setZoom(double zoom);
    // The host's value (0 to 3).
    virtual AIScreenMode screenMode() const;
    virtual void setScreenMode(AIScreenMode mode);
    // View points are whole pixels; a view point handed to the host is rounded half away from zero.
    virtual Point artworkPointToViewPoint(ArtboardPoint const& point) const;
    virtual ArtboardPoint viewPointToArtworkPoint(Point const& point) const;
    // Both corners converted; the size is not made positive.
    virtual Rect artworkRectToViewRect(ArtboardRect const& rect) const;
    virtual ArtboardRect viewRectToArtworkRect(Rect const& rect) const;

private:
    AIDocumentViewHandle _handle;
};

}  // namespace plugin
}  // namespace nuv
