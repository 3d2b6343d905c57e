#pragma once
// The private record of a public Gradient: its hold on the gradient registry's wrapper.
#include "framework/Sources/paint/nuvpluginGradient.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntGradientData : public __IntSharedData<void*, nuv::plugin::Gradient> {
public:
    __IntGradientData() {}
    ~__IntGradientData() override {}
};

}  // namespace core
}  // namespace nuv
