/*
 * Ties the column tree's outline view to its HierColumnView and keeps expansion in step with the
 * entries. Each reload is followed by expanding again the rows whose entry is marked expanded, and
 * the marked test reads the entry's expanded flag.
 */
#include "framework/cocoa/x3b1d7e42CocoaHierColumnOutlineView.h"

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryData.h"

nuv::plugin::Widget* x3b1d7e42CocoaHierColumnOutlineView::__ownerWidget() const { return __hcv; }

void x3b1d7e42CocoaHierColumnOutlineView::reloadItem_reloadChildren(NSObject* item, bool reloadChildren)
{
    // One layout for the reload and every row expanded again.
    beginUpdates();
    __x3b1d7e42CocoaOutlineView::reloadItem_reloadChildren(item, reloadChildren);
    // Runs after the base reload, so it acts on the reloaded rows.
    __expandMarkedRows();
    endUpdates();
}

bool x3b1d7e42CocoaHierColumnOutlineView::__itemMarkedExpanded(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryData*>(item);
    // An item that isn't a tree column entry, or has no entry, counts as not expanded.
    return data && data->entry() && data->entry()->expanded();
}
