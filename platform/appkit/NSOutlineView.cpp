/*
 * Flattens the data source's tree into a vector of Row records (item, parent, level, expandable)
 * in depth-first order, built lazily by __ensureRows on the first query. Reloads, expansions,
 * collapses, insertions and removals go through __spliceRows, __insertRows or __removeRows, which
 * carry the selection over by item, lower _indexedRows so rowForItem re-indexes from the first
 * changed row, and retile the table. _building makes data source callbacks that re-enter the view
 * during a walk return early. The delegate is asked for row heights, cells, selection changes and
 * expansion notices, each only when respondsToSelector says it answers.
 */
#include "platform/appkit/NSOutlineView.h"

#include <algorithm>

#include "platform/appkit/NSButtonCell.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSIndexSet.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSOutlineViewDataSource.h"
#include "platform/appkit/NSOutlineViewDelegate.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableColumn.h"

namespace {

// A disclosure triangle: closed points right, open points down.
NSImage* disclosureImage(bool open)
{
    // Allocated with a count of 1; initWithFrame gives up this reference after handing the image
    // to the cell.
    NSImage* image = alloc<NSImage>()->initWithSize(NSMakeSize(13, 13));
    image->setName(open ? "NSDisclosureTriangleOpen" : "NSDisclosureTriangleClosed");
    return image;
}

}  // namespace

NSView* NSOutlineView::initWithFrame(NSRect frame)
{
    if (!NSTableView::initWithFrame(frame))
        return nullptr;
    _autoresizesOutlineColumn = true;
    _indentation = 16;
    // The cell comes from alloc, so the view owns it until the destructor releases it.
    _outlineCell = static_cast<NSButtonCell*>(alloc<NSButtonCell>()->initTextCell(NSString::string()));
    _outlineCell->setBordered(false);
    _outlineCell->setImagePosition(NSImageOnly);
    _outlineCell->setButtonType(NSButtonTypePushOnPushOff);
    NSImage* closed = disclosureImage(false);
    NSImage* open = disclosureImage(true);
    _outlineCell->setImage(closed);
    _outlineCell->setAlternateImage(open);
    closed->release();
    open->release();
    return this;
}

NSOutlineView::~NSOutlineView()
{
    // Null when init never got this far, thanks to the zeroed allocation.
    if (_outlineCell)
        _outlineCell->release();
}

bool NSOutlineView::__delegateResponds(const char* selector) const
{
    // The cast yields null for nil or for an object with no NSObject base, which then counts as
    // answering nothing.
    NSObject* o = dynamic_cast<NSObject*>(_delegate);
    return o && o->respondsToSelector(SEL(selector));
}

bool NSOutlineView::__dataSourceResponds(const char* selector) const
{
    NSObject* o = dynamic_cast<NSObject*>(_dataSource);
    return o && o->respondsToSelector(SEL(selector));
}

NSTableColumn* NSOutlineView::__column(NSInteger column) const
{
    std::vector<NSTableColumn*> const& columns = tableColumnList();
    // Null for a negative or past-the-end column index.
    return column >= 0 && size_t(column) < columns.size() ? columns[size_t(column)] : nullptr;
}

void NSOutlineView::setDataSource(NSOutlineViewDataSource* dataSource)
{
    // Item pointers from the old source mean nothing to the new one, so the rows, the row cache,
    // the expansion and the selection all go; the rows are asked for again on next use.
    _dataSource = dataSource;
    _rows.clear();
    _rowsBuilt = false;
    _indexedRows = 0;
    _expanded.clear();
    __setSelection({});
    __invalidateRowGeometry();
}

void NSOutlineView::setDelegate(NSOutlineViewDelegate* delegate)
{
    _delegate = delegate;
    __invalidateRowGeometry();
}

void NSOutlineView::setOutlineTableColumn(NSTableColumn* column)
{
    _outlineColumn = column;
    __invalidateRowGeometry();
}

void NSOutlineView::setIndentationPerLevel(CGFloat indentation)
{
    _indentation = indentation;
    setNeedsDisplay(true);
}

