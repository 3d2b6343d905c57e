/*
 * Keeps a value clamped to [min, max], maps the pointer's x to it and the value back to the knob's
 * place, and draws a gray bar with a white oval knob. The knob is placed in the frame last passed
 * to drawing or tracking, and tracking pulls mouse events itself until the button goes up.
 */
#include "platform/appkit/NSSliderCell.h"

#include <algorithm>

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGraphics.h"

NSCell* NSSliderCell::initTextCell(NSString* string)
{
    if (!NSCell::initTextCell(string))
        return nullptr;
    _min = 0;
    _max = 1;
    _continuous = true;
    NSCell::setDoubleValue(0);
    return this;
}

void NSSliderCell::setMinValue(double v)
{
    _min = v;
    // Re-clamps the current value to the new bounds.
    setDoubleValue(doubleValue());
}

void NSSliderCell::setMaxValue(double v)
{
    _max = v;
    setDoubleValue(doubleValue());
}

void NSSliderCell::setDoubleValue(double value)
{
    // Ordered so that a min above max still gives a usable range.
    double lo = std::min(_min, _max), hi = std::max(_min, _max);
    NSCell::setDoubleValue(std::max(lo, std::min(hi, value)));
}

double NSSliderCell::valueForPoint(NSPoint point, NSRect frame) const
{
    double span = frame.size.width - kKnobThickness;
    // Example: a frame at x 0 and 120 wide gives span 100; a pointer at x 60 gives t = 0.5, and
    // one left of x 10 clamps to 0.
    double t = span > 0 ? (point.x - frame.origin.x - kKnobThickness / 2) / span : 0;
    t = std::max(0.0, std::min(1.0, t));
    return _min + t * (_max - _min);
}

NSRect NSSliderCell::knobRectFlipped(bool) const
{
    double range = _max - _min;
    // With min equal to max the knob stays at the left end.
    double t = range != 0 ? (doubleValue() - _min) / range : 0;
    return NSMakeRect(_frame.origin.x + t * (_frame.size.width - kKnobThickness), _frame.origin.y, kKnobThickness,
                      _frame.size.height);
}

void NSSliderCell::drawWithFrame_inView(NSRect frame, NSView* view)
{
    _frame = frame;
    bool flipped = view && view->isFlipped();
    drawBarInside_flipped(NSMakeRect(frame.origin.x, frame.origin.y + frame.size.height / 2 - 2, frame.size.width, 4), flipped);
    drawKnob(knobRectFlipped(flipped));
}

void NSSliderCell::drawBarInside_flipped(NSRect rect, bool)
{
    NSColor::grayColor()->setFill();
    NSRectFill(rect);
}

void NSSliderCell::drawKnob(NSRect knobRect)
{
    NSColor::whiteColor()->setFill();
    NSBezierPath::bezierPathWithOvalInRect(knobRect)->fill();
}

bool NSSliderCell::trackMouse_inRect_ofView_untilMouseUp(NSEvent* event, NSRect frame, NSView* view, bool)
{
    NSControl* control = dynamic_cast<NSControl*>(view);
    if (!event || !control)
        return false;
    _frame = frame;
    NSApplication* app = NSApplication::sharedApplication();
    auto moveTo = [&](NSEvent* e) {
        setDoubleValue(valueForPoint(view->convertPoint_fromView(e->locationInWindow(), nullptr), frame));
        view->setNeedsDisplay(true);
    };
    moveTo(event);
    if (_continuous)
        control->sendAction_to(control->action(), control->target());
    // Each drag and the mouse up move the value; the up ends the loop before a continuous action
    // is sent.
    while (NSEvent* e = app->nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMaskLeftMouseUp | NSEventMaskLeftMouseDragged,
                                                                           nullptr, nullptr, true)) {
        moveTo(e);
        if (e->type() == NSEventTypeLeftMouseUp)
            break;
        if (_continuous)
            control->sendAction_to(control->action(), control->target());
    }
    // Sent once more after the loop, whether or not the cell is continuous.
    control->sendAction_to(control->action(), control->target());
    // The actions went already.
    return false;
}
