#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"

namespace nuv {
namespace plugin {

TextParaStyleSet::TextParaStyleSet(ATE::ParaStylesRef const& ref) : __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
