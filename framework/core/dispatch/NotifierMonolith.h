#pragma once
// The one host subscription of a notifier type, fanning each notification out to the public
// notifiers registered for the type.
#include <vector>

#include "framework/core/dispatch/IntDispatcherData.h"

namespace nuv {
namespace plugin {
class Notifier;
}
namespace core {

class NotifyMessage;

class __IntDispatcherData::__NotifierMonolith {
public:
    __NotifierMonolith();
    virtual ~__NotifierMonolith();

    // Runs the callback of every active registered notifier of the type with its own message.
    void executeAll();

    // The notify messages prepared for one notification, one per list index (null where the
    // element is null). Each notification being delivered has its own, innermost last.
    struct __Delivery {
        __NotifierMonolith* monolith;
        std::vector<NotifyMessage*> messages;
    };
    static std::vector<__Delivery*> deliveries;
    static __IntDispatcherData* dispatcher;

    nuv::plugin::Notifier* hostNotifier;
    nuv::utils::Vector<Notifier*>* notifierList;
    // Unregistered while a message was being handled: kept until the outermost message is done.
    bool retired;
};

}  // namespace core
}  // namespace nuv
