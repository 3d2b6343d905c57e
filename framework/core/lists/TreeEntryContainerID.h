#pragma once
// What all handles of one tree entry share: its number, its entry record and the handles of its
// child entries. Included by .cpp files only.
#include <vector>

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/core/foundation/ContainerID.h"

namespace nuv {
namespace core {

class TreeEntry;

class __TreeEntryContainerID : public __ContainerID<__TreeEntryContainerID, nuv::plugin::BaseTreeEntryData> {
public:
    // Takes the record over; no kids.
    explicit __TreeEntryContainerID(nuv::plugin::BaseTreeEntryData* record);
    // The kids' handles go first (a kid held nowhere else goes with them), then the record, whose
    // children are the kids' records and are left to them.
    virtual ~__TreeEntryContainerID();

    // Owned handles, in order.
    std::vector<TreeEntry*>* kids;
};

}  // namespace core
}  // namespace nuv
