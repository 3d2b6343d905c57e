/*
 * Implements the tree record with columns. It holds one text vector and one picture-set vector,
 * which need not be the same length, plus the enabled and expanded flags. The two shorter
 * constructors leave the vector they do not take empty. Every constructor starts with __parent
 * null and no children; tree builders link records by writing children and __parent directly. The
 * destructor frees the whole subtree below a record through deleteSubtrees.
 */
#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"

#include <vector>

#include "framework/Sources/lists/nuvpluginDeleteSubtrees.h"

namespace nuv {
namespace plugin {

BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                                 std::vector<HierColumnImageIDs> const& imageIDs, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __values(values), __imageIDs(imageIDs), __enabled(enabled), __expanded(expanded),
      __parent(nullptr)
{
}

// __imageIDs starts empty, so a column without a picture set has no entry in that vector.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                                 bool enabled, bool expanded)
    : __entryID(entryID), __values(values), __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

// __values starts empty; a caller that reads column texts must expect a shorter vector than the
// column count.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string const& entryID,
                                                 std::vector<HierColumnImageIDs> const& imageIDs, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __imageIDs(imageIDs), __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

// children is empty and __parent null on purpose, so the copy is a detached single node. Deleting
// it therefore never frees the original's subtree.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(BaseTreeColumnEntryData const& other)
    : HeldRecord(other), children(), __entryID(other.__entryID), __values(other.__values), __imageIDs(other.__imageIDs),
      __enabled(other.__enabled), __expanded(other.__expanded), __parent(nullptr)
{
}

// Clearing the vectors and __parent comes before deleting the children; it does not affect the
// children.
BaseTreeColumnEntryData::~BaseTreeColumnEntryData()
{
    __values.clear();
    __imageIDs.clear();
    __parent = nullptr;
    // The children are owned, so deleting this record deletes its descendants recursively. A
    // record must not sit in two children lists, or it would be deleted twice.
    deleteSubtrees<BaseTreeColumnEntryData>(children);
}

BaseTreeColumnEntryData* BaseTreeColumnEntryData::parent() const { return __parent; }

std::string BaseTreeColumnEntryData::entryID() const { return __entryID; }

void BaseTreeColumnEntryData::setEntryID(std::string const& entryID) { __entryID = entryID; }

std::vector<std::string> BaseTreeColumnEntryData::values() const { return __values; }

void BaseTreeColumnEntryData::setValues(std::vector<std::string> const& values) { __values = values; }

std::vector<HierColumnImageIDs> BaseTreeColumnEntryData::imageIDs() const { return __imageIDs; }

void BaseTreeColumnEntryData::setImageIDs(std::vector<HierColumnImageIDs> const& imageIDs) { __imageIDs = imageIDs; }

bool BaseTreeColumnEntryData::enabled() const { return __enabled; }

void BaseTreeColumnEntryData::setEnabled(bool enabled) { __enabled = enabled; }

bool BaseTreeColumnEntryData::expanded() const { return __expanded; }

void BaseTreeColumnEntryData::setExpanded(bool expanded) { __expanded = expanded; }

}  // namespace plugin
}  // namespace nuv
