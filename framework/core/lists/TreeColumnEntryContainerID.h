#pragma once
// What all handles of one tree-column entry share: its number, its entry record and the handles
// of its child entries. Included by .cpp files only.
#include <vector>

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class TreeColumnEntry;

class __TreeColumnEntryContainerID
    : public __ContainerID<__TreeColumnEntryContainerID, nuv::plugin::BaseTreeColumnEntryData> {
public:
    // Takes the record over; no kids.
    explicit __TreeColumnEntryContainerID(nuv::plugin::BaseTreeColumnEntryData* record);
    // The kids' handles go first, then the record, whose children are the kids' records.
    virtual ~__TreeColumnEntryContainerID();

    // Owned handles, in order.
    std::vector<TreeColumnEntry*>* kids;
};

}  // namespace core
}  // namespace nuv
