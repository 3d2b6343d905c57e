#pragma once
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/Timer.h"

namespace nuv {
namespace core {

// "AI Timer"/"AI Go": holds the timer that fired.
class TimerMessage : public Message {
public:
    TimerMessage(const Timer& timer, MessageType type, void* record);
    virtual ~TimerMessage();

    Timer* timer() const;
};

}  // namespace core
}  // namespace nuv
