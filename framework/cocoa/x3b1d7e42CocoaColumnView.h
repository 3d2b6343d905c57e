#pragma once
// The platform view of a column view: a scroll view around one outline view with a column per
// column of the widget, identified "0", "1" ..., under a header of the names when it has one.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnOutlineView.h"

class x3b1d7e42CocoaColumnView : public __x3b1d7e42CocoaOutlineScrollView {
public:
    static const char* className() { return "x3b1d7e42CocoaColumnView"; }

    virtual x3b1d7e42CocoaColumnView* initWithFrame_columnView(NSRect frame, nuv::plugin::ColumnView* columnView);
    x3b1d7e42CocoaColumnOutlineView* olv() const { return static_cast<x3b1d7e42CocoaColumnOutlineView*>(outlineView()); }
    // Each column as wide as the widest of its prepared cells (0 without rows); no margin, the
    // header title not measured.
    void autosizeAllColumns();

private:
    nuv::plugin::ColumnView* __cv;
};
