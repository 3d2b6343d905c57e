#pragma once
#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

// Takes the callback over and runs it once, from the main run loop in its default mode, after
// |delay| seconds (0.001 s for a delay within 1e-6 of zero); then deletes it.
void scheduleCallback(nuv::utils::Callback* callback, double delay);

}  // namespace plugin
}  // namespace nuv
