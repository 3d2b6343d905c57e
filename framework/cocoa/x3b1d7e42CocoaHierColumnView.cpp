/*
 * Builds the scroll view and outline view for a column tree view and adds one table column per
 * widget column, with the first as the outline column. The class is registered as a widget view
 * class at static initialization through kKnown.
 */
#include "framework/cocoa/x3b1d7e42CocoaHierColumnView.h"

#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "platform/appkit/NSTableColumn.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaHierColumnView>());
}  // namespace

x3b1d7e42CocoaHierColumnView* x3b1d7e42CocoaHierColumnView::initWithFrame_hierColumnView(
    NSRect frame, nuv::plugin::HierColumnView* hierColumnView)
{
    (void)kKnown;
    // A null widget gives no header and zero columns, so the view is built empty.
    bool header = hierColumnView && hierColumnView->hasHeader();
    if (!__build(frame, alloc<x3b1d7e42CocoaHierColumnOutlineView>(), header, true))
        return nullptr;
    __hcv = hierColumnView;
    uint16_t count = hierColumnView ? hierColumnView->columnCount() : 0;
    std::vector<NSTableColumn*> columns = __addColumns(count, header ? hierColumnView->columnNames() : nullptr);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i == 0)
            olv()->setOutlineTableColumn(columns[i]);
        olv()->addTableColumn(columns[i]);
        // Drops the reference __addColumns handed over; the outline view keeps its own after
        // addTableColumn.
        columns[i]->release();
    }
    __finish();
    return this;
}
