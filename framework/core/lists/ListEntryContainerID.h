#pragma once
// What all handles of one list entry share: its number and its entry record.
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class __ListEntryContainerID : public __ContainerID<__ListEntryContainerID, nuv::plugin::BaseEntryData> {
public:
    // Takes the record over.
    explicit __ListEntryContainerID(nuv::plugin::BaseEntryData* record) : __ContainerID(record) {}
    virtual ~__ListEntryContainerID() {}
};

}  // namespace core
}  // namespace nuv
