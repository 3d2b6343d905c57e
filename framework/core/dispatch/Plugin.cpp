/*
 * Implements the public Plugin over __IntPluginData, whose impl is the host-facing plug-in object.
 * Nearly every accessor checks impl first and falls back to null, false, empty or NoOptions, so an
 * object built without a plug-in ref stays inert. Each lifecycle step raises its in-progress flag,
 * runs the host-side step and the application's callback, then swaps that flag for its done flag.
 * The public option and undo values are translated to and from the host's numbers here.
 */
#include "framework/core/dispatch/Plugin.h"

#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"
#include "framework/core/dispatch/IntPluginData.h"
#include "framework/core/dispatch/MenuGroup.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

Plugin* Plugin::__instance = nullptr;
_t_AIPluginGroupOpaque* __pluginGroup = nullptr;

Plugin::Options operator|(Plugin::Options a, Plugin::Options b) { return (Plugin::Options)((int32_t)a | (int32_t)b); }

Plugin::Options& operator|=(Plugin::Options& a, Plugin::Options b)
{
    a = a | b;
    return a;
}

// A null ref leaves impl and dispatcher null, which is what makes every guarded method below fall
// back to its default.
Plugin::Plugin(const void* spPluginRef, const std::string& name) : _data(new __IntPluginData)
{
    if (!spPluginRef)
        return;
    _data->impl = new __IntPluginSubclass(static_cast<SPPluginRef>(const_cast<void*>(spPluginRef)), name);
    // The base plug-in's static instance points at the same implementation, so code that reaches
    // it that way shares this object.
    nuv::plugin::BasePlugin::_instance = _data->impl;
    _data->dispatcher = new Dispatcher;
}

Plugin::~Plugin()
{
    delete _data;
    // Another Plugin may already be the registered instance; only clear the pointer when it is
    // this one.
    if (__instance == this)
        __instance = nullptr;
}

Plugin* Plugin::instance() { return __instance; }

const void* Plugin::spPluginRef() const { return _data->impl ? _data->impl->pluginRef() : nullptr; }
std::string Plugin::filePath() const { return _data->impl ? _data->impl->pluginFilePath() : std::string(); }
std::string Plugin::fileName() const { return _data->impl ? _data->impl->pluginFileName() : std::string(); }
std::string Plugin::name() const { return _data->impl ? _data->impl->pluginName() : std::string(); }

void Plugin::setName(const std::string& name)
{
    if (_data->impl)
        _data->impl->setPluginName(name);
}

Plugin::Options Plugin::options() const
{
    if (!_data->impl)
        return NoOptions;
    // Host bit 2 becomes AutoSelectsResultsOption (1) and host bit 4 RetainsPartialPathOption (2);
    // host 6 gives 3, and other host bits are dropped.
    int32_t host = _data->impl->options();
    int32_t out = 0;
    if (host & 2)
        out |= AutoSelectsResultsOption;
    if (host & 4)
        out |= RetainsPartialPathOption;
    return (Options)out;
}

void Plugin::setOptions(Options options)
{
    if (!_data->impl)
        return;
    // The reverse mapping: public 3 becomes host 6, public 2 becomes host 4.
    int32_t host = 0;
    if (options & AutoSelectsResultsOption)
        host |= 2;
    if (options & RetainsPartialPathOption)
        host |= 4;
    _data->impl->setOptions(host);
}

Dispatcher* Plugin::dispatcher() const { return _data->dispatcher; }

Tool* Plugin::currentTool() const { return _data->impl ? &_data->impl->currentToolHandle : nullptr; }

void Plugin::undo() const
{
    if (_data->impl)
        _data->impl->undo();
}

bool Plugin::setUndoKind(UndoContext kind)
{
    // Standard 10 maps to 0, Silent 20 to 1, Append 30 to 2; any other value gives -1 and the call
    // returns false without reaching the suite.
    int32_t host = kind == StandardUndoContext ? 0 : kind == SilentUndoContext ? 1 : kind == AppendUndoContext ? 2 : -1;
    AIUndoSuite* suite = __nuvplugin_sAIUndo;
    if (!_data->impl || host < 0 || !suite || !suite->SetUndoKind)
        return false;
    return suite->SetUndoKind(host) == kNoErr;
}

