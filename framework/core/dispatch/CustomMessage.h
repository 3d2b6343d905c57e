#pragma once
#include <string>

#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// A message whose (caller, selector) lies outside the message table; carries the two strings.
class CustomMessage : public Message {
public:
    CustomMessage(const std::string& caller, const std::string& selector, MessageType type, void* data);
    virtual ~CustomMessage();

    std::string caller() const;
    std::string selector() const;
    void* data() const;
};

}  // namespace core
}  // namespace nuv
