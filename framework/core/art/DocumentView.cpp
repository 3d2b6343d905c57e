#include "framework/core/art/DocumentView.h"

#include "framework/core/art/IntDocViewData.h"

namespace nuv {
namespace core {

nuv::plugin::DocumentView* __accessImpl(DocumentView const& view) { return view.__impl(); }

DocumentView __accessCtor(nuv::plugin::DocumentView*& impl) { return DocumentView(impl); }

DocumentView::DocumentView() : _data(new __IntDocViewData) {}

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

bool DocumentView::isEmpty() const { return __impl() == nullptr; }

double DocumentView::zoom() const
{
    nuv::plugin::DocumentView* impl = __impl();
    return impl ? impl->zoom() : 0.0;
}

bool DocumentView::operator==(DocumentView const& other) const { return __impl() == other.__impl(); }

bool DocumentView::operator!=(DocumentView const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
