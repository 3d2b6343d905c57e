#pragma once
#include "framework/core/foundation/IntContainerData.h"
#include "framework/core/windows/WindowContainerID.h"

namespace nuv {
namespace core {

// The private record of a window handle: its hold on the window's shared container.
class __IntWindowData : public __IntContainerData<__WindowContainerID> {
public:
    virtual ~__IntWindowData() {}
    // Unlike the base, a registered window is not empty before its implementation is set.
    bool isEmpty() const { return holder() == nullptr; }
};

}  // namespace core
}  // namespace nuv
