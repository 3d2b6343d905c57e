/*
 * Places the cell's image in the view's bounds according to the scaling mode, and draws it there
 * with flipping respected.
 */
#include "platform/appkit/NSImageView.h"

#include <algorithm>

#include "platform/appkit/NSImage.h"

void NSImageView::setImage(NSImage* image)
{
    // Without a cell the image is dropped, but the view is still marked for redisplay.
    if (_cell)
        _cell->setImage(image);
    setNeedsDisplay(true);
}

void NSImageView::setImageScaling(NSImageScaling scaling)
{
    _scaling = scaling;
    setNeedsDisplay(true);
}

NSRect NSImageView::imageRect() const
{
    NSImage* img = image();
    NSRect b = bounds();
    if (!img)
        return NSZeroRect;
    NSSize s = img->size();
    if (_scaling == NSImageScaleAxesIndependently)
        return b;
    // k is the fit factor: a 200×50 image in 100×50 bounds gives k = 0.5 and is drawn 100×25 at y
    // 12.5. ProportionallyDown only shrinks, so a 20×10 image there stays 20×10 at (40, 20).
    // Zero-sized images skip scaling.
    if (_scaling != NSImageScaleNone && s.width > 0 && s.height > 0) {
        double k = std::min(b.size.width / s.width, b.size.height / s.height);
        if (_scaling == NSImageScaleProportionallyUpOrDown || k < 1)
            s = NSMakeSize(s.width * k, s.height * k);
    }
    return NSMakeRect(b.origin.x + (b.size.width - s.width) / 2, b.origin.y + (b.size.height - s.height) / 2, s.width, s.height);
}

void NSImageView::drawRect(NSRect)
{
    if (NSImage* img = image())
        img->drawInRect_fromRect_operation_fraction_respectFlipped_hints(imageRect(), NSZeroRect,
                                                                         NSCompositingOperationSourceOver, 1.0, true, nullptr);
}
