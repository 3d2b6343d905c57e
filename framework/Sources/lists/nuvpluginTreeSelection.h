#pragma once
// What the two tree views do alike with their outline view's selection: the selected row's index
// path, the cached item of an index path (null when the outline view has never asked for that
// row), and selecting it. Included by .cpp files only.
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginLiveness.h"
#include "framework/Sources/lists/nuvpluginTreeKeys.h"
#include "framework/Sources/lists/nuvpluginTreeRecordAt.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSOutlineView.h"

namespace nuv {
namespace plugin {
namespace treeselection {

template <typename Item>
std::vector<int> selectedIndexPath(NSOutlineView* outlineView)
{
    std::vector<int> out;
    NSInteger row = outlineView ? outlineView->selectedRow() : -1;
    auto* item = row < 0 ? nullptr : dynamic_cast<Item*>(outlineView->itemAtRow(row));
    NSIndexPath* path = item ? item->indexPath() : nullptr;
    for (NSUInteger i = 0; path && i < path->length(); ++i)
        out.push_back(int(path->indexAtPosition(i)));
    return out;
}

// path must lead to a record on every level (the entries widget has checked it).
template <typename Cache, typename EntryList>
typename Cache::ItemType* cachedItem(Cache& cache, EntryList* top, std::vector<int> const& path)
{
    typedef typename Cache::Record Record;
    EntryList const* level = top;
    Record* record = nullptr;
    uint32_t parent = TreeKeys::top;
    std::string step;
    std::vector<NSUInteger> indexes;
    for (int index : path) {
        record = (*level)[size_t(index)];
        if (!record)
            return nullptr;
        if (!indexes.empty() && (parent = cache.nodeOf(parent, step)) == TreeKeys::top)
            return nullptr;
        step = cache.pathStep(record->entryID());
        indexes.push_back(NSUInteger(index));
        level = &record->children;
    }
    if (indexes.empty())
        return nullptr;
    auto recordAt = [top](NSIndexPath* p) { return recordAtIndexPath<Record>(top, p); };
    NSIndexPath* indexPath = NSIndexPath::indexPathWithIndexes_length(indexes.data(), NSUInteger(indexes.size()));
    return cache.treeItemFor(parent, step, record, indexPath, recordAt, false);
}

// Opens the parents of the row at path from the top down, as far as their items exist: a row shown
// once keeps its item after its parent collapsed, but the outline view only knows shown rows. One
// walk down the path: each parent's index path is made from the one above it (so it is compared
// with its item's at once) and the table is laid out once, at the end. An expansion runs the
// view's expansion callback, which may delete the view or replace its entries (and free the records
// walked): false, and nothing more is read, once watch is no longer current.
template <typename Cache, typename EntryList>
bool expandCachedParents(NSOutlineView* outlineView, Cache& cache, EntryList* top, std::vector<int> const& path,
                         Liveness::Watch const& watch)
{
    typedef typename Cache::Record Record;
    typedef typename Cache::ItemType Item;
    auto recordAt = [top](NSIndexPath* p) { return recordAtIndexPath<Record>(top, p); };
    outlineView->retain();
    outlineView->beginUpdates();
    EntryList const* level = top;
    Item* parent = nullptr;
    for (size_t n = 0; n + 1 < path.size(); ++n) {
        if (path[n] < 0 || size_t(path[n]) >= level->size())
            break;
        Record* record = (*level)[size_t(path[n])];
        if (!record)
            break;
        uint32_t node = parent ? cache.nodeOf(parent, false) : TreeKeys::top;
        if (parent && node == TreeKeys::top)
            break;
        NSIndexPath* indexPath = parent ? parent->indexPath()->indexPathByAddingIndex(NSUInteger(path[n]))
                                        : NSIndexPath::indexPathWithIndex(NSUInteger(path[n]));
        Item* item = cache.treeItemFor(node, cache.pathStep(record->entryID()), record, indexPath, recordAt, false);
        if (!item || outlineView->rowForItem(item) < 0)
            break;
        if (!outlineView->isItemExpanded(item)) {
            outlineView->expandItem(item);
            if (!watch.current())
                break;
        }
        parent = item;
        level = &record->children;
    }
    outlineView->endUpdates();
    outlineView->release();
    return watch.current();
}

// Selects item, the cached item of the row at path, opening its parents first when it has no row.
// False when the row is still not shown, or when an expansion deleted the view or replaced its
// entries (watch): item may be gone then.
template <typename OutlineView, typename Cache, typename EntryList>
bool selectCachedItem(OutlineView* outlineView, Cache& cache, EntryList* top, std::vector<int> const& path,
                      typename Cache::ItemType* item, Liveness::Watch const& watch)
{
    if (outlineView->rowForItem(item) < 0 && !expandCachedParents(outlineView, cache, top, path, watch))
        return false;
    outlineView->setSelectedItem(item);
    return outlineView->rowForItem(item) >= 0;
}

}  // namespace treeselection
}  // namespace plugin
}  // namespace nuv
