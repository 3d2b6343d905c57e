#pragma once
// One of the host's windows onto a document. Holds no host reference: copies copy the handle.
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
    // How large the view shows the artwork; 1 is actual size, 0 when the host does not say.
    virtual double zoom() const;

private:
    AIDocumentViewHandle _handle;
};

}  // namespace plugin
}  // namespace nuv
