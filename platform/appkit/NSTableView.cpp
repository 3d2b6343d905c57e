/*
 * Implements a table's geometry, selection, drawing and clicks over a row model that subclasses
 * supply through numberOfRows and the double-underscore hooks, which here give no rows and do
 * nothing. Row positions are cached in _rowTops, a running sum of clamped row heights plus
 * spacing, rebuilt lazily by __ensureRowGeometry after an invalidation and patched in place by
 * __rowsInserted and __rowsRemoved; rectOfRow, rowAtPoint, rowsInRect and tile all read it. Column
 * positions are summed from the columns' widths on each call. The selection is an ordered set
 * changed through __setSelection, whose answer lets each caller notify once.
 */
#include "platform/appkit/NSTableView.h"

#include <algorithm>

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDate.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSIndexSet.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"
#include "platform/appkit/NSTableHeaderView.h"
#include "platform/appkit/NSWindow.h"

NSView* NSTableView::initWithFrame(NSRect frame)
{
    if (!NSControl::initWithFrame(frame))
        return nullptr;
    _rowHeight = 17;
    _intercellSpacing = NSMakeSize(3, 2);
    _allowsColumnResizing = true;
    _allowsColumnReordering = true;
    _allowsEmptySelection = true;
    _allowsTypeSelect = true;
    _highlightStyle = NSTableViewSelectionHighlightStyleRegular;
    // Retained so the destructor and setBackgroundColor can release it like any colour set later.
    _backgroundColor = static_cast<NSColor*>(NSColor::whiteColor()->retain());
    NSTableHeaderView* header = static_cast<NSTableHeaderView*>(
        alloc<NSTableHeaderView>()->initWithFrame(NSMakeRect(0, 0, frame.size.width, NSTableHeaderView::kHeight)));
    // setHeaderView retains the header and links it back, so releasing the alloc reference next
    // leaves the table owning it.
    setHeaderView(header);
    header->release();
    return this;
}

NSTableView::~NSTableView()
{
    // Header and columns do not retain the table, so their back pointers are cleared before they
    // are released in case they live on.
    if (_headerView) {
        _headerView->setTableView(nullptr);
        _headerView->release();
    }
    for (NSTableColumn* c : _columns) {
        c->setTableView(nullptr);
        c->release();
    }
    if (_backgroundColor)
        _backgroundColor->release();
}

void NSTableView::setRowHeight(CGFloat height)
{
    _rowHeight = height;
    __invalidateRowGeometry();
}

void NSTableView::setIntercellSpacing(NSSize spacing)
{
    _intercellSpacing = spacing;
    __invalidateRowGeometry();
}

void NSTableView::setBackgroundColor(NSColor* color)
{
    // Retaining before releasing keeps the colour alive when the current one is passed again.
    if (color)
        color->retain();
    if (_backgroundColor)
        _backgroundColor->release();
    _backgroundColor = color;
    setNeedsDisplay(true);
}

void NSTableView::setHeaderView(NSTableHeaderView* headerView)
{
    // Returning on the same view also keeps the release below from freeing the view that is being
    // kept.
    if (headerView == _headerView)
        return;
    if (headerView)
        headerView->retain();
    if (_headerView) {
        _headerView->setTableView(nullptr);
        _headerView->removeFromSuperview();
        _headerView->release();
    }
    _headerView = headerView;
    if (_headerView)
        _headerView->setTableView(this);
    // Re-tiling lets the scroll view lay out again with the header added or gone.
    tile();
}

void NSTableView::addTableColumn(NSTableColumn* column)
{
    // Nil and columns already present are ignored, so each column is listed and retained once.
    if (!column || std::find(_columns.begin(), _columns.end(), column) != _columns.end())
        return;
    column->retain();
    _columns.push_back(column);
    column->setTableView(this);
    setNeedsDisplay(true);
}

void NSTableView::removeTableColumn(NSTableColumn* column)
{
    auto it = std::find(_columns.begin(), _columns.end(), column);
    if (it == _columns.end())
        return;
    _columns.erase(it);
    column->setTableView(nullptr);
    column->release();
    setNeedsDisplay(true);
}

