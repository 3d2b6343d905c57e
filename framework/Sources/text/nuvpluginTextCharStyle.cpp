/*
 * Passes the host reference to the named-style base, whose interned base adds the object's own
 * host count or throws.
 */
#include "framework/Sources/text/nuvpluginTextCharStyle.h"

namespace nuv {
namespace plugin {

TextCharStyle::TextCharStyle(ATE::CharStyleRef const& ref)
    : __TextNamedStyle<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite, TextCharFeatures>(ref)
{
}

}  // namespace plugin
}  // namespace nuv
