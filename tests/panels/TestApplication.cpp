// The test program is the application; it needs nothing at start-up.
#include "framework/core/dispatch/Plugin.h"
#include "tests/panels/PanelsFixture.h"

int paneltest::Recorder::live = 0;

namespace nuv {
namespace core {

bool pluginSetup(Plugin*) { return true; }

void pluginDestroy(Plugin*) {}

}  // namespace core
}  // namespace nuv
