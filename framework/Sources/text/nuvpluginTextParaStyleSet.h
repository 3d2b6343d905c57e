#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

class TextParaStyle;
class TextRange;

// The interned implementation of a document's collection of named paragraph styles. Null
// arguments, and an index outside 0 to size() - 1, make no host call.
class TextParaStyleSet : public __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite> {
public:
    ATE::IParaStyles iParaStyles() const { return wrapper(); }

    int size() const;
    void showAllStyles() const;
    void showOnlyUnreferencedStyles() const;
    void showOnlyStylesReferencedIn(TextRange* range);
    void moveStyleTo(TextParaStyle* style, int index);

private:
    friend class __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite>;
    explicit TextParaStyleSet(ATE::ParaStylesRef const& ref);
    ~TextParaStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
