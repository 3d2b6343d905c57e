#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"

namespace nuv {
namespace plugin {

TextParaStyleSet::TextParaStyleSet(ATE::ParaStylesRef const& ref)
    : __TextStyleSet<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite, TextParaStyle>(ref)
{
}

}  // namespace plugin
}  // namespace nuv
