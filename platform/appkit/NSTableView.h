#pragma once
// Rows and columns of cells in a flipped view (row 0 at the top), usually the document view of a
// scroll view, which then shows the header view above the rows. The rows come from a subclass
// (NSOutlineView); a plain table has none. See OutlineView.md for the order of a click, what a
// reload asks and which selection survives it.
//
// Geometry: a row is its height plus the intercell spacing's height; a column is its width plus
// the spacing's width; a cell's frame is the intersection of the two, inset by half the spacing
// each way. In a scroll view the table is at least as tall as the visible area.
#include <set>
#include <vector>

#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSRange.h"

class NSColor;
class NSIndexSet;
class NSTableColumn;
class NSTableHeaderView;

typedef NSInteger NSTableViewSelectionHighlightStyle;
enum : NSTableViewSelectionHighlightStyle {
    NSTableViewSelectionHighlightStyleNone = -1,
    NSTableViewSelectionHighlightStyleRegular = 0,
    NSTableViewSelectionHighlightStyleSourceList = 1,
};

// How inserted rows come in; headless, every option shows them at once.
typedef NSUInteger NSTableViewAnimationOptions;
enum : NSTableViewAnimationOptions {
    NSTableViewAnimationEffectNone = 0,
};

class NSTableView : public NSControl {
public:
    static const char* className() { return "NSTableView"; }
    // No cell: the rows' cells are the columns'.
    Class instanceCellClass() const override { return nullptr; }

    NSView* initWithFrame(NSRect frame) override;

    // Settings, with AppKit's defaults: row height 17, spacing (3, 2), resizing, reordering, empty
    // selection and type select on, multiple selection and alternating colours off, regular
    // highlight, white background, a header view.
    CGFloat rowHeight() const { return _rowHeight; }
    void setRowHeight(CGFloat height);
    NSSize intercellSpacing() const { return _intercellSpacing; }
    void setIntercellSpacing(NSSize spacing);
    bool allowsColumnResizing() const { return _allowsColumnResizing; }
    void setAllowsColumnResizing(bool flag) { _allowsColumnResizing = flag; }
    bool allowsColumnReordering() const { return _allowsColumnReordering; }
    void setAllowsColumnReordering(bool flag) { _allowsColumnReordering = flag; }
    bool allowsMultipleSelection() const { return _allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool flag) { _allowsMultipleSelection = flag; }
    bool allowsEmptySelection() const { return _allowsEmptySelection; }
    void setAllowsEmptySelection(bool flag) { _allowsEmptySelection = flag; }
    bool allowsTypeSelect() const { return _allowsTypeSelect; }
    void setAllowsTypeSelect(bool flag) { _allowsTypeSelect = flag; }
    bool usesAlternatingRowBackgroundColors() const { return _alternating; }
    void setUsesAlternatingRowBackgroundColors(bool flag) { _alternating = flag; }
    NSTableViewSelectionHighlightStyle selectionHighlightStyle() const { return _highlightStyle; }
    void setSelectionHighlightStyle(NSTableViewSelectionHighlightStyle style) { _highlightStyle = style; }
    // Retained.
    NSColor* backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(NSColor* color);
    // Retained; nil drops the header row.
    NSTableHeaderView* headerView() const { return _headerView; }
    void setHeaderView(NSTableHeaderView* headerView);

    // Columns, retained, left to right.
    void addTableColumn(NSTableColumn* column);
    void removeTableColumn(NSTableColumn* column);
    // Autoreleased.
    NSArray* tableColumns() const;
    std::vector<NSTableColumn*> const& tableColumnList() const { return _columns; }
    NSInteger numberOfColumns() const { return NSInteger(_columns.size()); }
    // -1 when no column has the identifier.
    NSInteger columnWithIdentifier(NSString* identifier) const;
    // The last column takes the width the others leave (never below 0).
    void sizeLastColumnToFit();

