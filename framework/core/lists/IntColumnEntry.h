#pragma once
#include "framework/core/foundation/IntContainerData.h"
#include "framework/core/lists/ColumnEntryContainerID.h"

namespace nuv {
namespace core {

// The private record of a column entry handle.
class __IntColumnEntry : public __IntContainerData<__ColumnEntryContainerID> {
public:
    virtual ~__IntColumnEntry() {}
};

}  // namespace core
}  // namespace nuv
