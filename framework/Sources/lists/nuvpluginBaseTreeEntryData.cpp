/*
 * Implements the single-text tree record: ID, value, a hierarchical picture set, and the enabled
 * and expanded flags. Each constructor starts with no children and a null __parent; tree builders
 * link records directly through those public fields. A record owns its subtree, which its
 * destructor deletes through deleteSubtrees. Getters return copies, and setters overwrite the
 * field.
 */
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"

#include <vector>

#include "framework/Sources/lists/nuvpluginDeleteSubtrees.h"

namespace nuv {
namespace plugin {

BaseTreeEntryData::BaseTreeEntryData(std::string const& entryID, std::string const& value, bool enabled,
                                     bool expanded)
    : __entryID(entryID), __value(value), __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeEntryData::BaseTreeEntryData(std::string const& entryID, HierarchicalImageIDs const& imageIDs,
                                     bool enabled, bool expanded)
    : __entryID(entryID), __imageIDs(imageIDs), __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

// The copy gets no children and a null parent, so the subtree is not shared. Deleting the copy
// leaves the original's children alone.
BaseTreeEntryData::BaseTreeEntryData(BaseTreeEntryData const& other)
    : HeldRecord(other), children(), __entryID(other.__entryID), __value(other.__value), __imageIDs(other.__imageIDs),
      __enabled(other.__enabled), __expanded(other.__expanded), __parent(nullptr)
{
}

BaseTreeEntryData::~BaseTreeEntryData()
{
    __parent = nullptr;
    // Deletes every descendant recursively. A record reachable from two children lists would be
    // freed twice.
    deleteSubtrees<BaseTreeEntryData>(children);
}

BaseTreeEntryData* BaseTreeEntryData::parent() const { return __parent; }

std::string BaseTreeEntryData::entryID() const { return __entryID; }

void BaseTreeEntryData::setEntryID(std::string const& entryID) { __entryID = entryID; }

std::string BaseTreeEntryData::value() const { return __value; }

void BaseTreeEntryData::setValue(std::string const& value) { __value = value; }

HierarchicalImageIDs BaseTreeEntryData::imageIDs() const { return __imageIDs; }

void BaseTreeEntryData::setImageIDs(HierarchicalImageIDs const& imageIDs) { __imageIDs = imageIDs; }

bool BaseTreeEntryData::enabled() const { return __enabled; }

void BaseTreeEntryData::setEnabled(bool enabled) { __enabled = enabled; }

bool BaseTreeEntryData::expanded() const { return __expanded; }

void BaseTreeEntryData::setExpanded(bool expanded) { __expanded = expanded; }

}  // namespace plugin
}  // namespace nuv
