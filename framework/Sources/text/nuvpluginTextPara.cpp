#include "framework/Sources/text/nuvpluginTextPara.h"

namespace nuv {
namespace plugin {

TextPara::TextPara(ATE::ParagraphRef const& ref) : __TextInterned<TextPara, ATE::ParagraphRef, ATE::IParagraph, ATE::ParagraphSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
