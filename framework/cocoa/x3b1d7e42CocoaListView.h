#pragma once
// The platform view of a list view: a scroll view around one outline view of one column "Data",
// without header.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/x3b1d7e42CocoaListOutlineView.h"

class x3b1d7e42CocoaListView : public __x3b1d7e42CocoaOutlineScrollView {
public:
    static const char* className() { return "x3b1d7e42CocoaListView"; }

    NSView* initWithFrame(NSRect frame) override;
    x3b1d7e42CocoaListOutlineView* olv() const { return static_cast<x3b1d7e42CocoaListOutlineView*>(outlineView()); }
};
