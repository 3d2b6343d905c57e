#pragma once
// What the two tree views do alike with their outline view's selection: the selected row's index
// path, and the cached item of an index path (null when the outline view has never asked for that
// row). Included by .cpp files only.
#include <string>
#include <vector>

#include "framework/Sources/lists/nuvpluginTreeKeys.h"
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
    auto recordAt = [top](NSIndexPath* p) -> Record* {
        EntryList const* l = top;
        Record* r = nullptr;
        for (NSUInteger i = 0; p && i < p->length(); ++i) {
            NSUInteger at = p->indexAtPosition(i);
            if (at >= l->size() || !(r = (*l)[at]))
                return nullptr;
            l = &r->children;
        }
        return r;
    };
    NSIndexPath* indexPath = NSIndexPath::indexPathWithIndexes_length(indexes.data(), NSUInteger(indexes.size()));
    return cache.treeItemFor(parent, step, record, indexPath, recordAt, false);
}

// Opens the parents of the row at path from the top down, as far as their items exist: a row shown
// once keeps its item after its parent collapsed, but the outline view only knows shown rows.
template <typename Cache, typename EntryList>
void expandCachedParents(NSOutlineView* outlineView, Cache& cache, EntryList* top, std::vector<int> const& path)
{
    for (size_t n = 1; n < path.size(); ++n) {
        auto* parent = cachedItem(cache, top, std::vector<int>(path.begin(), path.begin() + long(n)));
        if (!parent || outlineView->rowForItem(parent) < 0)
            return;
        if (!outlineView->isItemExpanded(parent))
            outlineView->expandItem(parent);
    }
}

}  // namespace treeselection
}  // namespace plugin
}  // namespace nuv
