#pragma once
#include "framework/core/controls/TabOrderContainerID.h"
#include "framework/core/foundation/IntContainerData.h"

namespace nuv {
namespace core {

// The private record of a tab order handle.
class __IntTabOrderData : public __IntContainerData<__TabOrderContainerID> {
public:
    virtual ~__IntTabOrderData() {}
};

}  // namespace core
}  // namespace nuv