namespace {
// On success copies size bytes into data and frees the buffer with delete[], so the
// implementation's buffer must come from new[]; on failure data is left untouched.
bool fill(bool ok, char* buffer, uint32_t size, std::vector<unsigned char>& data)
{
    if (!ok)
        return false;
    data.assign(buffer, buffer + size);
    delete[] buffer;
    return true;
}
}  // namespace

bool Plugin::resourceData(int type, short id, std::vector<unsigned char>& data) const
{
    char* buffer = nullptr;
    uint32_t size = 0;
    // Without impl the call is skipped by short-circuit, leaving ok false and buffer null.
    bool ok = _data->impl && _data->impl->resourceData(type, id, buffer, size);
    return fill(ok, buffer, size, data);
}

bool Plugin::resourceData(int type, const std::string& name, std::vector<unsigned char>& data) const
{
    char* buffer = nullptr;
    uint32_t size = 0;
    bool ok = _data->impl && _data->impl->resourceData(type, name, buffer, size);
    return fill(ok, buffer, size, data);
}

// Each expansion gives a getter that reads false without impl and a setter that ignores the value
// without impl.
#define NUV_SNAP(get, set, field)                  \
    bool Plugin::get() const { return _data->impl && _data->impl->field; } \
    void Plugin::set(bool snap)                    \
    {                                              \
        if (_data->impl)                           \
            _data->impl->field = snap;             \
    }
NUV_SNAP(toolsSnapToArt, setToolsSnapToArt, snapToArt)
NUV_SNAP(toolsSnapToArtBounds, setToolsSnapToArtBounds, snapToArtBounds)
NUV_SNAP(toolsSnapToArtboard, setToolsSnapToArtboard, snapToArtboard)
NUV_SNAP(toolsSnapToGrids, setToolsSnapToGrids, snapToGrids)
#undef NUV_SNAP

#define NUV_STATE(q) \
    bool Plugin::q() const { return _data->impl && _data->impl->q(); }
NUV_STATE(startingUp)
NUV_STATE(hasStartedUp)
NUV_STATE(postStartingUp)
NUV_STATE(hasPostStartedUp)
NUV_STATE(preShuttingDown)
NUV_STATE(hasPreShutdown)
NUV_STATE(shuttingDown)
NUV_STATE(hasShutdown)
#undef NUV_STATE

#define NUV_SLOT(get, set)                                                 \
    Callback* Plugin::get() const { return _data->impl ? _data->impl->get : nullptr; } \
    void Plugin::set(const Callback& callback)                             \
    {                                                                      \
        if (!_data->impl)                                                  \
            return;                                                        \
        delete _data->impl->get;                                           \
        _data->impl->get = callback.clone();                               \
    }
NUV_PLUGIN_CALLBACKS(NUV_SLOT)
#undef NUV_SLOT

ModalDialog* Plugin::aboutBox() const { return _data->impl ? _data->aboutBox : nullptr; }

// Keeps its own copy, deleting any earlier one; does nothing without impl.
void Plugin::setAboutBox(const ModalDialog& dialog)
{
    if (!_data->impl)
        return;
    delete _data->aboutBox;
    _data->aboutBox = new ModalDialog(dialog);
}

ModalDialog* Plugin::prefsDialog() const { return _data->impl ? _data->prefsDialog : nullptr; }

void Plugin::setPrefsDialog(const ModalDialog& dialog)
{
    if (!_data->impl)
        return;
    delete _data->prefsDialog;
    _data->prefsDialog = new ModalDialog(dialog);
}

NSBundle* Plugin::platformPlugin() const { return _data->impl ? _data->impl->platformPlugin() : nullptr; }

MenuItem* Plugin::aboutMenuItem() const { return _data->aboutItem; }

// Unlike the dialog setters this does not check impl; the previous copy is deleted and replaced.
void Plugin::setAboutMenuItem(const MenuItem& item)
{
    delete _data->aboutItem;
    _data->aboutItem = new MenuItem(item);
}

