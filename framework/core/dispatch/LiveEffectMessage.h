#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Keeps its type but exposes nothing of the record, and is never marked valid.
class LiveEffectMessage : public Message {
public:
    LiveEffectMessage(MessageType type, void* record);
    virtual ~LiveEffectMessage();
};

}  // namespace core
}  // namespace nuv
