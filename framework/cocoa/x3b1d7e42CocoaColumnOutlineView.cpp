/*
 * Reports the column view set on it as the owning widget, or null before setCv.
 */
#include "framework/cocoa/x3b1d7e42CocoaColumnOutlineView.h"

#include "framework/Sources/lists/nuvpluginColumnView.h"

nuv::plugin::Widget* x3b1d7e42CocoaColumnOutlineView::__ownerWidget() const { return __cv; }
