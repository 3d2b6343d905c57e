/*
 * Builds the tree view's scroll view around a hierarchy outline view. It gives that view one
 * read-only column, "Data", which is also the outline column, so the disclosure triangles sit in
 * it.
 */
#include "framework/cocoa/x3b1d7e42CocoaHierarchyView.h"

#include <cmath>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTextFieldCell.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaHierarchyView>());
}  // namespace

NSView* x3b1d7e42CocoaHierarchyView::initWithFrame(NSRect frame)
{
    (void)kKnown;
    if (!__build(frame, alloc<x3b1d7e42CocoaHierarchyOutlineView>(), false, false))
        return nullptr;
    // Expanding or collapsing rows does not resize the column, so it keeps the width set below.
    olv()->setAutoresizesOutlineColumn(false);
    NSTableColumn* column = alloc<NSTableColumn>()->initWithIdentifier(NSString::stringWithUTF8String("Data"));
    column->setEditable(false);
    // fabs keeps the width non-negative even for a frame with a negative width.
    column->setWidth(std::fabs(frame.size.width));
    if (NSTextFieldCell* cell = dynamic_cast<NSTextFieldCell*>(column->dataCell()))
        cell->setEditable(false);
    olv()->setOutlineTableColumn(column);
    olv()->addTableColumn(column);
    // The outline view holds the column once it is added, so the reference from alloc is given up.
    column->release();
    __finish();
    return this;
}
