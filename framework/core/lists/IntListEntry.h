#pragma once
#include "framework/core/foundation/IntContainerData.h"
#include "framework/core/lists/ListEntryContainerID.h"

namespace nuv {
namespace core {

// The private record of a list entry handle.
class __IntListEntry : public __IntContainerData<__ListEntryContainerID> {
public:
    virtual ~__IntListEntry() {}
};

}  // namespace core
}  // namespace nuv
