/*
 * Feeds a column tree view's outline view from nuv::plugin::HierColumnView. Rows and child counts
 * come from __x3b1d7e42CocoaTreeRows over x3b1d7e42CocoaTreeColumnEntryData items. Each column
 * shows the entry's value at that column's index, and each cell is a fresh image cell for that
 * entry and column. The base outline delegate handles display and enabling through the __widget,
 * __isItem and __itemEnabled hooks filled in here. Expand and collapse notifications go to the
 * same helper to report the new state.
 */
#include "framework/cocoa/x3b1d7e42CocoaHierColumnDelegate.h"

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/cocoa/__x3b1d7e42CocoaTreeRows.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaHierColumnOutlineView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryDataCell.h"
#include "platform/appkit/NSTableColumn.h"

x3b1d7e42CocoaHierColumnDelegate* x3b1d7e42CocoaHierColumnDelegate::initWithView(nuv::plugin::HierColumnView* view)
{
    if (!__x3b1d7e42CocoaOutlineDelegate::init())
        return nullptr;
    __view = view;
    return this;
}

nuv::plugin::Widget* x3b1d7e42CocoaHierColumnDelegate::__widget() const { return __view; }

bool x3b1d7e42CocoaHierColumnDelegate::__isItem(NSObject* item) const
{
    // Only tree column entry items count as rows of this view; any other object fails the cast.
    return dynamic_cast<x3b1d7e42CocoaTreeColumnEntryData*>(item);
}

bool x3b1d7e42CocoaHierColumnDelegate::__itemEnabled(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryData*>(item);
    // An item with no entry counts as disabled.
    return data && data->entry() && data->entry()->enabled();
}

bool x3b1d7e42CocoaHierColumnDelegate::respondsToSelector(SEL selector) const
{
    // Both expansion notifications are claimed here, so they reach this delegate whatever the base
    // answers for them.
    if (selector == SEL("outlineViewItemDidExpand:") || selector == SEL("outlineViewItemDidCollapse:"))
        return true;
    return __x3b1d7e42CocoaOutlineDelegate::respondsToSelector(selector);
}

NSInteger x3b1d7e42CocoaHierColumnDelegate::outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView,
                                                                                NSObject* item)
{
    return __x3b1d7e42CocoaTreeRows::childCount<x3b1d7e42CocoaTreeColumnEntryData>(__view, outlineView, item);
}

NSObject* x3b1d7e42CocoaHierColumnDelegate::outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index,
                                                                      NSObject* item)
{
    return __x3b1d7e42CocoaTreeRows::child<x3b1d7e42CocoaTreeColumnEntryData>(__view, outlineView, index, item);
}

bool x3b1d7e42CocoaHierColumnDelegate::outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryData*>(item);
    // Only an entry with at least one child can expand; an empty children list gives no disclosure
    // triangle.
    return outlineView && data && data->entry() && !data->entry()->children.empty();
}

NSObject* x3b1d7e42CocoaHierColumnDelegate::outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView,
                                                                                        NSTableColumn* tableColumn,
                                                                                        NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryData*>(item);
    if (!tableColumn || !outlineView || !data || !data->entry())
        return nullptr;
    int column = x3b1d7e42CocoaColumnDelegate::__columnIndex(outlineView, tableColumn);
    std::vector<std::string> values = data->entry()->values();
    // Example: column index 2 with values {"a","b"} is past the end, so the cell gets no value; a
    // negative index is treated the same way.
    if (column < 0 || size_t(column) >= values.size())
        return nullptr;
    return nuv::plugin::stdStringToNSString(values[size_t(column)]);
}

NSCell* x3b1d7e42CocoaHierColumnDelegate::outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView,
                                                                                NSTableColumn* tableColumn,
                                                                                NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryData*>(item);
    int column = x3b1d7e42CocoaColumnDelegate::__columnIndex(outlineView, tableColumn);
    if (!outlineView || !tableColumn || !data || column < 0)
        return nullptr;
    // The column's usual cell for this row only supplies attributes for the new cell; without it
    // no cell is made.
    NSCell* standard = tableColumn->dataCellForRow(outlineView->rowForItem(item));
    if (!standard)
        return nullptr;
    x3b1d7e42CocoaTreeColumnEntryDataCell* cell =
        alloc<x3b1d7e42CocoaTreeColumnEntryDataCell>()->initWithEntry_atIndex(data->entry(), column);
    if (!cell)
        return nullptr;
    cell->__takeAttributesOf(standard);
    return static_cast<NSCell*>(cell->autorelease());
}

bool x3b1d7e42CocoaHierColumnDelegate::outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                     NSCell* cell,
                                                                                     NSTableColumn* tableColumn,
                                                                                     NSObject* item)
{
    auto* columnCell = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryDataCell*>(cell);
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierColumnOutlineView*>(outlineView);
    // Any missing piece, including a column view not yet in a window, turns tracking off.
    if (!outlineView || !cell || !tableColumn || !item || !columnCell || !columnCell->entry() || !olv || !olv->hcv() ||
        !olv->hcv()->window())
        return false;
    std::vector<nuv::plugin::HierColumnImageIDs> ids = columnCell->entry()->imageIDs();
    int index = columnCell->index();
    // Example: index 3 with three image ID pairs (indexes 0 to 2) is out of range, so the cell is
    // not tracked.
    if (index < 0 || size_t(index) >= ids.size())
        return false;
    // Tracked only when __themeID picks a nonzero ID from this column's light and dark pair.
    return __x3b1d7e42CocoaImageCell::__themeID(ids[size_t(index)].lightID, ids[size_t(index)].darkID) != 0;
}

void x3b1d7e42CocoaHierColumnDelegate::outlineView_willDisplayCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                     NSObject* cell,
                                                                                     NSTableColumn* tableColumn,
                                                                                     NSObject* item)
{
    // A nil column leaves the cell as it is; only real columns go to the base.
    if (tableColumn)
        __x3b1d7e42CocoaOutlineDelegate::outlineView_willDisplayCell_forTableColumn_item(outlineView, cell,
                                                                                        tableColumn, item);
}

void x3b1d7e42CocoaHierColumnDelegate::outlineView_willDisplayOutlineCell_forTableColumn_item(
    NSOutlineView* outlineView, NSObject* cell, NSTableColumn* tableColumn, NSObject* item)
{
    // As above, a nil column skips the base's work on the disclosure cell.
    if (tableColumn)
        __x3b1d7e42CocoaOutlineDelegate::outlineView_willDisplayOutlineCell_forTableColumn_item(outlineView, cell,
                                                                                               tableColumn, item);
}

void x3b1d7e42CocoaHierColumnDelegate::outlineViewItemDidExpand(NSNotification* notification)
{
    // The helper receives the notification and the new state: true for an expand, false for a
    // collapse.
    __x3b1d7e42CocoaTreeRows::reportExpansion<x3b1d7e42CocoaTreeColumnEntryData>(__view, notification, true);
}

void x3b1d7e42CocoaHierColumnDelegate::outlineViewItemDidCollapse(NSNotification* notification)
{
    __x3b1d7e42CocoaTreeRows::reportExpansion<x3b1d7e42CocoaTreeColumnEntryData>(__view, notification, false);
}
