#pragma once
// The platform view of a tree view with columns: a scroll view around one outline view with a
// column per column of the widget, identified "0", "1" ..., under a header of the names when it
// has one; column 0 carries the disclosure triangles until the view names another.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/x3b1d7e42CocoaHierColumnOutlineView.h"

class x3b1d7e42CocoaHierColumnView : public __x3b1d7e42CocoaOutlineScrollView {
public:
    static const char* className() { return "x3b1d7e42CocoaHierColumnView"; }

    virtual x3b1d7e42CocoaHierColumnView* initWithFrame_hierColumnView(NSRect frame,
                                                                       nuv::plugin::HierColumnView* hierColumnView);
    x3b1d7e42CocoaHierColumnOutlineView* olv() const
    {
        return static_cast<x3b1d7e42CocoaHierColumnOutlineView*>(outlineView());
    }
    void autosizeAllColumns() { __autosizeAllColumns(); }

private:
    nuv::plugin::HierColumnView* __hcv;
};
