#pragma once
// Keys between the public dispatcher and the implementation dispatcher: the same number for each
// of the 103 keys, 0 for any other value.
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/core/dispatch/Dispatcher.h"

namespace nuv {
namespace core {

nuv::plugin::Dispatcher::VirtualKey __pubVKToIntVK(Dispatcher::VirtualKey key);
Dispatcher::VirtualKey __intVKToPubVK(nuv::plugin::Dispatcher::VirtualKey key);

}  // namespace core
}  // namespace nuv