NSArray* NSTableView::tableColumns() const
{
    // The column pointers are handed over as NSObject pointers, giving a snapshot array of the
    // current columns.
    return static_cast<NSArray*>(
        alloc<NSArray>()
            ->initWithObjects_count(reinterpret_cast<NSObject* const*>(_columns.data()), _columns.size())
            ->autorelease());
}

NSInteger NSTableView::columnWithIdentifier(NSString* identifier) const
{
    for (size_t i = 0; i < _columns.size(); ++i)
        if (_columns[i]->identifier()->isEqual(identifier))
            return NSInteger(i);
    return -1;
}

void NSTableView::sizeLastColumnToFit()
{
    if (_columns.empty())
        return;
    CGFloat used = 0;
    // Sums every column but the last; e.g. frame 300, columns 100 and 100, spacing 3: used 103,
    // last width 300-103-3 = 194.
    for (size_t i = 0; i + 1 < _columns.size(); ++i)
        used += _columns[i]->width() + _intercellSpacing.width;
    _columns.back()->setWidth(frame().size.width - used - _intercellSpacing.width);
}

void NSTableView::__columnDidResize(NSTableColumn*)
{
    // The header lays its titles out from the same column widths, so it redraws too.
    setNeedsDisplay(true);
    if (_headerView)
        _headerView->setNeedsDisplay(true);
}

NSInteger NSTableView::numberOfRows() const { return 0; }

void NSTableView::reloadData()
{
    // The row count or heights may have changed, so positions are rebuilt on the next query.
    __invalidateRowGeometry();
    setNeedsDisplay(true);
}

CGFloat NSTableView::__heightOfRow(NSInteger) const { return _rowHeight; }

void NSTableView::__invalidateRowGeometry()
{
    _rowGeometryValid = false;
    setNeedsDisplay(true);
}

void NSTableView::__rowsInserted(NSInteger row, NSInteger count)
{
    if (count <= 0)
        return;
    // Without valid geometry, or past the total entry, everything is rebuilt later; row equal to
    // the old row count appends and uses the total entry as its top.
    if (!_rowGeometryValid || row < 0 || size_t(row) >= _rowTops.size()) {
        __invalidateRowGeometry();
        return;
    }
    CGFloat top = _rowTops[size_t(row)];
    // E.g. tops [0,19,38], one 17-high row at 1 with spacing 2: new top 19, y 38, rows from 1
    // shift by 19 to [0,38,57], insert gives [0,19,38,57].
    std::vector<CGFloat> tops(size_t(count), 0);
    CGFloat y = top;
    for (NSInteger i = 0; i < count; ++i) {
        tops[size_t(i)] = y;
        y += std::max<CGFloat>(0, __heightOfRow(row + i)) + _intercellSpacing.height;
    }
    for (size_t r = size_t(row); r < _rowTops.size(); ++r)
        _rowTops[r] += y - top;
    _rowTops.insert(_rowTops.begin() + long(row), tops.begin(), tops.end());
    // Redraws from the first inserted row down to the new total.
    setNeedsDisplayInRect(NSMakeRect(0, top, frame().size.width, std::max<CGFloat>(0, _rowTops.back() - top)));
}

void NSTableView::__rowsRemoved(NSInteger row, NSInteger count)
{
    if (count <= 0)
        return;
    // row+count must name an existing entry, the total included, since its top is where the rows
    // below started.
    if (!_rowGeometryValid || row < 0 || size_t(row + count) >= _rowTops.size()) {
        __invalidateRowGeometry();
        return;
    }
    CGFloat top = _rowTops[size_t(row)];
    // E.g. tops [0,19,38,57], removing row 1: gone is 19, erase gives [0,38,57], shifting gives
    // [0,19,38].
    CGFloat gone = _rowTops[size_t(row + count)] - top;
    _rowTops.erase(_rowTops.begin() + long(row), _rowTops.begin() + long(row + count));
    for (size_t r = size_t(row); r < _rowTops.size(); ++r)
        _rowTops[r] -= gone;
    // The height reaches the old total (new total plus gone), so the area the removed rows left is
    // redrawn too.
    setNeedsDisplayInRect(NSMakeRect(0, top, frame().size.width, std::max<CGFloat>(0, _rowTops.back() + gone - top)));
}

