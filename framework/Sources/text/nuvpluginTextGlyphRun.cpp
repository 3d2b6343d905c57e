#include "framework/Sources/text/nuvpluginTextGlyphRun.h"

namespace nuv {
namespace plugin {

TextGlyphRun::TextGlyphRun(ATE::GlyphRunRef const& ref) : __TextInterned<TextGlyphRun, ATE::GlyphRunRef, ATE::IGlyphRun, ATE::GlyphRunSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
