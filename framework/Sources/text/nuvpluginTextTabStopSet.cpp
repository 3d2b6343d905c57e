#include "framework/Sources/text/nuvpluginTextTabStopSet.h"

namespace nuv {
namespace plugin {

TextTabStopSet::TextTabStopSet(ATE::TabStopsRef const& ref) : __TextInterned<TextTabStopSet, ATE::TabStopsRef, ATE::ITabStops, ATE::TabStopsSuite>(ref) {}

}  // namespace plugin
}  // namespace nuv
