#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Synthetic baseline placement, for the host's 0 to 2.
enum FontBaseline : int32_t {
    NormalFontBaseline = 10,
    SuperscriptFontBaseline = 20,
    SubscriptFontBaseline = 30,
};

}  // namespace core
}  // namespace nuv
