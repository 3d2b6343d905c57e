#include "framework/Sources/text/nuvpluginTextParaStyle.h"

namespace nuv {
namespace plugin {

TextParaStyle::TextParaStyle(ATE::ParaStyleRef const& ref)
    : __TextNamedStyle<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite, TextParaFeatures>(ref)
{
}

}  // namespace plugin
}  // namespace nuv
