#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// OpenType glyph position, for the host's 0 to 4.
enum FontOpenTypePosition : int32_t {
    NormalFontOpenTypePosition = 10,
    SuperscriptFontOpenTypePosition = 20,
    SubscriptFontOpenTypePosition = 30,
    NumeratorFontOpenTypePosition = 40,
    DenominatorFontOpenTypePosition = 50,
};

}  // namespace core
}  // namespace nuv
