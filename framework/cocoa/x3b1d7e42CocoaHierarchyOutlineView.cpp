/*
 * Ties the tree view's outline view to its tree view. The tree view serves as the owner widget.
 * Each reload runs inside one update block, and that block then expands again each row whose tree
 * entry is marked expanded.
 */
#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"

nuv::plugin::Widget* x3b1d7e42CocoaHierarchyOutlineView::__ownerWidget() const { return __hv; }

void x3b1d7e42CocoaHierarchyOutlineView::reloadItem_reloadChildren(NSObject* item, bool reloadChildren)
{
    // One layout for the reload and every row expanded again.
    beginUpdates();
    __x3b1d7e42CocoaOutlineView::reloadItem_reloadChildren(item, reloadChildren);
    __expandMarkedRows();
    endUpdates();
}

bool x3b1d7e42CocoaHierarchyOutlineView::__itemMarkedExpanded(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    // False for an item that is not tree entry data or that has no entry.
    return data && data->entry() && data->entry()->expanded();
}
