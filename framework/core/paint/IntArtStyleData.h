#pragma once
// The private record of a public ArtStyle: its hold on the style registry's wrapper.
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntArtStyleData : public __IntSharedData<_t_AIArtStyle*, nuv::plugin::ArtStyle> {
public:
    __IntArtStyleData() {}
    ~__IntArtStyleData() override {}
};

}  // namespace core
}  // namespace nuv
