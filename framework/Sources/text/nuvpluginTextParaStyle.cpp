#include "framework/Sources/text/nuvpluginTextParaStyle.h"

namespace nuv {
namespace plugin {

TextParaStyle::TextParaStyle(ATE::ParaStyleRef const& ref) : __TextInterned<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
