#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 840 to 860; exposes nothing beyond its type.
class PluginMessage : public Message {
public:
    PluginMessage(MessageType type, void* record);
    virtual ~PluginMessage();
};

}  // namespace core
}  // namespace nuv
