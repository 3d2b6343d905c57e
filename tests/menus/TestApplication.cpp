// The test program is the application: its hooks run what each test asks at start-up and
// shut-down.
#include "tests/menus/MenusFixture.h"

std::function<void(nuv::core::Plugin*)> MenusApp::startup;
std::function<void(nuv::core::Plugin*)> MenusApp::shutdown;

namespace {

class App {
public:
    explicit App(nuv::core::Plugin* plugin) : _plugin(plugin)
    {
        plugin->setStartupCallback(nuv::core::__Callback<App>(this, &App::startup));
        plugin->setShutdownCallback(nuv::core::__Callback<App>(this, &App::shutdown));
    }
    void startup()
    {
        if (MenusApp::startup)
            MenusApp::startup(_plugin);
    }
    void shutdown()
    {
        if (MenusApp::shutdown)
            MenusApp::shutdown(_plugin);
    }

private:
    nuv::core::Plugin* _plugin;
};

App* gApp = nullptr;

}  // namespace

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin)
{
    gApp = new App(plugin);
    return true;
}

void pluginDestroy(Plugin*)
{
    delete gApp;
    gApp = nullptr;
}

}  // namespace core
}  // namespace nuv
