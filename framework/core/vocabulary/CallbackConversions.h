#pragma once
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace core {

// A heap clone of a public callback for an implementation object, which owns it from then on.
nuv::utils::Callback* __pubCallbackToIntCallback(const Callback& callback);

}  // namespace core
}  // namespace nuv
