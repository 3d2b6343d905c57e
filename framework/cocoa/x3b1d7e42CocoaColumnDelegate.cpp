/*
 * Serves a column view's entries to its outline view as a flat list and supplies, for each row and
 * column, a text value and an image cell. Items are the view's cached entry-data objects. The
 * column index comes from __columnIndex, which both the value lookup and the cell lookup use, so
 * table column identifiers must match the widget's column numbering. Selection changes go to the
 * shared outline delegate first and then to the view.
 */
#include "framework/cocoa/x3b1d7e42CocoaColumnDelegate.h"

#include <cstdlib>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnEntryDataCell.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnOutlineView.h"
#include "platform/appkit/NSTableColumn.h"

x3b1d7e42CocoaColumnDelegate* x3b1d7e42CocoaColumnDelegate::initWithView(nuv::plugin::ColumnView* view)
{
    if (!__x3b1d7e42CocoaOutlineDelegate::init())
        return nullptr;
    // Stored as a plain pointer; no hold is taken on the column view.
    __view = view;
    return this;
}

nuv::plugin::Widget* x3b1d7e42CocoaColumnDelegate::__widget() const { return __view; }

bool x3b1d7e42CocoaColumnDelegate::__isItem(NSObject* item) const
{
    // Only entry-data items count; any other object the outline view hands over is not one of this
    // list's rows.
    return dynamic_cast<x3b1d7e42CocoaColumnEntryData*>(item);
}

bool x3b1d7e42CocoaColumnDelegate::__itemEnabled(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaColumnEntryData*>(item);
    // An item whose entry is missing counts as disabled.
    return data && data->entry() && data->entry()->enabled();
}

int x3b1d7e42CocoaColumnDelegate::__columnIndex(NSOutlineView* outlineView, NSTableColumn* tableColumn)
{
    // A missing table column reads as 0, and atoi also gives 0 for a non-number. With three
    // columns, "2" gives 2 and "5" gives -1.
    int index = tableColumn ? std::atoi(nuv::plugin::nsStringToStdString(tableColumn->identifier()).c_str()) : 0;
    if (!outlineView || index < 0 || index >= outlineView->numberOfColumns())
        return -1;
    return index;
}

NSInteger x3b1d7e42CocoaColumnDelegate::outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item)
{
    // Only the root has children: every entry is a top-level row, so any non-nil item has none.
    if (!outlineView || !__view || !__view->entries() || item)
        return 0;
    return NSInteger(__view->entries()->size());
}

NSObject* x3b1d7e42CocoaColumnDelegate::outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index,
                                                                  NSObject* item)
{
    nuv::plugin::ColumnEntriesWidget::EntryList const* entries = __view ? __view->entries() : nullptr;
    if (!outlineView || !entries || item || index < 0)
        return nullptr;
    // Rows come from the view's item cache rather than being made here.
    return __view->__itemCache.listItemAt(*entries, size_t(index), true);
}

void x3b1d7e42CocoaColumnDelegate::outlineViewSelectionDidChange(NSNotification* notification)
{
    // The shared handling runs before the view follows the new selection.
    __x3b1d7e42CocoaOutlineDelegate::outlineViewSelectionDidChange(notification);
    if (__view)
        __view->__followSelection();
}

// No row ever expands, which keeps the list flat.
bool x3b1d7e42CocoaColumnDelegate::outlineView_isItemExpandable(NSOutlineView*, NSObject*) { return false; }

NSObject* x3b1d7e42CocoaColumnDelegate::outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView,
                                                                                    NSTableColumn* tableColumn,
                                                                                    NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaColumnEntryData*>(item);
    int column = __columnIndex(outlineView, tableColumn);
    if (!outlineView || !data || !data->entry() || column < 0)
        return nullptr;
    // Each entry carries one value per column; a column past the end of its values shows nothing.
    std::vector<std::string> values = data->entry()->values();
    if (size_t(column) >= values.size())
        return nullptr;
    return nuv::plugin::stdStringToNSString(values[size_t(column)]);
}

NSCell* x3b1d7e42CocoaColumnDelegate::outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView,
                                                                            NSTableColumn* tableColumn, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaColumnEntryData*>(item);
    int column = __columnIndex(outlineView, tableColumn);
    if (!outlineView || !tableColumn || !data || column < 0)
        return nullptr;
    // The column's own cell for this row supplies the attributes the new cell copies.
    NSCell* standard = tableColumn->dataCellForRow(outlineView->rowForItem(item));
    if (!standard)
        return nullptr;
    // A fresh cell is made for every request, bound to this entry and column.
    x3b1d7e42CocoaColumnEntryDataCell* cell = alloc<x3b1d7e42CocoaColumnEntryDataCell>()->initWithEntry_atIndex(data->entry(), column);
    if (!cell)
        return nullptr;
    cell->__takeAttributesOf(standard);
    // Autoreleased, so this call hands the outline view no ownership.
    return static_cast<NSCell*>(cell->autorelease());
}

bool x3b1d7e42CocoaColumnDelegate::outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                 NSCell* cell, NSTableColumn* tableColumn,
                                                                                 NSObject* item)
{
    auto* columnCell = dynamic_cast<x3b1d7e42CocoaColumnEntryDataCell*>(cell);
    auto* olv = dynamic_cast<x3b1d7e42CocoaColumnOutlineView*>(outlineView);
    if (!outlineView || !cell || !tableColumn || !item || !columnCell || !columnCell->entry() || !olv || !olv->cv() ||
        !olv->cv()->window())
        return false;
    std::vector<nuv::plugin::ColumnImageIDs> ids = columnCell->entry()->imageIDs();
    int index = columnCell->index();
    if (index < 0 || size_t(index) >= ids.size())
        return false;
    // Tracks only where the entry has an image for this column in the current theme, using the
    // same lookup as the cell's __themeImageID; a zero ID means no image.
    return __x3b1d7e42CocoaImageCell::__themeID(ids[size_t(index)].lightID, ids[size_t(index)].darkID) != 0;
}
