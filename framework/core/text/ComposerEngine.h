#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The line composer, for the host's 0 and 1.
enum ComposerEngine : int32_t {
    LatinCJKComposerEngine = 10,
    OptycaComposerEngine = 20,
};

}  // namespace core
}  // namespace nuv
