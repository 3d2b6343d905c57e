#pragma once
// What a document's collections of named character and paragraph styles share. A class derives as
//     class TextCharStyleSet : public __TextStyleSet<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles,
//                                                    ATE::CharStylesSuite, TextCharStyle>
// and makes __TextInterned of the same first four arguments a friend. Null arguments, and an
// index outside 0 to size() - 1, make no host call.
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/Sources/text/nuvpluginTextRange.h"

namespace nuv {
namespace plugin {

template <typename Impl, typename Ref, typename Wrapper, typename Suite, typename Style>
class __TextStyleSet : public __TextInterned<Impl, Ref, Wrapper, Suite> {
public:
    int size() const { return this->__wrapper.GetSize(); }
    void showAllStyles() const { this->__wrapper.ShowAllStyles(); }
    void showOnlyUnreferencedStyles() const { this->__wrapper.ShowOnlyUnreferencedStyles(); }

    void showOnlyStylesReferencedIn(TextRange* range)
    {
        if (range)
            this->__wrapper.ShowOnlyStylesReferencedIn(range->iTextRange());
    }

    void moveStyleTo(Style* style, int index)
    {
        // The count comes from the host at every call; the comparison is signed.
        if (!style || index < 0 || index >= size())
            return;
        this->__wrapper.MoveStyleTo(style->wrapper(), index);
    }

protected:
    explicit __TextStyleSet(Ref const& ref) : __TextInterned<Impl, Ref, Wrapper, Suite>(ref) {}
    ~__TextStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
