#include "framework/core/dispatch/NotifierMonolith.h"

#include <algorithm>
#include <memory>

#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/core/dispatch/NotifyMessage.h"

namespace nuv {
namespace core {

std::vector<__IntDispatcherData::__NotifierMonolith::__Delivery*> __IntDispatcherData::__NotifierMonolith::deliveries;
__IntDispatcherData* __IntDispatcherData::__NotifierMonolith::dispatcher = nullptr;

__IntDispatcherData::__NotifierMonolith::__NotifierMonolith()
    : hostNotifier(nullptr), notifierList(nullptr), retired(false)
{
}

__IntDispatcherData::__NotifierMonolith::~__NotifierMonolith()
{
    delete hostNotifier;
    hostNotifier = nullptr;
    notifierList = nullptr;
}

namespace {

// Puts the dispatcher's current message back however the callback ends.
struct RestoreLastMessage {
    __IntDispatcherData* data;
    Message* saved;
    ~RestoreLastMessage() { data->lastMsg = saved; }
};

}  // namespace

void __IntDispatcherData::__NotifierMonolith::executeAll()
{
    __IntDispatcherData* data = dispatcher;
    nuv::utils::Vector<Notifier*>* list = notifierList;
    if (!data || !list)
        return;
    __Delivery* delivery = deliveries.empty() ? nullptr : deliveries.back();
    if (delivery && delivery->monolith != this)
        delivery = nullptr;
    // Those registered when the delivery begins, each while it is still registered when its turn
    // comes: handlers may register and unregister notifiers on the way.
    std::vector<Notifier*> turns(list->begin(), list->end());
    for (std::size_t i = 0; i < turns.size() && !retired; ++i) {
        Notifier* n = turns[i];
        if (!n || std::find(list->begin(), list->end(), n) == list->end())
            continue;
        if (!n->active() || !n->callback())
            continue;
        NotifyMessage* msg = nullptr;
        if (delivery) {
            // A message is found by its notifier; one registered meanwhile has none.
            auto& prepared = delivery->messages;
            if (i < prepared.size() && prepared[i] && *prepared[i]->notifier() == *n)
                msg = prepared[i];
            for (std::size_t j = 0; !msg && j < prepared.size(); ++j)
                if (prepared[j] && *prepared[j]->notifier() == *n)
                    msg = prepared[j];
            if (!msg)
                continue;
        }
        RestoreLastMessage restore{data, data->lastMsg};
        data->lastMsg = msg;
        // A clone runs: the callback may unregister or drop the notifier that holds it.
        std::unique_ptr<Callback> running(n->callback()->clone());
        running->execute();
    }
}

}  // namespace core
}  // namespace nuv
