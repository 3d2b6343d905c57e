#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 870 to 940; exposes nothing beyond its type.
class AdapterMessage : public Message {
public:
    AdapterMessage(MessageType type, void* record);
    virtual ~AdapterMessage();
};

}  // namespace core
}  // namespace nuv
