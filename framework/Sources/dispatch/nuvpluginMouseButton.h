#pragma once
#include <cstdint>

namespace nuv {
namespace plugin {

// The mouse buttons the monitors watch; the same values as the public mouse-button bits.
enum MouseButton : int32_t {
    LeftMouseButton = 1,
    RightMouseButton = 2,
    MiddleMouseButton = 4,
};

}  // namespace plugin
}  // namespace nuv
