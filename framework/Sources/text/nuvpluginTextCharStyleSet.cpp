#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"

#include "framework/Sources/text/nuvpluginTextCharStyle.h"
#include "framework/Sources/text/nuvpluginTextRange.h"

namespace nuv {
namespace plugin {

TextCharStyleSet::TextCharStyleSet(ATE::CharStylesRef const& ref) : __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite>(ref) {}

int TextCharStyleSet::size() const { return __wrapper.GetSize(); }

void TextCharStyleSet::showAllStyles() const { __wrapper.ShowAllStyles(); }

void TextCharStyleSet::showOnlyUnreferencedStyles() const { __wrapper.ShowOnlyUnreferencedStyles(); }

void TextCharStyleSet::showOnlyStylesReferencedIn(TextRange* range)
{
    if (range)
        __wrapper.ShowOnlyStylesReferencedIn(range->iTextRange());
}

void TextCharStyleSet::moveStyleTo(TextCharStyle* style, int index)
{
    // The count comes from the host at every call; the comparison is signed.
    if (!style || index < 0 || index >= size())
        return;
    __wrapper.MoveStyleTo(style->iCharStyle(), index);
}

}  // namespace plugin
}  // namespace nuv