void NSTableView::__ensureRowGeometry() const
{
    if (_rowGeometryValid)
        return;
    NSInteger n = numberOfRows();
    // Asking for the rows may have built them and invalidated the geometry again.
    _rowTops.assign(size_t(n) + 1, 0);
    // Each top is the sum of the rows above; heights clamp at 0, so tops never decrease and the
    // binary searches below hold.
    CGFloat y = 0;
    for (NSInteger r = 0; r < n; ++r) {
        _rowTops[size_t(r)] = y;
        y += std::max<CGFloat>(0, __heightOfRow(r)) + _intercellSpacing.height;
    }
    _rowTops[size_t(n)] = y;
    _rowGeometryValid = true;
}

void NSTableView::beginUpdates() { ++_updates; }

void NSTableView::endUpdates()
{
    // Nested begins count up; an end at 0 is ignored, and only the outermost end runs a tile that
    // was asked for meanwhile.
    if (_updates > 0 && --_updates == 0 && _tilePending) {
        _tilePending = false;
        tile();
    }
}

void NSTableView::tile()
{
    if (_updates > 0) {
        _tilePending = true;
        return;
    }
    NSScrollView* s = enclosingScrollView();
    if (!s)
        return;
    __ensureRowGeometry();
    // At least the visible height, e.g. 57 points of rows in a 200-high clip view gives a 200-high
    // frame, so the background fills it.
    CGFloat height = std::max(_rowTops.back(), s->contentSize().height);
    if (height != frame().size.height)
        setFrameSize(NSMakeSize(frame().size.width, height));
    s->tile();
}

NSRect NSTableView::rectOfRow(NSInteger row) const
{
    __ensureRowGeometry();
    // The total entry is not a row: row must have a following top.
    if (row < 0 || size_t(row) + 1 >= _rowTops.size())
        return NSZeroRect;
    return NSMakeRect(0, _rowTops[size_t(row)], frame().size.width, _rowTops[size_t(row) + 1] - _rowTops[size_t(row)]);
}

NSRect NSTableView::rectOfColumn(NSInteger column) const
{
    if (column < 0 || size_t(column) >= _columns.size())
        return NSZeroRect;
    CGFloat x = 0;
    // E.g. widths 100 and 50 with spacing 3: column 1 starts at 103 and is 53 wide.
    for (NSInteger i = 0; i < column; ++i)
        x += _columns[size_t(i)]->width() + _intercellSpacing.width;
    return NSMakeRect(x, 0, _columns[size_t(column)]->width() + _intercellSpacing.width, frame().size.height);
}

NSRect NSTableView::frameOfCellAtColumn_row(NSInteger column, NSInteger row) const
{
    NSRect r = rectOfRow(row);
    if (column < 0 || size_t(column) >= _columns.size() || NSIsEmptyRect(r))
        return NSZeroRect;
    NSRect c = rectOfColumn(column);
    // Insets half the spacing each way: a 19-high row and 103-wide column give a cell 100 by 17 at
    // (1.5, 1) from their corner.
    NSRect cell = NSMakeRect(c.origin.x + _intercellSpacing.width / 2, r.origin.y + _intercellSpacing.height / 2,
                             std::max<CGFloat>(0, c.size.width - _intercellSpacing.width),
                             std::max<CGFloat>(0, r.size.height - _intercellSpacing.height));
    // The indent is capped at the cell's width, so the width never goes negative.
    CGFloat indent = std::min(cell.size.width, __cellIndent(column, row));
    cell.origin.x += indent;
    cell.size.width -= indent;
    return cell;
}

NSInteger NSTableView::rowAtPoint(NSPoint point) const
{
    __ensureRowGeometry();
    if (point.y < 0 || point.y >= _rowTops.back() || point.x < 0 || point.x >= frame().size.width)
        return -1;
    // upper_bound finds the first top past y; e.g. tops [0,19,38], y 19 gives index 2, row 1, so a
    // row owns its top edge.
    auto it = std::upper_bound(_rowTops.begin(), _rowTops.end(), point.y);
    return NSInteger(it - _rowTops.begin()) - 1;
}

NSInteger NSTableView::columnAtPoint(NSPoint point) const
{
    if (point.x < 0)
        return -1;
    CGFloat x = 0;
    for (size_t i = 0; i < _columns.size(); ++i) {
        // Each column covers its width plus spacing, matching rectOfColumn.
        x += _columns[i]->width() + _intercellSpacing.width;
        if (point.x < x)
            return NSInteger(i);
    }
    return -1;
}

