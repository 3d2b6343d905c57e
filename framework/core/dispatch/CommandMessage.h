#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Keeps its type but exposes nothing of the record, and is never marked valid.
class CommandMessage : public Message {
public:
    CommandMessage(MessageType type, void* record);
    virtual ~CommandMessage();
};

}  // namespace core
}  // namespace nuv
