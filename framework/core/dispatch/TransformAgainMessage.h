#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 800 to 800; exposes nothing beyond its type.
class TransformAgainMessage : public Message {
public:
    TransformAgainMessage(MessageType type, void* record);
    virtual ~TransformAgainMessage();
};

}  // namespace core
}  // namespace nuv
