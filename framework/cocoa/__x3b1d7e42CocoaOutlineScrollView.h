#pragma once
// What the scroll views of the list, column and tree views share: one outline view, built with
// the framework's settings and owned by the scroll view, and the focus test.
#include "platform/appkit/NSScrollView.h"

class __x3b1d7e42CocoaOutlineView;

class __x3b1d7e42CocoaOutlineScrollView : public NSScrollView {
public:
    static const char* className() { return "__x3b1d7e42CocoaOutlineScrollView"; }

    __x3b1d7e42CocoaOutlineView* outlineView() const { return __olv; }
    // The scroll view itself is its window's first responder.
    bool hasFocus() const;

protected:
    // dealloc: releases the outline view.
    ~__x3b1d7e42CocoaOutlineScrollView() override;

    // Initialises the scroll view with the frame (line border, vertical scroller only) and olv
    // (allocated, not initialised) at (0, 0), the frame's width less 15 and its height, with the
    // settings of the framework's lists. The caller adds the columns, then __finish.
    bool __build(NSRect frame, __x3b1d7e42CocoaOutlineView* olv, bool header, bool resizableColumns);
    // Makes the outline view the document view.
    void __finish();

private:
    __x3b1d7e42CocoaOutlineView* __olv;
};
