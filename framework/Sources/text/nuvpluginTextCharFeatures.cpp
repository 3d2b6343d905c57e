#include "framework/Sources/text/nuvpluginTextCharFeatures.h"

namespace nuv {
namespace plugin {

TextCharFeatures::TextCharFeatures(ATE::CharFeaturesRef const& ref) : __TextInterned<TextCharFeatures, ATE::CharFeaturesRef, ATE::ICharFeatures, ATE::CharFeaturesSuite>(ref) {}

void TextCharFeatures::__acquireExtraSuite() { acquireSuite<AIATEPaintSuite>(); }

}  // namespace plugin
}  // namespace nuv
