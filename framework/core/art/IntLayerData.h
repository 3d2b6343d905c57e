#pragma once
// The private record of a public Layer: its hold on the layer registry's wrapper.
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntLayerData : public __IntSharedData<_t_AILayerOpaque*, nuv::plugin::Layer> {
public:
    __IntLayerData() {}
    ~__IntLayerData() override {}
};

}  // namespace core
}  // namespace nuv
