#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 950 to 960; exposes nothing beyond its type.
class PropertiesMessage : public Message {
public:
    PropertiesMessage(MessageType type, void* record);
    virtual ~PropertiesMessage();
};

}  // namespace core
}  // namespace nuv
