#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 40 to 70; exposes nothing beyond its type.
class ClipboardMessage : public Message {
public:
    ClipboardMessage(MessageType type, void* record);
    virtual ~ClipboardMessage();
};

}  // namespace core
}  // namespace nuv
