/*
 * Serves a list view's entries to its outline view as a flat list: the root has one child per
 * entry, and no row has children. Rows come from the list view's item cache, and values come from
 * each entry's string value. Each data cell is a new entry cell that copies the attributes of the
 * column's standard cell for that row. The base delegate works through the widget, item check and
 * enabled check defined here.
 */
#include "framework/cocoa/x3b1d7e42CocoaListDelegate.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/cocoa/x3b1d7e42CocoaEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaEntryDataCell.h"
#include "framework/cocoa/x3b1d7e42CocoaListOutlineView.h"
#include "platform/appkit/NSTableColumn.h"

x3b1d7e42CocoaListDelegate* x3b1d7e42CocoaListDelegate::initWithView(nuv::plugin::ListView* view)
{
    if (!__x3b1d7e42CocoaOutlineDelegate::init())
        return nullptr;
    __view = view;
    return this;
}

nuv::plugin::Widget* x3b1d7e42CocoaListDelegate::__widget() const { return __view; }

// Only entry data objects count as items of this delegate.
bool x3b1d7e42CocoaListDelegate::__isItem(NSObject* item) const { return dynamic_cast<x3b1d7e42CocoaEntryData*>(item); }

bool x3b1d7e42CocoaListDelegate::__itemEnabled(NSObject* item) const
{
    auto* data = dynamic_cast<x3b1d7e42CocoaEntryData*>(item);
    // An item without an entry counts as disabled.
    return data && data->entry() && data->entry()->enabled();
}

NSInteger x3b1d7e42CocoaListDelegate::outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item)
{
    // A non-nil item is a row, and rows have no children. A missing view or entry list gives an
    // empty root.
    if (!outlineView || !__view || !__view->entries() || item)
        return 0;
    return NSInteger(__view->entries()->size());
}

NSObject* x3b1d7e42CocoaListDelegate::outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index,
                                                                NSObject* item)
{
    // Read through a const list: a non-const access would count as a change of the list and make
    // the widget index its IDs again.
    nuv::plugin::EntriesWidget::EntryList const* entries = __view ? __view->entries() : nullptr;
    // A negative index is refused here because the cast to size_t would turn it into a huge one;
    // for example, -1 would become SIZE_MAX.
    if (!outlineView || !entries || item || index < 0)
        return nullptr;
    return __view->__itemCache.listItemAt(*entries, size_t(index), true);
}

// The list is flat, so no row shows a disclosure triangle.
bool x3b1d7e42CocoaListDelegate::outlineView_isItemExpandable(NSOutlineView*, NSObject*) { return false; }

NSObject* x3b1d7e42CocoaListDelegate::outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView,
                                                                                  NSTableColumn*, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaEntryData*>(item);
    // Rows without an entry show no value.
    if (!outlineView || !data || !data->entry())
        return nullptr;
    return nuv::plugin::stdStringToNSString(data->entry()->value());
}

NSCell* x3b1d7e42CocoaListDelegate::outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView,
                                                                          NSTableColumn* tableColumn, NSObject* item)
{
    auto* data = dynamic_cast<x3b1d7e42CocoaEntryData*>(item);
    if (!outlineView || !tableColumn || !data)
        return nullptr;
    // The column's cell for this row supplies the attributes the new cell copies; without it there
    // is no cell.
    NSCell* standard = tableColumn->dataCellForRow(outlineView->rowForItem(item));
    if (!standard)
        return nullptr;
    x3b1d7e42CocoaEntryDataCell* cell = alloc<x3b1d7e42CocoaEntryDataCell>()->initWithEntry(data->entry());
    if (!cell)
        return nullptr;
    cell->__takeAttributesOf(standard);
    // Autoreleased, so the outline view gets the cell without owning the alloc's reference.
    return static_cast<NSCell*>(cell->autorelease());
}

bool x3b1d7e42CocoaListDelegate::outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                               NSCell* cell, NSTableColumn* tableColumn,
                                                                               NSObject* item)
{
    auto* entryCell = dynamic_cast<x3b1d7e42CocoaEntryDataCell*>(cell);
    auto* olv = dynamic_cast<x3b1d7e42CocoaListOutlineView*>(outlineView);
    // Tracking also needs the list view to be in a window.
    if (!outlineView || !cell || !tableColumn || !item || !entryCell || !entryCell->entry() || !olv || !olv->lv() ||
        !olv->lv()->window())
        return false;
    nuv::plugin::EntryImageIDs ids = entryCell->entry()->imageIDs();
    // Tracks only when the theme ID taken from the entry's light and dark image IDs is nonzero.
    return __x3b1d7e42CocoaImageCell::__themeID(ids.lightID, ids.darkID) != 0;
}
