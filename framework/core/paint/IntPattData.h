#pragma once
// The private record of a public Pattern or Symbol: its hold on the pattern registry's wrapper.
// Patterns and symbols share the one registry, keyed by the host pattern handle.
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntPattData : public __IntSharedData<void*, nuv::plugin::Pattern> {
public:
    __IntPattData() {}
    ~__IntPattData() override {}
};

}  // namespace core
}  // namespace nuv
