#pragma once
// The framework's plug-in object as the public plug-in builds it: every lifecycle, menu,
// brightness and tool event runs the application's callbacks around the base behaviour.
#include <string>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/core/dispatch/PluginCallbacks.h"
#include "framework/core/dispatch/Tool.h"
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace core {

class __IntPluginSubclass : public nuv::plugin::BasePlugin {
public:
    __IntPluginSubclass(SPPluginRef plugin, const std::string& name);
    virtual ~__IntPluginSubclass();

    virtual int32_t startup();
    virtual int32_t postStartup();
    virtual int32_t preShutdown();
    virtual int32_t shutdown();
    virtual bool startingUp() const;
    virtual bool hasStartedUp() const;
    virtual bool postStartingUp() const;
    virtual bool hasPostStartedUp() const;
    virtual bool preShuttingDown() const;
    virtual bool hasPreShutdown() const;
    virtual bool shuttingDown() const;
    virtual bool hasShutdown() const;
    virtual void menuItemGo();
    virtual void updateMenuItems();
    virtual void adjustBrightness();
    virtual void _selectTool();
    virtual void _deselectTool();
    virtual void _reselectTool();
    virtual void _toolMouseUp();
    virtual void _toolMouseDown();
    virtual void _toolMouseDrag();
    virtual void _trackToolCursor();
    virtual void _increaseDiameter();
    virtual void _decreaseDiameter();
    virtual void _editTool();

    static void __run(Callback* cb)
    {
        if (cb)
            cb->execute();
    }

#define NUV_SLOT(get, set) Callback* get;
    NUV_PLUGIN_CALLBACKS(NUV_SLOT)
#undef NUV_SLOT

    // The public Tool of the framework tool selected last; empty after a deselection.
    Tool currentToolHandle;
    // Where the last mouse down was, in artboard coordinates; drags close to it are dropped.
    nuv::plugin::ArtboardPoint mouseDownPoint;

    bool startingUpFlag;
    bool hasStartedUpFlag;
    bool postStartingUpFlag;
    bool hasPostStartedUpFlag;
    bool preShuttingDownFlag;
    bool hasPreShutdownFlag;
    bool shuttingDownFlag;
    bool hasShutdownFlag;
};

}  // namespace core
}  // namespace nuv
