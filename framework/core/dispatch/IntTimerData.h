#pragma once
#include "framework/Sources/dispatch/nuvpluginTimer.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// The private record of a Timer: its hold on the implementation shared per host timer.
class __IntTimerData : public __IntSharedData<AITimerHandle, nuv::plugin::Timer> {
public:
    virtual ~__IntTimerData() {}
};

}  // namespace core
}  // namespace nuv
