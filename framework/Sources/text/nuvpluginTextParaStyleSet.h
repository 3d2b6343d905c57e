#pragma once
#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/Sources/text/nuvpluginTextStyleSet.h"

namespace nuv {
namespace plugin {

// The interned implementation of a document's collection of named paragraph styles.
class TextParaStyleSet
    : public __TextStyleSet<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite, TextParaStyle> {
public:
    ATE::IParaStyles iParaStyles() const { return wrapper(); }

private:
    friend class __TextInterned<TextParaStyleSet, ATE::ParaStylesRef, ATE::IParaStyles, ATE::ParaStylesSuite>;
    explicit TextParaStyleSet(ATE::ParaStylesRef const& ref);
    ~TextParaStyleSet() {}
};

}  // namespace plugin
}  // namespace nuv
