#pragma once
// The vertical scroller of a scroll view. Headless it takes no room and draws nothing; its value
// is the scroll position, 0 at the top of the document and 1 at the bottom (0 while the whole
// document is visible), and setting it scrolls the document.
#include "platform/appkit/NSView.h"

class NSScrollView;

class NSScroller : public NSView {
public:
    static const char* className() { return "NSScroller"; }

    // The scroll view it belongs to; not retained.
    NSScroller* initWithScrollView(NSScrollView* scrollView);
    double doubleValue() const;
    // Clamped to 0...1.
    void setDoubleValue(double value);
    void __detach() { _scrollView = nullptr; }

private:
    NSScrollView* _scrollView;
};
