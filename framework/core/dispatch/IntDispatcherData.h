#pragma once
#include <string>
#include <vector>

#include "framework/core/dispatch/Annotator.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Timer.h"
#include "framework/core/vocabulary/NotifierType.h"
#include "framework/utils/Map.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace core {

class Message;
class ToolMessage;

// The public dispatcher's registries and its current message.
class __IntDispatcherData {
public:
    class __NotifierMonolith;

    __IntDispatcherData();
    virtual ~__IntDispatcherData();

    // Frees what was unregistered during a delivery; only once no message is being handled.
    void __freeRetired();

    nuv::utils::Map<NotifierType, nuv::utils::Vector<Notifier*>*> notifierLists;
    nuv::utils::Map<NotifierType, __NotifierMonolith*> monoliths;
    nuv::utils::Map<std::string, Annotator*> annotators;
    nuv::utils::Map<std::string, Timer*> timers;
    Message* lastMsg;
    ToolMessage* lastToolMsg;
    std::vector<__NotifierMonolith*> retiredMonoliths;
    std::vector<nuv::utils::Vector<Notifier*>*> retiredLists;
};

}  // namespace core
}  // namespace nuv
