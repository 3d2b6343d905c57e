#pragma once
#include "framework/Sources/text/nuvpluginTextCharStyle.h"
#include "framework/Sources/text/nuvpluginTextStyleSet.h"

namespace nuv {
namespace plugin {

// The interned implementation of a document's collection of named character styles.
class TextCharStyleSet
    : public __TextStyleSet<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite, TextCharStyle> {
public:
    ATE::ICharStyles iCharStyles() const { return wrapper(); }

private:
    friend class __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite>;
    explicit TextCharStyleSet(ATE::CharStylesRef const& ref);
    ~TextCharStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
