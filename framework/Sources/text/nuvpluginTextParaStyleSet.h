#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a set of named paragraph styles.
class TextParaStyleSet : public __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite> {
public:
    ATE::IParaStyles iParaStyles() const { return wrapper(); }

private:
    friend class __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite>;
    explicit TextParaStyleSet(ATE::ParaStylesRef const& ref);
    ~TextParaStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
