// A small plug-in module for the host program, on the framework's PluginMain: its set-up hook
// registers a notifier and a timer that each print a line, so hostsim shows the real lifecycle,
// and a menu item that asks the host's open dialog for a file.
#include <cstdio>

#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/dispatch/Timer.h"

namespace {

class Sample {
public:
    explicit Sample(nuv::core::Plugin* plugin) : _plugin(plugin), _ticks(0)
    {
        plugin->setStartupCallback(nuv::core::__Callback<Sample>(this, &Sample::startup));
        plugin->setPostStartupCallback(nuv::core::__Callback<Sample>(this, &Sample::started));
        plugin->setShutdownCallback(nuv::core::__Callback<Sample>(this, &Sample::shutdown));
    }

    void startup()
    {
        std::printf("sample: start-up\n");
        _notifier = nuv::core::Notifier(nuv::core::DocumentOpenedNotifierType,
                                        nuv::core::__Callback<Sample>(this, &Sample::documentOpened));
        _plugin->dispatcher()->registerNotifier(_notifier);
        _timer = nuv::core::Timer("Sample Ticker", 0.5, nuv::core::__Callback<Sample>(this, &Sample::tick));
        _plugin->dispatcher()->registerTimer(_timer);
        _menuItem = nuv::core::MenuItem((nuv::core::BuiltinMenuGroup)110, "Sample Greeting",
                                        nuv::core::__Callback<Sample>(this, &Sample::greet));
        _openItem = nuv::core::MenuItem((nuv::core::BuiltinMenuGroup)110, "Sample Open...",
                                        nuv::core::__Callback<Sample>(this, &Sample::open));
    }

    void open()
    {
        _askedHost = true;
        std::string path;
        if (nuv::core::Illustrator::instance()->fileOpenPrompt("Open a sample", path))
            std::printf("sample: chose %s\n", path.c_str());
        else
            std::printf("sample: nothing chosen\n");
    }

    void greet()
    {
        std::printf("sample: menu item chosen\n");
        _menuItem.setChecked(!_menuItem.checked());
    }

    // The host application object was made; it lives until the plug-in goes.
    bool askedHost() const { return _askedHost; }

    void started() { std::printf("sample: application started\n"); }
    void documentOpened() { std::printf("sample: a document was opened\n"); }
    void tick() { std::printf("sample: timer fired (%d)\n", ++_ticks); }

    void shutdown()
    {
        std::printf("sample: shut-down\n");
        _plugin->dispatcher()->unregisterNotifier(_notifier);
        _plugin->dispatcher()->unregisterTimer(_timer);
        _timer.destroy();
        _menuItem.destroy();
        _openItem.destroy();
        _notifier = nuv::core::Notifier();
    }

private:
    nuv::core::Plugin* _plugin;
    nuv::core::Notifier _notifier;
    nuv::core::Timer _timer;
    nuv::core::MenuItem _menuItem;
    nuv::core::MenuItem _openItem;
    int _ticks;
    bool _askedHost = false;
};

Sample* gSample = nullptr;

}  // namespace

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin)
{
    gSample = new Sample(plugin);
    return true;
}

void pluginDestroy(Plugin*)
{
    if (gSample && gSample->askedHost())
        delete Illustrator::instance();
    delete gSample;
    gSample = nullptr;
}

}  // namespace core
}  // namespace nuv
