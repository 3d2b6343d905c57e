#pragma once
// What the data sources and delegates of the list, column and tree views share: row height and
// font by the window's type (17 points and 12 pt in modal and floating dialogs, else 14 and 10),
// text colours by the outline view's enabled state, the small disclosure triangle, and keeping the
// selection on an image click: the row selected before the click is selected again.
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSOutlineViewDataSource.h"
#include "platform/appkit/NSOutlineViewDelegate.h"

namespace nuv {
namespace plugin {
class Widget;
}  // namespace plugin
}  // namespace nuv

class __x3b1d7e42CocoaOutlineDelegate : public NSObject,
                                       public NSOutlineViewDelegate,
                                       public NSOutlineViewDataSource {
public:
    static const char* className() { return "__x3b1d7e42CocoaOutlineDelegate"; }

    // No old row, no revert.
    NSObject* init() override;

    bool revertSelection() const { return __revertSelection; }
    void setRevertSelection(bool flag) { __revertSelection = flag; }
    NSInteger __lastSelectedRow() const { return __oldSelectedRow; }

    CGFloat outlineView_heightOfRowByItem(NSOutlineView* outlineView, NSObject* item) override;
    void outlineView_willDisplayCell_forTableColumn_item(NSOutlineView* outlineView, NSObject* cell,
                                                         NSTableColumn* tableColumn, NSObject* item) override;
    void outlineView_willDisplayOutlineCell_forTableColumn_item(NSOutlineView* outlineView, NSObject* cell,
                                                                NSTableColumn* tableColumn, NSObject* item) override;
    bool selectionShouldChangeInOutlineView(NSOutlineView* outlineView) override;
    void outlineViewSelectionDidChange(NSNotification* notification) override;

    // The data source and delegate methods the list and column views answer.
    bool respondsToSelector(SEL selector) const override;

protected:
    // The implementation view, or null.
    virtual nuv::plugin::Widget* __widget() const { return nullptr; }
    // Whether item is this delegate's kind of item; its entry's enabled flag.
    virtual bool __isItem(NSObject* item) const;
    virtual bool __itemEnabled(NSObject* item) const;
    // Modal (2) and floating (4) dialogs.
    bool __inDialog() const;

private:
    NSInteger __oldSelectedRow;
    bool __revertSelection;
};
