#pragma once
// What all handles of one column entry share: its number and its entry record.
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class __ColumnEntryContainerID
    : public __ContainerID<__ColumnEntryContainerID, nuv::plugin::BaseColumnEntryData> {
public:
    // Takes the record over.
    explicit __ColumnEntryContainerID(nuv::plugin::BaseColumnEntryData* record) : __ContainerID(record) {}
    virtual ~__ColumnEntryContainerID() {}
};

}  // namespace core
}  // namespace nuv
