/*
 * Implements the tree-column entry record, which keeps one untyped user data pointer per column in
 * a counting slot beside the values, images and flags held by the base record. Copies, replacement
 * and destruction go through that slot, so every record naming the same data counts among its
 * holders.
 */
#include "framework/Sources/lists/nuvpluginTreeColumnEntryData.h"

namespace nuv {
namespace plugin {

TreeColumnEntryData::TreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                         std::vector<HierColumnImageIDs> const& imageIDs, bool enabled,
                                         bool expanded, std::vector<void*> const& userData)
    : BaseTreeColumnEntryData(entryID, values, imageIDs, enabled, expanded), __userData(userData)
{
}

// The copy reads the other record's pointers through userData() into a slot of its own, which
// counts in again as one more record naming them, so freeing either record leaves the data counted
// for the other.
TreeColumnEntryData::TreeColumnEntryData(TreeColumnEntryData const& other)
    : BaseTreeColumnEntryData(other), __userData(other.userData())
{
}

TreeColumnEntryData::~TreeColumnEntryData() {}

TreeColumnEntryData* TreeColumnEntryData::clone() const { return new TreeColumnEntryData(*this); }

std::vector<void*> const& TreeColumnEntryData::userData() const { return __userData.get(); }

// Replacing user data goes through the slot, which counts the new pointers in before it lets the
// old ones go, so passing the same vector again never drops a count to zero on the way.
void TreeColumnEntryData::setUserData(std::vector<void*> const& userData) { __userData.set(userData); }

}  // namespace plugin
}  // namespace nuv
