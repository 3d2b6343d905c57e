#pragma once
// A horizontal slider's cell: the bar is the frame, the knob 20 points wide; the value follows
// the pointer's x over the width less the knob, clamped to [min, max].
#include "platform/appkit/NSCell.h"

class NSSliderCell : public NSCell {
public:
    static const char* className() { return "NSSliderCell"; }
    static constexpr CGFloat kKnobThickness = 20;

    NSCell* initTextCell(NSString* string) override;

    double minValue() const { return _min; }
    void setMinValue(double v);
    double maxValue() const { return _max; }
    void setMaxValue(double v);
    void setDoubleValue(double value) override;
    double valueForPoint(NSPoint point, NSRect frame) const;
    NSRect knobRectFlipped(bool flipped) const;

    void drawWithFrame_inView(NSRect frame, NSView* view) override;
    virtual void drawBarInside_flipped(NSRect rect, bool flipped);
    virtual void drawKnob(NSRect knobRect);
    // Sends the action on each move while continuous, and on the mouse up.
    bool trackMouse_inRect_ofView_untilMouseUp(NSEvent* event, NSRect frame, NSView* view, bool untilMouseUp) override;

private:
    double _min;
    double _max;
    NSRect _frame;
};
