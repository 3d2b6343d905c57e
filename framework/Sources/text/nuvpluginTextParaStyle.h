#pragma once
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextNamedStyle.h"

namespace nuv {
namespace plugin {

// The interned implementation of a named paragraph style.
class TextParaStyle
    : public __TextNamedStyle<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite, TextParaFeatures> {
public:
    ATE::IParaStyle iParaStyle() const { return wrapper(); }

private:
    friend class __TextInterned<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite>;
    explicit TextParaStyle(ATE::ParaStyleRef const& ref);
    ~TextParaStyle() {}
};

}  // namespace plugin
}  // namespace nuv