void NSOutlineView::__appendChildren(NSObject* parent, NSInteger level, std::vector<Row>& out,
                                     std::set<NSObject*>& seen)
{
    if (!_dataSource || !__dataSourceResponds("outlineView:numberOfChildrenOfItem:"))
        return;
    // A count of zero or less appends nothing; with no count method the parent gets no rows below
    // it.
    NSInteger n = _dataSource->outlineView_numberOfChildrenOfItem(this, parent);
    for (NSInteger i = 0; i < n; ++i)
        __appendChild(parent, i, level, out, seen);
}

void NSOutlineView::__appendChild(NSObject* parent, NSInteger index, NSInteger level, std::vector<Row>& out,
                                  std::set<NSObject*>& seen)
{
    if (!__dataSourceResponds("outlineView:child:ofItem:"))
        return;
    // A nil child gets no row, so fewer rows than the count can be added.
    NSObject* child = _dataSource->outlineView_child_ofItem(this, index, parent);
    if (!child)
        return;
    bool expandable = __dataSourceResponds("outlineView:isItemExpandable:") &&
                      _dataSource->outlineView_isItemExpandable(this, child);
    // The row goes in before its descendants, giving depth-first order: A expanded with children
    // A1 and A2, then B, yields levels 0, 1, 1, 0. __endOfSubtree and __rowOfChild rely on this
    // order.
    out.push_back(Row{child, parent, level, expandable});
    // seen collects every item given a row; reloading the root uses it to forget the expansion of
    // items no longer shown.
    seen.insert(child);
    if (expandable && _expanded.count(child))
        __appendChildren(child, level + 1, out, seen);
}

void NSOutlineView::__ensureRows() const
{
    // Stops a data source that calls back into the view, say through numberOfRows, from starting a
    // second build; such calls see the old rows.
    if (_rowsBuilt || _building)
        return;
    NSOutlineView* self = const_cast<NSOutlineView*>(this);
    self->_building = true;
    std::vector<Row> rows;
    std::set<NSObject*> seen;
    self->__appendChildren(nullptr, 0, rows, seen);
    self->_building = false;
    // The swap comes only after the whole walk, so callbacks during it never see a half-built
    // list.
    _rows.swap(rows);
    _rowsBuilt = true;
    // Zero makes rowForItem clear its cache and index every row again.
    _indexedRows = 0;
    self->__invalidateRowGeometry();
}

void NSOutlineView::__rowsChanged()
{
    __invalidateRowGeometry();
    tile();
}

void NSOutlineView::__replaceRows(std::vector<Row> rows) { __spliceRows(0, _rows.size(), std::move(rows)); }

void NSOutlineView::__spliceRows(size_t from, size_t to, std::vector<Row> rows)
{
    // Row numbers shift, so the selection is kept by item: the selected items are collected before
    // the rows change.
    std::vector<NSObject*> before;
    for (NSInteger r : __selection())
        if (size_t(r) < _rows.size())
            before.push_back(_rows[size_t(r)].item);
    if (from == 0 && to == _rows.size()) {
        _rows.swap(rows);
    } else {
        _rows.erase(_rows.begin() + long(from), _rows.begin() + long(to));
        _rows.insert(_rows.begin() + long(from), rows.begin(), rows.end());
    }
    // Set before the rowForItem calls below so that they do not rebuild the rows just spliced in.
    _rowsBuilt = true;
    // Rows before from are unchanged, so their cache entries stay good.
    _indexedRows = std::min(_indexedRows, from);
    std::set<NSInteger> selection;
    size_t kept = 0;
    for (NSObject* item : before) {
        NSInteger r = rowForItem(item);
        // A removed item yields -1 and leaves the selection; an item selected at two rows is kept
        // once. Either way kept falls short and the delegate is told. Example: selection {2, 5}
        // with rows 2 to 3 removed: row 2's item is gone and row 5's item is now at 3, so the
        // selection becomes {3} and is reported.
        if (r >= 0 && selection.insert(r).second)
            ++kept;
    }
    bool dropped = kept != before.size();
    __setSelection(selection);
    __rowsChanged();
    // A selection that only moved with its items is not reported.
    if (dropped)
        __selectionDidChange();
}

