#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 140 to 160; exposes nothing beyond its type.
class LayerListMessage : public Message {
public:
    LayerListMessage(MessageType type, void* record);
    virtual ~LayerListMessage();
};

}  // namespace core
}  // namespace nuv
