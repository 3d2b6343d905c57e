#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a set of named character styles.
class TextCharStyleSet : public __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite> {
public:
    ATE::ICharStyles iCharStyles() const { return wrapper(); }

private:
    friend class __TextInterned<TextCharStyleSet, ATE::CharStylesRef, ATE::ICharStyles, ATE::CharStylesSuite>;
    explicit TextCharStyleSet(ATE::CharStylesRef const& ref);
    ~TextCharStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