void NSOutlineView::__insertRows(size_t at, std::vector<Row> rows)
{
    if (rows.empty())
        return;
    NSInteger count = NSInteger(rows.size());
    std::set<NSInteger> selection;
    for (NSInteger r : __selection())
        selection.insert(size_t(r) >= at ? r + count : r);
    _rows.insert(_rows.begin() + long(at), rows.begin(), rows.end());
    _indexedRows = std::min(_indexedRows, at);
    __setSelection(selection);
    __rowsInserted(NSInteger(at), count);
    tile();
}

bool NSOutlineView::__childRowsChange(NSIndexSet* indexes, NSObject* parent, NSInteger& parentRow)
{
    // Nothing to do for an empty index set, during a walk, or with no data source.
    if (!indexes || indexes->count() == 0 || _building || !_dataSource)
        return false;
    if (!_rowsBuilt) {
        // The rows built now show the children as they are.
        __ensureRows();
        __rowsChanged();
        return false;
    }
    // The root has no row; -1 stands for it.
    parentRow = parent ? rowForItem(parent) : -1;
    if (parent && parentRow < 0)
        return false;
    // A collapsed parent shows no children, but its triangle may appear or vanish, say when its
    // first child arrives, so only its expandable flag and its row are refreshed.
    if (parent && !_expanded.count(parent)) {
        Row& row = _rows[size_t(parentRow)];
        row.expandable = isExpandable(parent);
        setNeedsDisplayInRect(rectOfRow(parentRow));
        return false;
    }
    return true;
}

void NSOutlineView::insertItemsAtIndexes_inParent_withAnimation(NSIndexSet* indexes, NSObject* parent,
                                                                NSTableViewAnimationOptions)
{
    NSInteger parentRow = -1;
    if (!__childRowsChange(indexes, parent, parentRow))
        return;
    if (!__dataSourceResponds("outlineView:numberOfChildrenOfItem:"))
        return;
    // Children sit one level below the parent and their rows start just after the parent's row;
    // for the root, level 0 from row 0.
    NSInteger level = parent ? _rows[size_t(parentRow)].level + 1 : 0;
    size_t first = parent ? size_t(parentRow) + 1 : 0;
    NSInteger total = _dataSource->outlineView_numberOfChildrenOfItem(this, parent);
    // Children with rows now; an index at or past them is an append at the end of the subtree.
    NSInteger present = total - NSInteger(indexes->count());
    beginUpdates();
    // Indexes come in ascending order and count the children after the insertion, so each new
    // child goes before the child that now follows it. Example: children [a, b] become [a, x, b,
    // y] with indexes {1, 3}: total 4, present 2; index 1 finds b's row and puts x before it,
    // making present 3; index 3 is not below present, so y goes at the end of the subtree.
    for (NSUInteger index : indexes->indexes()) {
        // Past the data source's count; every later index is larger still.
        if (NSInteger(index) >= total)
            break;
        // Recomputed each pass because earlier insertions lengthen the parent's subtree.
        size_t end = parent ? size_t(__endOfSubtree(parentRow)) : _rows.size();
        size_t at = NSInteger(index) < present ? __rowOfChild(first, end, level, NSInteger(index)) : end;
        std::vector<Row> rows;
        std::set<NSObject*> seen;
        // Keeps callbacks from the data source during the walk from rebuilding the rows.
        _building = true;
        __appendChild(parent, NSInteger(index), level, rows, seen);
        _building = false;
        __insertRows(at, std::move(rows));
        ++present;
    }
    endUpdates();
}

size_t NSOutlineView::__rowOfChild(size_t first, size_t end, NSInteger level, NSInteger index) const
{
    // With nothing expanded every row is a child of the root, in order.
    if (_expanded.empty() && first == 0)
        return size_t(index) < end ? size_t(index) : end;
    // Starts at -1 so that the first row at level counts as child 0; deeper rows are descendants
    // and are skipped.
    NSInteger seenChildren = -1;
    for (size_t r = first; r < end; ++r)
        if (_rows[r].level == level && ++seenChildren == index)
            return r;
    return end;
}

