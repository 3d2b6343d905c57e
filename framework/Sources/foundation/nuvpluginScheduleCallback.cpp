#include "framework/Sources/foundation/nuvpluginScheduleCallback.h"

#include <cmath>

#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

void scheduleCallback(nuv::utils::Callback* callback, double delay)
{
    if (!callback)
        return;
    double seconds = nuv::utils::equalWithinTol(delay, 0, 1e-6) ? 0.001 : std::fabs(delay);
    x3b1d7e42CocoaCallback* target = alloc<x3b1d7e42CocoaCallback>()->initWithCallback(callback);
    if (!target) {
        delete callback;
        return;
    }
    // The run loop holds the target until its one call; releasing it then deletes the callback.
    // Released here rather than autoreleased, so that no pool need be in place.
    target->performSelector_withObject_afterDelay(SEL("execute:"), target, seconds);
    target->release();
}

}  // namespace plugin
}  // namespace nuv
