#include "framework/core/dispatch/IntDispatcherData.h"

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/NotifierMonolith.h"
#include "framework/core/dispatch/ToolMessage.h"

namespace nuv {
namespace core {

__IntDispatcherData::__IntDispatcherData() : lastMsg(nullptr), lastToolMsg(nullptr) {}

void __IntDispatcherData::__freeRetired()
{
    std::vector<__NotifierMonolith*> monolithsGone;
    monolithsGone.swap(retiredMonoliths);
    for (auto* m : monolithsGone)
        delete m;
    std::vector<nuv::utils::Vector<Notifier*>*> listsGone;
    listsGone.swap(retiredLists);
    for (auto* l : listsGone) {
        for (auto* n : *l)
            delete n;
        delete l;
    }
}

__IntDispatcherData::~__IntDispatcherData()
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    nuv::plugin::Dispatcher* impl = plugin ? plugin->existingDispatcher() : nullptr;
    if (impl) {
        for (auto& e : notifierLists) {
            for (auto* n : *e.second)
                delete n;
            e.second->clear();
            delete e.second;
        }
        notifierLists.clear();
        for (auto& e : monoliths) {
            if (e.second->hostNotifier)
                impl->unregisterNotifierByType(e.second->hostNotifier->type());
            delete e.second;
        }
        monoliths.clear();
        for (auto& e : annotators) {
            impl->unregisterAnnotator(e.first);
            delete e.second;
        }
        annotators.clear();
        for (auto& e : timers) {
            impl->unregisterTimer(e.first);
            delete e.second;
        }
        timers.clear();
    } else {
        // Without an implementation side nothing is registered anywhere; the copies still go.
        for (auto& e : notifierLists) {
            for (auto* n : *e.second)
                delete n;
            delete e.second;
        }
        for (auto& e : monoliths)
            delete e.second;
        for (auto& e : annotators)
            delete e.second;
        for (auto& e : timers)
            delete e.second;
    }
    __freeRetired();
    if (__NotifierMonolith::dispatcher == this)
        __NotifierMonolith::dispatcher = nullptr;
    delete lastToolMsg;
    lastToolMsg = nullptr;
    delete lastMsg;
    lastMsg = nullptr;
}

}  // namespace core
}  // namespace nuv
