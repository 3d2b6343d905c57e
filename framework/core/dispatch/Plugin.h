#pragma once
// The public plug-in object: identity, options, undo, resources, lifecycle state and the
// application's callbacks. One per plug-in, made and deleted by the entry point.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/dispatch/PluginCallbacks.h"
#include "framework/core/foundation/Callback.h"

struct _t_AIPluginGroupOpaque;
class NSBundle;

namespace nuv {
namespace core {

class __IntPluginData;
class Dispatcher;
class MenuItem;
class ModalDialog;
class Tool;

class Plugin {
public:
    enum Options : int32_t {
        NoOptions = 0,
        AutoSelectsResultsOption = 1,  // host option 2
        RetainsPartialPathOption = 2,  // host option 4
    };
    enum UndoContext : int32_t {
        StandardUndoContext = 10,
        SilentUndoContext = 20,
        AppendUndoContext = 30,
    };

    Plugin(const void* spPluginRef, const std::string& name);
    virtual ~Plugin();

    static Plugin* instance();
    static Plugin* __instance;

    virtual const void* spPluginRef() const;
    virtual std::string filePath() const;
    virtual std::string fileName() const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual Options options() const;
    virtual void setOptions(Options options);
    virtual Dispatcher* dispatcher() const;
    // The framework tool selected last, as a Tool; null without the implementation.
    virtual Tool* currentTool() const;
    virtual void undo() const;
    virtual bool setUndoKind(UndoContext kind);
    virtual bool resourceData(int type, short id, std::vector<unsigned char>& data) const;
    virtual bool resourceData(int type, const std::string& name, std::vector<unsigned char>& data) const;
    virtual bool toolsSnapToArt() const;
    virtual void setToolsSnapToArt(bool snap);
    virtual bool toolsSnapToArtBounds() const;
    virtual void setToolsSnapToArtBounds(bool snap);
    virtual bool toolsSnapToArtboard() const;
    virtual void setToolsSnapToArtboard(bool snap);
    virtual bool toolsSnapToGrids() const;
    virtual void setToolsSnapToGrids(bool snap);
    virtual bool startingUp() const;
    virtual bool hasStartedUp() const;
    virtual bool postStartingUp() const;
    virtual bool hasPostStartedUp() const;
    virtual bool preShuttingDown() const;
    virtual bool hasPreShutdown() const;
    virtual bool shuttingDown() const;
    virtual bool hasShutdown() const;
#define NUV_SLOT(get, set)          \
    virtual Callback* get() const;  \
    virtual void set(const Callback& callback);
    NUV_PLUGIN_CALLBACKS(NUV_SLOT)
#undef NUV_SLOT
    // Copies of the application's about box and preferences dialog, destroyed before shut-down.
    virtual ModalDialog* aboutBox() const;
    virtual void setAboutBox(const ModalDialog& dialog);
    virtual ModalDialog* prefsDialog() const;
    virtual void setPrefsDialog(const ModalDialog& dialog);
    // Copies of the application's about and preferences items, destroyed at shut-down.
    virtual MenuItem* aboutMenuItem() const;
    virtual void setAboutMenuItem(const MenuItem& item);
    virtual MenuItem* prefsMenuItem() const;
    virtual void setPrefsMenuItem(const MenuItem& item);

    // The plug-in's bundle (autoreleased); null without the implementation or a file.
    NSBundle* platformPlugin() const;

    // The lifecycle steps; only the entry point runs them.
    int32_t __startup();
    int32_t __postStartup();
    int32_t __preShutdown();
    int32_t __shutdown();

private:
    Plugin(Plugin const&);
    Plugin& operator=(Plugin const&);

    __IntPluginData* _data;
};

Plugin::Options operator|(Plugin::Options a, Plugin::Options b);
Plugin::Options& operator|=(Plugin::Options& a, Plugin::Options b);

// The host plug-in group that start-up registers; null until then.
extern _t_AIPluginGroupOpaque* __pluginGroup;

// The application's hooks: set-up runs when the plug-in object has been made, destroy after its
// shut-down. Each plug-in (and each test program) defines them; the framework does not.
bool pluginSetup(Plugin* plugin);
void pluginDestroy(Plugin* plugin);

}  // namespace core
}  // namespace nuv
