#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"

#include <vector>

namespace nuv {
namespace plugin {

BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                                 std::vector<HierColumnImageIDs> const& imageIDs, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __values(values), __imageIDs(imageIDs), __enabled(enabled), __expanded(expanded),
      __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                                                 bool enabled, bool expanded)
    : __entryID(entryID), __values(values), __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string const& entryID,
                                                 std::vector<HierColumnImageIDs> const& imageIDs, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __imageIDs(imageIDs), __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(BaseTreeColumnEntryData const& other)
    : children(), __entryID(other.__entryID), __values(other.__values), __imageIDs(other.__imageIDs),
      __enabled(other.__enabled), __expanded(other.__expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::~BaseTreeColumnEntryData()
{
    __values.clear();
    __imageIDs.clear();
    __parent = nullptr;
    // The records below go in a loop, each emptied first: a chain may run deeper than the stack.
    if (children.size() == 0)
        return;
    std::vector<BaseTreeColumnEntryData*> doomed(children.begin(), children.end());
    children.clear();
    while (!doomed.empty()) {
        BaseTreeColumnEntryData* r = doomed.back();
        doomed.pop_back();
        if (!r)
            continue;
        doomed.insert(doomed.end(), r->children.begin(), r->children.end());
        r->children.clear();
        delete r;
    }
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
