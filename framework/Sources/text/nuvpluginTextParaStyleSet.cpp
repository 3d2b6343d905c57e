#include "framework/Sources/text/nuvpluginTextParaStyleSet.h"

#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/Sources/text/nuvpluginTextRange.h"

namespace nuv {
namespace plugin {

TextParaStyleSet::TextParaStyleSet(ATE::ParaStylesRef const& ref) : __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite>(ref) {}

int TextParaStyleSet::size() const { return __wrapper.GetSize(); }

void TextParaStyleSet::showAllStyles() const { __wrapper.ShowAllStyles(); }

void TextParaStyleSet::showOnlyUnreferencedStyles() const { __wrapper.ShowOnlyUnreferencedStyles(); }

void TextParaStyleSet::showOnlyStylesReferencedIn(TextRange* range)
{
    if (range)
        __wrapper.ShowOnlyStylesReferencedIn(range->iTextRange());
}

void TextParaStyleSet::moveStyleTo(TextParaStyle* style, int index)
{
    // The count comes from the host at every call; the comparison is signed.
    if (!style || index < 0 || index >= size())
        return;
    __wrapper.MoveStyleTo(style->iParaStyle(), index);
}

}  // namespace plugin
}  // namespace nuv
