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

double DocumentView::zoom() const
{
    AIDocumentViewSuite* suite = __nuvplugin_sAIDocumentView;
    AIReal zoom = 0;
    if (_handle && suite && suite->GetDocumentViewZoom && !suite->GetDocumentViewZoom(_handle, &zoom))
        return zoom;
    return 0.0;
}

}  // namespace plugin
}  // namespace nuv
