/*
 * Adds to the column entry record one user-data pointer per column, kept in a UserDataSlot.
 * clone() makes a heap copy, owned by the caller, through the copy constructor. The copy
 * constructor copies the base fields and takes the other record's user data through its virtual
 * userData().
 */
#include "framework/Sources/lists/nuvpluginColumnEntryData.h"

namespace nuv {
namespace plugin {

ColumnEntryData::ColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                 std::vector<ColumnImageIDs> const& imageIDs, bool enabled,
                                 std::vector<void*> const& userData)
    : BaseColumnEntryData(entryID, values, imageIDs, enabled), __userData(userData)
{
}

// The pointers themselves are copied, so both records point at the same user data.
ColumnEntryData::ColumnEntryData(ColumnEntryData const& other)
    : BaseColumnEntryData(other), __userData(other.userData())
{
}

ColumnEntryData::~ColumnEntryData() {}

ColumnEntryData* ColumnEntryData::clone() const { return new ColumnEntryData(*this); }

std::vector<void*> const& ColumnEntryData::userData() const { return __userData.get(); }

void ColumnEntryData::setUserData(std::vector<void*> const& userData) { __userData.set(userData); }

}  // namespace plugin
}  // namespace nuv
