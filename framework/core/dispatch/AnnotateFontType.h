#pragma once
#include <cstdint>

namespace nuv {
namespace core {
namespace annotate {

// Preset faces and sizes for annotation text; 5 to 8 are smaller sizes of 1 to 4.
enum FontType : int32_t {
    RegularFontType = 1,
    BoldFontType = 2,
    ItalicFontType = 3,
    BoldItalicFontType = 4,
    SmallRegularFontType = 5,
    SmallBoldFontType = 6,
    SmallItalicFontType = 7,
    SmallBoldItalicFontType = 8,
};

}  // namespace annotate
}  // namespace core
}  // namespace nuv
