#pragma once
#include <string>

#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

// The host notifier name of a type; "" for a type the host has no notifier for (the artboard
// events, custom types, unassigned values).
std::string __pubNotifierTypeToIntNotifierType(NotifierType type);

// The type of a host notifier name, matched byte for byte; UnknownNotifierType for any other name.
NotifierType __intNotifierTypeToPubNotifierType(const std::string& name);

}  // namespace core
}  // namespace nuv
