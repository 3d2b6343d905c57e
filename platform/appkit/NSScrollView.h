#pragma once
// Shows part of a document view. Headless it has no scrollers that take room: the visible part
// is the frame less a 1-point line border, at the scroll position (document coordinates). A table
// view's header view, when it has one, sits above the visible part and takes its height from it.
#include "platform/appkit/NSView.h"

class NSScroller;

typedef NSUInteger NSBorderType;
enum : NSBorderType {
    NSNoBorder = 0,
    NSLineBorder = 1,
    NSBezelBorder = 2,
    NSGrooveBorder = 3,
};

class NSScrollView : public NSView {
public:
    static const char* className() { return "NSScrollView"; }

    NSBorderType borderType() const { return _borderType; }
    void setBorderType(NSBorderType type);
    bool hasVerticalScroller() const { return _vertical; }
    void setHasVerticalScroller(bool flag) { _vertical = flag; }
    bool hasHorizontalScroller() const { return _horizontal; }
    void setHasHorizontalScroller(bool flag) { _horizontal = flag; }
    // Nil without a vertical scroller.
    NSScroller* verticalScroller() const;
    NSView* documentView() const { return _documentView; }
    // Retained as the only document; replaces the previous one.
    void setDocumentView(NSView* view);
    NSSize contentSize() const;
    // In the document view's coordinates.
    NSRect documentVisibleRect() const;
    // Scrolls so that point (document coordinates) is the visible rectangle's origin, clamped
    // to the document.
    void scrollDocumentToPoint(NSPoint point);
    void setFrame(NSRect frame) override;
    // Places the document view for the scroll position.
    void tile();
    void drawRect(NSRect dirtyRect) override;

protected:
    ~NSScrollView() override;

private:
    CGFloat inset() const { return _borderType == NSNoBorder ? 0 : 1; }
    // The header view of a table document view, or nil.
    NSView* tableHeaderView() const;

    NSBorderType _borderType;
    bool _vertical;
    bool _horizontal;
    NSView* _documentView;
    NSPoint _scroll;
    NSScroller* _verticalScroller;
};