MenuItem* Plugin::prefsMenuItem() const { return _data->prefsItem; }

void Plugin::setPrefsMenuItem(const MenuItem& item)
{
    delete _data->prefsItem;
    _data->prefsItem = new MenuItem(item);
}

int32_t Plugin::__startup()
{
    __IntPluginSubclass* impl = _data->impl;
    if (!impl)
        return 0;
    // startingUp() reads true for the whole step, including while the application's start-up
    // callback runs.
    impl->startingUpFlag = true;
    int32_t result = impl->startup();
    // The group is registered after the implementation's start-up, under the plug-in name plus "
    // Custom Art"; its handle lands in __pluginGroup.
    AIPluginGroupSuite* groups = nuv::plugin::acquireSuite<AIPluginGroupSuite>();
    if (groups && groups->AddAIPluginGroup) {
        std::string groupName = name() + " Custom Art";
        // Copied into a vector to get a writable, nul-terminated char buffer that lives until the
        // call returns.
        std::vector<char> buffer(groupName.begin(), groupName.end());
        buffer.push_back('\0');
        AIAddPluginGroupData data = {1, 0, buffer.data()};
        groups->AddAIPluginGroup(impl->pluginRef(), buffer.data(), &data, 0x1000, &__pluginGroup);
    }
    // The application's callback runs last, after the host-side start-up and the group
    // registration.
    __IntPluginSubclass::__run(impl->startupCallback);
    impl->startingUpFlag = false;
    impl->hasStartedUpFlag = true;
    // Results 1000 to 1009 are spread by ten: 1003 becomes 1000 + 10 * 3 = 1030; anything else,
    // including errors, answers 0.
    return result >= 1000 && result <= 1009 ? 1000 + 10 * (result - 1000) : 0;
}

int32_t Plugin::__postStartup()
{
    __IntPluginSubclass* impl = _data->impl;
    if (!impl)
        return 0;
    impl->postStartingUpFlag = true;
    impl->postStartup();
    __IntPluginSubclass::__run(impl->postStartupCallback);
    impl->postStartingUpFlag = false;
    impl->hasPostStartedUpFlag = true;
    return 0;
}

int32_t Plugin::__preShutdown()
{
    __IntPluginSubclass* impl = _data->impl;
    if (!impl)
        return 0;
    impl->preShuttingDownFlag = true;
    // The application's callback runs before its dialogs are destroyed and before the
    // implementation's own pre-shutdown.
    __IntPluginSubclass::__run(impl->preShutdownCallback);
    if (_data->aboutBox)
        _data->aboutBox->destroy();
    if (_data->prefsDialog)
        _data->prefsDialog->destroy();
    impl->preShutdown();
    impl->preShuttingDownFlag = false;
    impl->hasPreShutdownFlag = true;
    return 0;
}

int32_t Plugin::__shutdown()
{
    __IntPluginSubclass* impl = _data->impl;
    if (!impl)
        return 0;
    impl->shuttingDownFlag = true;
    // No request's thread or callback outlives the plug-in: the host may unload it once this answers.
    nuv::plugin::__InternetRequestImpl::__shutdownRequests();
    __IntPluginSubclass::__run(impl->shutdownCallback);
    if (_data->aboutItem)
        _data->aboutItem->destroy();
    if (_data->prefsItem)
        _data->prefsItem->destroy();
    // Items and groups the application kept past its shut-down leave the host's menus too.
    __destroyAllMenuItems();
    __destroyAllMenuGroups();
    // Deleted after the menus are gone and before the implementation shuts down; dispatcher()
    // answers null from here on.
    delete _data->dispatcher;
    _data->dispatcher = nullptr;
    int32_t result = impl->shutdown();
    impl->shuttingDownFlag = false;
    impl->hasShutdownFlag = true;
    // Only 4000 is passed back to the host; every other result becomes 0.
    return result == 4000 ? 4000 : 0;
}

}  // namespace core
}  // namespace nuv
