#pragma once
// Shows an image: at its own size, centred (scaling none), or fitted.
#include "platform/appkit/NSControl.h"

class NSImage;

typedef NSUInteger NSImageScaling;
enum : NSImageScaling {
    NSImageScaleProportionallyDown = 0,
    NSImageScaleAxesIndependently = 1,
    NSImageScaleNone = 2,
    NSImageScaleProportionallyUpOrDown = 3,
};

class NSImageView : public NSControl {
public:
    static const char* className() { return "NSImageView"; }

    NSImage* image() const { return _cell ? _cell->image() : nullptr; }
    void setImage(NSImage* image);
    NSImageScaling imageScaling() const { return _scaling; }
    void setImageScaling(NSImageScaling scaling);
    // Where the image is drawn in the bounds.
    NSRect imageRect() const;
    void drawRect(NSRect dirtyRect) override;
    bool acceptsFirstResponder() override { return false; }

private:
    NSImageScaling _scaling;
};
