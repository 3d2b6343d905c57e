/*
 * Draws column titles over a table and lets the user drag a column's right edge to resize it.
 * Column positions come from the table's rectOfColumn, so the titles line up with the rows below
 * and follow each width change. mouseDown runs its own event loop in the tracking run-loop mode
 * until the button goes up, setting the column's width on every drag.
 */
#include "platform/appkit/NSTableHeaderView.h"

#include <cmath>

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/NSTableView.h"
#include "platform/appkit/NSWindow.h"

NSView* NSTableHeaderView::initWithFrame(NSRect frame)
{
    if (!NSView::initWithFrame(frame))
        return nullptr;
    _tableView = nullptr;
    return this;
}

NSRect NSTableHeaderView::headerRectOfColumn(NSInteger column) const
{
    if (!_tableView || column < 0 || column >= _tableView->numberOfColumns())
        return NSZeroRect;
    NSRect c = _tableView->rectOfColumn(column);
    // Takes the table column's x and width (intercell spacing included), but spans this view's own
    // height from 0, the top in this flipped view.
    return NSMakeRect(c.origin.x, 0, c.size.width, frame().size.height);
}

NSInteger NSTableHeaderView::columnEdgeAtPoint(NSPoint point) const
{
    if (!_tableView)
        return -1;
    // Each column's right edge is its rectOfColumn max x; the first column within 3 points wins,
    // so when two edges are that close the left one takes the press.
    for (NSInteger c = 0; c < _tableView->numberOfColumns(); ++c)
        if (std::fabs(point.x - NSMaxX(_tableView->rectOfColumn(c))) <= 3)
            return c;
    return -1;
}

void NSTableHeaderView::drawRect(NSRect)
{
    NSColor::controlColor()->setFill();
    NSRectFill(bounds());
    if (!_tableView)
        return;
    std::vector<NSTableColumn*> const& columns = _tableView->tableColumnList();
    for (size_t c = 0; c < columns.size(); ++c)
        if (NSTableHeaderCell* cell = columns[c]->headerCell())
            cell->drawWithFrame_inView(headerRectOfColumn(NSInteger(c)), this);
}

void NSTableHeaderView::mouseDown(NSEvent* event)
{
    NSWindow* w = window();
    if (!event || !w || !_tableView)
        return;
    // The extra reference keeps the header alive while the loop below runs and other code may drop
    // theirs.
    retain();
    NSPoint start = convertPoint_fromView(event->locationInWindow(), nullptr);
    NSInteger edge = _tableView->allowsColumnResizing() ? columnEdgeAtPoint(start) : -1;
    // No column means resizing is off or the press was away from every edge; the loop then only
    // swallows drags until the release.
    NSTableColumn* column = edge >= 0 ? _tableView->tableColumnList()[size_t(edge)] : nullptr;
    CGFloat startWidth = column ? column->width() : 0;
    // Width is the start width plus the horizontal distance from the press, e.g. 100 dragged 20
    // points left gives 80; the release event is applied too before leaving.
    while (NSEvent* e = w->nextEventMatchingMask_untilDate_inMode_dequeue(
               NSEventMaskLeftMouseUp | NSEventMaskLeftMouseDragged, NSDate::distantFuture(), NSEventTrackingRunLoopMode,
               true)) {
        if (column) {
            NSPoint p = convertPoint_fromView(e->locationInWindow(), nullptr);
            column->setWidth(startWidth + (p.x - start.x));
        }
        if (e->type() == NSEventTypeLeftMouseUp)
            break;
    }
    release();
}
