#pragma once
#include <string>

#include "framework/core/vocabulary/BuiltinMenuGroup.h"

namespace nuv {
namespace core {

// The host's name of a built-in menu group; "" for a value without a row.
std::string __pubMenuGroupToIntMenuGroup(BuiltinMenuGroup group);

// The built-in group of a host group name, matched byte for byte; UnknownMenuGroup for any other.
BuiltinMenuGroup __intMenuGroupToPubMenuGroup(const std::string& name);

}  // namespace core
}  // namespace nuv
