#pragma once
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// Types 500 to 530; exposes nothing beyond its type.
class PreferencesMessage : public Message {
public:
    PreferencesMessage(MessageType type, void* record);
    virtual ~PreferencesMessage();
};

}  // namespace core
}  // namespace nuv
