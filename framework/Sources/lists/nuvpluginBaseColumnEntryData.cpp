/*
 * Holds one column-view entry's ID, its per-column texts and picture sets, and its enabled state,
 * with a getter and a setter for each. An entry is built from texts, from picture sets or from
 * both. A derived class supplies clone, and copying goes through the copy constructor, which also
 * copies the HeldRecord base.
 */
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"

namespace nuv {
namespace plugin {

BaseColumnEntryData::BaseColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                         std::vector<ColumnImageIDs> const& imageIDs, bool enabled)
    : __entryID(entryID), __values(values), __imageIDs(imageIDs), __enabled(enabled)
{
}

// The picture sets start empty.
BaseColumnEntryData::BaseColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                         bool enabled)
    : __entryID(entryID), __values(values), __enabled(enabled)
{
}

// The texts start empty.
BaseColumnEntryData::BaseColumnEntryData(std::string const& entryID, std::vector<ColumnImageIDs> const& imageIDs,
                                         bool enabled)
    : __entryID(entryID), __imageIDs(imageIDs), __enabled(enabled)
{
}

// Copies the HeldRecord base first, then every field.
BaseColumnEntryData::BaseColumnEntryData(BaseColumnEntryData const& other)
    : HeldRecord(other), __entryID(other.__entryID), __values(other.__values), __imageIDs(other.__imageIDs),
      __enabled(other.__enabled)
{
}

BaseColumnEntryData::~BaseColumnEntryData() {}

std::string BaseColumnEntryData::entryID() const { return __entryID; }

void BaseColumnEntryData::setEntryID(std::string const& entryID) { __entryID = entryID; }

// Getters return copies, so changing what they return leaves the entry as it is; a change has to
// go through the matching setter.
std::vector<std::string> BaseColumnEntryData::values() const { return __values; }

void BaseColumnEntryData::setValues(std::vector<std::string> const& values) { __values = values; }

std::vector<ColumnImageIDs> BaseColumnEntryData::imageIDs() const { return __imageIDs; }

void BaseColumnEntryData::setImageIDs(std::vector<ColumnImageIDs> const& imageIDs) { __imageIDs = imageIDs; }

bool BaseColumnEntryData::enabled() const { return __enabled; }

void BaseColumnEntryData::setEnabled(bool enabled) { __enabled = enabled; }

}  // namespace plugin
}  // namespace nuv
