#pragma once
// A table whose rows are a tree of items handed out by a data source: the children of the root,
// and under each expanded item its children, depth first. Items are not retained (the data source
// keeps them); the rows are built on first need after setDataSource: and again by
// reloadItem:reloadChildren:. The outline column, when one is set, indents each row by its level
// and draws a disclosure triangle before expandable items; a press on the triangle expands or
// collapses the item and does nothing else. See OutlineView.md.
#include <unordered_map>
#include <set>
#include <vector>

#include "platform/appkit/NSTableView.h"

class NSButtonCell;
class NSOutlineViewDataSource;
class NSOutlineViewDelegate;

class NSOutlineView : public NSTableView {
public:
    static const char* className() { return "NSOutlineView"; }

    NSView* initWithFrame(NSRect frame) override;

    // Neither is retained. A new data source drops the rows, the expansion and the selection.
    NSOutlineViewDataSource* dataSource() const { return _dataSource; }
    void setDataSource(NSOutlineViewDataSource* dataSource);
    NSOutlineViewDelegate* delegate() const { return _delegate; }
    void setDelegate(NSOutlineViewDelegate* delegate);

    // Not retained: one of the table's columns, or nil (no indentation, no triangles).
    NSTableColumn* outlineTableColumn() const { return _outlineColumn; }
    void setOutlineTableColumn(NSTableColumn* column);
    bool autoresizesOutlineColumn() const { return _autoresizesOutlineColumn; }
    void setAutoresizesOutlineColumn(bool flag) { _autoresizesOutlineColumn = flag; }
    CGFloat indentationPerLevel() const { return _indentation; }
    void setIndentationPerLevel(CGFloat indentation);

    // Asks the rows again: a nil item (the root) rebuilds every row; an item with its children
    // rebuilds that item's rows; an item alone asks only whether it is still expandable. Selected
    // items still shown stay selected at their new rows.
    virtual void reloadItem_reloadChildren(NSObject* item, bool reloadChildren);
    void reloadItem(NSObject* item) { reloadItem_reloadChildren(item, false); }
    void reloadData() override { reloadItem_reloadChildren(nullptr, true); }

    // The data source already has the new children of parent (nil: the root) at these indexes,
    // counted after the insertion. Only they are asked for (with their expanded descendants) and
    // given rows; the other rows, their items and the selected items stay as they are. Under a
    // parent that is not shown or not expanded no row changes, only its triangle.
    void insertItemsAtIndexes_inParent_withAnimation(NSIndexSet* indexes, NSObject* parent,
                                                     NSTableViewAnimationOptions options);

    // The data source no longer has these children of parent (nil: the root), indexes counted
    // before the removal. Their rows go, with those of their expanded descendants; the other rows
    // keep their items and selected rows move up with their items. A selected row that goes
    // leaves the selection, which tells the delegate. Under a parent that is not shown or not
    // expanded no row changes, only its triangle.
    void removeItemsAtIndexes_inParent_withAnimation(NSIndexSet* indexes, NSObject* parent,
                                                     NSTableViewAnimationOptions options);

    NSInteger numberOfRows() const override;
    // Nil outside the rows.
    NSObject* itemAtRow(NSInteger row) const;
    // -1 when the item is not shown (a collapsed ancestor, or not an item at all).
    NSInteger rowForItem(NSObject* item) const;
    // Nil for an item of the root or not shown.
    NSObject* parentForItem(NSObject* item) const;
    NSInteger levelForItem(NSObject* item) const;
    NSInteger levelForRow(NSInteger row) const;
    // The data source's answer; the root is expandable.
    bool isExpandable(NSObject* item) const;
    bool isItemExpanded(NSObject* item) const;
    // Shown, expandable items only; each tells the delegate (item did expand / collapse) with the
    // item under "NSObject", from code as from the triangle.
    void expandItem(NSObject* item);
    void expandItem_expandChildren(NSObject* item, bool expandChildren);
    void collapseItem(NSObject* item);
    // The triangle of an expandable row in the outline column; NSZeroRect otherwise.
    NSRect frameOfOutlineCellAtRow(NSInteger row) const;
    // The disclosure triangle's cell, as the delegate sees it before it is drawn.
    NSButtonCell* outlineCell() const { return _outlineCell; }

    NSCell* preparedCellAtColumn_row(NSInteger column, NSInteger row) override;

protected:
    ~NSOutlineView() override;

    CGFloat __heightOfRow(NSInteger row) const override;
    bool __selectionShouldChange() override;
    void __selectionDidChange() override;
    bool __shouldTrackCell(NSCell* cell, NSInteger column, NSInteger row) override;
    bool __mouseDownOutsideCells(NSEvent* event, NSInteger row, NSPoint point) override;
    CGFloat __cellIndent(NSInteger column, NSInteger row) const override;
    void __drawRowDecoration(NSInteger row) override;

private:
    struct Row {
        NSObject* item;
        NSObject* parent;
        NSInteger level;
        bool expandable;
    };

    void __ensureRows() const;
    // The rows under parent (expanded descendants included), appended to out.
    void __appendChildren(NSObject* parent, NSInteger level, std::vector<Row>& out, std::set<NSObject*>& seen);
    // The row of parent's child at index, then its rows if it is expanded.
    void __appendChild(NSObject* parent, NSInteger index, NSInteger level, std::vector<Row>& out,
                       std::set<NSObject*>& seen);
    // Puts rows in at row, the selected rows from there on moving down with their items.
    void __insertRows(size_t at, std::vector<Row> rows);
    // Whether the rows of parent's children change with an insertion or removal at indexes: not
    // when there is nothing to do, the rows are built now, or parent is not shown or not
    // expanded (then only its triangle is asked again). parentRow: parent's row, -1 for the root.
    bool __childRowsChange(NSIndexSet* indexes, NSObject* parent, NSInteger& parentRow);
    // The row of the child at index among the rows [first, end) of one parent's subtree, whose
    // children are at level; end when there is none.
    size_t __rowOfChild(size_t first, size_t end, NSInteger level, NSInteger index) const;
    // Takes the rows [from, to) out, the selected rows after them moving up with their items.
    void __removeRows(size_t from, size_t to);
    // Replaces the rows and keeps the selected items that are still shown selected.
    void __replaceRows(std::vector<Row> rows);
    // The same for the rows from..to only, the rest left in place.
    void __spliceRows(size_t from, size_t to, std::vector<Row> rows);
    void __rowsChanged();
    NSInteger __endOfSubtree(NSInteger row) const;
    void __postExpansion(const char* selectorName, const char* name, NSObject* item);
    bool __delegateResponds(const char* selector) const;
    bool __dataSourceResponds(const char* selector) const;
    NSTableColumn* __column(NSInteger column) const;

    NSOutlineViewDataSource* _dataSource;
    NSOutlineViewDelegate* _delegate;
    NSTableColumn* _outlineColumn;
    bool _autoresizesOutlineColumn;
    CGFloat _indentation;
    NSButtonCell* _outlineCell;
    mutable std::vector<Row> _rows;
    mutable bool _rowsBuilt;
    mutable std::unordered_map<NSObject*, NSInteger> _rowOfItem;
    // Rows [0, _indexedRows) have their entries in _rowOfItem; later entries may be stale.
    mutable size_t _indexedRows = 0;
    std::set<NSObject*> _expanded;
    bool _building;
};
