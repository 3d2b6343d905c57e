#include "framework/Sources/text/nuvpluginTextTabStop.h"

namespace nuv {
namespace plugin {

TextTabStop::TextTabStop(ATE::TabStopRef const& ref) : __TextInterned<TextTabStop, ATE::TabStopRef, ATE::ITabStop, ATE::TabStopSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
