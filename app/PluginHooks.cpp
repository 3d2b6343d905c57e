// The framework's application hooks: the locking plug-in is made once the framework's plug-in
// object exists and deleted after the framework's shut-down.
#include "app/Plugin.h"
#include "framework/core/dispatch/Illustrator.h"

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin)
{
    vesk::Plugin::create(plugin);
    vesk::Plugin* app = vesk::Plugin::instance();
    plugin->setStartupCallback(__Callback<vesk::Plugin>(app, &vesk::Plugin::startup));
    plugin->setPostStartupCallback(__Callback<vesk::Plugin>(app, &vesk::Plugin::postStartup));
    plugin->setPreShutdownCallback(__Callback<vesk::Plugin>(app, &vesk::Plugin::preShutdown));
    plugin->setShutdownCallback(__Callback<vesk::Plugin>(app, &vesk::Plugin::shutdown));
    return true;
}

void pluginDestroy(Plugin*)
{
    if (!vesk::Plugin::instance())
        return;
    vesk::Plugin::destroy();
    // The public host application object (and its current document) was made by the plug-in's
    // constructor; nothing else deletes it before the module is unloaded.
    delete Illustrator::instance();
}

}  // namespace core
}  // namespace nuv
