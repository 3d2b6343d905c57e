#include "framework/Sources/text/nuvpluginTextParaFeatures.h"

namespace nuv {
namespace plugin {

TextParaFeatures::TextParaFeatures(ATE::ParaFeaturesRef const& ref) : __TextInterned<TextParaFeatures, ATE::ParaFeaturesRef, ATE::IParaFeatures, ATE::ParaFeaturesSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