void NSOutlineView::__removeRows(size_t from, size_t to)
{
    if (from >= to)
        return;
    NSInteger count = NSInteger(to - from);
    std::set<NSInteger> selection;
    bool dropped = false;
    // Selected rows before the range stay, those after move up by count, those inside leave.
    // Example: selection {1, 3, 7} with rows [2, 5) removed gives {1, 4}, and row 3 leaving tells
    // the delegate.
    for (NSInteger r : __selection()) {
        if (size_t(r) < from)
            selection.insert(r);
        else if (size_t(r) >= to)
            selection.insert(r - count);
        else
            dropped = true;
    }
    // A removed item's expansion is forgotten, so that a new item at the same address does not
    // come back expanded.
    for (size_t r = from; r < to; ++r)
        _expanded.erase(_rows[r].item);
    _rows.erase(_rows.begin() + long(from), _rows.begin() + long(to));
    _indexedRows = std::min(_indexedRows, from);
    __setSelection(selection);
    __rowsRemoved(NSInteger(from), count);
    tile();
    if (dropped)
        __selectionDidChange();
}

void NSOutlineView::removeItemsAtIndexes_inParent_withAnimation(NSIndexSet* indexes, NSObject* parent,
                                                                NSTableViewAnimationOptions)
{
    NSInteger parentRow = -1;
    if (!__childRowsChange(indexes, parent, parentRow))
        return;
    NSInteger level = parent ? _rows[size_t(parentRow)].level + 1 : 0;
    size_t first = parent ? size_t(parentRow) + 1 : 0;
    // From the last index down, so that the earlier indexes still count the children before it.
    std::vector<NSUInteger> gone(indexes->indexes().begin(), indexes->indexes().end());
    beginUpdates();
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        // An index at or past the shown children finds no row and is skipped; each removed child
        // takes all its descendant rows with it.
        size_t end = parent ? size_t(__endOfSubtree(parentRow)) : _rows.size();
        size_t r = __rowOfChild(first, end, level, NSInteger(*it));
        if (r < end)
            __removeRows(r, size_t(__endOfSubtree(NSInteger(r))));
    }
    endUpdates();
}

NSInteger NSOutlineView::__endOfSubtree(NSInteger row) const
{
    // The subtree runs until the first row at the same level or above. Levels [0, 1, 2, 1, 0]: row
    // 0 ends at 4, row 1 at 3. row must be a valid row.
    NSInteger level = _rows[size_t(row)].level;
    NSInteger end = row + 1;
    while (size_t(end) < _rows.size() && _rows[size_t(end)].level > level)
        ++end;
    return end;
}

void NSOutlineView::reloadItem_reloadChildren(NSObject* item, bool reloadChildren)
{
    // A data source callback arriving while rows are being asked for is ignored.
    if (_building)
        return;
    if (!_rowsBuilt) {
        __ensureRows();
        __rowsChanged();
        return;
    }
    std::vector<Row> rows;
    _building = true;
    if (!item) {
        std::set<NSObject*> seen;
        __appendChildren(nullptr, 0, rows, seen);
        // An item no longer shown may be gone: its address must not carry an expansion over.
        std::set<NSObject*> kept;
        for (NSObject* e : _expanded)
            if (seen.count(e))
                kept.insert(e);
        _expanded.swap(kept);
    } else {
        NSInteger r = rowForItem(item);
        if (r < 0) {
            _building = false;
            return;
        }
        // A copy of the current rows; only the reloaded item's row and subtree change in it.
        rows = _rows;
        Row& row = rows[size_t(r)];
        row.expandable = __dataSourceResponds("outlineView:isItemExpandable:") &&
                         _dataSource->outlineView_isItemExpandable(this, item);
        // An item that can no longer expand loses its expansion and, below, its child rows.
        if (!row.expandable)
            _expanded.erase(item);
        // An item alone that is still expandable keeps its child rows as they are. Otherwise its
        // child rows are asked again, and stay empty for a collapsed or non-expandable item.
        if (reloadChildren || !row.expandable) {
            std::vector<Row> sub;
            std::set<NSObject*> seen;
            if (row.expandable && _expanded.count(item))
                __appendChildren(item, row.level + 1, sub, seen);
            // Taken from _rows, which still matches the copy at this point.
            NSInteger end = __endOfSubtree(r);
            rows.erase(rows.begin() + r + 1, rows.begin() + end);
            rows.insert(rows.begin() + r + 1, sub.begin(), sub.end());
        }
    }
    _building = false;
    // A whole replacement, so the selection is carried over by item.
    __replaceRows(std::move(rows));
}

