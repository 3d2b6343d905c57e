#pragma once
// The slider's cell: a bar as wide as the widget and the knob picture, in the host theme.
#include "platform/appkit/NSSliderCell.h"

class x3b1d7e42CocoaSliderCell : public NSSliderCell {
public:
    static const char* className() { return "x3b1d7e42CocoaSliderCell"; }

    void drawWithFrame_inView(NSRect frame, NSView* view) override;
    void drawBarInside_flipped(NSRect rect, bool flipped) override;
    void drawKnob(NSRect knobRect) override;
};
