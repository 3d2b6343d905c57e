#pragma once
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// The private record of a DocumentView: its hold on the implementation shared per host view.
class __IntDocViewData : public __IntSharedData<AIDocumentViewHandle, nuv::plugin::DocumentView> {
public:
    virtual ~__IntDocViewData() {}
};

}  // namespace core
}  // namespace nuv
