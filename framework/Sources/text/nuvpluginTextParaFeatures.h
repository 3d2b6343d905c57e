#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/core/text/TextAttributeLists.h"
#include "platform/sdk/ATEAttributeTypes.h"

namespace nuv {
namespace plugin {

class TextCharFeatures;
class TextTabStopSet;

// The interned implementation of paragraph features; default-made ones are new host features
// with nothing assigned. Works in the host's enumerations; doubles go to the host as floats.
class TextParaFeatures : public __TextInterned<TextParaFeatures, ATE::ParaFeaturesRef, ATE::IParaFeatures, ATE::ParaFeaturesSuite> {
public:
    ATE::IParaFeatures iParaFeatures() const { return wrapper(); }
    // Features over a copy of the host object, one use for the caller; null when the host gives none.
    TextParaFeatures* duplicate() const;

// Objects handed out carry one use for the caller; null ones given are ignored.
#define NUV_PFI(K, l, U, P, I, th, tp) bool l(I& value) const; void set##U(I value);
#define NUV_PFI_CLEAR(U) void clear##U();
    NUV_PARA_ATTRIBUTES(NUV_PFI)
    NUV_PARA_CLEARS(NUV_PFI_CLEAR)
#undef NUV_PFI
#undef NUV_PFI_CLEAR

private:
    friend class __TextInterned<TextParaFeatures, ATE::ParaFeaturesRef, ATE::IParaFeatures, ATE::ParaFeaturesSuite>;
    explicit TextParaFeatures(ATE::ParaFeaturesRef const& ref);
    ~TextParaFeatures() {}
};

}  // namespace plugin
}  // namespace nuv
