#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of paragraph features; default-made ones are new host features with nothing assigned.
class TextParaFeatures : public __TextInterned<TextParaFeatures, ATE::ParaFeaturesRef, ATE::IParaFeatures, ATE::ParaFeaturesSuite> {
public:
    ATE::IParaFeatures iParaFeatures() const { return wrapper(); }

private:
    friend class __TextInterned<TextParaFeatures, ATE::ParaFeaturesRef, ATE::IParaFeatures, ATE::ParaFeaturesSuite>;
    explicit TextParaFeatures(ATE::ParaFeaturesRef const& ref);
    ~TextParaFeatures() {}
};

}  // namespace plugin
}  // namespace nuv
