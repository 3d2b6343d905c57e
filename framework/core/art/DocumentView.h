#pragma once
// A shared handle on one of the host's document views.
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
    DocumentView();
    DocumentView(DocumentView const& other);
    // Takes impl over; when the host view already has an implementation, impl is deleted and the
    // pointer turned to the registered one. An impl without a host view stays the caller's.
    explicit DocumentView(nuv::plugin::DocumentView*& impl);
    virtual ~DocumentView();

    virtual DocumentView& operator=(DocumentView const& other);
    virtual AIDocumentViewHandle aiDocumentViewHandle() const;
    virtual bool isEmpty() const;
    virtual double zoom() const;

    bool operator==(DocumentView const& other) const;
    bool operator!=(DocumentView const& other) const;

private:
    nuv::plugin::DocumentView* __impl() const;
    friend nuv::plugin::DocumentView* __accessImpl(DocumentView const& view);

    __IntDocViewData* _data;
};

}  // namespace core
}  // namespace nuv
