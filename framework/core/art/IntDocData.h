#pragma once
// The private record of a public Document: its hold on the document registry's wrapper.
#include "framework/Sources/art/nuvpluginDocument.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntDocData : public __IntSharedData<AIDocumentHandle, nuv::plugin::Document> {
public:
    __IntDocData() {}
    ~__IntDocData() override {}
};

}  // namespace core
}  // namespace nuv
