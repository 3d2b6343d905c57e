#pragma once
#include "framework/Sources/dispatch/nuvpluginAnnotateFontType.h"
#include "framework/core/dispatch/AnnotateFontType.h"

namespace nuv {
namespace core {

// 1 to 8 pass unchanged; anything else becomes 0, which the drawing code treats as regular.
nuv::plugin::annotate::FontType __pubAnnoFontTypeToIntAnnoFontType(annotate::FontType type);

}  // namespace core
}  // namespace nuv
