/*
 * A scroll view that owns one outline view and builds it in three steps. __build initialises both
 * views with fixed list settings, __addColumns creates identified columns, and __finish installs
 * the outline view as the document view. The outline view is released when the scroll view is
 * destroyed. __autosizeAllColumns sizes each column to its widest prepared cell.
 */
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"

#include <algorithm>
#include <limits>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSCell.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/NSTextFieldCell.h"
#include "platform/appkit/NSWindow.h"

bool __x3b1d7e42CocoaOutlineScrollView::hasFocus() const
{
    NSWindow* w = window();
    return w && w->firstResponder() == this;
}

__x3b1d7e42CocoaOutlineScrollView::~__x3b1d7e42CocoaOutlineScrollView()
{
    if (__olv)
        __olv->release();
    __olv = nullptr;
}

bool __x3b1d7e42CocoaOutlineScrollView::__build(NSRect frame, __x3b1d7e42CocoaOutlineView* olv, bool header,
                                                bool resizableColumns)
{
    // On failure the passed outline view is released here, because the scroll view will never own
    // it.
    if (!NSScrollView::initWithFrame(frame)) {
        olv->release();
        return false;
    }
    setBorderType(NSLineBorder);
    setHasVerticalScroller(true);
    setHasHorizontalScroller(false);
    // The width leaves 15 points beside the vertical scroller, so a 200 by 100 frame gives a 185
    // by 100 outline view.
    __olv = static_cast<__x3b1d7e42CocoaOutlineView*>(
        olv->initWithFrame(NSMakeRect(0, 0, frame.size.width - 15, frame.size.height)));
    if (!__olv)
        return false;
    __olv->setAutoresizingMask(NSViewNotSizable);
    if (!header)
        __olv->setHeaderView(nullptr);
    __olv->setAllowsColumnResizing(resizableColumns);
    __olv->setAllowsColumnReordering(false);
    __olv->setAllowsMultipleSelection(false);
    __olv->setAllowsEmptySelection(true);
    __olv->setAllowsTypeSelect(false);
    __olv->setFocusRingType(NSFocusRingTypeNone);
    __olv->setUsesAlternatingRowBackgroundColors(false);
    // With AppKit's highlight off, the selected row is painted only by the outline view's own
    // drawRow_clipRect.
    __olv->setSelectionHighlightStyle(NSTableViewSelectionHighlightStyleNone);
    __olv->setIntercellSpacing(NSMakeSize(0, 4));
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    __olv->setBackgroundColor(
        app->uiThemeColor(nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::BackgroundThemeComponent)
            .toNSColor());
    return true;
}

void __x3b1d7e42CocoaOutlineScrollView::__finish()
{
    if (__olv)
        setDocumentView(__olv);
}

std::vector<NSTableColumn*> __x3b1d7e42CocoaOutlineScrollView::__addColumns(uint16_t count,
                                                                           nuv::utils::Vector<std::string> const* names)
{
    std::vector<NSTableColumn*> out;
    // The loop stops early, returning fewer columns, when no outline view was built.
    for (uint16_t i = 0; i < count && __olv; ++i) {
        NSTableColumn* column =
            alloc<NSTableColumn>()->initWithIdentifier(nuv::plugin::stdStringToNSString(std::to_string(i)));
        column->setEditable(false);
        // Columns beyond the names given keep their header titles unset.
        if (names && i < names->size())
            if (NSTableHeaderCell* cell = dynamic_cast<NSTableHeaderCell*>(column->headerCell()))
                cell->setStringValue(nuv::plugin::stdStringToNSString((*names)[i]));
        if (NSTextFieldCell* cell = dynamic_cast<NSTextFieldCell*>(column->dataCell()))
            cell->setEditable(false);
        out.push_back(column);
    }
    return out;
}

void __x3b1d7e42CocoaOutlineScrollView::__autosizeAllColumns()
{
    NSArray* columns = __olv ? __olv->tableColumns() : nullptr;
    if (!columns || columns->count() == 0)
        return;
    for (NSUInteger i = 0; i < columns->count(); ++i) {
        NSTableColumn* column = dynamic_cast<NSTableColumn*>(columns->objectAtIndex(i));
        NSTableView* table = column ? column->tableView() : nullptr;
        if (!table)
            continue;
        // The index is looked up in the column's own table, which is the table asked for prepared
        // cells.
        NSUInteger index = table->tableColumns()->indexOfObject(column);
        CGFloat rowHeight = table->rowHeight();
        CGFloat width = 0;
        // Width starts at 0 and only grows, so a table without rows gives every column width 0.
        for (NSInteger row = 0; row < table->numberOfRows(); ++row) {
            // Each prepared cell is given back at once, not kept until the caller's pool drains.
            NSAutoreleasePool* pool = NSAutoreleasePool::push();
            if (NSCell* cell = table->preparedCellAtColumn_row(NSInteger(index), row))
                width = std::max(width, cell->cellSizeForBounds(NSMakeRect(0, 0, std::numeric_limits<CGFloat>::infinity(),
                                                                             rowHeight))
                                            .width);
            pool->drain();
        }
        column->setWidth(width);
    }
}
