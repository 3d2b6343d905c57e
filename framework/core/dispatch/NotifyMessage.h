#pragma once
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/Notification.h"
#include "framework/core/dispatch/Notifier.h"

namespace nuv {
namespace core {

// One notification as one registered notifier receives it.
class NotifyMessage : public Message {
public:
    NotifyMessage(const Notifier& notifier, MessageType type, void* record);
    virtual ~NotifyMessage();

    Notifier* notifier() const;
    // The notification's own data for the types that carry some; null otherwise.
    Notification* notification() const;
};

}  // namespace core
}  // namespace nuv
