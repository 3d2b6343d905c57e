// The test program is the application; it needs nothing at start-up.
#include "framework/core/dispatch/Plugin.h"
#include "tests/windows/WindowsFixture.h"

int testwidgets::Control::live = 0;
int testwidgets::WindowImpl::live = 0;

namespace nuv {
namespace core {

bool pluginSetup(Plugin*) { return true; }

void pluginDestroy(Plugin*) {}

}  // namespace core
}  // namespace nuv
