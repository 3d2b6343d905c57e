/*
 * Builds a column and keeps what it owns: its identifier string, its data cell and its header cell
 * each hold one reference taken here or in a setter and dropped in the destructor. Setters take
 * the new object (a copy for the identifier, a retain for cells) before releasing the old one, and
 * setWidth tells the owning table so it and its header redraw.
 */
#include "platform/appkit/NSTableColumn.h"

#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTableHeaderCell.h"
#include "platform/appkit/NSTableView.h"
#include "platform/appkit/NSTextFieldCell.h"

NSObject* NSTableColumn::init() { return initWithIdentifier(nullptr); }

NSTableColumn* NSTableColumn::initWithIdentifier(NSString* identifier)
{
    if (!NSObject::init())
        return nullptr;
    // A nil identifier becomes an empty string, so identifier() never answers nil.
    _identifier = alloc<NSString>()->initWithString(identifier ? identifier : NSString::string());
    _editable = true;
    _width = 100;
    _dataCell = static_cast<NSCell*>(alloc<NSTextFieldCell>()->initTextCell(NSString::string()));
    _headerCell = static_cast<NSTableHeaderCell*>(alloc<NSTableHeaderCell>()->initTextCell(NSString::string()));
    return this;
}

// Each owned object is released once; the table is not, since the column never retains it.
NSTableColumn::~NSTableColumn()
{
    if (_identifier)
        _identifier->release();
    if (_dataCell)
        _dataCell->release();
    if (_headerCell)
        _headerCell->release();
}

void NSTableColumn::setIdentifier(NSString* identifier)
{
    // The copy is made before the old string is released, so passing the column's own identifier
    // back in still works.
    NSString* copy = alloc<NSString>()->initWithString(identifier ? identifier : NSString::string());
    _identifier->release();
    _identifier = copy;
}

void NSTableColumn::setWidth(CGFloat width)
{
    // Negative widths clamp to 0, e.g. -5 gives 0; 0 and up are kept as given.
    _width = width > 0 ? width : 0;
    if (_tableView)
        _tableView->__columnDidResize(this);
}

void NSTableColumn::setDataCell(NSCell* cell)
{
    // Nil and the current cell are both ignored, so the column always keeps a data cell and never
    // releases the cell it is handed.
    if (!cell || cell == _dataCell)
        return;
    cell->retain();
    _dataCell->release();
    _dataCell = cell;
}

NSCell* NSTableColumn::dataCellForRow(NSInteger) { return _dataCell; }

void NSTableColumn::setHeaderCell(NSTableHeaderCell* cell)
{
    if (!cell || cell == _headerCell)
        return;
    cell->retain();
    _headerCell->release();
    _headerCell = cell;
}
