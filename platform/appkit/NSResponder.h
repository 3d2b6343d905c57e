#pragma once
// Receives events. Unhandled mouse and key events pass to the next responder (a view's superview,
// the content view's window); a key down that nobody handles beeps.
#include "platform/appkit/NSObject.h"

class NSEvent;

class NSResponder : public NSObject {
public:
    static const char* className() { return "NSResponder"; }

    NSResponder* nextResponder() const { return _nextResponder; }
    void setNextResponder(NSResponder* responder) { _nextResponder = responder; }

    virtual bool acceptsFirstResponder();
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();

    virtual void mouseDown(NSEvent* event);
    virtual void mouseUp(NSEvent* event);
    virtual void mouseDragged(NSEvent* event);
    virtual void mouseMoved(NSEvent* event);
    virtual void mouseEntered(NSEvent* event);
    virtual void mouseExited(NSEvent* event);
    virtual void rightMouseDown(NSEvent* event);
    virtual void rightMouseUp(NSEvent* event);
    virtual void rightMouseDragged(NSEvent* event);
    virtual void keyDown(NSEvent* event);
    virtual void keyUp(NSEvent* event);
    // Answers whether the receiver handled the key equivalent.
    virtual bool performKeyEquivalent(NSEvent* event);
    // Called when a key down reaches the end of the chain: beeps.
    virtual void noResponderFor(SEL selector);

private:
    NSResponder* _nextResponder;  // not retained
};
