/*
 * Constructs the character style collection over its host reference through the __TextStyleSet
 * base; only the friend interned factory calls it.
 */
#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"

namespace nuv {
namespace plugin {

TextCharStyleSet::TextCharStyleSet(ATE::CharStylesRef const& ref)
    : __TextStyleSet<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite, TextCharStyle>(ref)
{
}

}  // namespace plugin
}  // namespace nuv
