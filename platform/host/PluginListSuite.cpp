/*
 * Implements the plug-in list and plug-in message calls against the current host. An iterator
 * copies the host's list when it is made and walks it with an index. A live count rises with each
 * iterator made and falls with each one deleted; livePluginIterators reports it. Every call that
 * takes a plug-in checks it against the host's list before reading or messaging it.
 */
#include "platform/host/PluginListSuite.h"

#include <cstring>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

// A walk over a snapshot of the host's list, taken when the iterator was made.
struct SPPluginListIterator {
    std::vector<SPPluginRef> plugins;
    // Index of the next plug-in to hand out.
    size_t next;
};

namespace host {

namespace {

int gLiveIterators = 0;

SPErr newIterator(SPPluginListRef list, SPPluginListIteratorRef* iter)
{
    Host* host = Host::current();
    if (!iter)
        return kSPBadParameterError;
    *iter = nullptr;
    // Only a null list, meaning the host's own, is accepted.
    if (!host || list)
        return kSPBadParameterError;
    *iter = new SPPluginListIterator{host->pluginList(), 0};
    ++gLiveIterators;
    return kNoErr;
}

SPErr nextPlugin(SPPluginListIteratorRef iter, SPPluginRef* plugin)
{
    if (!iter || !plugin)
        return kSPBadParameterError;
    *plugin = iter->next < iter->plugins.size() ? iter->plugins[iter->next++] : nullptr;
    return kNoErr;
}

SPErr deleteIterator(SPPluginListIteratorRef iter)
{
    if (!iter)
        return kSPBadParameterError;
    delete iter;
    --gLiveIterators;
    return kNoErr;
}

SPErr pluginStarted(SPPluginRef plugin, ASInt32* started)
{
    Host* host = Host::current();
    if (!host || !host->isPlugin(plugin) || !started)
        return kSPBadParameterError;
    *started = plugin->started ? 1 : 0;
    return kNoErr;
}

SPErr pluginBroken(SPPluginRef plugin, ASInt32* broken)
{
    Host* host = Host::current();
    if (!host || !host->isPlugin(plugin) || !broken)
        return kSPBadParameterError;
    *broken = plugin->broken ? 1 : 0;
    return kNoErr;
}

SPErr sendMessage(SPPluginRef plugin, const char* caller, const char* selector, void* message, SPErr* result)
{
    Host* host = Host::current();
    if (!host || !host->isPlugin(plugin) || !caller || !selector || !message)
        return kSPBadParameterError;
    // The plug-in's own error goes to *result when a pointer is given. The call itself returns
    // kNoErr whatever the plug-in answers.
    SPErr err = host->sendTo(plugin, caller, selector, static_cast<SPMessageData*>(message));
    if (result)
        *result = err;
    return kNoErr;
}

SPErr setupMessage(SPPluginRef plugin, SPMessageData* data)
{
    Host* host = Host::current();
    if (!host || !host->isPlugin(plugin) || !data)
        return kSPBadParameterError;
    // Marks the data valid, sets self to the plug-in, clears globals and hands over the host's
    // basic suite.
    data->SPCheck = kSPValidSPMessageData;
    data->self = plugin;
    data->globals = nullptr;
    data->basic = host->basicSuite();
    return kNoErr;
}

SPErr emptyMessage(SPPluginRef plugin, SPMessageData* data)
{
    Host* host = Host::current();
    if (!host || !host->isPlugin(plugin) || !data)
        return kSPBadParameterError;
    // Every field is zeroed, the validity check included.
    std::memset(data, 0, sizeof *data);
    return kNoErr;
}

}  // namespace

int livePluginIterators() { return gLiveIterators; }

void installPluginListSuite()
{
    SPPluginsSuite& plugins = suiteTable<SPPluginsSuite>();
    plugins.NewPluginListIterator = newIterator;
    plugins.NextPlugin = nextPlugin;
    plugins.DeletePluginListIterator = deleteIterator;
    plugins.GetPluginStarted = pluginStarted;
    plugins.GetPluginBroken = pluginBroken;

    SPInterfaceSuite& iface = suiteTable<SPInterfaceSuite>();
    iface.SendMessage = sendMessage;
    iface.SetupMessageData = setupMessage;
    iface.EmptyMessageData = emptyMessage;
}

}  // namespace host
