#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The mouse buttons held down, as a bit set; 0 means none.
enum MouseButton : int32_t {
    LeftMouseButton = 1,
    RightMouseButton = 2,
    MiddleMouseButton = 4,
};

inline MouseButton operator|(MouseButton a, MouseButton b) { return MouseButton(int32_t(a) | int32_t(b)); }
inline MouseButton& operator|=(MouseButton& a, MouseButton b) { return a = a | b; }
inline MouseButton operator^(MouseButton a, MouseButton b) { return MouseButton(int32_t(a) ^ int32_t(b)); }
inline MouseButton& operator^=(MouseButton& a, MouseButton b) { return a = a ^ b; }

}  // namespace core
}  // namespace nuv
