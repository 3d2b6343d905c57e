/*
 * Stepper view with no cell. drawRect paints it from the host theme's button colour set, chosen by
 * window type and by disabled, hover or normal state. Mouse entry and exit set the widget's hover
 * flag and redraw. Left and right presses both go through down(), which raises the window, takes
 * focus and passes the point in view coordinates to the widget. Releases go through up(), which
 * acts only while the widget tracks a press.
 */
#include "framework/cocoa/x3b1d7e42CocoaStepper.h"

#include "framework/Sources/controls/nuvpluginColorTheme.h"
#include "framework/Sources/controls/nuvpluginStepper.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/utils/Numeric.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSWindow.h"

using nuv::plugin::CustomEventsWidget;

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaStepper>());

// Fills a closed three-point path in the current fill colour.
void triangle(NSPoint a, NSPoint b, NSPoint c)
{
    NSBezierPath* path = NSBezierPath::bezierPath();
    path->moveToPoint(a);
    path->lineToPoint(b);
    path->lineToPoint(c);
    path->closePath();
    path->fill();
}
}  // namespace

NSView* x3b1d7e42CocoaStepper::initWithFrame(NSRect frame)
{
    if (!NSControl::initWithFrame(frame))
        return nullptr;
    // The widget is attached later through setStepperWidget.
    __s = nullptr;
    return this;
}

bool x3b1d7e42CocoaStepper::acceptsFirstMouse(NSEvent*) { return true; }

bool x3b1d7e42CocoaStepper::hasFocus() const
{
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

void x3b1d7e42CocoaStepper::drawRect(NSRect)
{
    // Nothing is drawn for a hidden stepper or for one without a widget.
    if (!nuv::plugin::BasePlugin::instance() || !__s || isHiddenOrHasHiddenAncestor())
        return;
    // Dialog colours in modal and floating dialogs; the panel colours anywhere else, also in no window.
    nuv::plugin::Window* window = __s->window();
    int type = window ? window->windowType() : 0;
    AIUIThemeSelector selector = (type == 2 || type == 4) ? 0 : 1;
    // State 1 when disabled, 3 under the mouse, otherwise 2. Disabled wins over hover.
    nuv::plugin::ColorThemeSet state = !isEnabled() ? 1 : __s->mouseIsOver() ? 3 : 2;
    nuv::plugin::ColorTheme_Button colors;
    nuv::plugin::uiThemeGetButtonColors(selector, state, colors);

    NSRect b = bounds();
    double x = b.origin.x, y = b.origin.y, w = b.size.width, h = b.size.height;
    colors.fill.toNSColor()->setFill();
    NSRectFill(b);
    // The view is flipped, so y grows downward. For a 20-point-high stepper r is 10 and the
    // dividing line sits at y + 10, with the upper half above it.
    double r = (double)nuv::utils::round(h / 2), m = y + r;
    NSColor* line = colors.line.toNSColor();
    line->set();
    NSBezierPath::strokeLineFromPoint_toPoint(NSMakePoint(x, m), NSMakePoint(x + w, m));
    NSFrameRect(b);
    // Each triangle is centred in its half. For h 20, the up triangle sits at y + 5 with its apex
    // at y + 3, and the down triangle sits at y + 15 with its apex at y + 17.
    double cx = w / 2, up = y + r / 2, down = m + r / 2;
    triangle(NSMakePoint(cx - 4, up + 2), NSMakePoint(cx, up - 2), NSMakePoint(cx + 4, up + 2));
    triangle(NSMakePoint(cx - 4, down - 2), NSMakePoint(cx, down + 2), NSMakePoint(cx + 4, down - 2));
}

// Entering and leaving are reported as the custom widget's view does, so the hover colours show.
void x3b1d7e42CocoaStepper::mouseEntered(NSEvent* event)
{
    // The superclass runs first. The hover flag is set only when a widget is attached.
    NSControl::mouseEntered(event);
    if (!__s)
        return;
    __s->__setMouseOver(true);
    setNeedsDisplay(true);
}

void x3b1d7e42CocoaStepper::mouseExited(NSEvent* event)
{
    NSControl::mouseExited(event);
    if (!__s)
        return;
    __s->__setMouseOver(false);
    setNeedsDisplay(true);
}

void x3b1d7e42CocoaStepper::down(NSEvent* event)
{
    if (!__s)
        return;
    retain();  // a callback may take the stepper out of its window
    if (NSWindow* w = window()) {
        w->makeKeyAndOrderFront(nullptr);
        w->makeFirstResponder(this);
    }
    // __s is checked again after the window calls, because they may run callbacks.
    if (__s) {
        // The window location is converted (nil view) into this flipped view's points before it
        // reaches the widget.
        NSPoint p = convertPoint_fromView(event->locationInWindow(), nullptr);
        __s->mouseDown(nuv::plugin::Point(p.x, p.y), CustomEventsWidget::__modifiersOf(event->modifierFlags()));
    }
    release();
}

void x3b1d7e42CocoaStepper::mouseDown(NSEvent* event)
{
    NSControl::mouseDown(event);
    down(event);
}

void x3b1d7e42CocoaStepper::rightMouseDown(NSEvent* event)
{
    NSControl::rightMouseDown(event);
    down(event);
}

void x3b1d7e42CocoaStepper::up(NSEvent* event)
{
    // A release is passed on only when the widget recorded a press, so a stray release is ignored.
    if (__s && __s->isTrackingMouseDown())
        __s->mouseUp(CustomEventsWidget::__modifiersOf(event->modifierFlags()));
}

void x3b1d7e42CocoaStepper::mouseUp(NSEvent* event)
{
    NSControl::mouseUp(event);
    up(event);
}

void x3b1d7e42CocoaStepper::rightMouseUp(NSEvent* event)
{
    NSControl::rightMouseUp(event);
    up(event);
}
