#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Whether art knocks out what lies below it inside its group, or does as its parent does.
enum BlendKnockout : int32_t {
    OffBlendKnockout = 10,
    OnBlendKnockout = 20,
    InheritBlendKnockout = 100,
};

}  // namespace core
}  // namespace nuv
