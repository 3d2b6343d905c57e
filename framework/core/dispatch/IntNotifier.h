#pragma once
#include "framework/core/dispatch/NotifierContainerID.h"
#include "framework/core/foundation/IntContainerData.h"

namespace nuv {
namespace core {

// The private record of a Notifier: its hold on the shared number and body.
class __IntNotifier : public __IntContainerData<__NotifierContainerID> {
public:
    virtual ~__IntNotifier() {}
};

}  // namespace core
}  // namespace nuv