NSInteger NSOutlineView::numberOfRows() const
{
    __ensureRows();
    return NSInteger(_rows.size());
}

NSObject* NSOutlineView::itemAtRow(NSInteger row) const
{
    __ensureRows();
    return row >= 0 && size_t(row) < _rows.size() ? _rows[size_t(row)].item : nullptr;
}

NSInteger NSOutlineView::rowForItem(NSObject* item) const
{
    __ensureRows();
    if (!item)
        return -1;
    // A cache entry counts only if its row lies below the bound and still holds the item; entries
    // beyond the bound may point at rows that have since shifted.
    auto indexed = [this](NSObject* of, size_t below) -> NSInteger {
        auto it = _rowOfItem.find(of);
        return it != _rowOfItem.end() && size_t(it->second) < below && _rows[size_t(it->second)].item == of ? it->second
                                                                                                          : -1;
    };
    // Rows before _indexedRows are unchanged since their entries were made, so a hit there is
    // exact.
    NSInteger found = indexed(item, _indexedRows);
    // Fully indexed and still not found: the item is not shown, answered without a scan.
    if (found >= 0 || _indexedRows == _rows.size())
        return found;
    // Only the rows after the last change are indexed again; the first row of an item wins.
    if (_indexedRows == 0)
        _rowOfItem.clear();
    // Example: after an insertion at row 3, _indexedRows is 3; looking up an item at row 10
    // re-indexes rows 3 onward, and later lookups hit the cache until the next change.
    for (size_t r = _indexedRows; r < _rows.size(); ++r)
        if (indexed(_rows[r].item, r) < 0)
            _rowOfItem[_rows[r].item] = NSInteger(r);
    _indexedRows = _rows.size();
    return indexed(item, _indexedRows);
}

NSObject* NSOutlineView::parentForItem(NSObject* item) const
{
    NSInteger r = rowForItem(item);
    // The parent stored in the row, nil for a child of the root.
    return r < 0 ? nullptr : _rows[size_t(r)].parent;
}

NSInteger NSOutlineView::levelForItem(NSObject* item) const
{
    NSInteger r = rowForItem(item);
    return r < 0 ? -1 : _rows[size_t(r)].level;
}

NSInteger NSOutlineView::levelForRow(NSInteger row) const
{
    __ensureRows();
    return row >= 0 && size_t(row) < _rows.size() ? _rows[size_t(row)].level : -1;
}

bool NSOutlineView::isExpandable(NSObject* item) const
{
    // The root has no row and counts as expandable here and as expanded in isItemExpanded.
    if (!item)
        return true;
    return __dataSourceResponds("outlineView:isItemExpandable:") &&
           _dataSource->outlineView_isItemExpandable(const_cast<NSOutlineView*>(this), item);
}

bool NSOutlineView::isItemExpanded(NSObject* item) const { return !item || _expanded.count(item) != 0; }

void NSOutlineView::expandItem(NSObject* item) { expandItem_expandChildren(item, false); }

