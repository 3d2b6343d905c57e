#pragma once
#include <string>

#include "framework/core/vocabulary/MessageType.h"

namespace nuv {
namespace core {

// Host (caller, selector) to message type. False, with `type` untouched, for a pair the table
// lacks; matching is exact, byte for byte. Never answers CustomMessageType.
bool __intMessageTypeToPubMessageType(const std::string& caller, const std::string& selector, MessageType& type);

// Message type to the host's (caller, selector). False, with both strings untouched, for a value
// without a row (CustomMessageType and 0 among them).
bool __pubMessageTypeToIntMessageType(MessageType type, std::string& caller, std::string& selector);

}  // namespace core
}  // namespace nuv
