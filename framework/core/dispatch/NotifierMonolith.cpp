#include "framework/core/dispatch/NotifierMonolith.h"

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
    for (std::size_t i = 0; i < list->size() && !retired; ++i) {
        Notifier* n = list->at(i);
        if (!n || !n->active() || !n->callback())
            continue;
        NotifyMessage* msg = nullptr;
        if (delivery) {
            // Registrations during the delivery shift indices; a message is found by its notifier,
            // and a notifier registered meanwhile has none and waits for the next notification.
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
