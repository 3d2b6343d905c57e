#pragma once
#include "framework/Sources/dispatch/nuvpluginAnnotator.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// The private record of an Annotator: its hold on the implementation shared per host annotator.
class __IntAnnotatorData : public __IntSharedData<AIAnnotatorHandle, nuv::plugin::Annotator> {
public:
    virtual ~__IntAnnotatorData() {}
};

}  // namespace core
}  // namespace nuv
