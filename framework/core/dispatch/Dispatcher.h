#pragma once
// The public face of message routing: refuses re-entry of a running message type, wraps each host
// record in a message object, fans notifications out to the registered notifiers and hands every
// message to the implementation dispatcher.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/dispatch/Annotator.h"
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Timer.h"
#include "framework/core/dispatch/ToolMessage.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/vocabulary/MessageType.h"
#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

class __IntDispatcherData;

// The re-entry guard: true while any typed message is handled, and one entry per running typed
// message, outermost first (the notifier type is set for notifications).
extern bool __messageMethodExecing;
extern std::vector<std::pair<MessageType, NotifierType>> __messageMethodTypesExecing;

class Dispatcher {
public:
    enum Result : int32_t {
        MessageHandled = 0,
        MessageNotHandled = 10,
        MessageTypeUnknown = 20,
        MessageReentered = 30,
    };

    Dispatcher();
    ~Dispatcher();

    Message* lastMessage() const;
    // The last tool message, kept until the next one.
    ToolMessage* lastToolMessage() const;

    int32_t message(MessageType type, void* record);
    int32_t message(const std::string& caller, const std::string& selector, void* record);

    bool registerMessageCallback(const std::string& caller, const std::string& selector, const Callback& cb);
    void unregisterMessageCallback(const std::string& caller, const std::string& selector);
    bool registerMessageCallback(MessageType type, const Callback& cb);
    void unregisterMessageCallback(MessageType type);

    void registerNotifier(const Notifier& n);
    bool unregisterNotifier(const Notifier& n);
    std::vector<Notifier*> registeredNotifiersOfType(NotifierType type) const;

    void registerTimer(const Timer& t);
    bool unregisterTimer(const Timer& t);

    void registerAnnotator(const Annotator& a);
    bool unregisterAnnotator(const Annotator& a);

    // Runs a clone of cb once on the main run loop after `delay` seconds.
    void scheduleCallback(const Callback& cb, double delay);

private:
    Dispatcher(Dispatcher const&);
    Dispatcher& operator=(Dispatcher const&);

    __IntDispatcherData* _data;
};

}  // namespace core
}  // namespace nuv
