#pragma once
#include "framework/core/foundation/IntContainerData.h"
#include "framework/core/lists/TreeEntryContainerID.h"

namespace nuv {
namespace core {

// The private record of a tree entry handle.
class __IntTreeEntry : public __IntContainerData<__TreeEntryContainerID> {
public:
    virtual ~__IntTreeEntry() {}
};

}  // namespace core
}  // namespace nuv
