/*
 * Reports the list view as the outline view's owner widget; this is null until the list view is
 * set.
 */
#include "framework/cocoa/x3b1d7e42CocoaListOutlineView.h"

#include "framework/Sources/lists/nuvpluginListView.h"

nuv::plugin::Widget* x3b1d7e42CocoaListOutlineView::__ownerWidget() const { return __lv; }
