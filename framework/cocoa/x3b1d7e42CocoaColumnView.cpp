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
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaColumnView>());
}  // namespace

x3b1d7e42CocoaColumnView* x3b1d7e42CocoaColumnView::initWithFrame_columnView(NSRect frame,
                                                                            nuv::plugin::ColumnView* columnView)
{
    (void)kKnown;
    bool header = columnView && columnView->hasHeader();
    if (!__build(frame, alloc<x3b1d7e42CocoaColumnOutlineView>(), header, true))
        return nullptr;
    __cv = columnView;
    uint16_t count = columnView ? columnView->columnCount() : 0;
    nuv::utils::Vector<std::string>* names = header ? columnView->columnNames() : nullptr;
    for (uint16_t i = 0; i < count; ++i) {
        NSTableColumn* column =
            alloc<NSTableColumn>()->initWithIdentifier(nuv::plugin::stdStringToNSString(std::to_string(i)));
        column->setEditable(false);
        if (header && names && i < names->size())
            if (NSTableHeaderCell* cell = dynamic_cast<NSTableHeaderCell*>(column->headerCell()))
                cell->setStringValue(nuv::plugin::stdStringToNSString((*names)[i]));
        if (NSTextFieldCell* cell = dynamic_cast<NSTextFieldCell*>(column->dataCell()))
            cell->setEditable(false);
        olv()->addTableColumn(column);
        column->release();
    }
    __finish();
    return this;
}

void x3b1d7e42CocoaColumnView::autosizeAllColumns()
{
    NSOutlineView* outline = olv();
    NSArray* columns = outline ? outline->tableColumns() : nullptr;
    if (!columns || columns->count() == 0)
        return;
    for (NSUInteger i = 0; i < columns->count(); ++i) {
        NSTableColumn* column = dynamic_cast<NSTableColumn*>(columns->objectAtIndex(i));
        NSTableView* table = column ? column->tableView() : nullptr;
        if (!table)
            continue;
        NSUInteger index = table->tableColumns()->indexOfObject(column);
        CGFloat rowHeight = table->rowHeight();
        CGFloat width = 0;
        for (NSInteger row = 0; row < table->numberOfRows(); ++row)
            if (NSCell* cell = table->preparedCellAtColumn_row(NSInteger(index), row))
                width = std::max(width, cell->cellSizeForBounds(NSMakeRect(0, 0, std::numeric_limits<CGFloat>::infinity(),
                                                                             rowHeight))
                                            .width);
        column->setWidth(width);
    }
}
