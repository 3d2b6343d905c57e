/*
 * Builds the list view's scroll view around a list outline view and gives it one column, "Data",
 * whose cells cannot be edited.
 */
#include "framework/cocoa/x3b1d7e42CocoaListView.h"

#include <cmath>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTextFieldCell.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaListView>());
}  // namespace

NSView* x3b1d7e42CocoaListView::initWithFrame(NSRect frame)
{
    (void)kKnown;
    if (!__build(frame, alloc<x3b1d7e42CocoaListOutlineView>(), false, false))
        return nullptr;
    NSTableColumn* column = alloc<NSTableColumn>()->initWithIdentifier(NSString::stringWithUTF8String("Data"));
    column->setEditable(false);
    // The scroll view's full width, not the outline view's.
    column->setWidth(std::fabs(frame.size.width));
    // Only a text field cell is made read-only; any other data cell is left as it is.
    if (NSTextFieldCell* cell = dynamic_cast<NSTextFieldCell*>(column->dataCell()))
        cell->setEditable(false);
    // No outline column is set, unlike in the tree view, so rows carry no disclosure triangles.
    olv()->addTableColumn(column);
    // The outline view holds the column after adding it, so the reference from alloc is released.
    column->release();
    __finish();
    return this;
}
