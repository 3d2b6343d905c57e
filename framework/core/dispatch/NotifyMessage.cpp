/*
 * Wraps one host notifier record as the message a single registered notifier receives. The
 * constructor always allocates the private data, but marks it valid only when __accepts takes the
 * type and record for the range 290 to 290. Only the art-symbol-set-changed type gets a
 * Notification, which the private data owns and deletes. Both accessors answer null while the
 * message is not valid.
 */
#include "framework/core/dispatch/NotifyMessage.h"

#include "framework/core/dispatch/ArtSymbolSetChangedNotification.h"
#include "framework/core/dispatch/IntMsgData.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

class __IntNotifyMsgData : public __IntMsgData {
public:
    explicit __IntNotifyMsgData(MessageType t) : __IntMsgData(t), notification(nullptr) {}
    // The Notification belongs to this data and goes with it; null for every type but the
    // art-symbol-set-changed one.
    virtual ~__IntNotifyMsgData() { delete notification; }

    Notifier notifier;
    Notification* notification;
};

NotifyMessage::NotifyMessage(const Notifier& notifier, MessageType type, void* record)
{
    // Stored before the early return, so the destructor has data to delete even when the record is
    // refused.
    auto* r = new __IntNotifyMsgData(type);
    _data = r;
    if (!__accepts(type, record, 290, 290))
        return;
    r->valid = true;
    r->notifier = notifier;
    // Other notifier types keep a null notification, which notification() then returns as is.
    if (notifier.type() == ArtSymbolSetChangedNotifierType)
        r->notification = new ArtSymbolSetChangedNotification(ArtSymbolSetChangedNotifierType,
                                                               static_cast<AINotifierMessage*>(record)->notifyData);
}

NotifyMessage::~NotifyMessage()
{
    delete _data;
    _data = nullptr;
}

Notifier* NotifyMessage::notifier() const
{
    auto* r = static_cast<__IntNotifyMsgData*>(_data);
    return r && r->valid ? &r->notifier : nullptr;
}

Notification* NotifyMessage::notification() const
{
    auto* r = static_cast<__IntNotifyMsgData*>(_data);
    return r && r->valid ? r->notification : nullptr;
}

}  // namespace core
}  // namespace nuv
