#pragma once
// The data source and delegate of a tree view's outline view: the tree's entries as rows, an
// entry expandable when it has children, the entry's value as the row's value, a fresh entry
// cell per request, tracking only for entries with an image in the current theme. A user's
// expansion or collapse is written to the entry and reported to the tree view's expansion
// callback, except while the tree view reloads.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"

namespace nuv {
namespace plugin {
class HierarchicalView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaHierarchyDelegate : public __x3b1d7e42CocoaOutlineDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaHierarchyDelegate"; }

    virtual x3b1d7e42CocoaHierarchyDelegate* initWithView(nuv::plugin::HierarchicalView* view);

    NSInteger outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item) override;
    // Nil for an index outside the children and for a null slot.
    NSObject* outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index, NSObject* item) override;
    bool outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item) override;
    NSObject* outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                           NSObject* item) override;
    NSCell* outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                    NSObject* item) override;
    bool outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView, NSCell* cell,
                                                         NSTableColumn* tableColumn, NSObject* item) override;
    void outlineViewItemDidExpand(NSNotification* notification) override;
    void outlineViewItemDidCollapse(NSNotification* notification) override;
    bool respondsToSelector(SEL selector) const override;

protected:
    nuv::plugin::Widget* __widget() const override;
    bool __isItem(NSObject* item) const override;
    bool __itemEnabled(NSObject* item) const override;

private:
    void __expansion(NSNotification* notification, bool expanded);

    nuv::plugin::HierarchicalView* __view;
};
