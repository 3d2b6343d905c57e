#include "framework/Sources/text/nuvpluginTextParaInspector.h"

namespace nuv {
namespace plugin {

TextParaInspector::TextParaInspector(ATE::ParaInspectorRef const& ref) : __TextInterned<TextParaInspector, ATE::ParaInspectorRef, ATE::IParaInspector, ATE::ParaInspectorSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
