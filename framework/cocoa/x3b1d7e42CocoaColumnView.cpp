/*
 * Builds the scroll view and outline view for a column view and adds one table column for each
 * widget column. Column names are passed only when there is a header.
 */
#include "framework/cocoa/x3b1d7e42CocoaColumnView.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSCell.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/NSTextFieldCell.h"

namespace {
// Registers the view class during static initialisation, before any view is made.
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaColumnView>());
}  // namespace

x3b1d7e42CocoaColumnView* x3b1d7e42CocoaColumnView::initWithFrame_columnView(NSRect frame,
                                                                            nuv::plugin::ColumnView* columnView)
{
    (void)kKnown;
    // A null column view gives no header and zero columns.
    bool header = columnView && columnView->hasHeader();
    if (!__build(frame, alloc<x3b1d7e42CocoaColumnOutlineView>(), header, true))
        return nullptr;
    __cv = columnView;
    uint16_t count = columnView ? columnView->columnCount() : 0;
    for (NSTableColumn* column : __addColumns(count, header ? columnView->columnNames() : nullptr)) {
        olv()->addTableColumn(column);
        // Once the outline view holds the column, this loop's reference from __addColumns is
        // released.
        column->release();
    }
    // __finish runs only after every column is in place.
    __finish();
    return this;
}

void x3b1d7e42CocoaColumnView::autosizeAllColumns() { __autosizeAllColumns(); }
