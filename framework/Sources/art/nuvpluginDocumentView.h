#pragma once
// One of the host's windows onto a document. Holds no host reference: copies copy the handle.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class DocumentView {
public:
    explicit DocumentView(AIDocumentViewHandle handle);
    DocumentView(DocumentView const& other);
    DocumentView& operator=(DocumentView const& other);
    virtual ~DocumentView();

    virtual AIDocumentViewHandle viewHandle() const;
    // The visible area in artwork coordinates; empty when the host does not say.
    virtual ArtboardRect bounds() const;
    // How large the view shows the artwork; 1 is actual size, 0 when the host does not say.
    virtual double zoom() const;
    // Whole pixels of the view; (0, 0) when the host does not say.
    virtual Point artworkPointToViewPoint(ArtboardPoint const& point) const;
    virtual Rect artworkRectToViewRect(ArtboardRect const& rect) const;

private:
    AIDocumentViewHandle _handle;
};

}  // namespace plugin
}  // namespace nuv
