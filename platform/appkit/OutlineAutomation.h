#pragma once
// Driving outline and table views as a user would: find one, click a cell, press in one place and
// release in another, click a disclosure triangle, drag a column edge in the header, and describe
// the rows as text. Points in a view are in that view's coordinates (an outline view is flipped:
// y grows downwards from the top of row 0). Each input is queued whole, so the view's tracking
// loop sees the release, and then delivered.
#include <string>

#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObjCRuntime.h"

class NSOutlineView;
class NSTableView;
class NSView;
class NSWindow;

namespace nuvappkit {
namespace automation {

// The first visible outline view of the window (tree order), or null.
NSOutlineView* findOutlineView(NSWindow* window);
// The point dx, dy from the top-left corner of the cell's frame; the row is scrolled into view.
NSPoint pointInCell(NSTableView* table, NSInteger row, NSInteger column, CGFloat dx, CGFloat dy);
// A click at the centre of the cell (scrolled into view); false outside the rows or columns or
// when the table is in no window.
bool clickRow(NSTableView* table, NSInteger row, NSInteger column = 0);
// A press at one point and a release at the other (with a drag between); false without a window.
bool pressAndRelease(NSTableView* table, NSPoint press, NSPoint release);
// A click on the row's disclosure triangle; false when the row shows none.
bool clickDisclosureTriangle(NSOutlineView* outline, NSInteger row);
// A press and release at (dx, dy) from the top-left corner of the cell, where a row's image sits;
// false when the table is in no window.
bool clickImageInCell(NSTableView* table, NSInteger row, NSInteger column, CGFloat dx = 3, CGFloat dy = 3);
// The vertical scroller's value of the scroll view around view (0 top ... 1 bottom); -1 when
// there is no such scroller.
double verticalScrollerValue(NSView* view);
// Drags the right edge of the column in the header by dx; false without a header in a window.
bool dragColumnEdge(NSTableView* table, NSInteger column, CGFloat dx);
// "outline-view rows=3 columns=2 selected=1 enabled outline-column=0 header "Name" "Size"" (the
// outline column when there is one), then one line per row:
// "  1 level=0 selected expanded "b" "2"" (expandable rows say expanded or collapsed; the values
// are the prepared cells' string values, one per column).
std::string describeOutlineView(NSOutlineView* outline);

}  // namespace automation
}  // namespace nuvappkit
