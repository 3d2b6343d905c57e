#pragma once
// What all handles of one column entry share: its number and its entry record.
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class __ColumnEntryContainerID
    : public __ContainerID<__ColumnEntryContainerID, nuv::plugin::BaseColumnEntryData> {
public:
    // Takes the record over; it is counted from here on, so that rows hold it too.
    explicit __ColumnEntryContainerID(nuv::plugin::BaseColumnEntryData* record) : __ContainerID(record)
    {
        nuv::plugin::HeldRecord::count(record);
    }
    // Lets go of the record: a row that still holds it keeps it.
    virtual ~__ColumnEntryContainerID() { nuv::plugin::HeldRecord::letGo(takeImpl()); }
};

}  // namespace core
}  // namespace nuv
