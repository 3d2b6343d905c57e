#pragma once
#include "framework/core/foundation/IntContainerData.h"
#include "framework/core/lists/TreeColumnEntryContainerID.h"

namespace nuv {
namespace core {

// The private record of a tree-column entry handle.
class __IntTreeColumnEntry : public __IntContainerData<__TreeColumnEntryContainerID> {
public:
    virtual ~__IntTreeColumnEntry() {}
};

}  // namespace core
}  // namespace nuv
