/*
 * Casts a public annotator font type to the plugin's type when it lies between regular and small
 * bold italic, and gives 0 otherwise.
 */
#include "framework/core/vocabulary/AnnotatorFontConversions.h"

namespace nuv {
namespace core {

nuv::plugin::annotate::FontType __pubAnnoFontTypeToIntAnnoFontType(annotate::FontType type)
{
    if (type >= annotate::RegularFontType && type <= annotate::SmallBoldItalicFontType)
        return nuv::plugin::annotate::FontType(int32_t(type));
    return nuv::plugin::annotate::FontType(0);
}

}  // namespace core
}  // namespace nuv
