#include "framework/Sources/text/nuvpluginTextCharStyle.h"

namespace nuv {
namespace plugin {

TextCharStyle::TextCharStyle(ATE::CharStyleRef const& ref) : __TextInterned<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
