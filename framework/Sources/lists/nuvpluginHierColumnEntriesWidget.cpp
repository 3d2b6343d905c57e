/*
 * Keeps a tree control's columns and top-level records. Each column name is either given (the
 * control then has a header) or blank, one per column. Selection requests are checked against the
 * tree with treepaths, by index path or by ID path, and stored as an index path. _setEntries sets
 * each record's parent by walking the tree. Replacing the list first copies the new records, then
 * lets go of the old top-level records when asked to.
 */
#include "framework/Sources/lists/nuvpluginHierColumnEntriesWidget.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginTreePaths.h"

namespace nuv {
namespace plugin {

namespace {

// The key treepaths compares along an ID path.
std::string idOf(BaseTreeColumnEntryData* r) { return r->entryID(); }

}  // namespace

HierColumnEntriesWidget::HierColumnEntriesWidget(Rect const& frame, NameList const& columnNames)
    : Widget(UnknownType, frame, ""), __hasHeader(true)
{
    __constructCommon();
    for (std::string const& name : columnNames)
        __columnNames->push_back(name);
}

// No header: each of the columnCount columns gets an empty name.
HierColumnEntriesWidget::HierColumnEntriesWidget(Rect const& frame, uint16_t columnCount)
    : Widget(UnknownType, frame, ""), __hasHeader(false)
{
    __constructCommon();
    for (uint16_t i = 0; i < columnCount; ++i)
        __columnNames->push_back("");
}

HierColumnEntriesWidget::~HierColumnEntriesWidget() { __destructCommon(); }

void HierColumnEntriesWidget::__constructCommon()
{
    __currentIndexPath = new std::vector<int>;
    __currentIDPath = new std::vector<std::string>;
    __columnNames = new NameList;
    __entries = new EntryList;
}

void HierColumnEntriesWidget::__destructCommon()
{
    delete __columnNames;
    __columnNames = nullptr;
    // Only the top-level records are let go here, each slot nulled first.
    if (__entries && __cleanupHierColumnEntriesWidgetEntries) {
        for (size_t i = 0; i < __entries->size(); ++i) {
            BaseTreeColumnEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    delete __entries;
    __entries = nullptr;
    delete __currentIndexPath;
    __currentIndexPath = nullptr;
    delete __currentIDPath;
    __currentIDPath = nullptr;
}

void HierColumnEntriesWidget::update() const { const_cast<HierColumnEntriesWidget*>(this)->_setEntries(); }

// With this default, currentIDPath answers empty.
std::vector<int> HierColumnEntriesWidget::currentIndexPath() const { return {}; }

bool HierColumnEntriesWidget::__verifyIndexPath(std::vector<int> const& path) const
{
    return treepaths::recordAt(*__entries, path) != nullptr;
}

bool HierColumnEntriesWidget::__verifyIDPath(std::vector<std::string> const& path) const
{
    // An empty path is refused outright. An empty index path from indexPathOf means some ID on the
    // path was not found.
    return !path.empty() && !treepaths::indexPathOf(*__entries, path, idOf).empty();
}

bool HierColumnEntriesWidget::setCurrentIndexPath(std::vector<int> const& path)
{
    if (!__verifyIndexPath(path))
        return false;
    *__currentIndexPath = path;
    // The ID path asked for before is dropped, so only the index path stands as the request.
    __currentIDPath->clear();
    return true;
}

std::vector<std::string> HierColumnEntriesWidget::currentIDPath() const
{
    return treepaths::keysAlong(*__entries, currentIndexPath(), idOf);
}

bool HierColumnEntriesWidget::setCurrentIDPath(std::vector<std::string> const& path)
{
    if (!__verifyIDPath(path))
        return false;
    // The view's setter answers whether it selected the entry (one below a parent never expanded
    // it does not).
    return setCurrentIndexPath(treepaths::indexPathOf(*__entries, path, idOf));
}

bool HierColumnEntriesWidget::hasHeader() const { return __hasHeader; }

uint16_t HierColumnEntriesWidget::columnCount() const { return uint16_t(__columnNames->size()); }

HierColumnEntriesWidget::NameList* HierColumnEntriesWidget::columnNames() const
{
    // Without a header no names are handed out, though columnCount still counts the blank ones.
    return hasHeader() ? __columnNames : nullptr;
}

HierColumnEntriesWidget::EntryList* HierColumnEntriesWidget::entries() const { return __entries; }

bool HierColumnEntriesWidget::hasEntry(std::vector<std::string> const& idPath) const { return __verifyIDPath(idPath); }

void HierColumnEntriesWidget::setEntries(EntryList const& entries, bool cleanup)
{
    _cleanupAndCopyEntries(entries, cleanup);
    update();
}

void HierColumnEntriesWidget::clearEntries(bool cleanup) { setEntries(EntryList(), cleanup); }

void HierColumnEntriesWidget::_setEntries()
{
    // Top-level records get a null parent.
    for (BaseTreeColumnEntryData* e : *entries())
        if (e)
            _setEntryParents(nullptr, e);
}

// Pending pairs are taken from the back. For A with children B and C, where B also has child C, C
// is reached first from A and names A. The later pair (B, C) is skipped. The seen set also ends
// the walk on a cycle.
void HierColumnEntriesWidget::_setEntryParents(BaseTreeColumnEntryData* parent, BaseTreeColumnEntryData* entry) const
{
    // A work list, not a recursion: chains run deeper than the stack.
    std::vector<std::pair<BaseTreeColumnEntryData*, BaseTreeColumnEntryData*>> pending{{parent, entry}};
    std::unordered_set<BaseTreeColumnEntryData*> seen;
    while (!pending.empty()) {
        BaseTreeColumnEntryData* above = pending.back().first;
        BaseTreeColumnEntryData* record = pending.back().second;
        pending.pop_back();
        if (!record)
            continue;
        // A record shared by several parents names the first it is reached from; its subtree is
        // walked once.
        if (!seen.insert(record).second)
            continue;
        record->__parent = above;
        for (BaseTreeColumnEntryData* child : record->children)
            pending.emplace_back(record, child);
    }
}

void HierColumnEntriesWidget::_cleanupAndCopyEntries(EntryList const& entries, bool cleanup)
{
    // Taken first, because entries may be this widget's own list, as entries() hands out.
    EntryList incoming;
    for (BaseTreeColumnEntryData* e : entries)
        incoming.push_back(e);
    if (cleanup) {
        for (size_t i = 0; i < __entries->size(); ++i) {
            BaseTreeColumnEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    __entries->clear();
    for (BaseTreeColumnEntryData* e : incoming)
        __entries->push_back(e);
    // A walk over the old records that called out stops (their records may be gone).
    __renewLiveness();
}

}  // namespace plugin
}  // namespace nuv
