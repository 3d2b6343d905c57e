/*
 * An outline view that selects items even when they are hidden under collapsed parents, and paints
 * its own selection highlight. It clears its delegate's revert flag after each click, and saves or
 * restores column widths and marked expansions.
 */
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"

#include <cmath>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSIndexSet.h"
#include "platform/appkit/NSTableColumn.h"

void __x3b1d7e42CocoaOutlineView::setSelectedItem(NSObject* item)
{
    NSInteger row = rowForItem(item);
    // A negative row means the item is not shown. Its parents are expanded and the lookup
    // repeated; if the item is still absent, the selection stays unchanged.
    if (row < 0) {
        expandParentsOfItem(item);
        row = rowForItem(item);
        if (row < 0)
            return;
    }
    selectRowIndexes_byExtendingSelection(NSIndexSet::indexSetWithIndex(NSUInteger(row)), false);
}

void __x3b1d7e42CocoaOutlineView::expandParentsOfItem(NSObject* item)
{
    if (!item)
        return;
    for (NSObject* parent = parentForItem(item); parent; parent = parentForItem(parent)) {
        // The walk goes upward from the nearest parent and stops at the first parent that cannot
        // expand.
        if (!isExpandable(parent))
            break;
        if (!isItemExpanded(parent))
            expandItem(parent);
    }
}

void __x3b1d7e42CocoaOutlineView::drawRow_clipRect(NSInteger row, NSRect clipRect)
{
    if (selectedRowIndexes()->containsIndex(NSUInteger(row))) {
        bool dark = nuv::plugin::Illustrator::instance()->uiThemeDark();
        NSColor::colorWithDeviceHue_saturation_brightness_alpha(215.0 / 360.0, dark ? 0.4 : 0.3, 1.0, dark ? 0.25 : 0.6)
            ->setFill();
        // The fill comes before AppKit's own row drawing, so the cell contents appear on top of
        // it.
        NSRectFillUsingOperation(rectOfRow(row), NSCompositingOperationSourceAtop);
    }
    NSOutlineView::drawRow_clipRect(row, clipRect);
}

void __x3b1d7e42CocoaOutlineView::mouseDown(NSEvent* event)
{
    // Holding a reference for the whole click keeps the view alive even if handling the click
    // drops its other references.
    retain();
    NSOutlineView::mouseDown(event);
    // An image click that changed nothing leaves the flag set; no later change may be undone.
    if (auto* d = dynamic_cast<__x3b1d7e42CocoaOutlineDelegate*>(delegate()))
        d->setRevertSelection(false);
    release();
}

std::vector<double> __x3b1d7e42CocoaOutlineView::__columnWidths() const
{
    std::vector<double> widths;
    for (NSTableColumn* c : tableColumnList())
        widths.push_back(c ? c->width() : 0.0);
    return widths;
}

void __x3b1d7e42CocoaOutlineView::__setColumnWidths(std::vector<double> const& widths)
{
    std::vector<NSTableColumn*> const& columns = tableColumnList();
    for (size_t i = 0; i < widths.size() && i < columns.size(); ++i)
        if (columns[i])
            columns[i]->setWidth(std::fabs(widths[i]));
}

void __x3b1d7e42CocoaOutlineView::__expandMarkedRows()
{
    for (NSInteger row = 0; row < numberOfRows(); ++row) {
        NSObject* item = itemAtRow(row);
        if (item && __itemMarkedExpanded(item) && !isItemExpanded(item))
            expandItem(item);
    }
}
