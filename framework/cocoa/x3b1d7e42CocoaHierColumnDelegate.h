#pragma once
// The data source and delegate of a tree view with columns: the tree view's rows and expansion
// reports over the column view's values, cells and images per column (the column read from its
// identifier). A nil table column gives no value and leaves the cells as they are.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"

namespace nuv {
namespace plugin {
class HierColumnView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaHierColumnDelegate : public __x3b1d7e42CocoaOutlineDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaHierColumnDelegate"; }

    virtual x3b1d7e42CocoaHierColumnDelegate* initWithView(nuv::plugin::HierColumnView* view);

    NSInteger outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item) override;
    NSObject* outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index, NSObject* item) override;
    bool outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item) override;
    NSObject* outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                           NSObject* item) override;
    NSCell* outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                    NSObject* item) override;
    bool outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView, NSCell* cell,
                                                         NSTableColumn* tableColumn, NSObject* item) override;
    void outlineView_willDisplayCell_forTableColumn_item(NSOutlineView* outlineView, NSObject* cell,
                                                         NSTableColumn* tableColumn, NSObject* item) override;
    void outlineView_willDisplayOutlineCell_forTableColumn_item(NSOutlineView* outlineView, NSObject* cell,
                                                                NSTableColumn* tableColumn, NSObject* item) override;
    void outlineViewItemDidExpand(NSNotification* notification) override;
    void outlineViewItemDidCollapse(NSNotification* notification) override;
    bool respondsToSelector(SEL selector) const override;

protected:
    nuv::plugin::Widget* __widget() const override;
    bool __isItem(NSObject* item) const override;
    bool __itemEnabled(NSObject* item) const override;

private:
    nuv::plugin::HierColumnView* __view;
};
