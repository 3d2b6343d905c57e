/*
 * Draws the slider cell in place of the AppKit look. It draws a fixed 4-point bar and a knob
 * picture, both loaded or coloured for the host's light or dark theme on every draw.
 * drawWithFrame_inView lays out both parts and calls drawBarInside_flipped and then drawKnob
 * between lockFocus and unlockFocus on the view. Nothing is drawn without both instances or
 * without a view.
 */
#include "framework/cocoa/x3b1d7e42CocoaSliderCell.h"

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/utils/Numeric.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSView.h"

using nuv::plugin::Illustrator;

namespace {
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

bool drawing() { return nuv::plugin::BasePlugin::instance() && Illustrator::instance(); }
}  // namespace

void x3b1d7e42CocoaSliderCell::drawWithFrame_inView(NSRect frame, NSView* view)
{
    if (!drawing() || !view)
        return;
    double w = frame.size.width;
    view->lockFocus();
    // The bar starts at x 0 and leaves 12 points free at the right.
    drawBarInside_flipped(NSMakeRect(0, 5, w - 12, 4), view->isFlipped());
    // The knob's left edge scales doubleValue by the bar width less the 9-point knob. For a
    // 112-point frame, 0.5 gives round(45.5) and 1.0 gives 91.
    double x = (double)nuv::utils::round(doubleValue() * (w - 12 - 9));
    drawKnob(NSMakeRect(x, 3, 9, 11));
    view->unlockFocus();
}

// The flipped flag is ignored. The bar is filled with a grey chosen by theme and outlined in the
// panel border colour.
void x3b1d7e42CocoaSliderCell::drawBarInside_flipped(NSRect rect, bool)
{
    if (!drawing())
        return;
    Illustrator* app = Illustrator::instance();
    NSColor::colorWithDeviceWhite_alpha(app->uiThemeDark() ? 0.14 : 0.6, 1.0)->setFill();
    NSRectFill(rect);
    app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BorderThemeComponent).toNSColor()->setFill();
    NSFrameRect(rect);
}

void x3b1d7e42CocoaSliderCell::drawKnob(NSRect knobRect)
{
    if (!drawing())
        return;
    char* bytes = nullptr;
    uint32_t size = 0;
    short id = Illustrator::instance()->uiThemeDark() ? 154 : 153;
    // The resource buffer belongs to this call and is deleted once NSData has copied it. A missing
    // resource draws no knob.
    if (!nuv::plugin::BasePlugin::instance()->resourceData(kPNGI, id, bytes, size) || !bytes)
        return;
    NSData* data = static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, size));
    delete[] bytes;
    NSImage* image = data ? static_cast<NSImage*>(alloc<NSImage>()->initWithData(data)) : nullptr;
    if (data)
        data->release();
    if (!image)
        return;
    image->drawInRect_fromRect_operation_fraction(knobRect, NSZeroRect, NSCompositingOperationSourceOver, 1.0);
    image->release();
}
