#pragma once
#include <cstdint>

namespace nuv {
namespace plugin {
namespace annotate {

// Preset faces and sizes for annotation text; same values as nuv::core::annotate::FontType.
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
}  // namespace plugin
}  // namespace nuv
