#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"

nuv::plugin::Widget* x3b1d7e42CocoaHierarchyOutlineView::__ownerWidget() const { return __hv; }

void x3b1d7e42CocoaHierarchyOutlineView::reloadItem_reloadChildren(NSObject* item, bool reloadChildren)
{
    __x3b1d7e42CocoaOutlineView::reloadItem_reloadChildren(item, reloadChildren);
    // The count is read again at every row: an expansion adds the children right below.
    for (NSInteger row = 0; row < numberOfRows(); ++row) {
        auto* data = dynamic_cast<x3b1d7e42CocoaTreeEntryData*>(itemAtRow(row));
        if (data && data->entry() && data->entry()->expanded() && !isItemExpanded(data))
            expandItem(data);
    }
}
