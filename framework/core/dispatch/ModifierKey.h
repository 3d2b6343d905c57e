#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The modifier keys held down, as a bit set; 0 means none.
enum ModifierKey : int32_t {
    ShiftModifierKey = 1,
    OptionModifierKey = 2,
    ControlModifierKey = 4,
    CommandModifierKey = 8,
};

inline ModifierKey operator|(ModifierKey a, ModifierKey b) { return ModifierKey(int32_t(a) | int32_t(b)); }
inline ModifierKey& operator|=(ModifierKey& a, ModifierKey b) { return a = a | b; }
inline ModifierKey operator^(ModifierKey a, ModifierKey b) { return ModifierKey(int32_t(a) ^ int32_t(b)); }
inline ModifierKey& operator^=(ModifierKey& a, ModifierKey b) { return a = a ^ b; }

}  // namespace core
}  // namespace nuv
