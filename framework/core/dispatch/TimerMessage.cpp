/*
 * Builds the message for a fired timer. The timer is copied into the message data only when
 * __accepts takes the type and record, and timer() returns null for any message that was not
 * accepted.
 */
#include "framework/core/dispatch/TimerMessage.h"

#include "framework/core/dispatch/IntMsgData.h"

namespace nuv {
namespace core {

class __IntTimerMsgData : public __IntMsgData {
public:
    explicit __IntTimerMsgData(MessageType t) : __IntMsgData(t) {}
    virtual ~__IntTimerMsgData() {}

    Timer timer;
};

TimerMessage::TimerMessage(const Timer& timer, MessageType type, void* record)
{
    auto* r = new __IntTimerMsgData(type);
    _data = r;
    if (!__accepts(type, record, 540, 540))
        return;
    r->valid = true;
    r->timer = timer;
}

TimerMessage::~TimerMessage()
{
    delete _data;
    _data = nullptr;
}

Timer* TimerMessage::timer() const
{
    auto* r = static_cast<__IntTimerMsgData*>(_data);
    return r && r->valid ? &r->timer : nullptr;
}

}  // namespace core
}  // namespace nuv
