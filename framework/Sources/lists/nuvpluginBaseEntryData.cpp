/*
 * Implements the flat entry record. The constructors store the ID, either a text or a picture set,
 * and the enabled state. The copy constructor also copies the HeldRecord base. Each getter returns
 * its field by value. Every call to setEntryID, on any record, bumps one static counter that
 * __idChanges() reports.
 */
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"

namespace nuv {
namespace plugin {

BaseEntryData::BaseEntryData(std::string const& entryID, std::string const& value, bool enabled)
    : __entryID(entryID), __value(value), __enabled(enabled)
{
}

BaseEntryData::BaseEntryData(std::string const& entryID, EntryImageIDs const& imageIDs, bool enabled)
    : __entryID(entryID), __imageIDs(imageIDs), __enabled(enabled)
{
}

BaseEntryData::BaseEntryData(BaseEntryData const& other)
    : HeldRecord(other), __entryID(other.__entryID), __value(other.__value), __imageIDs(other.__imageIDs),
      __enabled(other.__enabled)
{
}

BaseEntryData::~BaseEntryData() {}

std::string BaseEntryData::entryID() const { return __entryID; }

// Shared by all records. It only grows, so two equal readings mean no ID changed in between.
std::size_t BaseEntryData::__idChangeCount = 0;

void BaseEntryData::setEntryID(std::string const& entryID)
{
    // Bumped even when the new ID equals the old one, so an index by ID built before this call
    // counts as stale.
    ++__idChangeCount;
    __entryID = entryID;
}

std::string BaseEntryData::value() const { return __value; }

void BaseEntryData::setValue(std::string const& value) { __value = value; }

EntryImageIDs BaseEntryData::imageIDs() const { return __imageIDs; }

void BaseEntryData::setImageIDs(EntryImageIDs const& imageIDs) { __imageIDs = imageIDs; }

bool BaseEntryData::enabled() const { return __enabled; }

void BaseEntryData::setEnabled(bool enabled) { __enabled = enabled; }

}  // namespace plugin
}  // namespace nuv
