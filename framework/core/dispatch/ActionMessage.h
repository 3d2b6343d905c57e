#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 10 to 10; exposes nothing beyond its type.
class ActionMessage : public Message {
public:
    ActionMessage(MessageType type, void* record);
    virtual ~ActionMessage();
};

}  // namespace core
}  // namespace nuv
