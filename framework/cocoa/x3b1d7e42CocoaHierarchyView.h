#pragma once
// The platform view of a tree view: a scroll view around one outline view of one column "Data",
// without header, whose column carries the disclosure triangles.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"

class x3b1d7e42CocoaHierarchyView : public __x3b1d7e42CocoaOutlineScrollView {
public:
    static const char* className() { return "x3b1d7e42CocoaHierarchyView"; }

    NSView* initWithFrame(NSRect frame) override;
    x3b1d7e42CocoaHierarchyOutlineView* olv() const
    {
        return static_cast<x3b1d7e42CocoaHierarchyOutlineView*>(outlineView());
    }
};