NSRange NSTableView::rowsInRect(NSRect rect) const
{
    __ensureRowGeometry();
    NSInteger n = NSInteger(_rowTops.size()) - 1;
    if (n <= 0 || NSIsEmptyRect(rect))
        return NSMakeRange(0, 0);
    // The total entry is left out of both searches; e.g. tops [0,19,38,57] and y 10 to 30 give
    // from 0 and to 2.
    auto first = std::upper_bound(_rowTops.begin(), _rowTops.end() - 1, NSMinY(rect));
    NSInteger from = std::max<NSInteger>(0, NSInteger(first - _rowTops.begin()) - 1);
    auto last = std::lower_bound(_rowTops.begin(), _rowTops.end() - 1, NSMaxY(rect));
    NSInteger to = std::min<NSInteger>(n, NSInteger(last - _rowTops.begin()));
    return NSMakeRange(NSUInteger(from), NSUInteger(std::max<NSInteger>(0, to - from)));
}

NSCell* NSTableView::preparedCellAtColumn_row(NSInteger column, NSInteger row)
{
    if (column < 0 || size_t(column) >= _columns.size() || row < 0 || row >= numberOfRows())
        return nullptr;
    // The base table reports no rows, so here this always answers nil.
    return _columns[size_t(column)]->dataCellForRow(row);
}

void NSTableView::scrollRowToVisible(NSInteger row)
{
    NSScrollView* s = enclosingScrollView();
    NSRect r = rectOfRow(row);
    if (!s || NSIsEmptyRect(r))
        return;
    NSRect visible = s->documentVisibleRect();
    // Scrolls the least: a row below is brought up to the bottom edge, one above down to the top
    // edge.
    if (NSMaxY(r) > NSMaxY(visible))
        s->scrollDocumentToPoint(NSMakePoint(visible.origin.x, NSMaxY(r) - visible.size.height));
    else if (NSMinY(r) < NSMinY(visible))
        s->scrollDocumentToPoint(NSMakePoint(visible.origin.x, NSMinY(r)));
}

// The set is ordered, so this is the largest selected index, not the one chosen last.
NSInteger NSTableView::selectedRow() const { return _selected.empty() ? -1 : *_selected.rbegin(); }

NSIndexSet* NSTableView::selectedRowIndexes() const
{
    std::set<NSUInteger> indexes;
    for (NSInteger r : _selected)
        indexes.insert(NSUInteger(r));
    return static_cast<NSIndexSet*>(alloc<NSIndexSet>()->initWithIndexes(indexes)->autorelease());
}

bool NSTableView::__setSelection(std::set<NSInteger> const& rows)
{
    // An equal set leaves display and notices alone.
    if (rows == _selected)
        return false;
    _selected = rows;
    setNeedsDisplay(true);
    return true;
}

void NSTableView::selectRowIndexes_byExtendingSelection(NSIndexSet* indexes, bool extend)
{
    NSInteger n = numberOfRows();
    // Extending starts from the current rows; otherwise from none.
    std::set<NSInteger> rows = extend ? _selected : std::set<NSInteger>();
    NSInteger last = -1;
    if (indexes) {
        for (NSUInteger i : indexes->indexes()) {
            // Indexes past the row count are dropped; with no rows every index is.
            if (i >= NSUInteger(n))
                continue;
            rows.insert(NSInteger(i));
            last = NSInteger(i);
        }
    }
    if (!_allowsMultipleSelection && rows.size() > 1)
        rows = last >= 0 ? std::set<NSInteger>{last} : std::set<NSInteger>{*rows.rbegin()};
    if (__setSelection(rows))
        __selectionDidChange();
}

void NSTableView::deselectAll(NSObject*)
{
    if (!_allowsEmptySelection)
        return;
    if (__setSelection({}))
        __selectionDidChange();
}

void NSTableView::deselectRow(NSInteger row)
{
    std::set<NSInteger> rows = _selected;
    rows.erase(row);
    // A change that would empty the selection is refused when an empty selection is not allowed.
    if (rows.empty() && !_allowsEmptySelection)
        return;
    if (__setSelection(rows))
        __selectionDidChange();
}

