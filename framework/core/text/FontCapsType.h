#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Capitals of a font, for the host's 0 to 3.
enum FontCapsType : int32_t {
    NormalFontCapsType = 10,
    SmallCapsFontCapsType = 20,
    AllCapsFontCapsType = 30,
    AllSmallCapsFontCapsType = 40,
};

}  // namespace core
}  // namespace nuv