    // Rows.
    virtual NSInteger numberOfRows() const;
    virtual void reloadData();
    NSRect rectOfRow(NSInteger row) const;
    NSRect rectOfColumn(NSInteger column) const;
    NSRect frameOfCellAtColumn_row(NSInteger column, NSInteger row) const;
    // -1 outside the rows or columns.
    NSInteger rowAtPoint(NSPoint point) const;
    NSInteger columnAtPoint(NSPoint point) const;
    // The first and one past the last row meeting the rectangle.
    NSRange rowsInRect(NSRect rect) const;
    // The cell of a column and row with its value set and the delegate's last word; nil outside.
    virtual NSCell* preparedCellAtColumn_row(NSInteger column, NSInteger row);
    void scrollRowToVisible(NSInteger row);

    // Selection. Changes from code and from clicks alike tell the delegate (selection did change)
    // when the selected rows differ afterwards; selecting what is selected tells nothing.
    NSInteger selectedRow() const;
    // Autoreleased.
    NSIndexSet* selectedRowIndexes() const;
    NSInteger numberOfSelectedRows() const { return NSInteger(_selected.size()); }
    bool isRowSelected(NSInteger row) const { return _selected.count(row) != 0; }
    // Indexes outside the rows are ignored; without multiple selection only the last one is kept.
    void selectRowIndexes_byExtendingSelection(NSIndexSet* indexes, bool extend);
    // Nothing when an empty selection is not allowed.
    void deselectAll(NSObject* sender);
    void deselectRow(NSInteger row);

    // Drawing: the background, then each row meeting the visible area (drawRow:clipRect:).
    bool isFlipped() const override { return true; }
    void drawRect(NSRect dirtyRect) override;
    // The selection fill (unless the highlight style is none), then the row's cells.
    virtual void drawRow_clipRect(NSInteger row, NSRect clipRect);
    void drawBackgroundInClipRect(NSRect clipRect);

    bool acceptsFirstResponder() override { return true; }
    void mouseDown(NSEvent* event) override;

    // Used by the columns and the scroll view.
    void __columnDidResize(NSTableColumn* column);
    // Makes the frame at least as tall as the rows and the visible area, and has the scroll view
    // place it again. Between beginUpdates and the matching endUpdates it is done once, at the end.
    void tile();
    void beginUpdates();
    void endUpdates();

protected:
    ~NSTableView() override;

    // The row model of a subclass.
    virtual CGFloat __heightOfRow(NSInteger row) const;
    virtual bool __selectionShouldChange();
    virtual void __selectionDidChange();
    virtual bool __shouldTrackCell(NSCell* cell, NSInteger column, NSInteger row);
    // A press on something the row model handles itself (a disclosure triangle); true when it did.
    virtual bool __mouseDownOutsideCells(NSEvent* event, NSInteger row, NSPoint point);
    // Extra left inset of a cell (an outline's indentation).
    virtual CGFloat __cellIndent(NSInteger column, NSInteger row) const;
    virtual void __drawRowDecoration(NSInteger row);
    // Row positions are worked out again on the next need.
    void __invalidateRowGeometry();
    // Count rows were inserted at row (already in the row model): only their heights are asked,
    // the rows below move down, and only the rows from there on are marked for redrawing.
    void __rowsInserted(NSInteger row, NSInteger count);
    // Count rows were taken out at row (already gone from the row model): the rows below move up
    // and only the rows from there on are marked for redrawing.
    void __rowsRemoved(NSInteger row, NSInteger count);
    // Sets the selection without a notice; answers whether it changed.
    bool __setSelection(std::set<NSInteger> const& rows);
    std::set<NSInteger> const& __selection() const { return _selected; }
    // Takes queued drags and the release out of the window's input; the release, or nil.
    NSEvent* __consumeUntilMouseUp();

private:
    void __ensureRowGeometry() const;

    CGFloat _rowHeight;
    NSSize _intercellSpacing;
    bool _allowsColumnResizing;
    bool _allowsColumnReordering;
    bool _allowsMultipleSelection;
    bool _allowsEmptySelection;
    bool _allowsTypeSelect;
    bool _alternating;
    NSTableViewSelectionHighlightStyle _highlightStyle;
    NSColor* _backgroundColor;
    NSTableHeaderView* _headerView;
    std::vector<NSTableColumn*> _columns;
    std::set<NSInteger> _selected;
    mutable std::vector<CGFloat> _rowTops;  // one more than the rows: the last is the total
    mutable bool _rowGeometryValid;
    int _updates = 0;
    bool _tilePending = false;
};
