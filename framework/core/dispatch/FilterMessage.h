#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 120 to 130; exposes nothing beyond its type.
class FilterMessage : public Message {
public:
    FilterMessage(MessageType type, void* record);
    virtual ~FilterMessage();
};

}  // namespace core
}  // namespace nuv
