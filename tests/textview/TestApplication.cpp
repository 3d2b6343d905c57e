// The test program is the application; it needs nothing at start-up or shut-down.
#include "framework/core/dispatch/Plugin.h"

namespace nuv {
namespace core {

bool pluginSetup(Plugin*) { return true; }

void pluginDestroy(Plugin*) {}

}  // namespace core
}  // namespace nuv
