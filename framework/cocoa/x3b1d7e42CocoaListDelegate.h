#pragma once
// The data source and delegate of a list view's outline view: one row per entry of the root, no
// entry expandable, the entry's value as the row's value, a fresh entry cell per request, and
// tracking only for entries with an image in the current theme.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"

namespace nuv {
namespace plugin {
class ListView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaListDelegate : public __x3b1d7e42CocoaOutlineDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaListDelegate"; }

    virtual x3b1d7e42CocoaListDelegate* initWithView(nuv::plugin::ListView* view);

    NSInteger outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item) override;
    // Nil for an index outside the entries.
    NSObject* outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index, NSObject* item) override;
    bool outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item) override;
    NSObject* outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                           NSObject* item) override;
    NSCell* outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                    NSObject* item) override;
    bool outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView, NSCell* cell,
                                                         NSTableColumn* tableColumn, NSObject* item) override;

protected:
    nuv::plugin::Widget* __widget() const override;
    bool __isItem(NSObject* item) const override;
    bool __itemEnabled(NSObject* item) const override;

private:
    nuv::plugin::ListView* __view;
};
