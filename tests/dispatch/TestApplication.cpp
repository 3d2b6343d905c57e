// The test program is the application: it provides the hooks the entry point calls.
#include "tests/dispatch/DispatchFixture.h"

std::function<bool(nuv::core::Plugin*)> TestApp::setup;
std::function<void(nuv::core::Plugin*)> TestApp::destroy;
std::vector<std::string> TestApp::events;

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin) { return TestApp::setup ? TestApp::setup(plugin) : true; }

void pluginDestroy(Plugin* plugin)
{
    if (TestApp::destroy)
        TestApp::destroy(plugin);
}

}  // namespace core
}  // namespace nuv
