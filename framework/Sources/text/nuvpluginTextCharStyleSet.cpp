#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"

namespace nuv {
namespace plugin {

TextCharStyleSet::TextCharStyleSet(ATE::CharStylesRef const& ref) : __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