void NSTableView::drawBackgroundInClipRect(NSRect clipRect)
{
    if (!_backgroundColor)
        return;
    _backgroundColor->setFill();
    NSRectFill(clipRect);
}

void NSTableView::drawRect(NSRect)
{
    NSRect visible = visibleRect();
    drawBackgroundInClipRect(visible);
    NSRange rows = rowsInRect(visible);
    // Only rows meeting the visible rect are drawn, top to bottom.
    for (NSUInteger r = rows.location; r < rows.location + rows.length; ++r)
        drawRow_clipRect(NSInteger(r), visible);
}

void NSTableView::drawRow_clipRect(NSInteger row, NSRect)
{
    if (_highlightStyle != NSTableViewSelectionHighlightStyleNone && isRowSelected(row)) {
        // The fill covers the whole row rect, spacing included, before the cells are drawn over
        // it.
        NSColor::colorWithDeviceRed_green_blue_alpha(0.22, 0.46, 0.84, 1)->setFill();
        NSRectFill(rectOfRow(row));
    }
    for (size_t c = 0; c < _columns.size(); ++c) {
        NSCell* cell = preparedCellAtColumn_row(NSInteger(c), row);
        if (!cell)
            continue;
        // The cell is held while drawing in case drawing drops other references to it.
        cell->retain();
        cell->drawWithFrame_inView(frameOfCellAtColumn_row(NSInteger(c), row), this);
        cell->release();
    }
    // Decoration is drawn last, over the cells.
    __drawRowDecoration(row);
}

bool NSTableView::__selectionShouldChange() { return true; }
void NSTableView::__selectionDidChange() {}
bool NSTableView::__shouldTrackCell(NSCell*, NSInteger, NSInteger) { return false; }
bool NSTableView::__mouseDownOutsideCells(NSEvent*, NSInteger, NSPoint) { return false; }
CGFloat NSTableView::__cellIndent(NSInteger, NSInteger) const { return 0; }
void NSTableView::__drawRowDecoration(NSInteger) {}

NSEvent* NSTableView::__consumeUntilMouseUp()
{
    NSWindow* w = window();
    if (!w)
        return nullptr;
    // Blocks until the button goes up, dropping drags, so they do not reach the view later.
    while (NSEvent* e = w->nextEventMatchingMask_untilDate_inMode_dequeue(
               NSEventMaskLeftMouseUp | NSEventMaskLeftMouseDragged, NSDate::distantFuture(), NSEventTrackingRunLoopMode,
               true))
        if (e->type() == NSEventTypeLeftMouseUp)
            return e;
    return nullptr;
}

void NSTableView::mouseDown(NSEvent* event)
{
    if (!event || !isEnabled())
        return;
    // Held for the whole press, since tracking and hooks may drop other references to the table.
    retain();
    NSPoint p = convertPoint_fromView(event->locationInWindow(), nullptr);
    NSInteger row = rowAtPoint(p);
    NSInteger column = columnAtPoint(p);
    // A press the row model handles ends here, with no selection change and no action.
    if (row >= 0 && __mouseDownOutsideCells(event, row, p)) {
        release();
        return;
    }
    // Asked before any tracking; the answer decides the selection after the button is up.
    bool mayChange = __selectionShouldChange();
    bool tracked = false;
    if (row >= 0 && column >= 0) {
        NSCell* cell = preparedCellAtColumn_row(column, row);
        if (cell && __shouldTrackCell(cell, column, row)) {
            cell->retain();
            cell->trackMouse_inRect_ofView_untilMouseUp(event, frameOfCellAtColumn_row(column, row), this,
                                                        cell->instancePrefersTrackingUntilMouseUp());
            cell->release();
            tracked = true;
        }
    }
    if (!tracked)
        __consumeUntilMouseUp();
    if (mayChange) {
        bool changed = false;
        // A click selects only its row even with multiple selection; a click outside the rows
        // clears it only when empty selection is allowed.
        if (row >= 0)
            changed = __setSelection({row});
        else if (_allowsEmptySelection)
            changed = __setSelection({});
        if (changed)
            __selectionDidChange();
    }
    // The action is sent for every press that gets this far, including ones outside the rows.
    sendAction_to(_action, _target);
    release();
}
