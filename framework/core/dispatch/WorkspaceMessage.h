#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 810 to 830; exposes nothing beyond its type.
class WorkspaceMessage : public Message {
public:
    WorkspaceMessage(MessageType type, void* record);
    virtual ~WorkspaceMessage();
};

}  // namespace core
}  // namespace nuv
