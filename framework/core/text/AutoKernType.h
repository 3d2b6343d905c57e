#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The kind of automatic kerning, for the host's 0 to 3.
enum AutoKernType : int32_t {
    NoAutoKernType = 10,
    MetricAutoKernType = 20,
    OpticalAutoKernType = 30,
    MetricRomanOnlyAutoKernType = 40,
};

}  // namespace core
}  // namespace nuv
