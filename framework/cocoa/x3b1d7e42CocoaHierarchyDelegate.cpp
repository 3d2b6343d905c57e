/*
 * Feeds a single-column tree view's outline view from nuv::plugin::HierarchicalView.
 * __x3b1d7e42CocoaTreeRows supplies rows, child counts and expansion reports over
 * x3b1d7e42CocoaTreeEntryData items. Each row shows its entry's single value, whatever the column,
 * and each cell is a fresh x3b1d7e42CocoaTreeEntryDataCell. The base outline delegate drives
 * display and enabling through the __widget, __isItem and __itemEnabled hooks filled in here.
 */
#include "framework/cocoa/x3b1d7e42CocoaHierarchyDelegate.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/cocoa/__x3b1d7e42CocoaTreeRows.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryDataCell.h"
#include "platform/appkit/NSTableColumn.h"

x3b1d7e42CocoaHierarchyDelegate* x3b1d7e42CocoaHierarchyDelegate::initWithView(nuv::plugin::HierarchicalView* view)
{
    if (!__x3b1d7e42CocoaOutlineDelegate::init())
        return nullptr;
    __view = view;
    return this;
}

nuv::plugin::Widget* x3b1d7e42CocoaHierarchyDelegate::__widget() const { return __view; }

bool x3b1d7e42CocoaHierarchyDelegate::__isItem(NSObject* item) const
{
    // Only tree entry items count as rows of this view; any other object fails the cast.
    return dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
}

bool x3b1d7e42CocoaHierarchyDelegate::__itemEnabled(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    // An item with no entry is reported disabled.
    return data && data->entry() && data->entry()->enabled();
}

bool x3b1d7e42CocoaHierarchyDelegate::respondsToSelector(SEL selector) const
{
    // Both expansion notifications are claimed here, so they reach this delegate whatever the base
    // answers for them.
    if (selector == SEL("outlineViewItemDidExpand:") || selector == SEL("outlineViewItemDidCollapse:"))
        return true;
    return __x3b1d7e42CocoaOutlineDelegate::respondsToSelector(selector);
}

NSInteger x3b1d7e42CocoaHierarchyDelegate::outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView,
                                                                               NSObject* item)
{
    return __x3b1d7e42CocoaTreeRows::childCount<x3b1d7e42CocoaTreeEntryData>(__view, outlineView, item);
}

NSObject* x3b1d7e42CocoaHierarchyDelegate::outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index,
                                                                     NSObject* item)
{
    return __x3b1d7e42CocoaTreeRows::child<x3b1d7e42CocoaTreeEntryData>(__view, outlineView, index, item);
}

bool x3b1d7e42CocoaHierarchyDelegate::outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    // Only an entry with at least one child can expand.
    return outlineView && data && data->entry() && !data->entry()->children.empty();
}

NSObject* x3b1d7e42CocoaHierarchyDelegate::outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView,
                                                                                       NSTableColumn*, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    if (!outlineView || !data || !data->entry())
        return nullptr;
    // Every column gets the same value(), unlike the column tree, which indexes values() by
    // column.
    return nuv::plugin::stdStringToNSString(data->entry()->value());
}

NSCell* x3b1d7e42CocoaHierarchyDelegate::outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView,
                                                                               NSTableColumn* tableColumn, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(item);
    // No column index is needed here; the cell carries only the entry.
    if (!outlineView || !tableColumn || !data)
        return nullptr;
    // The column's usual cell for this row only supplies attributes for the fresh cell; without it
    // no cell is made.
    NSCell* standard = tableColumn->dataCellForRow(outlineView->rowForItem(item));
    if (!standard)
        return nullptr;
    x3b1d7e42CocoaTreeEntryDataCell* cell = alloc<x3b1d7e42CocoaTreeEntryDataCell>()->initWithEntry(data->entry());
    if (!cell)
        return nullptr;
    cell->__takeAttributesOf(standard);
    return static_cast<NSCell*>(cell->autorelease());
}

bool x3b1d7e42CocoaHierarchyDelegate::outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                    NSCell* cell,
                                                                                    NSTableColumn* tableColumn,
                                                                                    NSObject* item)
{
    auto* treeCell = dynamic_cast<x3b1d7e42CocoaTreeEntryDataCell*>(cell);
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierarchyOutlineView*>(outlineView);
    // Any missing piece, including a view not attached to a window, turns tracking off.
    if (!outlineView || !cell || !tableColumn || !item || !treeCell || !treeCell->entry() || !olv || !olv->hv() ||
        !olv->hv()->window())
        return false;
    nuv::plugin::HierarchicalImageIDs ids = treeCell->entry()->imageIDs();
    // The cell is tracked only when __themeID picks a nonzero ID from the entry's light and dark
    // pair.
    return __x3b1d7e42CocoaImageCell::__themeID(ids.lightID, ids.darkID) != 0;
}

void x3b1d7e42CocoaHierarchyDelegate::outlineViewItemDidExpand(NSNotification* notification)
{
    __expansion(notification, true);
}

void x3b1d7e42CocoaHierarchyDelegate::outlineViewItemDidCollapse(NSNotification* notification)
{
    __expansion(notification, false);
}

void x3b1d7e42CocoaHierarchyDelegate::__expansion(NSNotification* notification, bool expanded)
{
    // Both notifications share this path; the flag tells the helper whether the item expanded or
    // collapsed.
    __x3b1d7e42CocoaTreeRows::reportExpansion<x3b1d7e42CocoaTreeEntryData>(__view, notification, expanded);
}
