#pragma once
#include <vector>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/core/text/TextAttributeLists.h"
#include "platform/sdk/ATEAttributeTypes.h"

namespace nuv {
namespace plugin {

class ArtColor;
class Font;

// The interned implementation of character features; default-made ones are new host features
// with nothing assigned. Works in the host's enumerations; doubles go to the host as floats,
// colours through "AIATE Paint Suite", fonts as text-engine fonts. The language is the public
// class's alone.
class TextCharFeatures : public __TextInterned<TextCharFeatures, ATE::CharFeaturesRef, ATE::ICharFeatures, ATE::CharFeaturesSuite> {
public:
    ATE::ICharFeatures iCharFeatures() const { return wrapper(); }
    // Features over a copy of the host object, one use for the caller; null when the host gives none.
    TextCharFeatures* duplicate() const;

#define NUV_CFI(K, l, U, P, I, th, tp) NUV_CFI_##K(l, U, I)
#define NUV_CFI_P(l, U, I) bool l(I& value) const; void set##U(I value); void clear##U();
#define NUV_CFI_E(l, U, I) NUV_CFI_P(l, U, I)
#define NUV_CFI_R(l, U, I) NUV_CFI_P(l, U, I)
// The font carries one use for the caller; null when the host has no key for it.
#define NUV_CFI_F(l, U, I) bool l(I& value) const; void set##U(I value); void clear##U();
#define NUV_CFI_C(l, U, I) bool l(I& value) const; void set##U(I const& value); void clear##U();
#define NUV_CFI_D(l, U, I) NUV_CFI_C(l, U, I)
#define NUV_CFI_L(l, U, I)
    NUV_CHAR_GETTERS(NUV_CFI)
#undef NUV_CFI
#undef NUV_CFI_P
#undef NUV_CFI_E
#undef NUV_CFI_R
#undef NUV_CFI_F
#undef NUV_CFI_C
#undef NUV_CFI_D
#undef NUV_CFI_L

    // "AIATE Paint Suite" before the text engine's suites.
    static void __acquireExtraSuite();

private:
    friend class __TextInterned<TextCharFeatures, ATE::CharFeaturesRef, ATE::ICharFeatures, ATE::CharFeaturesSuite>;
    explicit TextCharFeatures(ATE::CharFeaturesRef const& ref);
    ~TextCharFeatures() {}
};

}  // namespace plugin
}  // namespace nuv
