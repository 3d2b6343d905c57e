#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 300 to 380; exposes nothing beyond its type.
class ObjectSetMessage : public Message {
public:
    ObjectSetMessage(MessageType type, void* record);
    virtual ~ObjectSetMessage();
};

}  // namespace core
}  // namespace nuv
