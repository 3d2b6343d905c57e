#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 680 to 790; exposes nothing beyond its type.
class ToolboxMessage : public Message {
public:
    ToolboxMessage(MessageType type, void* record);
    virtual ~ToolboxMessage();
};

}  // namespace core
}  // namespace nuv
