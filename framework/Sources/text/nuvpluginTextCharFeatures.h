#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of character features; default-made ones are new host features with nothing assigned.
class TextCharFeatures : public __TextInterned<TextCharFeatures, ATE::CharFeaturesRef, ATE::ICharFeatures, ATE::CharFeaturesSuite> {
public:
    ATE::ICharFeatures iCharFeatures() const { return wrapper(); }

    // "AIATE Paint Suite" before the text engine's suites.
    static void __acquireExtraSuite();

private:
    friend class __TextInterned<TextCharFeatures, ATE::CharFeaturesRef, ATE::ICharFeatures, ATE::CharFeaturesSuite>;
    explicit TextCharFeatures(ATE::CharFeaturesRef const& ref);
    ~TextCharFeatures() {}
};

}  // namespace plugin
}  // namespace nuv
