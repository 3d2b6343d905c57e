#pragma once
#include "framework/core/dispatch/NotifierImpl.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

// A notifier's number and its body; notifiers are shared by number, not by a host handle.
class __NotifierContainerID : public __ContainerID<__NotifierContainerID, __NotifierImpl> {
public:
    explicit __NotifierContainerID(__NotifierImpl* body) : __ContainerID(body) {}
    virtual ~__NotifierContainerID() {}
};

}  // namespace core
}  // namespace nuv