void NSOutlineView::expandItem_expandChildren(NSObject* item, bool expandChildren)
{
    NSInteger r = rowForItem(item);
    // Items not shown or not expandable are ignored.
    if (r < 0 || !_rows[size_t(r)].expandable)
        return;
    if (!_expanded.count(item)) {
        // Descendants still in _expanded from before are found by __appendChild and come back
        // expanded with their rows.
        _expanded.insert(item);
        std::vector<Row> sub;
        std::set<NSObject*> seen;
        _building = true;
        __appendChildren(item, _rows[size_t(r)].level + 1, sub, seen);
        _building = false;
        // The range after the item's row is normally empty, since an unexpanded item has no child
        // rows; splicing keeps the selection on its items.
        __spliceRows(size_t(r) + 1, size_t(__endOfSubtree(r)), std::move(sub));
        __postExpansion("outlineViewItemDidExpand:", "NSOutlineViewItemDidExpandNotification", item);
    }
    if (!expandChildren)
        return;
    // Children are collected first because each recursive expansion inserts rows and would shift a
    // loop over them. Only direct children are taken; each recursion handles its own level, and
    // already expanded items still recurse.
    std::vector<NSObject*> children;
    r = rowForItem(item);
    for (NSInteger c = r + 1; r >= 0 && c < __endOfSubtree(r); ++c)
        if (_rows[size_t(c)].level == _rows[size_t(r)].level + 1 && _rows[size_t(c)].expandable)
            children.push_back(_rows[size_t(c)].item);
    for (NSObject* child : children)
        expandItem_expandChildren(child, true);
}

void NSOutlineView::collapseItem(NSObject* item)
{
    NSInteger r = rowForItem(item);
    if (r < 0 || !_expanded.count(item))
        return;
    _expanded.erase(item);
    // Only rows go; descendants stay in _expanded, so expanding this item again shows them
    // expanded as before.
    __spliceRows(size_t(r) + 1, size_t(__endOfSubtree(r)), {});
    __postExpansion("outlineViewItemDidCollapse:", "NSOutlineViewItemDidCollapseNotification", item);
}

void NSOutlineView::__postExpansion(const char* selectorName, const char* name, NSObject* item)
{
    // Nothing is built when the delegate does not answer.
    if (!__delegateResponds(selectorName))
        return;
    NSDictionary* info = NSDictionary::dictionaryWithPairs({{NSString::stringWithUTF8String("NSObject"), item}});
    NSNotification* n = NSNotification::notificationWithName_object_userInfo(name, this, info);
    // The selector name picks which delegate method is called.
    if (std::string(selectorName) == "outlineViewItemDidExpand:")
        _delegate->outlineViewItemDidExpand(n);
    else
        _delegate->outlineViewItemDidCollapse(n);
}

NSRect NSOutlineView::frameOfOutlineCellAtRow(NSInteger row) const
{
    __ensureRows();
    // Zero rect with no outline column, outside the rows, or for a row that cannot expand.
    if (!_outlineColumn || row < 0 || size_t(row) >= _rows.size() || !_rows[size_t(row)].expandable)
        return NSZeroRect;
    std::vector<NSTableColumn*> const& columns = tableColumnList();
    auto it = std::find(columns.begin(), columns.end(), _outlineColumn);
    if (it == columns.end())
        return NSZeroRect;
    NSRect c = rectOfColumn(NSInteger(it - columns.begin()));
    NSRect r = rectOfRow(row);
    // The triangle sits one indentation step per level into the column. Example: column at x 0,
    // intercell width 3, level 2, indentation 16: x 33.5, width 16, the row's height.
    return NSMakeRect(c.origin.x + intercellSpacing().width / 2 + _rows[size_t(row)].level * _indentation, r.origin.y,
                      _indentation, r.size.height);
}

CGFloat NSOutlineView::__cellIndent(NSInteger column, NSInteger row) const
{
    if (!_outlineColumn || __column(column) != _outlineColumn || row < 0 || size_t(row) >= _rows.size())
        return 0;
    // One step more than the triangle's offset, so the content starts after the triangle: level 0
    // with indentation 16 indents 16. Reads _rows without building them.
    return (_rows[size_t(row)].level + 1) * _indentation;
}

CGFloat NSOutlineView::__heightOfRow(NSInteger row) const
{
    // A height of zero or less from the delegate falls back to the table's row height; row must be
    // within the rows.
    if (__delegateResponds("outlineView:heightOfRowByItem:")) {
        CGFloat h = _delegate->outlineView_heightOfRowByItem(const_cast<NSOutlineView*>(this), _rows[size_t(row)].item);
        if (h > 0)
            return h;
    }
    return rowHeight();
}

