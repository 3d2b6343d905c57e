/*
 * Forwards an AppKit control's mouse events and drawing to a custom widget. Press, drag and
 * release for both buttons share down, dragged and up, each called after the NSControl handler.
 * Drags and releases reach the widget only while it is tracking a press, but plain moves always
 * do. Points are converted from window coordinates to this flipped view's coordinates.
 */
#include "framework/cocoa/x3b1d7e42CocoaCustomControl.h"

#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSWindow.h"

using nuv::plugin::CustomEventsWidget;

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaCustomControl>());
}

// Accepting the first mouse lets a click in an inactive window reach the widget at once.
bool x3b1d7e42CocoaCustomControl::acceptsFirstMouse(NSEvent*) { return true; }

bool x3b1d7e42CocoaCustomControl::hasFocus() const
{
    // Focused only when this view itself is the window's first responder.
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

void x3b1d7e42CocoaCustomControl::drawRect(NSRect)
{
    // Views that are hidden, or have a hidden ancestor, are not painted.
    if (nuv::plugin::BasePlugin::instance() && __cw && !isHiddenOrHasHiddenAncestor())
        __cw->_drawControl();
}

void x3b1d7e42CocoaCustomControl::mouseEntered(NSEvent* event)
{
    NSControl::mouseEntered(event);
    if (!__cw)
        return;
    // The flag is set before the trigger, so the trigger sees the new state.
    __cw->__setMouseOver(true);
    __cw->_mouseOverTrigger();
}

void x3b1d7e42CocoaCustomControl::mouseExited(NSEvent* event)
{
    NSControl::mouseExited(event);
    if (!__cw)
        return;
    __cw->__setMouseOver(false);
    __cw->_mouseOutTrigger();
}

void x3b1d7e42CocoaCustomControl::down(NSEvent* event)
{
    retain();  // a callback may take the widget out of its window
    // The window is brought forward and made key, and this view is made first responder, before
    // the widget hears the press, so hasFocus can already be true inside the widget's handler.
    if (NSWindow* w = window()) {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    if (__cw) {
        // A nil view means the point is converted from window coordinates.
        NSPoint p = convertPoint_fromView(event->locationInWindow(), nullptr);
        __cw->mouseDown(nuv::plugin::Point(p.x, p.y), CustomEventsWidget::__modifiersOf(event->modifierFlags()));
    }
    release();
}

void x3b1d7e42CocoaCustomControl::mouseDown(NSEvent* event)
{
    NSControl::mouseDown(event);
    down(event);
}

void x3b1d7e42CocoaCustomControl::rightMouseDown(NSEvent* event)
{
    NSControl::rightMouseDown(event);
    down(event);
}

void x3b1d7e42CocoaCustomControl::dragged(NSEvent* event)
{
    // A drag with no press being tracked is dropped.
    if (!__cw || !__cw->isTrackingMouseDown())
        return;
    NSPoint p = convertPoint_fromView(event->locationInWindow(), nullptr);
    __cw->mouseMove(nuv::plugin::Point(p.x, p.y), CustomEventsWidget::__modifiersOf(event->modifierFlags()));
}

void x3b1d7e42CocoaCustomControl::mouseDragged(NSEvent* event)
{
    NSControl::mouseDragged(event);
    dragged(event);
}

void x3b1d7e42CocoaCustomControl::rightMouseDragged(NSEvent* event)
{
    NSControl::rightMouseDragged(event);
    dragged(event);
}

void x3b1d7e42CocoaCustomControl::mouseMoved(NSEvent* event)
{
    // Moves reach the widget whether or not a press is being tracked.
    NSControl::mouseMoved(event);
    if (!__cw)
        return;
    NSPoint p = convertPoint_fromView(event->locationInWindow(), nullptr);
    __cw->mouseMove(nuv::plugin::Point(p.x, p.y), CustomEventsWidget::__modifiersOf(event->modifierFlags()));
}

void x3b1d7e42CocoaCustomControl::up(NSEvent* event)
{
    // A release carries only the modifiers, with no point.
    if (__cw && __cw->isTrackingMouseDown())
        __cw->mouseUp(CustomEventsWidget::__modifiersOf(event->modifierFlags()));
}

void x3b1d7e42CocoaCustomControl::mouseUp(NSEvent* event)
{
    NSControl::mouseUp(event);
    up(event);
}

void x3b1d7e42CocoaCustomControl::rightMouseUp(NSEvent* event)
{
    NSControl::rightMouseUp(event);
    up(event);
}
