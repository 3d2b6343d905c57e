#include "framework/Sources/text/nuvpluginTextCharInspector.h"

namespace nuv {
namespace plugin {

TextCharInspector::TextCharInspector(ATE::CharInspectorRef const& ref) : __TextInterned<TextCharInspector, ATE::CharInspectorRef, ATE::ICharInspector, ATE::CharInspectorSuite>(ref) {}

void TextCharInspector::__acquireExtraSuite() { acquireSuite<AIATEPaintSuite>(); }

}  // namespace plugin
}  // namespace nuv
