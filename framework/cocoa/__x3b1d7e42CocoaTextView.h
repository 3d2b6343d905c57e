#pragma once
// The text view inside the framework's text view. While it is first responder a repeating timer
// checks every 0.05 s that its window is still key and otherwise takes the focus away, which ends
// editing. The timer keeps the view alive, so it must be stopped whenever the focus goes.
#include "platform/appkit/NSTextView.h"

class NSTimer;

class __x3b1d7e42CocoaTextView : public NSTextView {
public:
    static const char* className() { return "__x3b1d7e42CocoaTextView"; }

    NSView* initWithFrame(NSRect frame) override;
    bool acceptsFirstResponder() override { return true; }
    bool acceptsFirstMouse(NSEvent*) override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void __focusCheck(NSObject* timer);
    // Invalidates the focus timer, if any (the view leaves its window or its widget goes).
    void __stopFocusTimer();
    NSTimer* __focusTimerObject() const { return ___focusTimer; }

protected:
    bool performSelectorImpl(SEL selector, NSObject* argument, NSObject** result) override;
    ~__x3b1d7e42CocoaTextView() override;

private:
    void __redisplayScrollView();

    NSTimer* ___focusTimer;
};
