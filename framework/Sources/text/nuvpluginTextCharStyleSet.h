#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

class TextCharStyle;
class TextRange;

// The interned implementation of a document's collection of named character styles. Null
// arguments, and an index outside 0 to size() - 1, make no host call.
class TextCharStyleSet : public __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite> {
public:
    ATE::ICharStyles iCharStyles() const { return wrapper(); }

    int size() const;
    void showAllStyles() const;
    void showOnlyUnreferencedStyles() const;
    void showOnlyStylesReferencedIn(TextRange* range);
    void moveStyleTo(TextCharStyle* style, int index);

private:
    friend class __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite>;
    explicit TextCharStyleSet(ATE::CharStylesRef const& ref);
    ~TextCharStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
