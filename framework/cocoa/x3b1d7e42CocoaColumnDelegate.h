#pragma once
// The data source and delegate of a column view's outline view: as the list's, with one value and
// one image per column, the column read from its identifier ("0", "1" ...; a non-number reads
// as 0; outside the columns it is no column).
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"

namespace nuv {
namespace plugin {
class ColumnView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaColumnDelegate : public __x3b1d7e42CocoaOutlineDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaColumnDelegate"; }

    virtual x3b1d7e42CocoaColumnDelegate* initWithView(nuv::plugin::ColumnView* view);

    NSInteger outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item) override;
    NSObject* outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index, NSObject* item) override;
    bool outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item) override;
    NSObject* outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                           NSObject* item) override;
    NSCell* outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                    NSObject* item) override;
    bool outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView, NSCell* cell,
                                                         NSTableColumn* tableColumn, NSObject* item) override;
    // The view records the row now selected, as the index it answers while none is.
    void outlineViewSelectionDidChange(NSNotification* notification) override;

    // The column index of a table column of the outline view, or -1.
    static int __columnIndex(NSOutlineView* outlineView, NSTableColumn* tableColumn);

protected:
    nuv::plugin::Widget* __widget() const override;
    bool __isItem(NSObject* item) const override;
    bool __itemEnabled(NSObject* item) const override;

private:
    nuv::plugin::ColumnView* __view;
};
