#pragma once
// One column of a table or outline view: an identifier, a width, the cell that draws its rows
// and the cell of its header title. A new column is editable, 100 wide, with a text field cell;
// widths never go below 0 (a column fitted to no rows is 0 wide).
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSCell;
class NSString;
class NSTableHeaderCell;
class NSTableView;

class NSTableColumn : public NSObject {
public:
    static const char* className() { return "NSTableColumn"; }

    NSObject* init() override;
    virtual NSTableColumn* initWithIdentifier(NSString* identifier);

    // Retained; never nil (the empty string).
    NSString* identifier() const { return _identifier; }
    void setIdentifier(NSString* identifier);
    bool isEditable() const { return _editable; }
    void setEditable(bool flag) { _editable = flag; }
    CGFloat width() const { return _width; }
    void setWidth(CGFloat width);
    // The cell every row uses unless the delegate gives one; retained.
    NSCell* dataCell() const { return _dataCell; }
    void setDataCell(NSCell* cell);
    virtual NSCell* dataCellForRow(NSInteger row);
    NSTableHeaderCell* headerCell() const { return _headerCell; }
    void setHeaderCell(NSTableHeaderCell* cell);
    // The view the column was added to; not retained.
    NSTableView* tableView() const { return _tableView; }
    void setTableView(NSTableView* tableView) { _tableView = tableView; }

protected:
    ~NSTableColumn() override;

private:
    NSString* _identifier;
    bool _editable;
    CGFloat _width;
    NSCell* _dataCell;
    NSTableHeaderCell* _headerCell;
    NSTableView* _tableView;
};
