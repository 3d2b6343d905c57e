/*
 * A text view that, while it is first responder, runs a repeating 0.05 second timer checking that
 * its window is still key. If the window is not key, the view gives up first responder, which
 * stops the timer again.
 */
#include "framework/cocoa/__x3b1d7e42CocoaTextView.h"

#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSTimer.h"
#include "platform/appkit/NSWindow.h"

NSView* __x3b1d7e42CocoaTextView::initWithFrame(NSRect frame)
{
    if (!NSTextView::initWithFrame(frame))
        return nullptr;
    ___focusTimer = nullptr;
    return this;
}

__x3b1d7e42CocoaTextView::~__x3b1d7e42CocoaTextView() { __stopFocusTimer(); }

void __x3b1d7e42CocoaTextView::__redisplayScrollView()
{
    if (NSScrollView* scroll = dynamic_cast<NSScrollView*>(superview()))
        scroll->setNeedsDisplay(true);
}

bool __x3b1d7e42CocoaTextView::becomeFirstResponder()
{
    // Any running timer is stopped first, so a repeated focus gain never leaves two timers.
    __stopFocusTimer();
    ___focusTimer = NSTimer::timerWithTimeInterval_target_selector_userInfo_repeats(0.05, this, SEL("__focusCheck:"),
                                                                                    nullptr, true);
    // The timer is retained because the field keeps it, and it is released in __stopFocusTimer.
    ___focusTimer->retain();
    NSRunLoop::currentRunLoop()->addTimer_forMode(___focusTimer, NSDefaultRunLoopMode);
    __redisplayScrollView();
    return NSTextView::becomeFirstResponder();
}

bool __x3b1d7e42CocoaTextView::resignFirstResponder()
{
    __stopFocusTimer();
    __redisplayScrollView();
    return NSTextView::resignFirstResponder();
}

void __x3b1d7e42CocoaTextView::__stopFocusTimer()
{
    NSTimer* timer = ___focusTimer;
    // The field is cleared before invalidating, so a second call finds nothing to stop.
    ___focusTimer = nullptr;
    if (!timer)
        return;
    timer->invalidate();
    timer->release();
}

void __x3b1d7e42CocoaTextView::__focusCheck(NSObject*)
{
    NSWindow* w = window();
    if (w && !w->isKeyWindow())
        w->makeFirstResponder(nullptr);
}

bool __x3b1d7e42CocoaTextView::performSelectorImpl(SEL selector, NSObject* argument, NSObject** result)
{
    // The timer fires by selector name, and this routes that name to __focusCheck.
    if (selector == SEL("__focusCheck:")) {
        __focusCheck(argument);
        return true;
    }
    return NSTextView::performSelectorImpl(selector, argument, result);
}
