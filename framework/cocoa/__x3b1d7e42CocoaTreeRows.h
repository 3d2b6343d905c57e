#pragma once
// What the data sources and delegates of the two tree views do alike, over their own item and
// view classes: the rows of a tree (children of the root and of every item, items cached by id
// path and index path) and the report of a user's expansion or collapse. Included by .cpp files
// only.
#include <string>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginTreeKeys.h"
#include "framework/Sources/lists/nuvpluginTreeRecordAt.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSIndexPath.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSString.h"

namespace __x3b1d7e42CocoaTreeRows {

// The number of children of item (the root for nil).
template <typename Item, typename View>
NSInteger childCount(View* view, NSOutlineView* outlineView, NSObject* item)
{
    if (!outlineView || !view || !view->entries())
        return 0;
    if (!item)
        return NSInteger(view->entries()->size());
    auto* data = dynamic_cast<Item*>(item);
    return data && data->entry() ? NSInteger(data->entry()->children.size()) : 0;
}

// The cached item of child index of item: id path the parent's and the child's escaped ID; index
// path the parent's with index appended. Nil outside the children and for a null slot.
template <typename Item, typename View>
NSObject* child(View* view, NSOutlineView* outlineView, NSInteger index, NSObject* item)
{
    typedef typename Item::RecordType Record;
    typedef typename View::EntryList EntryList;
    EntryList* entries = view ? view->entries() : nullptr;
    if (!outlineView || !entries || index < 0)
        return nullptr;
    EntryList const* level = entries;
    uint32_t parentNode = nuv::plugin::TreeKeys::top;
    Item* parent = nullptr;
    if (item) {
        parent = dynamic_cast<Item*>(item);
        if (!parent || !parent->entry() || !parent->indexPath())
            return nullptr;
        level = &parent->entry()->children;
    }
    if (size_t(index) >= level->size())
        return nullptr;
    Record* entry = (*level)[size_t(index)];
    if (!entry)
        return nullptr;
    // The parent's key node and index path are shared, not copied: a deep tree's rows take
    // constant room each.
    NSIndexPath* path = NSIndexPath::indexPathWithIndex(NSUInteger(index));
    if (parent) {
        parentNode = view->__itemCache.nodeOf(parent, true);
        path = parent->indexPath()->indexPathByAddingIndex(NSUInteger(index));
    }
    auto recordAt = [entries](NSIndexPath* p) { return nuv::plugin::recordAtIndexPath<Record>(entries, p); };
    return view->__itemCache.treeItemFor(parentNode, view->__itemCache.pathStep(entry->entryID()), entry, path, recordAt,
                                         true);
}

// A user's expansion or collapse: the entry's flag, then the view's expansion callback with the
// entry named, in a pushed host context. Nothing while the view's reloads are silenced.
template <typename Item, typename View>
void reportExpansion(View* view, NSNotification* notification, bool expanded)
{
    if (!notification || View::__ignoreExpansionEvent || !view)
        return;
    NSDictionary* info = notification->userInfo();
    auto* data = info ? dynamic_cast<Item*>(info->objectForKey(NSString::stringWithUTF8String("NSObject"))) : nullptr;
    if (!data || !data->entry())
        return;
    data->entry()->setExpanded(expanded);
    view->__setExpansionEntry(data->entry());
    if (nuv::utils::Callback* callback = view->expansionCallback()) {
        nuv::plugin::Widget::_lastEntryExpansionWidget = view;
        if (!nuv::plugin::Widget::__runCallback(view, callback))
            return;
    }
    view->__setExpansionEntry(nullptr);
}

}  // namespace __x3b1d7e42CocoaTreeRows
