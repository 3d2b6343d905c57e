#pragma once
// What the scroll views of the list, column and tree views share: one outline view, built with
// the framework's settings and owned by the scroll view, and the focus test.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/utils/Vector.h"
#include "platform/appkit/NSScrollView.h"

class __x3b1d7e42CocoaOutlineView;
class NSTableColumn;

class __x3b1d7e42CocoaOutlineScrollView : public NSScrollView {
public:
    static const char* className() { return "__x3b1d7e42CocoaOutlineScrollView"; }

    __x3b1d7e42CocoaOutlineView* outlineView() const { return __olv; }
    // The scroll view itself is its window's first responder.
    bool hasFocus() const;
    // Each column as wide as the widest of its prepared cells (0 without rows); no margin, the
    // header title not measured.
    void __autosizeAllColumns();

protected:
    // dealloc: releases the outline view.
    ~__x3b1d7e42CocoaOutlineScrollView() override;

    // Initialises the scroll view with the frame (line border, vertical scroller only) and olv
    // (allocated, not initialised) at (0, 0), the frame's width less 15 and its height, with the
    // settings of the framework's lists. The caller adds the columns, then __finish.
    bool __build(NSRect frame, __x3b1d7e42CocoaOutlineView* olv, bool header, bool resizableColumns);
    // count columns identified "0", "1" ..., not editable, titled with the names when given; the
    // columns are returned in order (retained by the outline view).
    std::vector<NSTableColumn*> __addColumns(uint16_t count, nuv::utils::Vector<std::string> const* names);
    // Makes the outline view the document view.
    void __finish();

private:
    __x3b1d7e42CocoaOutlineView* __olv;
};
