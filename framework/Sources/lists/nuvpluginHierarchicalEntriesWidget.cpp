/*
 * Keeps the top-level tree records, the recorded index path and the parent links for a tree view.
 * Each ID or value path is resolved to an index path through the treepaths helpers, and the
 * virtual setCurrentIndexPath is called with it, so a derived view both decides and performs the
 * selection. setEntries swaps the list in _cleanupAndCopyEntries and then calls the virtual
 * update(), which relinks the parents with an explicit work list.
 */
#include "framework/Sources/lists/nuvpluginHierarchicalEntriesWidget.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginTreePaths.h"

namespace nuv {
namespace plugin {

namespace {

// These key readers let the same treepaths lookups serve both ID paths and value paths.
std::string idOf(BaseTreeEntryData* r) { return r->entryID(); }
std::string valueOf(BaseTreeEntryData* r) { return r->value(); }

}  // namespace

// Widget is a virtual base, so this initializer takes effect only when this class is the most
// derived one; otherwise a derived class's Widget initializer replaces it.
HierarchicalEntriesWidget::HierarchicalEntriesWidget(Rect const& frame)
    : Widget(UnknownType, frame, ""), __entries(nullptr), __currentIndexPath(nullptr), __currentIDPath(nullptr),
      __currentValuePath(nullptr)
{
    __constructCommon();
}

HierarchicalEntriesWidget::~HierarchicalEntriesWidget() { __destructCommon(); }

void HierarchicalEntriesWidget::__constructCommon()
{
    __entries = new EntryList;
    __currentIndexPath = new std::vector<int>;
    __currentIDPath = new std::vector<std::string>;
    __currentValuePath = new std::vector<std::string>;
}

void HierarchicalEntriesWidget::__destructCommon()
{
    // Records are deleted only when the flag is set. Each slot is nulled before its record is let
    // go.
    if (__entries && __cleanupHierarchicalEntriesWidgetEntries) {
        for (size_t i = 0; i < __entries->size(); ++i) {
            BaseTreeEntryData* e = (*__entries)[i];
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
    delete __currentValuePath;
    __currentValuePath = nullptr;
}

// The const_cast is needed because parent linking goes through the non-const _setEntries.
void HierarchicalEntriesWidget::update() const { const_cast<HierarchicalEntriesWidget*>(this)->_setEntries(); }

std::vector<int> HierarchicalEntriesWidget::currentIndexPath() const { return {}; }

bool HierarchicalEntriesWidget::__verifyIndexPath(std::vector<int> const& path) const
{
    return treepaths::recordAt(*__entries, path) != nullptr;
}

bool HierarchicalEntriesWidget::__verifyIDPath(std::vector<std::string> const& path) const
{
    // An empty path is refused before any lookup, and an empty index path from indexPathOf means
    // no match was found.
    return !path.empty() && !treepaths::indexPathOf(*__entries, path, idOf).empty();
}

bool HierarchicalEntriesWidget::__verifyValuePath(std::vector<std::string> const& path) const
{
    return !path.empty() && !treepaths::indexPathOf(*__entries, path, valueOf).empty();
}

bool HierarchicalEntriesWidget::setCurrentIndexPath(std::vector<int> const& path)
{
    if (!__verifyIndexPath(path))
        return false;
    *__currentIndexPath = path;
    // The stored ID and value paths are cleared on every accepted index path, whatever they held
    // before.
    __currentIDPath->clear();
    __currentValuePath->clear();
    return true;
}

std::vector<std::string> HierarchicalEntriesWidget::currentIDPath() const
{
    return treepaths::keysAlong(*__entries, currentIndexPath(), idOf);
}

bool HierarchicalEntriesWidget::setCurrentIDPath(std::vector<std::string> const& path)
{
    if (!__verifyIDPath(path))
        return false;
    // The view's setter answers whether it selected the entry (one below a parent never expanded
    // it does not).
    return setCurrentIndexPath(treepaths::indexPathOf(*__entries, path, idOf));
}

std::vector<std::string> HierarchicalEntriesWidget::currentValuePath() const
{
    return treepaths::keysAlong(*__entries, currentIndexPath(), valueOf);
}

bool HierarchicalEntriesWidget::setCurrentValuePath(std::vector<std::string> const& path)
{
    if (!__verifyValuePath(path))
        return false;
    // The view's setter answers whether it selected the entry (one below a parent never expanded
    // it does not).
    return setCurrentIndexPath(treepaths::indexPathOf(*__entries, path, valueOf));
}

HierarchicalEntriesWidget::EntryList* HierarchicalEntriesWidget::entries() const { return __entries; }

// This is the same check the ID-path setter makes.
bool HierarchicalEntriesWidget::hasEntry(std::vector<std::string> const& idPath) const { return __verifyIDPath(idPath); }

void HierarchicalEntriesWidget::setEntries(EntryList const& entries, bool cleanup)
{
    _cleanupAndCopyEntries(entries, cleanup);
    // update() is virtual, so a derived view also reloads its rows here.
    update();
}

// Clearing goes through setEntries with an empty list, so the cleanup flag is applied the same
// way.
void HierarchicalEntriesWidget::clearEntries(bool cleanup) { setEntries(EntryList(), cleanup); }

void HierarchicalEntriesWidget::_setEntries()
{
    // Null top-level records are skipped, and every top-level record gets a null parent.
    for (BaseTreeEntryData* e : *entries())
        if (e)
            _setEntryParents(nullptr, e);
}

void HierarchicalEntriesWidget::_setEntryParents(BaseTreeEntryData* parent, BaseTreeEntryData* entry) const
{
    // A work list, not a recursion: chains run deeper than the stack.
    std::vector<std::pair<BaseTreeEntryData*, BaseTreeEntryData*>> pending{{parent, entry}};
    std::unordered_set<BaseTreeEntryData*> seen;
    while (!pending.empty()) {
        BaseTreeEntryData* above = pending.back().first;
        BaseTreeEntryData* record = pending.back().second;
        pending.pop_back();
        if (!record)
            continue;
        // A record shared by several parents names the first it is reached from; its subtree is
        // walked once.
        if (!seen.insert(record).second)
            continue;
        // For example, if A has children B and C, and C is also a child of B, C is popped first,
        // under A. It is then skipped when reached again from B, so its parent stays A.
        record->__parent = above;
        for (BaseTreeEntryData* child : record->children)
            pending.emplace_back(record, child);
    }
}

void HierarchicalEntriesWidget::_cleanupAndCopyEntries(EntryList const& entries, bool cleanup)
{
    // The incoming list is copied first, so a caller passing this widget's own list does not lose
    // it to the clear below.
    EntryList incoming;
    for (BaseTreeEntryData* e : entries)
        incoming.push_back(e);
    if (cleanup) {
        for (size_t i = 0; i < __entries->size(); ++i) {
            BaseTreeEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    // Without cleanup, the old records are only dropped from the list and are not deleted.
    __entries->clear();
    for (BaseTreeEntryData* e : incoming)
        __entries->push_back(e);
    // A walk over the old records that called out stops (their records may be gone).
    __renewLiveness();
}

}  // namespace plugin
}  // namespace nuv
