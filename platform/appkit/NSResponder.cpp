/*
 * Default responder behaviour: refuses to become first responder but allows becoming or resigning
 * it, forwards each listed mouse and key event to the next responder, and beeps only for a key
 * down that leaves the chain unhandled.
 */
#include "platform/appkit/NSResponder.h"

#include "platform/appkit/NSGraphics.h"

bool NSResponder::acceptsFirstResponder() { return false; }
bool NSResponder::becomeFirstResponder() { return true; }
bool NSResponder::resignFirstResponder() { return true; }

// Expands to a handler that passes the event on, or drops it silently at the end of the chain.
#define NUV_PASS_ON(method)                   \
    void NSResponder::method(NSEvent* event)  \
    {                                         \
        if (_nextResponder)                   \
            _nextResponder->method(event);    \
    }

NUV_PASS_ON(mouseDown)
NUV_PASS_ON(mouseUp)
NUV_PASS_ON(mouseDragged)
NUV_PASS_ON(mouseMoved)
NUV_PASS_ON(mouseEntered)
NUV_PASS_ON(mouseExited)
NUV_PASS_ON(rightMouseDown)
NUV_PASS_ON(rightMouseUp)
NUV_PASS_ON(rightMouseDragged)
NUV_PASS_ON(keyUp)
#undef NUV_PASS_ON

void NSResponder::keyDown(NSEvent* event)
{
    if (_nextResponder)
        _nextResponder->keyDown(event);
    else
        noResponderFor(SEL("keyDown:"));
}

bool NSResponder::performKeyEquivalent(NSEvent*) { return false; }

void NSResponder::noResponderFor(SEL selector)
{
    if (selector == SEL("keyDown:"))
        NSBeep();
}
