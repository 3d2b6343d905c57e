#pragma once
#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// The private record of an Artboard: its hold on the implementation shared per artboard id.
class __IntArtboardData : public __IntSharedData<int, nuv::plugin::Artboard> {
public:
    virtual ~__IntArtboardData() {}
};

}  // namespace core
}  // namespace nuv
