/*
 * Drives outline and table views by working out points from the view's own geometry and handing
 * them to the automation layer's clickAt and dragAlong. The geometry used is cell frames, the
 * outline cell frame and column rects. Points are converted to the window's coordinates with
 * convertPoint_toView(…, nullptr) first. Each function that sends input checks that the view sits
 * in a window, because that window is what receives the clicks and drags. describeOutlineView only
 * reads state: a summary line, then one line per row with its level, selection, expansion and each
 * column's prepared cell text.
 */
#include "platform/appkit/OutlineAutomation.h"

#include <sstream>

#include "platform/appkit/Automation.h"
#include "platform/appkit/NSCell.h"
#include "platform/appkit/NSOutlineView.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSScroller.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/NSTableHeaderView.h"
#include "platform/appkit/NSWindow.h"

namespace nuvappkit {
namespace automation {

namespace {

// A null NSString and a null UTF8String both give "", so the streams below never receive a null
// char pointer.
std::string utf8(NSString* s)
{
    const char* c = s ? s->UTF8String() : nullptr;
    return c ? c : "";
}

// Row and column must both lie inside the table's current counts; the window check matters because
// clickRow sends its click to table->window().
bool valid(NSTableView* table, NSInteger row, NSInteger column)
{
    return table && table->window() && row >= 0 && row < table->numberOfRows() && column >= 0 &&
           column < table->numberOfColumns();
}

}  // namespace

NSOutlineView* findOutlineView(NSWindow* window) { return findView<NSOutlineView>(window); }

// The row is scrolled first so the frame is read after it is visible. The result stays in table
// coordinates; pressAndRelease does the conversion. Example: a cell frame at (0, 34) with dx = dy
// = 3 gives (3, 37). Row and column are not checked here.
NSPoint pointInCell(NSTableView* table, NSInteger row, NSInteger column, CGFloat dx, CGFloat dy)
{
    if (!table)
        return NSZeroPoint;
    table->scrollRowToVisible(row);
    NSRect f = table->frameOfCellAtColumn_row(column, row);
    return NSMakePoint(f.origin.x + dx, f.origin.y + dy);
}

bool clickRow(NSTableView* table, NSInteger row, NSInteger column)
{
    if (!valid(table, row, column))
        return false;
    table->scrollRowToVisible(row);
    NSRect f = table->frameOfCellAtColumn_row(column, row);
    // Converting to nullptr yields window coordinates, which is what clickAt is given along with
    // the window.
    NSPoint p = table->convertPoint_toView(NSMakePoint(NSMidX(f), NSMidY(f)), nullptr);
    clickAt(table->window(), p);
    return true;
}

bool pressAndRelease(NSTableView* table, NSPoint press, NSPoint release)
{
    if (!table || !table->window())
        return false;
    // Both points are converted, so callers pass points in the table's own coordinates, such as
    // those from pointInCell.
    dragAlong(table->window(), {table->convertPoint_toView(press, nullptr), table->convertPoint_toView(release, nullptr)});
    return true;
}

bool clickDisclosureTriangle(NSOutlineView* outline, NSInteger row)
{
    if (!outline || !outline->window())
        return false;
    outline->scrollRowToVisible(row);
    // An empty rect means the row shows no triangle, for example a leaf, so nothing is clicked and
    // false is returned.
    NSRect f = outline->frameOfOutlineCellAtRow(row);
    if (NSIsEmptyRect(f))
        return false;
    clickAt(outline->window(), outline->convertPoint_toView(NSMakePoint(NSMidX(f), NSMidY(f)), nullptr));
    return true;
}

bool dragColumnEdge(NSTableView* table, NSInteger column, CGFloat dx)
{
    NSTableHeaderView* header = table ? table->headerView() : nullptr;
    if (!header || !header->window() || column < 0 || column >= table->numberOfColumns())
        return false;
    // x is the column's right edge taken from the table's column rect, and y is halfway down the
    // header. Example: a column ending at x = 120 under a 17-point header gives (120, 8.5).
    NSPoint edge = NSMakePoint(NSMaxX(table->rectOfColumn(column)), header->frame().size.height / 2);
    NSPoint from = header->convertPoint_toView(edge, nullptr);
    // The drag keeps y and moves x by dx, so the path runs along the header.
    dragAlong(header->window(), {from, NSMakePoint(from.x + dx, from.y)});
    return true;
}

bool clickImageInCell(NSTableView* table, NSInteger row, NSInteger column, CGFloat dx, CGFloat dy)
{
    // Pressing and releasing at the same point makes a click; the window check happens in
    // pressAndRelease.
    NSPoint p = pointInCell(table, row, column, dx, dy);
    return pressAndRelease(table, p, p);
}

double verticalScrollerValue(NSView* view)
{
    // Walks up the superviews to the nearest enclosing scroll view. That one decides the result:
    // without a vertical scroller the answer is -1, even if an outer scroll view has one.
    for (NSView* v = view; v; v = v->superview())
        if (NSScrollView* s = dynamic_cast<NSScrollView*>(v))
            return s->verticalScroller() ? s->verticalScroller()->doubleValue() : -1;
    return -1;
}

std::string describeOutlineView(NSOutlineView* outline)
{
    if (!outline)
        return "";
    std::ostringstream out;
    NSInteger rows = outline->numberOfRows(), columns = outline->numberOfColumns();
    out << "outline-view rows=" << rows << " columns=" << columns << " selected=" << outline->selectedRow()
        << (outline->isEnabled() ? " enabled" : " disabled");
    // The outline column's index is found by pointer comparison; when no column matches, nothing
    // is written for it.
    std::vector<NSTableColumn*> const& list = outline->tableColumnList();
    for (size_t c = 0; c < list.size(); ++c)
        if (list[c] == outline->outlineTableColumn())
            out << " outline-column=" << c;
    if (outline->headerView()) {
        out << " header";
        for (NSTableColumn* c : outline->tableColumnList())
            out << " \"" << utf8(c->headerCell() ? c->headerCell()->stringValue() : nullptr) << "\"";
    }
    out << "\n";
    for (NSInteger r = 0; r < rows; ++r) {
        out << "  " << r << " level=" << outline->levelForRow(r);
        if (outline->isRowSelected(r))
            out << " selected";
        NSObject* item = outline->itemAtRow(r);
        // Only expandable items report expanded or collapsed; other rows print neither.
        if (outline->isExpandable(item))
            out << (outline->isItemExpanded(item) ? " expanded" : " collapsed");
        for (NSInteger c = 0; c < columns; ++c) {
            // The prepared cell carries the value set up for this row and column, which is what
            // the row shows.
            NSCell* cell = outline->preparedCellAtColumn_row(c, r);
            out << " \"" << utf8(cell ? cell->stringValue() : nullptr) << "\"";
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace automation
}  // namespace nuvappkit
