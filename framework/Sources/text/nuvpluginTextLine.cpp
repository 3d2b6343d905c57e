#include "framework/Sources/text/nuvpluginTextLine.h"

namespace nuv {
namespace plugin {

TextLine::TextLine(ATE::TextLineRef const& ref) : __TextInterned<TextLine, ATE::TextLineRef, ATE::ITextLine, ATE::TextLineSuite>(ref) {}

void TextLine::__acquireExtraSuite() { acquireSuite<AITextFrameSuite>(); }

}  // namespace plugin
}  // namespace nuv
