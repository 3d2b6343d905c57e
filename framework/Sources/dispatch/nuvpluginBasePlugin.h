#pragma once
// The implementation plug-in object: the plug-in's identity towards the host, its dispatcher,
// its lifecycle and the framework's own registrations.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/SPAccessSuite.h"
#include "platform/sdk/SPTypes.h"

class NSBundle;

namespace nuv {
namespace plugin {

class Dispatcher;
class BaseTool;

class BasePlugin {
public:
    BasePlugin(SPPluginRef plugin, std::string name);
    virtual ~BasePlugin();

    static BasePlugin* instance();

    virtual SPPluginRef pluginRef() const;
    virtual std::string pluginFilePath() const;
    virtual std::string pluginFileName() const;
    virtual std::string pluginName() const;
    virtual void setPluginName(const std::string& name);
    virtual int32_t options() const;
    virtual int32_t setOptions(int32_t options);
    virtual Dispatcher* dispatcher();
    virtual void* preferences() const;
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
    virtual bool lock();
    virtual bool unlock();
    virtual void menuItemGo();
    virtual void updateMenuItems();
    virtual void addLocalizedStrings();
    virtual void adjustBrightness();
    virtual BaseTool* currentTool() const;
    virtual int32_t undo() const;
    virtual bool resourceData(int type, short id, char*& data, uint32_t& size) const;
    virtual bool resourceData(int type, const std::string& name, char*& data, uint32_t& size) const;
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

    // The bundle at pluginFilePath() (autoreleased), or null when nothing is there.
    NSBundle* platformPlugin() const;
    // One line per suite the host lists: name, API version and internal version, joined by ",".
    // Nothing calls it; the lines are answered for whoever wants to show them.
    std::vector<std::string> __showAvailableSuites() const;

    // The dispatcher when one was made, else null; makes none.
    Dispatcher* existingDispatcher() const { return _dispatcher; }
    void __brightnessChanged();
    // A tool being deleted stops being the current one.
    void __forgetTool(BaseTool* tool);
    void __commonSetCursorLoc();
    // Shows "General error: " followed by the code.
    static void genericError(int code);

    static BasePlugin* _instance;

    // Tool snapping switches, read and written by the public plug-in object.
    bool snapToArt;
    bool snapToArtBounds;
    bool snapToArtboard;
    bool snapToGrids;

private:
    bool __resourceData(int type, short id, const std::string& name, char*& data, uint32_t& size) const;

    void* _preferences;
    SPPluginRef _plugin;
    std::string _name;
    bool _startingUp;
    bool _hasStartedUp;
    bool _postStartingUp;
    bool _hasPostStartedUp;
    bool _preShuttingDown;
    bool _hasPreShutdown;
    bool _shuttingDown;
    bool _hasShutdown;
    Dispatcher* _dispatcher;
    BaseTool* _currentTool;
    int32_t lockCount;
    SPAccessRef accessRef;
    int64_t dragCount;
};

}  // namespace plugin
}  // namespace nuv
