// The plug-in's only entry point. Kept alone in its file: it is the one place that calls the
// application's hooks, so a program that never calls it needs none.
#include <cstring>
#include <string>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/vocabulary/MessageTypeConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSLog.h"
#include "platform/sdk/AIPluginMessages.h"

namespace {

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

SPErr route(const char* caller, const char* selector, void* message)
{
    using nuv::core::Plugin;
    SPMessageData* record = static_cast<SPMessageData*>(message);
    Plugin* plugin = Plugin::instance();
    if (!plugin) {
        if (!is(caller, kSPInterfaceCaller) || !is(selector, kSPInterfaceStartupSelector))
            return kNoErr;
        SPPluginsSuite* plugins = nuv::plugin::acquireSuite<SPPluginsSuite>();
        const char* name = nullptr;
        SPErr err = plugins && plugins->GetPluginName && record ? plugins->GetPluginName(record->self, &name)
                                                                : kSPSuiteNotFoundError;
        if (err || !name) {
            NSLog("ERROR: Could not acquire plugin name during startup, which is required! Bailing out.");
            return nuvFourCC("SUFE");
        }
        plugin = new Plugin(record->self, name);
        Plugin::__instance = plugin;
        if (!nuv::core::pluginSetup(plugin))
            nuv::plugin::BasePlugin::genericError(nuvFourCC("SUFE"));
    }

    // Before any handler runs: art of a document closed meanwhile ends first. A document about to
    // close is current now: the host tells which objects made from a handle are its, also when
    // the dispatcher refuses the notice (a close inside the handling of another). A document just
    // opened is current too: all its art is new.
    nuv::core::__IntArtBeneath::__documentsGone();
    if (is(caller, kAINotifierCaller) && message) {
        const char* type = static_cast<AINotifierMessage*>(message)->type;
        if (type && is(type, kAIDocumentAboutToCloseNotifier))
            nuv::core::__IntArtBeneath::__placeInCurrentDocument();
        else if (type && is(type, kAIDocumentOpenedNotifier))
            nuv::core::__IntArtBeneath::__documentOpened();
    }
    if (is(caller, kSPAccessCaller))
        return kNoErr;
    if (is(caller, kSPInterfaceCaller)) {
        if (is(selector, kSPInterfaceStartupSelector)) {
            plugin->__startup();
        } else if (is(selector, kSPInterfaceShutdownSelector)) {
            plugin->__shutdown();
            nuv::core::pluginDestroy(plugin);
            delete plugin;
        }
        return kNoErr;
    }
    if (is(caller, kAINotifierCaller) && message) {
        const char* type = static_cast<AINotifierMessage*>(message)->type;
        if (type && is(type, kAIApplicationStartedNotifier)) {
            plugin->__postStartup();
            return kNoErr;
        }
        if (type && is(type, kAIApplicationShutdownNotifier)) {
            plugin->__preShutdown();
            return kNoErr;
        }
    }
    nuv::core::Dispatcher* dispatcher = plugin->dispatcher();
    if (!dispatcher)
        return kNoErr;
    nuv::core::MessageType type = (nuv::core::MessageType)0;
    if (nuv::core::__intMessageTypeToPubMessageType(caller, selector, type) && type != nuv::core::CustomMessageType)
        dispatcher->message(type, message);
    else
        dispatcher->message(caller, selector, message);
    return kNoErr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) SPErr PluginMain(const char* caller, const char* selector,
                                                                   void* message)
{
    if (!caller || !selector)
        return kNoErr;
    if (message)
        sSPBasic = static_cast<SPMessageData*>(message)->basic;
    try {
        return route(caller, selector, message);
    } catch (...) {
        return kNoErr;
    }
}
