/*
 * Declares the interned named character style. Its name, parent and features come from
 * __TextNamedStyle over ATE::ICharStyle, with TextCharFeatures as the features type, and
 * iCharStyle hands out a wrapper copy. The constructor is private and is reached only through the
 * friend __TextInterned factory.
 */
#pragma once
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextNamedStyle.h"

namespace nuv {
namespace plugin {

// The interned implementation of a named character style.
class TextCharStyle
    : public __TextNamedStyle<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite, TextCharFeatures> {
public:
    ATE::ICharStyle iCharStyle() const { return wrapper(); }

private:
    friend class __TextInterned<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite>;
    explicit TextCharStyle(ATE::CharStyleRef const& ref);
    ~TextCharStyle() {}
};

}  // namespace plugin
}  // namespace nuv
