#pragma once
// What all handles of one list entry share: its number and its entry record.
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class __ListEntryContainerID : public __ContainerID<__ListEntryContainerID, nuv::plugin::BaseEntryData> {
public:
    // Takes the record over; it is counted from here on, so that rows hold it too.
    explicit __ListEntryContainerID(nuv::plugin::BaseEntryData* record) : __ContainerID(record)
    {
        nuv::plugin::HeldRecord::count(record);
    }
    // Lets go of the record: a row that still holds it keeps it.
    virtual ~__ListEntryContainerID() { nuv::plugin::HeldRecord::letGo(takeImpl()); }
};

}  // namespace core
}  // namespace nuv