bool NSOutlineView::__selectionShouldChange()
{
    // With no delegate method the selection may always change.
    return !__delegateResponds("selectionShouldChangeInOutlineView:") || _delegate->selectionShouldChangeInOutlineView(this);
}

void NSOutlineView::__selectionDidChange()
{
    if (__delegateResponds("outlineViewSelectionDidChange:"))
        _delegate->outlineViewSelectionDidChange(
            NSNotification::notificationWithName_object("NSOutlineViewSelectionDidChangeNotification", this));
}

bool NSOutlineView::__shouldTrackCell(NSCell* cell, NSInteger column, NSInteger row)
{
    // False unless the delegate answers and agrees.
    return __delegateResponds("outlineView:shouldTrackCell:forTableColumn:item:") &&
           _delegate->outlineView_shouldTrackCell_forTableColumn_item(this, cell, __column(column), itemAtRow(row));
}

bool NSOutlineView::__mouseDownOutsideCells(NSEvent*, NSInteger row, NSPoint point)
{
    // Only presses inside the triangle are handled here; true tells the table the press is taken.
    if (!NSPointInRect(point, frameOfOutlineCellAtRow(row)))
        return false;
    // Swallows the rest of the press so that it does not also select or track a cell.
    __consumeUntilMouseUp();
    NSObject* item = itemAtRow(row);
    if (isItemExpanded(item))
        collapseItem(item);
    else
        expandItem(item);
    return true;
}

void NSOutlineView::__drawRowDecoration(NSInteger row)
{
    NSRect frame = frameOfOutlineCellAtRow(row);
    if (NSIsEmptyRect(frame))
        return;
    NSObject* item = itemAtRow(row);
    // The state is set from the expansion before the delegate sees the cell, and the image is
    // chosen from the state afterwards, so a delegate that changes the state or the images decides
    // what is drawn.
    _outlineCell->setState(isItemExpanded(item) ? NSControlStateValueOn : NSControlStateValueOff);
    if (__delegateResponds("outlineView:willDisplayOutlineCell:forTableColumn:item:"))
        _delegate->outlineView_willDisplayOutlineCell_forTableColumn_item(this, _outlineCell, _outlineColumn, item);
    NSImage* image = _outlineCell->state() == NSControlStateValueOn ? _outlineCell->alternateImage() : _outlineCell->image();
    if (!image)
        return;
    NSRect a = image->alignmentRect();
    // The image's alignment rect places it inside the triangle's frame; drawn at full opacity,
    // respecting a flipped context.
    image->drawInRect_fromRect_operation_fraction_respectFlipped_hints(
        NSMakeRect(frame.origin.x + a.origin.x, frame.origin.y + a.origin.y, a.size.width, a.size.height), NSZeroRect,
        NSCompositingOperationSourceOver, 1.0, true, nullptr);
}

NSCell* NSOutlineView::preparedCellAtColumn_row(NSInteger column, NSInteger row)
{
    NSTableColumn* tableColumn = __column(column);
    NSObject* item = itemAtRow(row);
    if (!tableColumn || !item)
        return nullptr;
    NSCell* cell = nullptr;
    if (__delegateResponds("outlineView:dataCellForTableColumn:item:")) {
        // The delegate is first asked with a nil column, for a cell spanning the row; only if it
        // gives none is it asked for this column, and failing that the column's own cell is used.
        cell = _delegate->outlineView_dataCellForTableColumn_item(this, nullptr, item);
        if (!cell)
            cell = _delegate->outlineView_dataCellForTableColumn_item(this, tableColumn, item);
    }
    if (!cell)
        cell = tableColumn->dataCellForRow(row);
    if (!cell)
        return nullptr;
    NSObject* value = __dataSourceResponds("outlineView:objectValueForTableColumn:byItem:")
                          ? _dataSource->outlineView_objectValueForTableColumn_byItem(this, tableColumn, item)
                          : nullptr;
    // Set before willDisplayCell, so the delegate sees the row's value.
    cell->setObjectValue(value);
    if (__delegateResponds("outlineView:willDisplayCell:forTableColumn:item:"))
        _delegate->outlineView_willDisplayCell_forTableColumn_item(this, cell, tableColumn, item);
    return cell;
}
