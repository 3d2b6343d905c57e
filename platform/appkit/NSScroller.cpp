/*
 * Turns the scroll view's visible rectangle into a fraction of the scrollable height, measured
 * from the top for flipped and unflipped documents alike, and turns a fraction back into a scroll
 * position.
 */
#include "platform/appkit/NSScroller.h"

#include <algorithm>

#include "platform/appkit/NSScrollView.h"

NSScroller* NSScroller::initWithScrollView(NSScrollView* scrollView)
{
    if (!NSView::initWithFrame(NSZeroRect))
        return nullptr;
    _scrollView = scrollView;
    return this;
}

namespace {

// How far the document can scroll from the top, and where it is.
bool travel(NSScrollView* s, CGFloat& room, CGFloat& fromTop)
{
    NSView* doc = s ? s->documentView() : nullptr;
    if (!doc)
        return false;
    NSRect visible = s->documentVisibleRect();
    CGFloat height = doc->frame().size.height;
    room = height - visible.size.height;
    // Example, unflipped: height 300, visible part 100 high at y 50, so room 200 and fromTop 300 -
    // 150 = 150, a value of 0.75; setting 0.75 gives y 200 - 150 = 50.
    fromTop = doc->isFlipped() ? visible.origin.y : height - NSMaxY(visible);
    return room > 0;
}

}  // namespace

double NSScroller::doubleValue() const
{
    CGFloat room = 0, fromTop = 0;
    if (!travel(_scrollView, room, fromTop))
        return 0;
    return std::max(0.0, std::min(1.0, double(fromTop / room)));
}

void NSScroller::setDoubleValue(double value)
{
    CGFloat room = 0, fromTop = 0;
    if (!travel(_scrollView, room, fromTop))
        return;
    value = std::max(0.0, std::min(1.0, value));
    NSView* doc = _scrollView->documentView();
    NSRect visible = _scrollView->documentVisibleRect();
    CGFloat y = doc->isFlipped() ? CGFloat(value) * room : room - CGFloat(value) * room;
    _scrollView->scrollDocumentToPoint(NSMakePoint(visible.origin.x, y));
}
