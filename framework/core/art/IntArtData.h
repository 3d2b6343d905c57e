#pragma once
// The private record of a public Art: its hold on the art registry's wrapper. The facet objects of
// the kinds of art join it with the art classes that define them.
#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntArtData : public __IntSharedData<ArtObject*, nuv::plugin::Art> {
public:
    __IntArtData() {}
    ~__IntArtData() override {}
};

}  // namespace core
}  // namespace nuv
